#include "ufrmShadowFrame.h"

#include "ShadowImage.h"
#include "ShadowX11.h"

#include <QEvent>
#include <QPainter>
#include <QWindow>

namespace {

// The window manager sends no configure events while it moves a window, so
// the shadow looks where its owner is about once a frame.
constexpr int kSystemMovePollMs = 16;
// A compositing manager may start or stop at any time.
constexpr int kCompositorCheckMs = 1000;
// Restacking settles a moment after the window manager's last change.
constexpr int kRestackDelayMs = 50;

} // namespace

TFormShadow::TFormShadow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint)
    , FX11(ShadowX11::create())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without a title of its own the window would carry the program's name
    // and pass for the main window.
    setWindowTitle(QStringLiteral("Shadow"));

    FSystemMovePoll.setInterval(kSystemMovePollMs);
    connect(&FSystemMovePoll, &QTimer::timeout, this, &TFormShadow::FollowSystemMove);
    FCompositorCheck.setInterval(kCompositorCheckMs);
    connect(&FCompositorCheck, &QTimer::timeout, this, [this] {
        if (WantsToShow() != isVisible())
            OwnerPosChanged();
    });
    FRestack.setSingleShot(true);
    FRestack.setInterval(kRestackDelayMs);
    connect(&FRestack, &QTimer::timeout, this, &TFormShadow::KeepBehindOwner);
    if (FX11) {
        connect(FX11.get(), &ShadowX11::reparented, this, &TFormShadow::ShadowReparented);
        connect(FX11.get(), &ShadowX11::stackingChanged, &FRestack, qOverload<>(&QTimer::start));
    }
}

TFormShadow::~TFormShadow()
{
    SetOwnerForm(nullptr);
}

void TFormShadow::SetOwnerForm(QWidget* AForm)
{
    if (AForm == FOwnerForm)
        return;
    if (FOwnerForm) {
        WatchOwnerWindow(false);
        FOwnerForm->removeEventFilter(this);
    }
    FOwnerForm = AForm;
    if (AForm) {
        AForm->installEventFilter(this);
        WatchOwnerWindow(true);
    }
    FNeedsRender = true;
    RefreshOwnerFrame();
}

void TFormShadow::SetShadowVisible(bool Value)
{
    if (Value == FShadowVisible)
        return;
    FShadowVisible = Value;
    if (FX11 && Value)
        FCompositorCheck.start();
    else
        FCompositorCheck.stop();
    RefreshOwnerFrame();
}

// The owner's press may start the window manager's move; see
// FollowSystemMove.
void TFormShadow::WatchOwnerWindow(bool watch)
{
    QWindow* window = FOwnerForm->windowHandle();
    if (!window)
        return;
    if (watch)
        window->installEventFilter(this);
    else
        window->removeEventFilter(this);
}

bool TFormShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (!FOwnerForm)
        return false;
    if (watched == FOwnerForm) {
        switch (event->type()) {
        case QEvent::Show:
            WatchOwnerWindow(true);
            PostOwnerPosChanged();
            break;
        case QEvent::Hide:
            OwnerPosChanging(true);
            PostOwnerPosChanged();
            break;
        case QEvent::WindowStateChange:
            OwnerPosChanging(false);
            PostOwnerPosChanged();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            PostOwnerPosChanged();
            break;
        case QEvent::WindowActivate:
            FRestack.start();
            break;
        default:
            break;
        }
    } else if (watched == FOwnerForm->windowHandle() && event->type() == QEvent::MouseButtonPress && FX11 &&
               isVisible()) {
        FSystemMovePoll.start();
    }
    return false;
}

// The owner handles its events before the shadow acts on them.
void TFormShadow::PostOwnerPosChanged()
{
    if (FOwnerPosChangedPosted)
        return;
    FOwnerPosChangedPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FOwnerPosChangedPosted = false;
            OwnerPosChanged();
        },
        Qt::QueuedConnection);
}

bool TFormShadow::OwnerWindowExists() const
{
    return FOwnerForm && FOwnerForm->testAttribute(Qt::WA_WState_Created);
}

bool TFormShadow::OwnerIsNormal() const
{
    return !(FOwnerForm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool TFormShadow::WantsToShow() const
{
    return FShadowVisible && FOwnerForm && FOwnerForm->isVisible() && OwnerIsNormal() && FX11 &&
           FX11->compositorRunning();
}

void TFormShadow::RefreshOwnerFrame()
{
    if (!OwnerWindowExists())
        return;
    OwnerPosChanging(false);
    OwnerPosChanged();
}

// Hides the shadow before its owner goes away or leaves its normal state.
void TFormShadow::OwnerPosChanging(bool ownerHiding)
{
    if (ownerHiding || !OwnerIsNormal())
        ShowShadow(false);
}

void TFormShadow::OwnerPosChanged()
{
    if (!FOwnerForm)
        return;
    if (!(FOwnerForm->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        RenderShadow();
    const QPoint position = FOwnerForm->geometry().topLeft() +
                            QPoint(FShadowOffset - ShadowImage::kSpread, FShadowOffset - ShadowImage::kSpread);
    if (FShadowBitmap.isNull())
        move(position);
    else
        setGeometry(QRect(position, FShadowBitmap.size()));
    ShowShadow(WantsToShow());
}

void TFormShadow::ShowShadow(bool visible)
{
    if (visible == isVisible())
        return;
    if (visible) {
        show();
        FRestack.start();
    } else {
        FSystemMovePoll.stop();
        hide();
    }
}

void TFormShadow::RenderShadow()
{
    if (!FShadowVisible || !OwnerWindowExists())
        return;
    const QSize ownerSize = FOwnerForm->size();
    if (FShadowBitmap.size() != ownerSize + QSize(2 * ShadowImage::kSpread, 2 * ShadowImage::kSpread))
        FNeedsRender = true;
    if (!FNeedsRender)
        return;
    FNeedsRender = false;
    FShadowBitmap = ShadowImage::RenderShadow(ownerSize, FOwnerForm->mask());
    ++FRenderCount;
    UpdateLayered();
}

void TFormShadow::UpdateLayered()
{
    FSourceConstantAlpha = FOwnerForm->windowOpacity();
    ShadowImage::Premultiply(FShadowBitmap, FShadowColor);
    setWindowOpacity(FSourceConstantAlpha);
    update();
}

void TFormShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, FShadowBitmap);
}

// While the window manager moves the owner (the button that started it is
// still down), the shadow goes where the owner is on the screen.
void TFormShadow::FollowSystemMove()
{
    if (!FOwnerForm || !OwnerWindowExists()) {
        FSystemMovePoll.stop();
        return;
    }
    if (!FX11->mouseButtonHeld())
        FSystemMovePoll.stop();
    move(FX11->positionOf(FOwnerForm->winId()) +
         QPoint(FShadowOffset - ShadowImage::kSpread, FShadowOffset - ShadowImage::kSpread));
}

// A managed window cannot be put right below another one: raise the shadow
// and then its owner, or, while another window is active, sink the shadow
// below everything rather than cover that window.
void TFormShadow::KeepBehindOwner()
{
    if (!FX11 || !isVisible() || !OwnerWindowExists() || FX11->isDirectlyBehind(winId(), FOwnerForm->winId()))
        return;
    if (FOwnerForm->isActiveWindow()) {
        raise();
        FOwnerForm->raise();
    } else {
        lower();
    }
}

// The window manager's frame takes over the window's input shape and task
// bar state only once it holds the window.
void TFormShadow::ShadowReparented(WId window)
{
    if (window != internalWinId())
        return;
    QWindow* handle = windowHandle();
    handle->setFlags(handle->flags() & ~Qt::WindowTransparentForInput);
    handle->setFlags(handle->flags() | Qt::WindowTransparentForInput);
    FX11->skipTaskbar(window);
}
