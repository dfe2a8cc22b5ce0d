/*
 * Holds the content of one dialog opening and derives from it what QML reads: a shortened
 * description, a length limit that fits an int, and the details of the shown object. setContent
 * replaces everything at once. After releaseObject the object getters work on a null pointer,
 * while the texts stay readable.
 */
#include "game/view/edittext/TEditTextUIData.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "shared/textformatting/ShortenedText.h"

#include <algorithm>
#include <limits>

namespace dravo::game {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

namespace {
// Longer than any word a player writes into a book or onto a sign.
constexpr int LongestWrappedWord = 100;
} // namespace

TEditTextUIData::~TEditTextUIData() = default;

void TEditTextUIData::setContent(TEditTextContent content)
{
    m_Content = std::move(content);
    // Worked out once per content, not at each read. It scans the stored text, so it has to follow
    // the move above.
    m_TextWrapsAnywhere = shared::hasRunWithoutSpaceLongerThan(m_Content.text, LongestWrappedWord);
}

QString TEditTextUIData::editDescription() const
{
    return shared::shortenedText(m_Content.description, shared::MaximumShownMessageLength);
}

void TEditTextUIData::releaseObject()
{
    m_Content.pObject.reset();
}

int TEditTextUIData::maximumEditTextLength() const
{
    // Compared as size_t before the cast: 3000000000 becomes 2147483647, not a negative length.
    return static_cast<int>(std::min<std::size_t>(
        m_Content.maximumLength, static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

uint TEditTextUIData::objectID() const
{
    return TObjectInfo::getQmlTypeID(m_Content.pObject);
}

uint TEditTextUIData::objectCount() const
{
    return TObjectInfo::getQmlCumulativeCount(m_Content.pObject);
}

TObjectInfo::ELiquidType TEditTextUIData::liquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_Content.pObject);
}

TObjectInfo::EHookDirection TEditTextUIData::hookDirection() const
{
    return TObjectInfo::getQmlHookDirection(m_Content.pObject);
}

} // namespace dravo::game
