#pragma once

#include <QPlainTextEdit>
#include <QString>

// A multi-line text pane: no wrapping (long lines scroll sideways), scroll bars
// as needed, a selection that stays highlighted while the pane does not have
// the focus, and Tab keys left to the window's focus chain.
class TextPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextPane(QWidget* parent = nullptr);

    // The pane's whole text, lines joined by LF, every other character as the
    // pane holds it.
    QString wholeText() const;

    // Replaces the pane's whole text, leaving the caret at the start with
    // nothing selected. Text equal to the current one changes nothing at all:
    // caret, selection, scroll position and undo history stay as they are.
    void setWholeText(const QString& text);
};
