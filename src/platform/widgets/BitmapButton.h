#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A borderless button painted from two pictures: the Up picture at rest and
// while it is held down, the Hot picture while the pointer is over it. It
// takes the size of its Up picture; fuchsia pixels of the pictures are not
// drawn. A click is a left-button press on it released over it.
class BitmapButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap upPicture READ upPicture WRITE setUpPicture)
    Q_PROPERTY(QPixmap hotPicture READ hotPicture WRITE setHotPicture)

public:
    explicit BitmapButton(QWidget* parent = nullptr);

    QPixmap upPicture() const { return m_up; }
    void setUpPicture(const QPixmap& picture);
    QPixmap hotPicture() const { return m_hot; }
    void setHotPicture(const QPixmap& picture);

    QSize sizeHint() const override { return m_up.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_up;
    QPixmap m_hot;
    bool m_pointerOver = false;
};
