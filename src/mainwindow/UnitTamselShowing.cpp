// The form's showing, hiding and closing, which its drop shadow follows.
#include "UnitTamsel.h"

#include "FormSurface.h"
#include "ufrmShadowFrame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QShowEvent>

// A form destroyed without being closed releases its shadow too.
TFrmTamsel::~TFrmTamsel()
{
    FormClose();
}

void TFrmTamsel::showEvent(QShowEvent* event)
{
    // The skin and the shape are made for one size, so the window manager
    // learns that the window has no other: with equal least and greatest
    // sizes it neither resizes nor maximises it.
    FSurface->fixFormSize(FDesignSize);
    // The focused control shows its focus frame from the start, not only
    // after the first Tab; showing the window clears the mark before this.
    setAttribute(Qt::WA_KeyboardFocusChange);
    WMShowWindow(true);
    QWidget::showEvent(event);
}

void TFrmTamsel::hideEvent(QHideEvent* event)
{
    WMShowWindow(false);
    QWidget::hideEvent(event);
}

// Minimising the window brings no show or hide of its own everywhere, so the
// shadow follows the window state as well.
void TFrmTamsel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        WMShowWindow(isVisible() && !isMinimized());
    QWidget::changeEvent(event);
}

void TFrmTamsel::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// The shadow learns first whether the window shows; the form's own handling
// comes after.
void TFrmTamsel::WMShowWindow(bool Show)
{
    if (FShadow)
        FShadow->SetShadowVisible(Show);
}

void TFrmTamsel::FormClose()
{
    delete FShadow;
    FShadow = nullptr;
}
