#pragma once

#include <QToolButton>

// A small flat picture button for a header strip. At rest only its picture
// shows, on whatever lies behind it; under the pointer it gets a framed face
// shading from white at the top to the button-face colour at the bottom, and
// while pressed the same face upside down with the picture one pixel lower
// right. A disabled button draws its icon's Disabled picture unaltered. It
// never takes the keyboard focus, so a click leaves the focus where it was.
class GradientToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit GradientToolButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
