// The daily rewards' messages: the rewards of the wall, the opened wall with
// its streak, whether a reward can be collected, and the history.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Each message below starts with one of these bytes, which tells the reader what layout follows.
enum ERewardOpcode : quint8 {
    DailyRewardCollectionState = 222,
    OpenRewardWall = 226,
    DailyRewardBasic = 228,
    DailyRewardHistory = 229,
};

enum ERewardKind : quint8 { PickObjects = 1, FixedObjects = 2 };
enum EFixedElement : quint8 { FixedObject = 1, PreyWildcards = 2, XpBoost = 3 };
constexpr quint8 StreakRunning = 2;

} // namespace

// Each pair becomes two blocks in a row, the free offer first and then the premium one, so the
// count written is that of the pairs: 7 pairs give 14 blocks. A block's first byte tells the
// reader which of the two layouts it has.
void TServerMessageWriter::dailyRewardBasic(
    const std::vector<std::pair<TDailyRewardOffer, TDailyRewardOffer>> &rewards,
    const std::vector<std::pair<QString, quint8>> &bonuses, quint8 maxFreeBonusStreak)
{
    u8(DailyRewardBasic);
    u8(static_cast<quint8>(rewards.size()));
    for (const auto &[free, premium] : rewards) {
        for (const TDailyRewardOffer *pOffer : { &free, &premium }) {
            // A pick count chooses the layout, and with one the wildcards and the boost of the
            // offer are not written. Picking 2 of 3 objects goes out as 1, 2, 3 and then the three
            // objects, each with its value in 32 bits.
            if (pOffer->pickCount != 0) {
                u8(PickObjects);
                u8(pOffer->pickCount);
                u8(static_cast<quint8>(pOffer->objects.size()));
                for (const TRewardObject &object : pOffer->objects) {
                    u16(object.typeID);
                    string16(object.name);
                    u32(object.value);
                }
                continue;
            }
            u8(FixedObjects);
            // This counts the elements that follow, not only the objects: two objects and an XP
            // boost give 3. It has to agree with the conditions below, or the reader takes the
            // next block for an element.
            u8(static_cast<quint8>(
                pOffer->objects.size() + (pOffer->preyWildcards ? 1 : 0) + (pOffer->xpBoost ? 1 : 0)));
            for (const TRewardObject &object : pOffer->objects) {
                u8(FixedObject);
                u16(object.typeID);
                string16(object.name);
                u8(static_cast<quint8>(object.value));
            }
            if (pOffer->preyWildcards) {
                u8(PreyWildcards);
                u8(pOffer->preyWildcards);
            }
            if (pOffer->xpBoost) {
                u8(XpBoost);
                u16(pOffer->xpBoost);
            }
        }
    }
    u8(static_cast<quint8>(bonuses.size()));
    for (const auto &[text, streak] : bonuses) {
        string16(text);
        u8(streak);
    }
    u8(maxFreeBonusStreak);
}

void TServerMessageWriter::openRewardWall(const TRewardWall &wall)
{
    u8(OpenRewardWall);
    u8(wall.atShrine ? 1 : 0);
    u32(wall.unlockTime);
    u8(wall.nextPosition);
    // No restriction on collecting.
    u8(0);
    u8(wall.streakState);
    // The state decides which fields exist: 2 sends the end and the jokers, 1 only the jokers, and
    // any other goes straight on to the length.
    if (wall.streakState == StreakRunning)
        u32(wall.streakEnd);
    if (wall.streakState == 1 || wall.streakState == StreakRunning)
        u16(wall.jokersNeeded);
    u16(wall.streakLength);
}

void TServerMessageWriter::dailyRewardCollectionState(bool ready)
{
    u8(DailyRewardCollectionState);
    u8(ready ? 1 : 0);
}

void TServerMessageWriter::dailyRewardHistory(const std::vector<TRewardHistoryEntry> &entries)
{
    u8(DailyRewardHistory);
    u8(static_cast<quint8>(entries.size()));
    for (const TRewardHistoryEntry &entry : entries) {
        u32(entry.time);
        u8(0);
        string16(entry.description);
        u16(entry.streakLength);
    }
}

} // namespace dravo::testserver
