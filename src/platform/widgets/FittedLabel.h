#pragma once

#include <QLabel>

// A label that takes the width of its text, as the Windows labels with
// automatic sizing do: a right-justified one keeps its right edge, any other
// its left edge. Its height stays as it is.
class FittedLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittedLabel(QWidget* parent = nullptr);

    // Sets the text and fits the label to it.
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
};
