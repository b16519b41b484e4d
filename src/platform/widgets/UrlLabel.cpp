/*
 * Makes a FittedLabel behave as a link. The constructor underlines it and draws it in the
 * highlight role. The mouse and key handlers both end in open(), and paintEvent adds a focus frame
 * while Tab focus is on it. open() uses the url, or the text when the url is blank, and only an
 * opening that succeeds switches the label to the visited colour.
 */
#include "widgets/UrlLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

UrlLabel::UrlLabel(QWidget* parent)
    : FittedLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // A click opens the link and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setForegroundRole(QPalette::Highlight);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void UrlLabel::changeEvent(QEvent* event)
{
    // Whatever font the link is given, it stays underlined.
    if (event->type() == QEvent::FontChange && !font().underline()) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
    FittedLabel::changeEvent(event);
}

void UrlLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keypad Enter arrives with the keypad modifier, so that case counts as unmodified; any other
    // modifier passes the key on to FittedLabel.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            open();
            return;
        }
    }
    FittedLabel::keyPressEvent(event);
}

void UrlLabel::paintEvent(QPaintEvent* event)
{
    // The frame is drawn after the label's own painting so it lies over the text.
    FittedLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void UrlLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that drags off the label is no click: releasing at x = width() falls outside rect().
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        open();
}

void UrlLabel::open()
{
    // A url of only whitespace counts as blank, so the trimmed text is opened instead.
    const QString target = m_url.trimmed().isEmpty() ? text().trimmed() : m_url.trimmed();
    if (target.isEmpty() || !QDesktopServices::openUrl(QUrl(target)))
        return;
    m_visited = true;
    QPalette visited = palette();
    visited.setColor(QPalette::WindowText, kVisitedColour);
    setPalette(visited);
    setForegroundRole(QPalette::WindowText);
}
