#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class FormSurface;

// The soft shadow around a top-level window, painted by the window itself in
// a see-through margin of its surface, 16 pixels wide on every side, beneath
// the form. Being part of the window, it moves with it and is never a window
// of its own. The margin exists where a compositor shows see-through pixels;
// elsewhere the window stays the bare shaped form. The shadow shows while
// its owner wants it and stands in its normal state.
class TFormShadow : public QWidget {
    Q_OBJECT

public:
    TFormShadow();
    ~TFormShadow() override;

    // Attaches the shadow to the form, moves it to another one, or with none
    // detaches it: the former owner's events no longer reach the shadow, and
    // its surface stays as it is.
    void SetOwnerForm(QWidget* AForm);
    // Whether the owner wants its shadow, that is, whether it is showing.
    void SetShadowVisible(bool Value);

    QWidget* OwnerForm() const { return FOwnerForm; }
    bool ShadowVisible() const { return FShadowVisible; }
    // The premultiplied picture painted in the margin.
    const QImage& ShadowBitmap() const { return FShadowBitmap; }
    // How many times the picture has been built.
    int RenderCount() const { return FRenderCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void RefreshOwnerFrame();
    void OwnerPosChanged();
    void PostOwnerPosChanged();
    void RenderShadow();
    void UpdateLayered();
    bool OwnerWindowExists() const;
    bool OwnerIsNormal() const;
    bool OwnerIsMaximised() const;

    QPointer<QWidget> FOwnerForm;
    QPointer<FormSurface> FSurface;
    bool FShadowVisible = false;
    int FShadowOffset = 0;
    QColor FShadowColor = Qt::black;
    QImage FShadowBitmap;
    bool FNeedsRender = true;
    bool FOwnerPosChangedPosted = false;
    int FRenderCount = 0;

    QTimer FCompositorCheck;
};
