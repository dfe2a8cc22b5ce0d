#include "news/storage/TNewsStorage.h"

namespace dravo::news {

void TNewsStorage::setAccountNewsFlags(bool isReturner, bool showRewardNews)
{
    const TAccountNewsFlags flags { isReturner, showRewardNews };
    // The first login only tells which news to fetch; nothing was cached for other flags yet.
    const bool firstFlags = !m_Flags;
    if (!firstFlags && m_Flags->isReturner == isReturner && m_Flags->showRewardNews == showRewardNews)
        return;
    m_Flags = flags;
    if (!firstFlags)
        emit newsChanged();
}

} // namespace dravo::news
