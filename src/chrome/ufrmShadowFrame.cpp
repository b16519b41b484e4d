#include "ufrmShadowFrame.h"

#include "FormSurface.h"
#include "ShadowImage.h"

#include <QEvent>
#include <QPainter>

namespace {

// A compositing manager may start or stop at any time.
constexpr int kCompositorCheckMs = 1000;

} // namespace

TFormShadow::TFormShadow()
{
    FCompositorCheck.setInterval(kCompositorCheckMs);
    connect(&FCompositorCheck, &QTimer::timeout, this, [this] {
        if (FSurface && FSurface->canShowMargin() != (FSurface->margin() != 0))
            OwnerPosChanged();
    });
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
        Show(false);
        FOwnerForm->removeEventFilter(this);
        FCompositorCheck.stop();
        setParent(nullptr);
    }
    FOwnerForm = AForm;
    FSurface = nullptr;
    if (AForm) {
        setParent(AForm);
        FSurface = FormSurface::of(AForm);
        AForm->installEventFilter(this);
        FCompositorCheck.start();
    }
    FNeedsRender = true;
    RefreshOwnerFrame();
}

void TFormShadow::SetShadowVisible(bool Value)
{
    if (Value == FShadowVisible)
        return;
    FShadowVisible = Value;
    RefreshOwnerFrame();
}

bool TFormShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FOwnerForm) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
        case QEvent::Resize:
            PostOwnerPosChanged();
            break;
        // Painted first, beneath the form's body.
        case QEvent::Paint:
            Paint();
            break;
        default:
            break;
        }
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

bool TFormShadow::OwnerIsMaximised() const
{
    return FOwnerForm->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void TFormShadow::RefreshOwnerFrame()
{
    if (OwnerWindowExists())
        OwnerPosChanged();
}

// The margin is there whenever the desktop can show it, so that minimising
// and restoring never resize the window; the shadow itself shows only while
// it is wanted and the owner stands in its normal state.
void TFormShadow::OwnerPosChanged()
{
    if (!FOwnerForm || !FSurface)
        return;
    if (!OwnerIsMaximised())
        RenderShadow();
    const bool margin = FSurface->canShowMargin() && !OwnerIsMaximised();
    FSurface->setMargin(margin ? ShadowImage::kSpread : 0);
    Show(margin && FShadowVisible && FOwnerForm->isVisible() && OwnerIsNormal());
}

void TFormShadow::Show(bool shown)
{
    if (shown == FShown)
        return;
    FShown = shown;
    FOwnerForm->update();
}

void TFormShadow::RenderShadow()
{
    if (!FShadowVisible || !OwnerWindowExists())
        return;
    const QSize formSize = FSurface->formRect().size();
    if (FShadowBitmap.deviceIndependentSize().toSize() != formSize + QSize(2 * ShadowImage::kSpread, 2 * ShadowImage::kSpread) ||
        FShadowBitmap.devicePixelRatio() != FOwnerForm->devicePixelRatioF())
        FNeedsRender = true;
    if (!FNeedsRender)
        return;
    FNeedsRender = false;
    FShadowBitmap = ShadowImage::RenderShadow(formSize, FSurface->shape(), FOwnerForm->devicePixelRatioF());
    ++FRenderCount;
    UpdateLayered();
}

// The owner's opacity applies to the whole surface, the shadow included.
void TFormShadow::UpdateLayered()
{
    ShadowImage::Premultiply(FShadowBitmap, FShadowColor);
    if (FShown)
        FOwnerForm->update();
}

void TFormShadow::Paint()
{
    if (!FShown)
        return;
    // A move to a screen of another scale.
    if (FShadowBitmap.devicePixelRatio() != FOwnerForm->devicePixelRatioF())
        RenderShadow();
    QPainter painter(FOwnerForm);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(FShadowOffset, FShadowOffset), FShadowBitmap);
}
