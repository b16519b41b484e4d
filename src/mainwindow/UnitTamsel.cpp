#include "UnitTamsel.h"

#include "AccessibleNames.h"
#include "FormSurface.h"
#include "OutOfMemory.h"
#include "PaneConversion.h"
#include "SkinFrame.h"
#include "SkinPixmap.h"
#include "UnitFace.h"
#include "WindowPalette.h"
#include "ufrmShadowFrame.h"
#include "widgets/AccessibleWidgets.h"
#include "widgets/BusyCursor.h"
#include "widgets/ClipboardWatch.h"
#include "widgets/FontChoice.h"
#include "widgets/RightEdgeAnchor.h"
#include "widgets/RoundRectRegion.h"
#include "widgets/SystemMove.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <new>

namespace {

// The source pane's width; the bar and the result pane take the rest.
constexpr int kSourcePaneWidth = 342;

// How long the start waits for the clipboard owner's answer: a stopped
// owner delays the window's first appearance by this much, once.
constexpr std::chrono::milliseconds kStartClipboardWait{200};

// The window's corners are cut by a quarter of an ellipse this wide and high.
constexpr int kCornerEllipse = 13;

// ImageList1's pictures of the window menu's entries.
constexpr int kMinimiseImage = 6;
constexpr int kCloseImage = 7;
constexpr int kImageListSize = 16;

// ImageList1's pictures of the pane buttons, and their greyed copies.
constexpr int kCopyImage = 0;
constexpr int kCutImage = 1;
constexpr int kPasteImage = 2;
constexpr int kGreyCopyImage = 3;
constexpr int kGreyCutImage = 4;
constexpr int kGreyPasteImage = 5;

// The header strips' width in the form description: their buttons keep
// their distances to its right edge.
constexpr int kHeaderStripWidth = 342;

QMargins distancesToEdges(const QRect& child, const QSize& parentSize)
{
    return {child.left(), child.top(), parentSize.width() - child.right() - 1, parentSize.height() - child.bottom() - 1};
}

int distanceToRightEdge(const QWidget* child)
{
    return child->parentWidget()->width() - child->x() - child->width();
}

// The list's own greyed copy for a disabled button, not one the style makes.
QIcon imageListIcon(const ImageList& images, int imageIndex, int disabledIndex)
{
    QIcon icon(images.pixmap(imageIndex));
    icon.addPixmap(images.pixmap(disabledIndex), QIcon::Disabled);
    return icon;
}

// The width a header strip needs for its caption and, at its right end, its
// buttons, as the form description places them.
int headerContentWidth(const GradientHeaderStrip* header)
{
    int buttonsLeft = kHeaderStripWidth;
    for (const QWidget* button : header->findChildren<GradientToolButton*>())
        buttonsLeft = std::min(buttonsLeft, button->x());
    return header->fontMetrics().horizontalAdvance(header->text()) + kHeaderStripWidth - buttonsLeft;
}

} // namespace

TFrmTamsel::TFrmTamsel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , ImageList1(QStringLiteral(":/ImageList1.png"), kImageListSize)
    , FTitleMove(new SystemMove(this))
{
    // The form's controls lie on a body of their own, which the window's
    // surface surrounds with the shadow's margin where it can.
    FBody = new QWidget(this);
    FBody->setObjectName(QStringLiteral("FormBody"));
    ui.setupUi(FBody);
    FSurface = new FormSurface(this, FBody);
    resize(FBody->size());
    // A dark or high-contrast theme must not reach the skin's controls.
    setPalette(designedPalette());
    FBody->setPalette(palette());
    ui.PopupMenu1->setPalette(palette());
    FDesignSize = size();
    FSplitterMargins = distancesToEdges(ui.RzSplitter1->geometry(), size());
    FTitleRightMargin = distanceToRightEdge(ui.LabelTitle);
    FSysMinRightMargin = distanceToRightEdge(ui.BtnSysMin);
    FSysCloseRightMargin = distanceToRightEdge(ui.BtnSysClose);

    // What the form description cannot hold: the split position and the fonts
    // given in pixel heights. The header strips and the labels keep fonts of
    // their own; every other control takes the form's.
    const int splitterWidth = ui.RzSplitter1->width();
    ui.RzSplitter1->setSizes({kSourcePaneWidth, splitterWidth - ui.RzSplitter1->handleWidth() - kSourcePaneWidth});
    setFont(FontChoice::windowsFont(QStringLiteral("Tahoma"), 11));
    const QFont headerFont = FontChoice::windowsFont(QStringLiteral("宋体"), 12, true);
    ui.RzPanel1->setFont(headerFont);
    ui.RzPanel2->setFont(headerFont);
    // A pane dragged to an edge would vanish with its buttons, and one
    // narrower than its header's caption and buttons would stack them.
    ui.RzSplitter1->setChildrenCollapsible(false);
    for (GradientHeaderStrip* header : {ui.RzPanel1, ui.RzPanel2})
        header->parentWidget()->setMinimumWidth(headerContentWidth(header));
    const QFont linkFont = FontChoice::windowsFont(QStringLiteral("Tahoma"), 11);
    ui.RzURLLabel1->setFont(linkFont);
    ui.RzURLLabel2->setFont(linkFont);
    ui.Label1->setFont(FontChoice::windowsFont(QStringLiteral("Tahoma"), 9));
    ui.Label2->setFont(FontChoice::windowsFont(QStringLiteral("Tahoma"), 11, true));
    ui.PM_MinSize->setIcon(ImageList1.pixmap(kMinimiseImage));
    ui.PM_Close->setIcon(ImageList1.pixmap(kCloseImage));

    connect(ui.BtnDo, &QPushButton::clicked, this, &TFrmTamsel::BtnDoClick);
    ui.BtnDo->installEventFilter(this);
    ui.LabelTitle->installEventFilter(this);
    connect(ui.BtnSysMin, &BitmapButton::clicked, this, &TFrmTamsel::BtnSysMinClick);
    connect(ui.PM_MinSize, &QAction::triggered, this, &TFrmTamsel::BtnSysMinClick);
    connect(ui.BtnSysClose, &BitmapButton::clicked, this, &TFrmTamsel::BtnSysCloseClick);
    connect(ui.PM_Close, &QAction::triggered, this, &TFrmTamsel::BtnSysCloseClick);
    connect(ui.Image2, &KeyedImage::clicked, this, &TFrmTamsel::Image2Click);
    // The desktops' own key for a window menu.
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this, this, &TFrmTamsel::Image2Click);
    installAccessibleWidgets();
    nameControls(ui);
    // The direction list has the focus at the start.
    ui.RzComboBox1->setFocus();
    setUpPaneButtons();

    FormCreate();
    centreOnScreen();

    // The panes' windows are created now, before the form is first shown;
    // the clipboard's owner gets a short while to say whether it holds text.
    ClipboardWatch& clipboard = ClipboardWatch::instance();
    clipboard.awaitOwnerAnswer(kStartClipboardWait);
    ui.MemoO->reportClipboardChange();
    ui.MemoD->reportClipboardChange();
    // What the clipboard held at the start may reach the window only later:
    // a Wayland compositor tells it once the window has the keyboard focus,
    // and a slow X11 owner answers after the wait. The source pane's report
    // of its creation is made again then.
    if (!clipboard.isKnown())
        connect(&clipboard, &ClipboardWatch::becameKnown, ui.MemoO, &TextPane::reportClipboardChange,
                Qt::SingleShotConnection);
}

void TFrmTamsel::setUpPaneButtons()
{
    const struct {
        GradientToolButton* button;
        int imageIndex;
        int disabledIndex;
        void (TFrmTamsel::*onClick)();
    } buttons[] = {
        {ui.BtnCopyO, kCopyImage, kGreyCopyImage, &TFrmTamsel::BtnCopyOClick},
        {ui.BtnCutO, kCutImage, kGreyCutImage, &TFrmTamsel::BtnCutOClick},
        {ui.BtnPasteO, kPasteImage, kGreyPasteImage, &TFrmTamsel::BtnPasteOClick},
        {ui.BtnCopyD, kCopyImage, kGreyCopyImage, &TFrmTamsel::BtnCopyDClick},
        {ui.BtnCutD, kCutImage, kGreyCutImage, &TFrmTamsel::BtnCutDClick},
    };
    for (const auto& [button, imageIndex, disabledIndex, onClick] : buttons) {
        button->setIconSize(QSize(kImageListSize, kImageListSize));
        button->setIcon(imageListIcon(ImageList1, imageIndex, disabledIndex));
        new RightEdgeAnchor(button, kHeaderStripWidth - button->x() - button->width());
        connect(button, &QToolButton::clicked, this, onClick);
    }

    connect(ui.MemoO, &TextPane::OnClipboardChange, this, &TFrmTamsel::MemoOClipboardChange);
    connect(ui.MemoD, &TextPane::OnClipboardChange, this, &TFrmTamsel::MemoDClipboardChange);
    connect(ui.MemoO, &TextPane::OnKeyDown, this, &TFrmTamsel::MemoOKeyDown);
    connect(ui.MemoD, &TextPane::OnKeyDown, this, &TFrmTamsel::MemoOKeyDown);
}

void TFrmTamsel::FormCreate()
{
    // Qt paints every widget double-buffered already.
    QFont formFont = font();
    formFont.setFamily(FontChoice::localFamily(QStringLiteral("宋体")));
    formFont.setPixelSize(12); // 9 points at 96 pixels per inch
    setFont(formFont);

    ui.Label2->setCaption(QStringLiteral("Version " TAMSEL_VERSION));
    // The addresses are the build's options.
    ui.RzURLLabel1->setCaption(QStringLiteral("Homepage: " TAMSEL_HOMEPAGE));
    ui.RzURLLabel1->setUrl(QStringLiteral(TAMSEL_HOMEPAGE));
    ui.RzURLLabel2->setCaption(QStringLiteral("Email: " TAMSEL_MAIL));
    ui.RzURLLabel2->setUrl(QStringLiteral("mailto:" TAMSEL_MAIL));

    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamsel"));
    setWindowTitle(QGuiApplication::applicationDisplayName());

    BuildSkin();

    FShadow = new TFormShadow;
    FShadow->SetOwnerForm(this);
}

// Paints the skin into FS once, at the client size the form has now, and
// cuts the window's corners round. Nothing paints it again: a later resize
// leaves both the picture and the shape as they are.
void TFrmTamsel::BuildSkin()
{
    if (!FrmFace)
        FrmFace = new TFrmFace(QCoreApplication::instance());

    const QSize client = FBody->size();
    QImage picture(client, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // One column narrower than the client area: the last column stays white.
    DrawSkinFrame(picture, FrmFace->ImageFace, client.width() - 1, client.height());
    ui.FS->setPixmap(skinPixmap(picture, devicePixelRatioF()));

    // Left and top move in by one pixel; right and bottom stay.
    const QRect bounds = ui.FS->geometry();
    FSurface->setShape(roundRectRegion(bounds.left() + 1, bounds.top() + 1, bounds.left() + bounds.width(),
                                       bounds.top() + bounds.height(), kCornerEllipse, kCornerEllipse));
}

void TFrmTamsel::DrawSkinFrame(QImage& canvas, const QImage& skin, int W, int H)
{
    drawSkinFrame(canvas, skin, W, H);
}

// The form is centred on the screen, but its title band never starts above
// the area that panels leave free, where it could not be dragged back.
void TFrmTamsel::centreOnScreen()
{
    const QRect screenArea = screen()->geometry();
    const QRect form = FSurface->formRect();
    const int top = std::max(screenArea.y() + (screenArea.height() - form.height()) / 2, screen()->availableGeometry().y());
    move(QPoint(screenArea.x() + (screenArea.width() - form.width()) / 2, top) - form.topLeft());
}

void TFrmTamsel::resizeEvent(QResizeEvent* event)
{
    const QRect client = FBody->rect();
    ui.FS->setGeometry(client);
    ui.RzSplitter1->setGeometry(client.marginsRemoved(FSplitterMargins));
    ui.LabelTitle->resize(client.width() - ui.LabelTitle->x() - FTitleRightMargin, ui.LabelTitle->height());
    ui.BtnSysMin->move(client.width() - FSysMinRightMargin - ui.BtnSysMin->width(), ui.BtnSysMin->y());
    ui.BtnSysClose->move(client.width() - FSysCloseRightMargin - ui.BtnSysClose->width(), ui.BtnSysClose->y());
    QWidget::resizeEvent(event);
}

bool TFrmTamsel::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double-click moves the window too.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == ui.LabelTitle && press) {
        LabelTitleMouseDown(static_cast<QMouseEvent*>(event));
        return true;
    }
    // Return and Enter press the focused convert button, as Space does.
    if (watched == ui.BtnDo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui.BtnDo->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Any button, with any modifiers, anywhere on the strip that no other
// control covers: a move, as for a drag on a caption, until that button
// comes up.
void TFrmTamsel::LabelTitleMouseDown(QMouseEvent* event)
{
    FTitleMove->start(ui.LabelTitle, event->button(), event->position().toPoint());
}

void TFrmTamsel::BtnSysMinClick()
{
    showMinimized();
}

void TFrmTamsel::BtnSysCloseClick()
{
    close();
}

// The window menu opens below the caption icon, at its lower-left corner.
void TFrmTamsel::Image2Click()
{
    ui.PopupMenu1->exec(ui.Image2->mapToGlobal(QPoint(0, ui.Image2->height())));
}

void TFrmTamsel::BtnDoClick()
{
    const int index = ui.RzComboBox1->currentIndex();
    if (index < 0 || index > int(ConversionDirection::SimplifiedToBig5))
        return;
    // The source's copy goes before the result comes in, and the box shows
    // only once the failed conversion has let go of all it held.
    try {
        const BusyCursor busy(ui.MemoO->document()->characterCount());
        const QString result = convertPaneText(ConversionDirection(index), ui.MemoO->wholeText());
        ui.MemoD->setWholeText(result);
        return;
    } catch (const std::bad_alloc&) {
    }
    showOutOfMemory(this);
}

// The buttons act on their own pane wherever the focus is, and leave it there.
void TFrmTamsel::BtnCopyOClick()
{
    ui.MemoO->copy();
}

void TFrmTamsel::BtnCutOClick()
{
    ui.MemoO->cut();
}

void TFrmTamsel::BtnPasteOClick()
{
    ui.MemoO->paste();
}

void TFrmTamsel::BtnCopyDClick()
{
    ui.MemoD->copy();
}

void TFrmTamsel::BtnCutDClick()
{
    ui.MemoD->cut();
}

void TFrmTamsel::MemoOClipboardChange(TextPane*, bool HasSelection, bool HasText)
{
    ui.BtnPasteO->setEnabled(HasText);
    ui.BtnCopyO->setEnabled(HasSelection);
    ui.BtnCutO->setEnabled(HasSelection);
}

// The result pane has no paste button.
void TFrmTamsel::MemoDClipboardChange(TextPane*, bool HasSelection, bool)
{
    ui.BtnCopyD->setEnabled(HasSelection);
    ui.BtnCutD->setEnabled(HasSelection);
}

// Ctrl+A selects all, whatever else is held; the pane then goes on to handle
// the key in its own way.
void TFrmTamsel::MemoOKeyDown(TextPane* Sender, int Key, Qt::KeyboardModifiers Shift)
{
    if (Shift.testFlag(Qt::ControlModifier) && Key == Qt::Key_A)
        Sender->selectAll();
}
