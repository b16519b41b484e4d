#pragma once

#include <QObject>

#include <cstddef>
#include <vector>

class QTextBlock;
class QTextDocument;

// Tells whether a document's text differs from what it was at the last look,
// without copying the text: the document's change notices keep a length and
// a hash of each of its lines, so an edit costs no more than the lines it
// touches, and a look compares those marks. Rewrites that leave the text as
// it was (a new format, the same text set anew) count as no change.
class TextChangeWatch : public QObject {
    Q_OBJECT

public:
    explicit TextChangeWatch(QTextDocument* document);

    // Whether the text changed since the last call (or since the watch began).
    bool takeChange();

private:
    struct LineMark {
        int length; // with the line's separator
        std::size_t hash;
        bool operator==(const LineMark&) const = default;
    };

    static LineMark markOf(const QTextBlock& block);
    void contentsChange(int position, int charsRemoved, int charsAdded);

    QTextDocument* m_document;
    std::vector<LineMark> m_lines;
    std::vector<LineMark> m_lastLook;
};
