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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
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
        FOwnerForm->removeEventFilter(this);
        FCompositorCheck.stop();
    }
    FOwnerForm = AForm;
    FSurface = nullptr;
    if (AForm) {
        // Beneath the form's body, over the whole surface.
        setParent(AForm);
        lower();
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
    setGeometry(FOwnerForm->rect());
    lower();
    setVisible(margin && FShadowVisible && FOwnerForm->isVisible() && OwnerIsNormal());
}

void TFormShadow::RenderShadow()
{
    if (!FShadowVisible || !OwnerWindowExists())
        return;
    const QSize formSize = FOwnerForm->size() - QSize(2 * FSurface->margin(), 2 * FSurface->margin());
    if (FShadowBitmap.size() != formSize + QSize(2 * ShadowImage::kSpread, 2 * ShadowImage::kSpread))
        FNeedsRender = true;
    if (!FNeedsRender)
        return;
    FNeedsRender = false;
    FShadowBitmap = ShadowImage::RenderShadow(formSize, FSurface->shape());
    ++FRenderCount;
    UpdateLayered();
}

// The owner's opacity applies to the whole surface, the shadow included.
void TFormShadow::UpdateLayered()
{
    ShadowImage::Premultiply(FShadowBitmap, FShadowColor);
    update();
}

void TFormShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(FShadowOffset, FShadowOffset, FShadowBitmap);
}
