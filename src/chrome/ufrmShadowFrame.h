#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class ShadowX11;

// The soft shadow around a top-level window: a translucent window of its own,
// 16 pixels larger than its owner on every side, that stands right behind the
// owner, follows it and hides with it. It never takes the focus and lets
// every click through to what lies beneath it. The shadow shows only on X11
// with a compositing manager running; elsewhere it keeps its window hidden.
class TFormShadow : public QWidget {
    Q_OBJECT

public:
    TFormShadow();
    ~TFormShadow() override;

    // Attaches the shadow to the form, moves it to another one, or with none
    // detaches it: the former owner's events no longer reach the shadow, and
    // the shadow's window stays where and as it is.
    void SetOwnerForm(QWidget* AForm);
    // Whether the owner wants its shadow, that is, whether it is showing.
    void SetShadowVisible(bool Value);

    QWidget* OwnerForm() const { return FOwnerForm; }
    bool ShadowVisible() const { return FShadowVisible; }
    // The premultiplied picture the window shows.
    const QImage& ShadowBitmap() const { return FShadowBitmap; }
    // How many times the picture has been built.
    int RenderCount() const { return FRenderCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void RefreshOwnerFrame();
    void OwnerPosChanging(bool ownerHiding);
    void OwnerPosChanged();
    void PostOwnerPosChanged();
    void RenderShadow();
    void UpdateLayered();
    void ShowShadow(bool visible);
    bool OwnerWindowExists() const;
    bool OwnerIsNormal() const;
    bool WantsToShow() const;
    void WatchOwnerWindow(bool watch);
    void FollowSystemMove();
    void KeepBehindOwner();
    void ShadowReparented(WId window);

    QPointer<QWidget> FOwnerForm;
    bool FShadowVisible = false;
    int FShadowOffset = 0;
    QColor FShadowColor = Qt::black;
    QImage FShadowBitmap;
    qreal FSourceConstantAlpha = 0;
    bool FNeedsRender = true;
    bool FOwnerPosChangedPosted = false;
    int FRenderCount = 0;

    std::unique_ptr<ShadowX11> FX11;
    QTimer FSystemMovePoll;
    QTimer FCompositorCheck;
    QTimer FRestack;
};
