#include "chat/storage/TWhiteBlacklist.h"

#include <algorithm>

namespace dravo::chat {
namespace {

auto findName(std::vector<TWhiteBlacklistEntry> &entries, const QString &name)
{
    const QString lowerName = name.toLower();
    return std::find_if(entries.begin(), entries.end(),
        [&lowerName](const TWhiteBlacklistEntry &entry) { return entry.name.toLower() == lowerName; });
}

} // namespace

void TWhiteBlacklist::addToBlacklist(const QString &name, bool permanent)
{
    if (const auto existing = findName(m_Blacklist, name); existing != m_Blacklist.end())
        m_Blacklist.erase(existing);
    m_Blacklist.push_back({ name, permanent });
    std::stable_sort(m_Blacklist.begin(), m_Blacklist.end(),
        [](const TWhiteBlacklistEntry &left, const TWhiteBlacklistEntry &right) {
            return left.name.toLower() < right.name.toLower();
        });
}

void TWhiteBlacklist::removeFromBlacklist(const QString &name)
{
    if (const auto existing = findName(m_Blacklist, name); existing != m_Blacklist.end())
        m_Blacklist.erase(existing);
}

bool TWhiteBlacklist::isBlacklisted(const QString &name) const
{
    const QString lowerName = name.toLower();
    return std::any_of(m_Blacklist.begin(), m_Blacklist.end(),
        [&lowerName](const TWhiteBlacklistEntry &entry) { return entry.name.toLower() == lowerName; });
}

} // namespace dravo::chat
