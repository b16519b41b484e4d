#include "widgets/TextChangeWatch.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <iterator>

TextChangeWatch::TextChangeWatch(QTextDocument* document)
    : QObject(document)
    , m_document(document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        m_lines.push_back(markOf(block));
    m_lastLook = m_lines;
    connect(document, &QTextDocument::contentsChange, this, &TextChangeWatch::contentsChange);
}

TextChangeWatch::LineMark TextChangeWatch::markOf(const QTextBlock& block)
{
    return {block.length(), qHash(block.text())};
}

bool TextChangeWatch::takeChange()
{
    if (m_lines == m_lastLook)
        return false;
    m_lastLook = m_lines;
    return true;
}

// The lines from the one that holds `position` to the one that holds the
// character after the change are made anew; those before and after it stay.
void TextChangeWatch::contentsChange(int position, int charsRemoved, int charsAdded)
{
    QTextBlock block = m_document->findBlock(position);
    const auto first = std::size_t(block.blockNumber());
    if (!block.isValid() || first >= m_lines.size())
        return;

    const int oldEnd = position + charsRemoved;
    auto last = first;
    for (int start = block.position(); last + 1 < m_lines.size() && start + m_lines[last].length <= oldEnd; ++last)
        start += m_lines[last].length;

    std::vector<LineMark> changed;
    const QTextBlock end = m_document->findBlock(position + charsAdded);
    for (; block.isValid(); block = block.next()) {
        changed.push_back(markOf(block));
        if (block == end)
            break;
    }

    const auto from = m_lines.begin() + std::ptrdiff_t(first);
    const auto to = m_lines.begin() + std::ptrdiff_t(last) + 1;
    if (std::distance(from, to) == std::ptrdiff_t(changed.size())) {
        std::copy(changed.begin(), changed.end(), from);
        return;
    }
    m_lines.insert(m_lines.erase(from, to), changed.begin(), changed.end());
}
