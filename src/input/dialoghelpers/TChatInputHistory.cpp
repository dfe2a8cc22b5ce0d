#include "input/dialoghelpers/TChatInputHistory.h"

#include <algorithm>

namespace dravo::input {

TChatInputHistory::TChatInputHistory(std::size_t maximumLength)
    : m_maximumLength(std::max<std::size_t>(maximumLength, 1))
{
}

void TChatInputHistory::addEntry(const QString &text)
{
    if (text.isEmpty())
        return;
    // The oldest goes first, so a full history that already starts with the
    // text still loses its oldest entry.
    if (m_entries.size() >= m_maximumLength)
        m_entries.pop_back();
    if (m_entries.empty() || m_entries.front() != text)
        m_entries.push_front(text);
    m_browsePosition = 0;
}

} // namespace dravo::input
