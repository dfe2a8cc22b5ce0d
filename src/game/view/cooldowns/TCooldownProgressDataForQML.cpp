/*
 * Builds one entry of the cooldown bar, narrowing its 64-bit times to the int that the QML
 * properties use.
 */
#include "game/view/cooldowns/TCooldownProgressDataForQML.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace dravo::game {
namespace {

// A plain cast could turn a large time negative. Here 3000000000 becomes 2147483647, a remaining
// time of -5 becomes 0 and a total of 0 becomes 1.
int toInt(qint64 milliseconds, int least)
{
    return static_cast<int>(std::clamp<qint64>(milliseconds, least, std::numeric_limits<int>::max()));
}

} // namespace

TCooldownProgressDataForQML::TCooldownProgressDataForQML(
    QString sourceURL, qint64 remainingMilliseconds, qint64 totalMilliseconds, QString tooltip)
    : m_SourceURL(std::move(sourceURL))
    , m_RemainingDurationMilliseconds(toInt(remainingMilliseconds, 0))
    , m_TotalDurationMilliseconds(toInt(totalMilliseconds, 1))
    , m_Tooltip(std::move(tooltip))
{
}

} // namespace dravo::game
