#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>

namespace dravo::input {

// The texts the chat has sent, newest first, so that the chat input can step
// back through them. Never longer than its maximum, and never the same text
// twice in a row.
class TChatInputHistory {
public:
    // The maximum comes from the configuration, which keeps it at 1 or more.
    explicit TChatInputHistory(std::size_t maximumLength);

    void addEntry(const QString &text);

    const std::deque<QString> &getEntries() const { return m_entries; }
    // 0 while the input shows no history entry, n while it shows the n-th newest.
    std::uint64_t getBrowsePosition() const { return m_browsePosition; }
    void setBrowsePosition(std::uint64_t position) { m_browsePosition = position; }

private:
    std::size_t m_maximumLength;
    std::deque<QString> m_entries;
    std::uint64_t m_browsePosition = 0;
};

} // namespace dravo::input
