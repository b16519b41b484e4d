#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>

class TextChangeWatch;

// A multi-line text pane: no wrapping (long lines scroll sideways), scroll bars
// as needed, a selection that stays highlighted while the pane does not have
// the focus, and Tab keys left to the window's focus chain.
//
// The pane reports whether it has a selection and whether the clipboard
// offers text (OnClipboardChange) after every real change of its text, after
// OnKeyDown at every key press before it acts on the key, at every key release
// and after every mouse-button release; its owner adds one report when the
// pane is created. What the clipboard offers comes from ClipboardWatch, so
// neither a report nor a paste waits on the program that owns the clipboard.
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

    // Raises OnClipboardChange with the state of this moment.
    void reportClipboardChange();

signals:
    void OnClipboardChange(TextPane* Sender, bool HasSelection, bool HasText);
    void OnKeyDown(TextPane* Sender, int Key, Qt::KeyboardModifiers Shift);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void keepSelectionColoursWhenInactive();
    void reportIfTextChanged();
    bool holdsText(QStringView text) const;

    // The document also announces rewrites that leave the text as it was.
    TextChangeWatch* m_changes;
};
