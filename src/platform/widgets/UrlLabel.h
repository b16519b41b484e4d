#pragma once

#include "widgets/FittedLabel.h"

#include <QString>

// A link: underlined text in the highlight colour under a hand pointer. A
// click (left button pressed on it and released over it) opens its url, or
// its text when the url is blank, with QDesktopServices::openUrl. Once an
// opening succeeds the link is visited and purple for the rest of the run; a
// failed opening shows nothing. Tab reaches it, and Return, Enter or Space
// opens it as a click does.
class UrlLabel : public FittedLabel {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl)

public:
    explicit UrlLabel(QWidget* parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    bool isVisited() const { return m_visited; }

    static constexpr QColor kVisitedColour{128, 0, 128};

    // Opens the target, as a click does.
    void open();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_url;
    bool m_pressed = false;
    bool m_visited = false;
};
