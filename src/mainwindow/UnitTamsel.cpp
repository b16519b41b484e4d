#include "UnitTamsel.h"

#include "PaneConversion.h"
#include "SkinFrame.h"
#include "UnitFace.h"
#include "widgets/FontChoice.h"
#include "widgets/RoundRectRegion.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <new>

namespace {

// The source pane's width; the bar and the result pane take the rest.
constexpr int kSourcePaneWidth = 342;

// The window's corners are cut by a quarter of an ellipse this wide and high.
constexpr int kCornerEllipse = 13;

QMargins distancesToEdges(const QRect& child, const QSize& parentSize)
{
    return {child.left(), child.top(), parentSize.width() - child.right() - 1, parentSize.height() - child.bottom() - 1};
}

} // namespace

TFrmTamsel::TFrmTamsel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    ui.setupUi(this);
    FSplitterMargins = distancesToEdges(ui.RzSplitter1->geometry(), size());

    // What the form description cannot hold: the split position and the fonts
    // given in pixel heights. The header strips and the labels keep fonts of
    // their own; every other control takes the form's.
    const int splitterWidth = ui.RzSplitter1->width();
    ui.RzSplitter1->setSizes({kSourcePaneWidth, splitterWidth - ui.RzSplitter1->handleWidth() - kSourcePaneWidth});
    setFont(FontChoice::windowsFont(QStringLiteral("Tahoma"), 11));
    const QFont headerFont = FontChoice::windowsFont(QStringLiteral("宋体"), 12, true);
    ui.RzPanel1->setFont(headerFont);
    ui.RzPanel2->setFont(headerFont);
    ui.Label2->setFont(FontChoice::windowsFont(QStringLiteral("Tahoma"), 11, true));

    connect(ui.BtnDo, &QPushButton::clicked, this, &TFrmTamsel::BtnDoClick);

    FormCreate();
    centreOnScreen();
}

void TFrmTamsel::FormCreate()
{
    // Qt paints every widget double-buffered already.
    QFont formFont = font();
    formFont.setFamily(FontChoice::localFamily(QStringLiteral("宋体")));
    formFont.setPixelSize(12); // 9 points at 96 pixels per inch
    setFont(formFont);

    ui.Label2->setText(QStringLiteral("Version " TAMSEL_VERSION));
    ui.Label2->resize(ui.Label2->sizeHint().width(), ui.Label2->height());

    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamsel"));
    setWindowTitle(QGuiApplication::applicationDisplayName());

    BuildSkin();
}

// Paints the skin into FS once, at the client size the form has now, and
// cuts the window's corners round. Nothing paints it again: a later resize
// leaves both the picture and the shape as they are.
void TFrmTamsel::BuildSkin()
{
    if (!FrmFace)
        FrmFace = new TFrmFace(QCoreApplication::instance());

    QImage picture(width(), height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // One column narrower than the client area: the last column stays white.
    DrawSkinFrame(picture, FrmFace->ImageFace, width() - 1, height());
    ui.FS->setPixmap(QPixmap::fromImage(picture));

    // Left and top move in by one pixel; right and bottom stay.
    const QRect bounds = ui.FS->geometry();
    setMask(roundRectRegion(bounds.left() + 1, bounds.top() + 1, bounds.left() + bounds.width(),
                            bounds.top() + bounds.height(), kCornerEllipse, kCornerEllipse));
}

void TFrmTamsel::DrawSkinFrame(QImage& canvas, const QImage& skin, int W, int H)
{
    drawSkinFrame(canvas, skin, W, H);
}

void TFrmTamsel::centreOnScreen()
{
    const QRect screenArea = screen()->geometry();
    move(screenArea.x() + (screenArea.width() - width()) / 2, screenArea.y() + (screenArea.height() - height()) / 2);
}

void TFrmTamsel::resizeEvent(QResizeEvent* event)
{
    ui.FS->setGeometry(rect());
    ui.RzSplitter1->setGeometry(rect().marginsRemoved(FSplitterMargins));
    QWidget::resizeEvent(event);
}

void TFrmTamsel::BtnDoClick()
{
    const int index = ui.RzComboBox1->currentIndex();
    if (index < 0 || index > int(ConversionDirection::SimplifiedToBig5))
        return;
    try {
        ui.MemoD->setWholeText(convertPaneText(ConversionDirection(index), ui.MemoO->wholeText()));
    } catch (const std::bad_alloc&) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), QStringLiteral("Out of memory."));
    }
}
