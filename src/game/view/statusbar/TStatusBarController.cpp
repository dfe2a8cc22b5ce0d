/*
 * Feeds a status strip in QML from two sources, the session's player data and the character's
 * status bar storage. setGameSession connects to both, and from then on player data changes
 * refresh values in place while storage changes rebuild the skill entries and set anchor and style
 * again. Menu actions do not touch the strip directly: they write to the storage and emit its
 * change signal, which leads back into onStatusbarConfigurationChanged. The session, the player
 * data and the storage may each be absent, so they are fetched through playerData and
 * statusbarStorage at each use and tested for null.
 */
#include "game/view/statusbar/TStatusBarController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "game/view/skills/ExperienceBoostStore.h"
#include "game/view/skills/TSkillsWidgetEntryUpdater.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <utility>

namespace dravo::game {
namespace {

using Entry = TSkillsWidgetEntryData;
using config::EClientOption;

// The skills the strip can show, in the order it shows them and its menu
// lists them.
struct TShownSkill {
    // Pointer to the storage's bool for this skill, so that one loop can test, count or flip
    // whichever flag an entry names.
    bool TStatusbarStorage::*flag;
    int kind;
    const char *menuTextId;
};

// Experience must stay first: rebuildSkillEntries starts one past the beginning, because
// experience has its own entry object and takes no part in the pairing of the others. The order of
// the rest decides which skill is left over when their number is odd.
const TShownSkill ShownSkills[] = {
    { &TStatusbarStorage::m_ShowExperience, Entry::EXPERIENCE, QT_TRID_NOOP("statusbar_show_level") },
    { &TStatusbarStorage::m_ShowMagicLevel, Entry::MAGIC_LEVEL, QT_TRID_NOOP("statusbar_show_magic_level") },
    { &TStatusbarStorage::m_ShowAxeFighting, Entry::AXE_FIGHTING,
        QT_TRID_NOOP("statusbar_show_axe_fighting") },
    { &TStatusbarStorage::m_ShowClubFighting, Entry::CLUB_FIGHTING,
        QT_TRID_NOOP("statusbar_show_club_fighting") },
    { &TStatusbarStorage::m_ShowDistanceFighting, Entry::DISTANCE_FIGHTING,
        QT_TRID_NOOP("statusbar_show_distance_fighting") },
    { &TStatusbarStorage::m_ShowFistFighting, Entry::FIST_FIGHTING,
        QT_TRID_NOOP("statusbar_show_fist_fighting") },
    { &TStatusbarStorage::m_ShowShielding, Entry::SHIELDING, QT_TRID_NOOP("statusbar_show_shielding") },
    { &TStatusbarStorage::m_ShowSwordFighting, Entry::SWORD_FIGHTING,
        QT_TRID_NOOP("statusbar_show_sword_fighting") },
    { &TStatusbarStorage::m_ShowFishing, Entry::FISHING, QT_TRID_NOOP("statusbar_show_fishing") },
};

// QT_TRID_NOOP only marks the id for the translation tools; the text itself is looked up with
// qtTrId when the menu is built.
const std::pair<const char *, TStatusbarStorage::EStatusbarPosition> PositionLines[] = {
    { QT_TRID_NOOP("statusbar_position_top"), TStatusbarStorage::TOP },
    { QT_TRID_NOOP("statusbar_position_left"), TStatusbarStorage::LEFT },
    { QT_TRID_NOOP("statusbar_position_right"), TStatusbarStorage::RIGHT },
    { QT_TRID_NOOP("statusbar_position_bottom"), TStatusbarStorage::BOTTOM },
};

const std::pair<const char *, TStatusbarStorage::EStatusbarStyle> StyleLines[] = {
    { QT_TRID_NOOP("statusbar_style_default"), TStatusbarStorage::DEFAULT },
    { QT_TRID_NOOP("statusbar_style_compact"), TStatusbarStorage::COMPACT },
    { QT_TRID_NOOP("statusbar_style_large"), TStatusbarStorage::LARGE },
    { QT_TRID_NOOP("statusbar_style_parallel"), TStatusbarStorage::PARALLEL },
};

const std::pair<const char *, EClientOption> OptionLines[] = {
    { QT_TRID_NOOP("optionsmenu_statusbar_enabled"), EClientOption::statusBarEnabled },
    { QT_TRID_NOOP("optionsmenu_statuspanel_enabled"), EClientOption::statusPanelEnabled },
};

// The cast relies on the anchor values matching the stored ones, with TOP the lowest and RIGHT the
// highest valid position. A stored 3 becomes Left, while 0 or 7 becomes Invalid.
TStatusBarController::DialogAnchor anchorOfStoredPosition(std::int32_t position)
{
    return position >= TStatusbarStorage::TOP && position <= TStatusbarStorage::RIGHT
        ? static_cast<TStatusBarController::DialogAnchor>(position)
        : TStatusBarController::Invalid;
}

// Null when the session has no configuration, the configuration has no progress part, or that part
// has no tracker. The caller passes the result on as a plain pointer that may be null.
std::shared_ptr<cyclopedia::TExperienceChangeTracker> experienceTrackerOf(const IGameSession &session)
{
    const auto pConfiguration = session.getCharacterConfigurationManager();
    const auto pProgress = pConfiguration ? pConfiguration->getPart<cyclopedia::TProgressStorage>() : nullptr;
    return pProgress ? pProgress->getActualExperienceTracker() : nullptr;
}

} // namespace

TStatusBarController::TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TStatusBarController::~TStatusBarController()
{
    // Done while the members still exist, so that no signal from the session's objects can reach a
    // slot of a half-destroyed controller.
    m_Connections.disconnectAll();
}

std::shared_ptr<TPlayerData> TStatusBarController::playerData() const
{
    return m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
}

std::shared_ptr<TStatusbarStorage> TStatusBarController::statusbarStorage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    return pConfiguration ? pConfiguration->getPart<TStatusbarStorage>() : nullptr;
}

// May be called repeatedly, for a new session or for null. It ends with a full rebuild in each
// case, so entries of the previous character do not linger.
void TStatusBarController::setGameSession(std::shared_ptr<IGameSession> pGameSession)
{
    // Must come before the session is replaced, or signals of the previous player data and storage
    // would go on calling this object.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const std::shared_ptr<TPlayerData> pPlayerData = playerData()) {
            m_Connections.add(connect(pPlayerData.get(), &TPlayerData::playerDataChanged, this,
                &TStatusBarController::onPlayerDataChanged));
        }
        if (const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage()) {
            m_Connections.add(connect(pStorage.get(), &TStatusbarStorage::configurationChangedFromUserInput,
                this, &TStatusBarController::onStatusbarConfigurationChanged));
        }
        // A configuration loaded after the session was set goes through the same slot as a change
        // made in the menu.
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            m_Connections.add(connect(pConfiguration.get(),
                &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TStatusBarController::onStatusbarConfigurationChanged));
        }
    }
    rebuildSkillEntries();
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    // Going through Invalid makes the next setAnchor emit even if the new character uses the same
    // edge. From Top to Top, a single call would return early and signal nothing. Without a
    // storage, or without a valid stored position, the anchor simply stays Invalid.
    setAnchor(Invalid);
    if (pStorage) {
        setAnchor(anchorOfStoredPosition(pStorage->m_Position));
        applyStoredStyle();
    }
}

void TStatusBarController::setPlayerStates(const QList<QObject *> &playerStates)
{
    // The list holds plain pointers and takes no ownership, so the objects must outlive their stay
    // in it.
    m_PlayerStates = playerStates;
    emit playerStatesChanged();
}

void TStatusBarController::setAnchor(DialogAnchor anchor)
{
    if (m_DialogAnchor == anchor)
        return;
    m_DialogAnchor = anchor;
    emit dialogAnchorChanged();
}

void TStatusBarController::reloadAnchor(DialogAnchor anchor)
{
    // Each assignment needs its own signal, since listeners read the anchor when the signal
    // arrives and would otherwise see just the final value. Reloading Top over Top signals Invalid
    // and then Top; starting from Invalid, one signal is enough. This differs from setAnchor,
    // which is silent when nothing changes.
    if (m_DialogAnchor != Invalid) {
        m_DialogAnchor = Invalid;
        emit dialogAnchorChanged();
    }
    m_DialogAnchor = anchor;
    emit dialogAnchorChanged();
}

void TStatusBarController::applyStoredStyle()
{
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    const std::int32_t style = pStorage ? pStorage->m_Style : TStatusbarStorage::DEFAULT;
    // DEFAULT needs no place in the range, as whatever falls outside it becomes Default. A stored
    // 2 gives Large, a stored 9 gives Default.
    const DialogStyle stored = style >= TStatusbarStorage::COMPACT && style <= TStatusbarStorage::PARALLEL
        ? static_cast<DialogStyle>(style)
        : Default;
    if (stored == m_DialogStyle)
        return;
    m_DialogStyle = stored;
    emit dialogStyleChanged();
}

// Runs on user changes and after a configuration load. The entries are rebuilt before the anchor
// is reloaded, so a strip loaded in answer to the anchor signal finds the new skills already in
// place.
void TStatusBarController::onStatusbarConfigurationChanged()
{
    rebuildSkillEntries();
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    if (!pStorage)
        return;
    const DialogAnchor stored = anchorOfStoredPosition(pStorage->m_Position);
    if (stored != Invalid) {
        reloadAnchor(stored);
    } else if (m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::statusBarEnabled)) {
        // The strip is switched on but has no edge: it goes to the top, and
        // the character keeps that.
        pStorage->m_Position = TStatusbarStorage::TOP;
        // The position has to be set before this signal, because the signal is connected to this
        // very slot. The nested call then finds a valid position and takes the first branch; with
        // the position still unset it would come here again without end.
        emit pStorage->configurationChangedFromUserInput();
        reloadAnchor(Top);
    } else {
        setAnchor(Invalid);
    }
    applyStoredStyle();
}

// Replaces the entry objects according to the storage's flags, apart from the experience entry,
// which is a member and is only refilled. An odd number of skills leaves the last one for
// m_pRemainingEntry. Without a storage both holders end up empty, and the signal is still sent.
void TStatusBarController::rebuildSkillEntries()
{
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    int notPlaced = 0;
    if (pStorage) {
        // Counts the enabled skills without experience. In the loop below the same variable counts
        // down those still to be placed.
        notPlaced = static_cast<int>(std::count_if(std::begin(ShownSkills) + 1, std::end(ShownSkills),
            [&pStorage](const TShownSkill &skill) { return (*pStorage).*skill.flag; }));
    }
    m_Remaining = notPlaced % 2 == 1;
    // The old entries stay alive until the views have been told of the new ones.
    std::vector<TEntryPointer> oldEntries = std::move(m_SkillEntries);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before it is filled again.
    m_SkillEntries.clear();
    TEntryPointer pOldRemaining = std::move(m_pRemainingEntry);
    m_pRemainingEntry = TEntryPointer(nullptr, &releaseLater<TSkillsWidgetEntryData>);
    if (pStorage) {
        if (pStorage->m_ShowExperience) {
            updateExperienceEntry();
            m_ExperienceEntry.setIconSource(
                TSkillsWidgetEntryUpdater::getSkillEntryIconSource(Entry::EXPERIENCE));
            m_ExperienceEntry.setIconTooltip(Entry::getSkillEntryCaption(Entry::EXPERIENCE));
        }
        for (auto skill = std::begin(ShownSkills) + 1; skill != std::end(ShownSkills); ++skill) {
            if (!((*pStorage).*skill->flag))
                continue;
            TEntryPointer pEntry = makeUniqueQmlOwned<TSkillsWidgetEntryData>(skill->kind);
            updateSkillEntry(*pEntry);
            pEntry->setProgressBarColor(QColor(shared::style::SkillBarColor));
            pEntry->setIconSource(TSkillsWidgetEntryUpdater::getSkillEntryIconSource(skill->kind));
            pEntry->setIconTooltip(Entry::getSkillEntryCaption(skill->kind));
            // With magic level, shielding and fishing enabled, the count starts at 3: the first
            // two go to the list at 3 and 2, and fishing arrives at 1 and becomes the remaining
            // one. With two skills the last also arrives at 1, but m_Remaining is false and it
            // joins the list.
            if (m_Remaining && notPlaced == 1)
                m_pRemainingEntry = std::move(pEntry);
            else
                m_SkillEntries.push_back(std::move(pEntry));
            // Reached only for enabled skills, as the others have already been skipped; otherwise
            // the count would no longer match.
            --notPlaced;
        }
    }
    // Has to be sent before the function returns, because the old entries are held by local
    // variables that let go of them at the end of this scope.
    emit skillsChanged();
}

// Leaves the entry's former content untouched when there is no player data.
void TStatusBarController::updateExperienceEntry()
{
    const std::shared_ptr<TPlayerData> pPlayerData = playerData();
    if (!pPlayerData)
        return;
    // Dereferencing the session is valid here, since playerData gives a non-null result only when
    // a session is set.
    const std::shared_ptr<cyclopedia::TExperienceChangeTracker> pTracker =
        experienceTrackerOf(*m_pGameSession);
    const TSkillEntryContent content =
        TSkillsWidgetEntryUpdater::buildExperienceEntryContent(*pPlayerData, pTracker.get());
    m_ExperienceEntry.setProgressBarValue(content.progress);
    m_ExperienceEntry.setValueString(content.valueString);
    m_ExperienceEntry.setTooltip(content.tooltip);
    // The level is shown next to the value string and comes straight from the player data, not
    // from the built content.
    m_ExperienceEntry.setAdditionalValueString(
        shared::formatNumberWithThousandSeparators(static_cast<qint32>(pPlayerData->getLevel())));
    m_ExperienceEntry.setValueStringColor(content.valueColor);
    m_ExperienceEntry.setProgressBarColor(content.progressColor);
}

// Sets only what varies with the player data. Icon, caption and bar colour depend on the kind
// alone and are set once, when rebuildSkillEntries creates the entry.
void TStatusBarController::updateSkillEntry(TSkillsWidgetEntryData &entry) const
{
    const std::shared_ptr<TPlayerData> pPlayerData = playerData();
    const TSkillEntryContent content =
        TSkillsWidgetEntryUpdater::buildSkillEntryContent(pPlayerData.get(), entry.getKind(), true);
    entry.setValueString(content.valueString);
    entry.setProgressBarValue(content.progress);
    entry.setTooltip(content.tooltip);
    entry.setValueStringColor(content.valueColor);
}

// Changes the existing objects instead of replacing them, so pointers already handed to QML stay
// valid. Which skills are shown does not change here.
void TStatusBarController::updateSkillEntries()
{
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    if (pStorage && pStorage->m_ShowExperience)
        updateExperienceEntry();
    for (const TEntryPointer &pEntry : m_SkillEntries)
        updateSkillEntry(*pEntry);
    if (m_Remaining && m_pRemainingEntry)
        updateSkillEntry(*m_pRemainingEntry);
}

void TStatusBarController::onPlayerDataChanged()
{
    emit hitpiontManaValuesChanged();
    updateSkillEntries();
    emit skillsChanged();
    const std::shared_ptr<TPlayerData> pPlayerData = playerData();
    // The flag is kept as a member so that its signal goes out only when the value really flips,
    // not with every change of the player data.
    if (pPlayerData && pPlayerData->getShowManaShield() != m_ShowManaShield) {
        m_ShowManaShield = pPlayerData->getShowManaShield();
        emit showManaShieldChanged();
    }
}

float TStatusBarController::fillFraction(std::int64_t current, std::int64_t maximum)
{
    // Returning here also keeps a zero maximum out of the division. Otherwise 150 of 600 gives
    // 0.25, and 700 of 600 is capped at 1. The division is done in double, which keeps more digits
    // of large values than float.
    if (maximum <= 0 || current <= 0)
        return 0.0F;
    return std::min(1.0F, static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum)));
}

int TStatusBarController::maxHitpoints() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMaxHitpoints() : 0;
}

int TStatusBarController::currentHitpoints() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getCurrentHitpoints() : 0;
}

float TStatusBarController::hitpointsPercent() const
{
    // Without player data both values are 0, and fillFraction turns that into an empty bar.
    return fillFraction(currentHitpoints(), maxHitpoints());
}

int TStatusBarController::maxMana() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMaxMana() : 0;
}

int TStatusBarController::currentMana() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getCurrentMana() : 0;
}

float TStatusBarController::manaPercent() const
{
    return fillFraction(currentMana(), maxMana());
}

int TStatusBarController::manaShield() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getCurrentManaShield() : 0;
}

int TStatusBarController::maxManaShield() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMaxManaShield() : 0;
}

float TStatusBarController::manaShieldPercent() const
{
    return fillFraction(manaShield(), maxManaShield());
}

QObject *TStatusBarController::xpSkill() const
{
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    // The entry is a member, so its address stays the same for the controller's lifetime; null
    // tells QML that experience is switched off. The const_cast is needed because the getter is
    // const while QML expects a plain QObject pointer.
    return pStorage && pStorage->m_ShowExperience ? const_cast<TSkillsWidgetEntryData *>(&m_ExperienceEntry)
                                                  : nullptr;
}

// The pointers still belong to m_SkillEntries and are replaced at the next rebuild, so a reader
// has to fetch the list again on skillsChanged.
QList<QObject *> TStatusBarController::skillList() const
{
    QList<QObject *> skills;
    skills.reserve(static_cast<int>(m_SkillEntries.size()));
    for (const TEntryPointer &pEntry : m_SkillEntries)
        skills.append(pEntry.get());
    return skills;
}

QObject *TStatusBarController::remainingSkill() const
{
    return m_Remaining ? m_pRemainingEntry.get() : nullptr;
}

void TStatusBarController::requestContextMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    const std::shared_ptr<TStatusbarStorage> pStorage = statusbarStorage();
    if (!pMenu || !pStorage)
        return;
    // The menu is a shared instance, so entries from an earlier request are removed first.
    pMenu->clearEntries();
    // Every action reads the storage afresh, so that a menu left open never
    // writes into the storage of a character that has gone since.
    const auto changeStorage = [this](auto change) {
        if (const std::shared_ptr<TStatusbarStorage> pCurrent = statusbarStorage()) {
            change(*pCurrent);
            // Leads to onStatusbarConfigurationChanged, so any change made through this helper,
            // even a single skill flag, rebuilds the entries and reloads the strip.
            emit pCurrent->configurationChangedFromUserInput();
        }
    };
    for (const auto &[textId, position] : PositionLines) {
        // The current edge is not offered: with TOP stored, the menu lists left, right and bottom.
        // If no valid position is stored, all four appear.
        if (position == pStorage->m_Position)
            continue;
        // Passing this as the context object ends the connection when the controller is destroyed,
        // so an open menu cannot call into it afterwards. The helper is captured by value, because
        // the local variable is gone by the time an entry is triggered.
        connect(pMenu->addEntry(qtTrId(textId)), &gamewindow::TContextMenuEntryItem::triggered, this,
            [changeStorage, position = position] {
                changeStorage([position](TStatusbarStorage &storage) { storage.m_Position = position; });
            });
    }
    pMenu->addSeparator();
    for (const auto &[textId, style] : StyleLines) {
        if (style == pStorage->m_Style)
            continue;
        connect(pMenu->addEntry(qtTrId(textId)), &gamewindow::TContextMenuEntryItem::triggered, this,
            [changeStorage, style = style] {
                changeStorage([style](TStatusbarStorage &storage) { storage.m_Style = style; });
            });
    }
    pMenu->addSeparator();
    for (const TShownSkill &skill : ShownSkills) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(skill.menuTextId));
        pEntry->setCheckable(true);
        pEntry->setChecked((*pStorage).*skill.flag);
        connect(
            pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [changeStorage, flag = skill.flag] {
                // Flips the value stored at the moment of the click, not the one the check mark
                // was drawn from.
                changeStorage([flag](TStatusbarStorage &storage) { storage.*flag = !(storage.*flag); });
            });
    }
    pMenu->addSeparator();
    // These lines switch client options rather than the character's storage, so they bypass
    // changeStorage and do not emit its signal.
    for (const auto &[textId, option] : OptionLines) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId));
        pEntry->setCheckable(true);
        pEntry->setChecked(m_pClientOptions && m_pClientOptions->getBoolOption(option));
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, option = option] {
            if (m_pClientOptions)
                m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
        });
    }
    pMenu->requestShow();
}

void TStatusBarController::onClickedOpenStoreXPBoost()
{
    emit publishGameAction(makeOpenExperienceBoostStoreAction());
}

} // namespace dravo::game
