#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QObject>
#include <QTimer>

class QWidget;

class FormSurface;

// The soft shadow around a top-level window, painted by the window itself in
// a see-through margin of its surface, 16 pixels wide on every side, beneath
// the form. Being part of the window's own painting, it moves with it and is
// neither a window nor a widget of its own: no window manager and no
// accessibility tree sees it. The margin exists where a compositor shows
// see-through pixels; elsewhere the window stays the bare shaped form. The
// shadow shows while its owner wants it and stands in its normal state.
class TFormShadow : public QObject {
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
    // Whether the owner paints the shadow now.
    bool IsShown() const { return FShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshOwnerFrame();
    void OwnerPosChanged();
    void PostOwnerPosChanged();
    void RenderShadow();
    void UpdateLayered();
    void Show(bool shown);
    void Paint();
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
    bool FShown = false;
    int FRenderCount = 0;

    QTimer FCompositorCheck;
};
