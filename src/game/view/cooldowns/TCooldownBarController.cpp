/*
 * Turns the cooldowns of a game session into two lists of QML objects, which are set as properties
 * on the cooldown bar item. A change signal from the session's cooldown storage only sets a dirty
 * flag. The next updateWithTimestamp rebuilds both lists for the given time and clears the flag,
 * so several changes between two calls cost one rebuild. setGameSession puts the bar back to idle
 * groups and an empty spell list before it listens to the new storage.
 */
#include "game/view/cooldowns/TCooldownBarController.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/IGameSession.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/RuneInfo.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/view/cooldowns/TCooldownProgressDataForQML.h"
#include "inputhandling/actionbars/TActionButtonController.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace dravo::game {
namespace {

constexpr std::uint8_t ShownSpellGroups[] = { 1, 2, 3, 4, 6, 7, 8, 9, 10 };
constexpr const char *SpellGroupIcons = "spellgroup-icons-20x20";
constexpr const char *SpellIcons = "spell-icons-20x20";

QObject *handedToQml(TCooldownProgressDataForQML *pData)
{
    // The lists own nothing: QML deletes each object once no list holds it.
    QQmlEngine::setObjectOwnership(pData, QQmlEngine::JavaScriptOwnership);
    return pData;
}

} // namespace

TCooldownBarController::TCooldownBarController(std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage,
    QQuickItem *pCooldownBarItem, int spellIconCount)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pCooldownBarItem(pCooldownBarItem)
    , m_SpellIconCount(spellIconCount)
{
}

TCooldownBarController::~TCooldownBarController()
{
    m_Connections.disconnectAll();
}

void TCooldownBarController::setItemList(const char *property, const QList<QObject *> &objects)
{
    // Without an item no QML engine gets to see the objects, so nothing would ever collect them
    // and they are deleted here. The QPointer turns null when the item is destroyed, so this also
    // covers a bar that is already gone.
    if (m_pCooldownBarItem)
        m_pCooldownBarItem->setProperty(property, QVariant::fromValue(objects));
    else
        qDeleteAll(objects);
}

void TCooldownBarController::createSpellGroupCooldownModels()
{
    // Remaining 0 of a total of 1 is a cooldown that has run out, so the groups look idle until
    // the first rebuild.
    QList<QObject *> groups;
    for (const std::uint8_t group : ShownSpellGroups) {
        groups.append(handedToQml(
            new TCooldownProgressDataForQML(appearances::getResourceImageUrl(group, SpellGroupIcons), 0, 1,
                input::spellGroupDisplayName(group))));
    }
    setItemList("spellGroupCooldowns", groups);
}

void TCooldownBarController::setGameSession(std::shared_ptr<IGameSession> pGameSession)
{
    // The reset runs for a null session too, so it has to stay above the early return: otherwise
    // the icons of the ended session would remain on the bar.
    m_pCooldownStorage.reset();
    createSpellGroupCooldownModels();
    setItemList("spellCooldowns", {});
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pCooldownStorage = m_pGameSession->getCooldownStorage();
    if (m_pCooldownStorage) {
        m_Connections.add(connect(m_pCooldownStorage.get(),
            &TCooldownStorage::spellOrSpellGroupCooldownChanged, this, &TCooldownBarController::markDirty));
    }
}

void TCooldownBarController::markDirty()
{
    m_Dirty = true;
}

void TCooldownBarController::updateWithTimestamp(::shared::TMilliseconds now)
{
    if (!m_Dirty || !m_pGameSession || !m_pCooldownStorage)
        return;
    QList<QObject *> groups;
    for (const TSpellGroupCooldownEntry &entry : m_pCooldownStorage->getSpellGroupCooldowns(now)) {
        groups.append(handedToQml(new TCooldownProgressDataForQML(
            appearances::getResourceImageUrl(entry.spellGroup, SpellGroupIcons), entry.remainingTime,
            entry.totalTime, input::spellGroupDisplayName(entry.spellGroup))));
    }
    setItemList("spellGroupCooldowns", groups);

    QList<QObject *> spells;
    for (const TSpellCooldownEntry &entry : m_pCooldownStorage->getSpellCooldowns(now)) {
        const TSpellInfo spell = m_pSpellInfoStorage->spellInfo(entry.spellId);
        // Icon indices count from 0: with 100 icons, index 99 is shown and index 100 is skipped.
        // Only the spell's own icon is dropped, the group list above is not affected.
        if (spell.iconIndex >= m_SpellIconCount)
            continue;
        spells.append(handedToQml(new TCooldownProgressDataForQML(
            QStringLiteral("image://%1/%2").arg(QLatin1String(SpellIcons)).arg(spell.iconIndex),
            entry.remainingTime, entry.totalTime, spellTooltip(entry.spellId))));
    }
    setItemList("spellCooldowns", spells);
    // Cleared only once both lists are set. The early return above leaves the flag alone, so a
    // change noted without a storage is not forgotten.
    m_Dirty = false;
}

QString TCooldownBarController::spellTooltip(std::uint16_t spellId) const
{
    // An id without spell info gives an empty tooltip.
    const std::optional<TSpellInfo> spell = m_pSpellInfoStorage->findSpellInfo(spellId);
    if (!spell)
        return QString();
    // A rune spell shows the cooldown of using its rune.
    const std::optional<TRuneInfo> rune = findRuneInfoOfSpell(spellId);
    // Whole seconds only, the rest is cut off: 2500 gives 2, and anything below 1000 gives 0.
    const std::int64_t seconds = (rune ? rune->cooldown : spell->cooldown) / 1000;
    // One pass, so that a name with a place marker in it stays as it is.
    return qtTrId("spellcooldown_individual_spell").arg(spell->name, QString::number(seconds));
}

} // namespace dravo::game
