#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A pane's header: a caption, left-justified and centred vertically, on
// horizontal bands shading from white at the top edge to the button-face
// colour at the bottom edge, framed by a flat one-pixel line on the left, top
// and right sides only, so that the strip opens onto the pane below it.
class GradientHeaderStrip : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit GradientHeaderStrip(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The colour of the three border lines.
    static QColor borderColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
