#include "widgets/TextPane.h"

#include <QPalette>
#include <QTextDocument>

TextPane::TextPane(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, as everywhere else in the window.
    setTabChangesFocus(true);

    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

QString TextPane::wholeText() const
{
    // toPlainText() would also turn no-break spaces into spaces; only the
    // block separators must change.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void TextPane::setWholeText(const QString& text)
{
    if (text == wholeText())
        return;
    setPlainText(text);
}
