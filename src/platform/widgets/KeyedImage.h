#pragma once

#include <QPixmap>
#include <QWidget>

// A picture whose key colour, the colour of its bottom-left pixel, is not
// drawn, so that what lies behind shows through. The widget takes the size
// of its picture and the mouse over all of it; a click (left button pressed
// on it and released over it) emits clicked().
class KeyedImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    explicit KeyedImage(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    // Whether anything acts on a click: a picture that only shows has not.
    bool isClickable() const;

    // Emits clicked(), as a click does.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_pressed = false;
};

// The picture with its pixels of keyColour made transparent.
QPixmap withoutKeyColour(const QPixmap& picture, QColor keyColour);
