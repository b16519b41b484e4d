#include "widgets/TextPane.h"

#include "widgets/BusyCursor.h"
#include "widgets/ClipboardWatch.h"
#include "widgets/FrameEdges.h"
#include "widgets/TextChangeWatch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

TextPane::TextPane(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_changes(new TextChangeWatch(document()))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, as everywhere else in the window.
    setTabChangesFocus(true);

    keepSelectionColoursWhenInactive();
    connect(this, &QPlainTextEdit::textChanged, this, &TextPane::reportIfTextChanged);
}

// The selection looks the same whether the window is active or not, also
// after the pane's palette has changed.
void TextPane::keepSelectionColoursWhenInactive()
{
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    if (colours != palette() || !palette().isBrushSet(QPalette::Inactive, QPalette::Highlight))
        setPalette(colours);
}

void TextPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        keepSelectionColoursWhenInactive();
    QPlainTextEdit::changeEvent(event);
}

namespace {

// Qt's plain-text forms would also turn no-break spaces into spaces; only the
// block separators must change.
QString withLineFeeds(QString documentText)
{
    documentText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return documentText;
}

} // namespace

QString TextPane::wholeText() const
{
    return withLineFeeds(document()->toRawText());
}

void TextPane::setWholeText(const QString& text)
{
    if (holdsText(text))
        return;
    setPlainText(text);
}

// Line by line, without a copy of the whole text.
bool TextPane::holdsText(QStringView text) const
{
    qsizetype lineStart = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const qsizetype lineEnd = block.next().isValid() ? text.indexOf(QLatin1Char('\n'), lineStart) : text.size();
        if (lineEnd < 0 || block.text() != text.sliced(lineStart, lineEnd - lineStart))
            return false;
        lineStart = lineEnd + 1;
    }
    return true;
}

void TextPane::reportClipboardChange()
{
    emit OnClipboardChange(this, textCursor().hasSelection(), ClipboardWatch::instance().hasText());
}

void TextPane::reportIfTextChanged()
{
    if (m_changes->takeChange())
        reportClipboardChange();
}

// The pane's own paint event draws its frame; the text has a viewport of
// its own.
bool TextPane::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        QPainter painter(this);
        redrawFrameEdges(painter, option, this);
    }
    return handled;
}

void TextPane::keyPressEvent(QKeyEvent* event)
{
    emit OnKeyDown(this, event->key(), event->modifiers());
    reportClipboardChange();
    QPlainTextEdit::keyPressEvent(event);
}

void TextPane::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    // A held key repeats its press alone; the releases that X11 puts between
    // the repeats are not the key going up.
    if (!event->isAutoRepeat())
        reportClipboardChange();
}

void TextPane::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    reportClipboardChange();
}

namespace {

bool fromClipboard(const QMimeData* source)
{
    return source == QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace

// Copy, cut and drag: the text exactly as it stands in the pane.
QMimeData* TextPane::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(withLineFeeds(textCursor().selectedText()));
    return data;
}

// Asking the clipboard's data for its formats would wait on its owner.
bool TextPane::canInsertFromMimeData(const QMimeData* source) const
{
    if (fromClipboard(source))
        return ClipboardWatch::instance().hasText();
    return QPlainTextEdit::canInsertFromMimeData(source);
}

// Text goes straight into the document: Qt's way builds a whole second
// document from it first.
void TextPane::insertFromMimeData(const QMimeData* source)
{
    if (fromClipboard(source) && !ClipboardWatch::instance().hasText())
        return;
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    const BusyCursor busy(text.size());
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}
