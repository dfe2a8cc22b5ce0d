/*
 * Wraps the blessing data in QObjects that QML can read, turning numbers into translated texts and
 * image addresses. The dialog object makes one child object for each blessing shown and each
 * history entry, keeps them in two lists and deletes them at its end. The texts are built anew on
 * each call from the stored data and the premium flag; that flag can change later, through
 * setPremium.
 */
#include "game/blessings/TQmlBlessingDialogData.h"

#include "shared/textformatting/DateTimeFormatting.h"

#include <QDateTime>

#include <algorithm>
#include <array>

namespace dravo::game {

namespace {

struct TBlessingLook {
    std::int32_t blessing;
    const char *nameId;
    int imageIndex;
};

// Joins each blessing bit to its text id and icon. The icon index doesn't follow the order of the
// bits: 2 uses image 8 and 4 uses image 3. QT_TRID_NOOP marks the ids for the translation tools,
// which can't see them in the later qtTrId call with a variable. The ids are lookup keys, so a
// changed spelling loses the translation.
constexpr std::array<TBlessingLook, 9> BlessingLooks { {
    { 1, QT_TRID_NOOP("blessing_adventurers_blessing"), 0 },
    { 2, QT_TRID_NOOP("blessing_twist_of_fate"), 8 },
    { 4, QT_TRID_NOOP("blessing_wisdom_of_solitude"), 3 },
    { 8, QT_TRID_NOOP("blessing_spark_of_the_phoenix"), 5 },
    { 16, QT_TRID_NOOP("blessing_fire_of_the_suns"), 2 },
    { 32, QT_TRID_NOOP("blessing_spritual_shielding"), 4 },
    { 64, QT_TRID_NOOP("blessing_embrace_of_dravo"), 1 },
    { 128, QT_TRID_NOOP("blessing_heart_of_the_mountain"), 6 },
    { 256, QT_TRID_NOOP("blessing_blood_of_the_mountain"), 7 },
} };

// Null for a value outside the table, which callers must test. A found pointer stays valid, as the
// table lives as long as the program.
const TBlessingLook *lookOf(std::int32_t blessing)
{
    const auto found = std::find_if(BlessingLooks.begin(), BlessingLooks.end(),
        [blessing](const TBlessingLook &look) { return look.blessing == blessing; });
    return found == BlessingLooks.end() ? nullptr : &*found;
}

// Events 0 and 5 tell of a blessing lost; every other of one gained.
constexpr std::int32_t BlessingLostEvent = 0;
constexpr std::int32_t BlessingExpiredEvent = 5;

// One text for equal values, the other for a range of two.
QString oneOrTwoValues(const char *singleId, const char *pairId, int first, int second)
{
    if (first == second)
        return qtTrId(singleId).arg(first);
    return qtTrId(pairId).arg(first).arg(second);
}

} // namespace

TQmlBlessingWithCharges::TQmlBlessingWithCharges(const TBlessingCount &count, QObject *pParent)
    : QObject(pParent)
    , m_Count(count)
{
}

int TQmlBlessingWithCharges::getBlessingId() const
{
    return m_Count.blessing;
}

QString getBlessingName(std::int32_t blessing)
{
    const TBlessingLook *pLook = lookOf(blessing);
    // An unknown blessing gets a placeholder text instead of an error.
    return qtTrId(pLook ? pLook->nameId : "dummy_unknown");
}

QString TQmlBlessingWithCharges::getBlessingName() const
{
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function, and the call with an argument wouldn't compile.
    return game::getBlessingName(m_Count.blessing);
}

QString TQmlBlessingWithCharges::getBlessingImage() const
{
    const TBlessingLook *pLook = lookOf(m_Count.blessing);
    return QStringLiteral("image://%1/%2")
        .arg(QStringLiteral("blessings-icons"))
        .arg(pLook ? pLook->imageIndex : 0);
}

int TQmlBlessingWithCharges::getBlessingCharges() const
{
    return m_Count.charges;
}
int TQmlBlessingWithCharges::getBlessingChargesFromStore() const
{
    return m_Count.chargesFromStore;
}

TQmlBlessingHistoryEntry::TQmlBlessingHistoryEntry(const TBlessingHistoryEntry &entry, QObject *pParent)
    : QObject(pParent)
    , m_Entry(entry)
{
}

QString TQmlBlessingHistoryEntry::getTimestamp() const
{
    return shared::formatTimestampWithSeconds(m_Entry.time);
}

bool TQmlBlessingHistoryEntry::getBlessingWasGained() const
{
    // Of the kinds 0 to 6, this is true for 1 to 4 and 6.
    return m_Entry.eventKind != BlessingLostEvent && m_Entry.eventKind != BlessingExpiredEvent;
}

QString TQmlBlessingHistoryEntry::getDescription() const
{
    return m_Entry.description;
}

TQmlBlessingDialogData::TQmlBlessingDialogData(
    const TBlessingDialogData &data, bool isPremium, QObject *pParent)
    : QObject(pParent)
    , m_Data(data)
    , m_IsPremium(isPremium)
{
    // The adventurer's blessing counts in the death penalties but has no tile.
    for (const TBlessingCount &count : m_Data.blessings) {
        if (count.blessing != AdventurersBlessing)
            m_BlessingsWithCharges.append(new TQmlBlessingWithCharges(count));
    }
    for (const TBlessingHistoryEntry &entry : m_Data.history)
        m_BlessingHistory.append(new TQmlBlessingHistoryEntry(entry));
}

TQmlBlessingDialogData::~TQmlBlessingDialogData()
{
    // The entries were created without a parent, so they must be deleted here. Lists handed out
    // earlier then hold dangling pointers.
    qDeleteAll(m_BlessingsWithCharges);
    qDeleteAll(m_BlessingHistory);
}

QList<QObject *> TQmlBlessingDialogData::getBlessingsWithCharges() const
{
    // The list is a copy, but its pointers are to the same objects; the caller must not delete
    // them.
    return m_BlessingsWithCharges;
}
QList<QObject *> TQmlBlessingDialogData::getBlessingHistory() const
{
    return m_BlessingHistory;
}
bool TQmlBlessingDialogData::isPremium() const
{
    return m_IsPremium;
}

void TQmlBlessingDialogData::setPremium(bool isPremium)
{
    if (m_IsPremium == isPremium)
        return;
    // Stored before the signal, so that a listener reading isPremium or the promotion text gets
    // the new state. The test above keeps an unchanged value from causing a needless update.
    m_IsPremium = isPremium;
    emit premiumStatusChanged();
}

QString TQmlBlessingDialogData::getPromotionLossReductionText() const
{
    // Premium and promotion are independent, which makes four texts, all filled with the same
    // percentage.
    const char *id = m_IsPremium
        ? (m_Data.promoted ? "blessings_dialog_premium_promoted" : "blessings_dialog_premium_unpromoted")
        : (m_Data.promoted ? "blessings_dialog_nopremium_promoted" : "blessings_dialog_nopremium_unpromoted");
    return qtTrId(id).arg(static_cast<int>(m_Data.promotionLossReduction));
}

QStringList TQmlBlessingDialogData::getDeathPenaltyText() const
{
    // Four lines are present in every result; up to three more follow, depending on the blessings,
    // the amulet and the skull.
    QStringList lines;
    // Bounds of 7 and 7 give the single text, 7 and 10 the range.
    lines.append(oneOrTwoValues("blessings_dialog_pvp_death_single_chance",
        "blessings_dialog_pvp_death_range_chance", m_Data.pvpDeathLower, m_Data.pvpDeathUpper));
    lines.append(qtTrId("blessings_dialog_pve_death").arg(static_cast<int>(m_Data.pveDeath)));
    lines.append(oneOrTwoValues("blessings_dialog_backpack_loss", "blessings_dialog_backpack_loss_pvp_pve",
        m_Data.backpackLossFirst, m_Data.backpackLossSecond));
    lines.append(oneOrTwoValues("blessings_dialog_items_loss", "blessings_dialog_items_loss_pvp_pve",
        m_Data.itemLossFirst, m_Data.itemLossSecond));
    const bool hasAdventurersBlessing =
        std::any_of(m_Data.blessings.begin(), m_Data.blessings.end(), [](const TBlessingCount &count) {
            // An entry with zero charges counts as not having the blessing.
            return count.blessing == AdventurersBlessing && count.charges != 0;
        });
    if (hasAdventurersBlessing)
        lines.append(qtTrId("blessings_dialog_adventurers_blessing"));
    // With amulet and skull together two lines appear: the amulet's, saying it is disabled, and
    // then the skull's own.
    if (m_Data.amuletOfLoss)
        lines.append(qtTrId(m_Data.hasSkull ? "blessings_dialog_amulet_of_loss_disabled_by_skull"
                                            : "blessings_dialog_amulet_of_loss"));
    if (m_Data.hasSkull)
        lines.append(qtTrId("blessings_dialog_has_skull"));
    return lines;
}

} // namespace dravo::game
