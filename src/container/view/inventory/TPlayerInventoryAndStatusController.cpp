/*
 * Mirrors the connected character's data for the inventory and status panel and turns the panel's
 * requests into game actions. A new session is wired up in connectToGameSession; from then on its
 * signals lead to handlers that compare the data with the stored copies, update them and emit
 * change signals. Changes to conditions, marks, hunger or the resting area end in
 * updatePlayerStates, which builds the icon bar anew. In the other direction, a requested tactic
 * changes the stored copy first and is then published with the other tactics as one action. Combat
 * and chase mode are also kept in the sidebar options.
 */
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/storage/TContainerStorage.h"
#include "container/view/inventory/TStateQMLInfo.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/blessings/TQmlBlessingDialogData.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/helpers/ControllerTexts.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/imageprovider/PlayerStateFlagImage.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace dravo::container {
namespace {

namespace in = dravo::input;

// Two kinds of number stand here: names ending in Condition are condition numbers, names ending in
// Order are sort keys for the bar. They must not be mixed: condition 100 sorts at 31, while sort
// key 100 belongs to the player killer mark.
constexpr int HungryCondition = 102;
constexpr int RestingAreaOrder = 31;
constexpr int PlayerKillerOrder = 100;
constexpr int GuildWarOrder = 101;
constexpr int FightingCondition = 7;
constexpr int ProtectionZoneBlockCondition = 13;

// Where a condition's icon stands in the bar; lower first.
int conditionOrder(std::int32_t condition)
{
    // Indexed by condition number, so entries must not be moved. Condition 15 has key 3 and
    // condition 3 has key 12, so 15 stands left of 3 although its number is higher.
    static constexpr std::array<int, 29> Orders { 0, 1, 2, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31, 3,
        32, 33, 34, 10, 11, 40, 40, 40, 40, 40, 14, 4, 9 };
    if (condition >= 0 && condition < static_cast<std::int32_t>(Orders.size()))
        return Orders[static_cast<std::size_t>(condition)];
    // These share key 31 with condition 14 and with the resting area entry.
    if (condition == 100 || condition == 101)
        return 31;
    if (condition == 102)
        return 102;
    if (condition >= 103 && condition <= 111)
        return 41;
    // A condition without a place of its own goes behind everything else, even the hunger icon at
    // 102, instead of being dropped.
    return 9999;
}

QString conditionTooltip(std::int32_t condition)
{
    // The position in the table is the condition number, so it must keep the same 29 places as the
    // order table above. QT_TRID_NOOP only marks the ids for the translation tools; the text is
    // looked up on each call and so follows the language installed at that time. Places 4 and 26
    // share one text on purpose of the table: both conditions show the same tooltip.
    static const std::array<const char *, 29> Ids { QT_TRID_NOOP("playerstatus_poisoned"),
        QT_TRID_NOOP("playerstatus_burning"), QT_TRID_NOOP("playerstatus_electrified"),
        QT_TRID_NOOP("playerstatus_drunk"), QT_TRID_NOOP("playerstatus_manashield"),
        QT_TRID_NOOP("playerstatus_paralysed"), QT_TRID_NOOP("playerstatus_hasted"),
        QT_TRID_NOOP("playerstatus_fighting"), QT_TRID_NOOP("playerstatus_drowning"),
        QT_TRID_NOOP("playerstatus_freezing"), QT_TRID_NOOP("playerstatus_dazzled"),
        QT_TRID_NOOP("playerstatus_cursed"), QT_TRID_NOOP("playerstatus_strengthened"),
        QT_TRID_NOOP("playerstatus_pzblock"), QT_TRID_NOOP("playerstatus_pz"),
        QT_TRID_NOOP("playerstatus_bleeding"), QT_TRID_NOOP("playerstatus_hex_lesser"),
        QT_TRID_NOOP("playerstatus_hex_intense"), QT_TRID_NOOP("playerstatus_hex_greater"),
        QT_TRID_NOOP("playerstatus_rooted"), QT_TRID_NOOP("playerstatus_feared"),
        QT_TRID_NOOP("playerstatus_hrmonsterteleport"), QT_TRID_NOOP("playerstatus_hrspawnoffurthermonsters"),
        QT_TRID_NOOP("playerstatus_hrdamageincrease"), QT_TRID_NOOP("playerstatus_hrmonsterresurrection"),
        QT_TRID_NOOP("playerstatus_hrhpandmanaloss"), QT_TRID_NOOP("playerstatus_manashield"),
        QT_TRID_NOOP("playerstatus_agony"), QT_TRID_NOOP("playerstatus_powerless") };
    const char *pId = nullptr;
    if (condition >= 0 && condition < static_cast<std::int32_t>(Ids.size()))
        pId = Ids[static_cast<std::size_t>(condition)];
    else if (condition == 102)
        pId = QT_TRID_NOOP("playerstatus_hungry");
    else if (condition >= 103 && condition <= 111)
        pId = QT_TRID_NOOP("playerstatus_rottenblood");
    // Numbers outside the known ranges give an empty tooltip. Condition 50, for example, still
    // gets an icon entry, at key 9999 and without text.
    return pId ? qtTrId(pId) : QString();
}

QString playerKillerTooltip(std::uint8_t mark)
{
    static const std::array<const char *, 6> Ids { "playerstatus_pkflag_attacker",
        "playerstatus_pkflag_partymode", "playerstatus_pkflag_aggressor", "playerstatus_pkflag_playerkiller",
        "playerstatus_pkflag_excessive_playerkiller", "playerstatus_pkflag_revenge" };
    // Marks count from 1 and the table from 0: mark 1 reads place 0 and mark 6 reads place 5. Mark
    // 0 and anything above 6 give an empty text, and testing for 1 first keeps the subtraction
    // from running below zero.
    return mark >= 1 && mark <= Ids.size() ? qtTrId(Ids[mark - 1u]) : QString();
}

QString blessingColorOf(std::int32_t status)
{
    switch (status) {
    case 2:
        return QStringLiteral("green");
    case 1:
        return QStringLiteral("gold");
    // Covers 0 as well as values that are not known here, so the button has a color for any
    // status.
    default:
        return QStringLiteral("grey");
    }
}

} // namespace

// The slot interaction gets two callbacks into this controller: one fetches the actions for a
// slot, the other sends a chosen action out through publishGameAction like those of the tactics
// buttons.
TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_SlotInteraction([this](int slot) { return slotGameActions(slot); },
          [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(std::move(pAction)); })
{
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    // Done here because QObject's own destructor cuts connections only after this class's members
    // are gone; a signal in between would reach a handler that uses them.
    m_SessionConnections.disconnectAll();
}

// Passing null disconnects. Every call first drops the previous session's connections, so that
// connecting again neither leaves handlers on the old session nor runs them twice for one signal.
void TPlayerInventoryAndStatusController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        // Without this, a warning shown shortly before the end of one session could hold back the
        // first warning of the next.
        m_CapacityWarningShown.invalidate();
        emit gamesessionDisconnected();
        return;
    }
    // May be null; the methods that use the options check for that and then work on the stored
    // copies alone.
    m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
    if (auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_SessionConnections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
    m_SessionConnections.add(
        connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TPlayerInventoryAndStatusController::onPlayerCreatureAdded));
    // The render provider stands below the interface, which formats charges.
    if (const auto pRenderProvider = m_pGameSession->getContainerRenderProvider())
        pRenderProvider->setWearoutText(&gamewindow::getObjectCountText);
    if (const auto pContainerStorage = m_pGameSession->getContainerStorage()) {
        m_SessionConnections.add(connect(pContainerStorage->getInventoryContainer().get(),
            &container::TInventoryContainer::inventoryChanged, this,
            &TPlayerInventoryAndStatusController::onInventoryChanged));
    }
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
    }
    // The character's file is read once the player creature is known, after
    // the session came, and loading emits no change of the panel options:
    // the character's folding applies as soon as it is read.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.add(connect(pConfiguration.get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
    }
    if (auto pDailyRewards = m_pGameSession->getDailyRewardProtocolMessageHandler()) {
        m_SessionConnections.add(connect(pDailyRewards.get(),
            &dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged, this,
            &TPlayerInventoryAndStatusController::onRestingAreaStateChanged));
    }
    // Signals report only later changes, so the present state is fetched once by hand. The options
    // come before the player data so that the server has the last word: with mode 1 in the options
    // and 2 from the server, the copy becomes 1, then 2, and 2 is saved. The last call clears a
    // resting area left from an earlier session until the server reports one.
    applyPlayerTacticsAndInventorySizeFromOptions();
    onPlayerDataChanged();
    onInventoryChanged();
    onRestingAreaStateChanged(false, false, QString());
}

bool TPlayerInventoryAndStatusController::isInventoryMinimized() const
{
    // Read straight from the options and not stored here; without options the inventory counts as
    // not minimized.
    return m_pSidebarOptions && m_pSidebarOptions->sidebarPanelsOptions().minimizeInventory;
}

void TPlayerInventoryAndStatusController::setInventoryMinimized(bool minimized)
{
    if (!m_pSidebarOptions || minimized == isInventoryMinimized())
        return;
    // The options are set as a whole, so a copy is changed in one field and written back; building
    // a fresh struct would reset the saved tactics.
    config::TSidebarPanelsOptions options = m_pSidebarOptions->sidebarPanelsOptions();
    options.minimizeInventory = minimized;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
    emit inventoryMinimizedChanged();
}

QList<QObject *> TPlayerInventoryAndStatusController::playerStates() const
{
    QList<QObject *> states;
    // The list only borrows the pointers. m_PlayerStates keeps the ownership, and the next
    // updatePlayerStates retires these objects.
    for (const auto &pState : m_PlayerStates)
        states.append(pState.get());
    return states;
}

QString TPlayerInventoryAndStatusController::blessingsTooltip() const
{
    if (m_Blessings.empty())
        return qtTrId("inventory_blessing_tooltip_empty");
    QStringList names;
    // The blessings are a set, so each name appears once and the lines follow the blessing
    // numbers, not the order in which they were gained.
    for (const std::int32_t blessing : m_Blessings)
        names << game::getBlessingName(blessing);
    return qtTrId("inventory_blessing_tooltip").arg(names.join(QLatin1Char('\n')));
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Held weakly, so this panel does not keep the creature alive; each use has to lock the
    // pointer and cope with null.
    m_pPlayerCreature = std::move(pPlayer);
    if (const auto pCreature = m_pPlayerCreature.lock()) {
        // The creature's marks are no part of the player data, but they share its handler, which
        // reads both and rebuilds the bar at most once.
        m_SessionConnections.add(connect(pCreature.get(), &creatures::TCreature::playerKillerMarkChanged,
            this, &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        m_SessionConnections.add(connect(pCreature.get(), &creatures::TCreature::playerGuildFlagChanged, this,
            &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
}

// Runs for any change of the player data, without being told which value changed, and therefore
// compares value by value. Each copy is updated before its signal is emitted, because listeners
// read the new value back from this object.
void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;
    if (const std::int32_t soulPoints = pPlayerData->getSoulpoints(); soulPoints != m_SoulPoints) {
        m_SoulPoints = soulPoints;
        emit soulpointsChanged();
    }
    const std::int32_t freeCapacity = pPlayerData->getCapacity();
    // The boost is a total above the base: a base of 400 with a total of 450 is boosted, 400 with
    // 400 is not. The free capacity plays no part in it.
    const bool boost = pPlayerData->getBaseCapacity() < pPlayerData->getTotalCapacity();
    if (freeCapacity != m_FreeCapacity || boost != m_HasCapacityBoost) {
        m_FreeCapacity = freeCapacity;
        m_HasCapacityBoost = boost;
        emit capacityChanged();
    }
    bool statesChanged = false;
    // The vectors are compared in order, so the same conditions in another order also count as a
    // change.
    if (std::vector<std::int32_t> conditions = pPlayerData->getPlayerStates(); conditions != m_Conditions) {
        m_Conditions = std::move(conditions);
        statesChanged = true;
    }
    std::set<std::int32_t> blessings = pPlayerData->getBlessings();
    // Has to be worked out before the move below, which overwrites the old set; the signal waits
    // until the new set is in place.
    const bool blessingsDiffer = blessings != m_Blessings;
    m_Blessings = std::move(blessings);
    if (blessingsDiffer)
        emit blessingChanged();
    // The button color shares its signal with the blessings, so an update that changes both emits
    // blessingChanged twice.
    if (const QString color = blessingColorOf(pPlayerData->getBlessingStatus());
        color != m_BlessingButtonColor) {
        m_BlessingButtonColor = color;
        emit blessingChanged();
    }

    // The server's tactics are shown and kept, never sent back.
    if (const std::int32_t combatMode = pPlayerData->getCombatMode(); combatMode != m_CombatMode) {
        m_CombatMode = combatMode;
        // Each save writes both modes. Going from mode 1 without chase to mode 3 with chase, this
        // one stores 3 without chase, and the save after the chase mode below stores 3 with chase.
        savePlayerTacticsToOptions();
    }
    // Emitted even when nothing changed, so that a view showing another mode reads the valid one
    // again; the same goes for chase and secure mode below.
    emit combatModeChanged();
    if (const bool chaseMode = pPlayerData->getChaseMode() != 0; chaseMode != m_ChaseMode) {
        m_ChaseMode = chaseMode;
        savePlayerTacticsToOptions();
    }
    emit chaseModeChanged();
    // Secure mode is not kept in the sidebar options, so taking it over needs no save and no
    // comparison.
    m_SecureMode = pPlayerData->getSecureMode() != 0;
    emit secureModeEnabledChanged();
    if (const std::int32_t pvpMode = pPlayerData->getPvPMode(); pvpMode != m_PvpMode) {
        m_PvpMode = pvpMode;
        emit pvpModeChanged();
    }
    if (const bool expert = pPlayerData->getExportModeButtonEnable() != 0;
        expert != m_ExpertModeButtonEnabled) {
        m_ExpertModeButtonEnabled = expert;
        emit exportModeButtonEnableChanged();
    }

    // The food timer the player data keeps runs out when the character is hungry.
    if (const bool hungry = pPlayerData->getRegenerationTime() == 0; hungry != m_IsHungry) {
        m_IsHungry = hungry;
        statesChanged = true;
    }

    // While the creature is unknown or gone, the last known marks stay in place.
    if (const auto pCreature = m_pPlayerCreature.lock()) {
        if (const std::uint8_t mark = pCreature->getPlayerKillerMark(); mark != m_PlayerKillerMark) {
            m_PlayerKillerMark = mark;
            statesChanged = true;
        }
        if (const bool guildWar = pCreature->hasGuildWarFlag(); guildWar != m_GuildWarFlag) {
            m_GuildWarFlag = guildWar;
            statesChanged = true;
        }
    }
    // The changes are collected up to here, so conditions, hunger and marks arriving together
    // cause one rebuild of the bar instead of several.
    if (statesChanged)
        updatePlayerStates();
}

void TPlayerInventoryAndStatusController::onRestingAreaStateChanged(
    bool InRestingArea, bool HasBonus, QString BonusText)
{
    // A rebuild replaces every icon object, so a report that changes nothing must not cause one.
    if (InRestingArea == m_InRestingArea && HasBonus == m_RestingAreaHasBonus &&
        BonusText == m_RestingAreaBonusText)
        return;
    m_InRestingArea = InRestingArea;
    m_RestingAreaHasBonus = HasBonus;
    m_RestingAreaBonusText = std::move(BonusText);
    updatePlayerStates();
}

// Builds the whole bar from the stored copies and reads nothing from the session. Callers must
// therefore update those copies first.
void TPlayerInventoryAndStatusController::updatePlayerStates()
{
    std::vector<std::unique_ptr<TStateQMLInfo>> states;
    if (m_InRestingArea) {
        // Picks picture 101 with a bonus and 100 without; both take the same place in the bar.
        states.push_back(std::make_unique<TStateQMLInfo>(
            dravo::shared::getPlayerStateFlagImageUrl(m_RestingAreaHasBonus ? 101 : 100),
            m_RestingAreaBonusText, RestingAreaOrder));
    }
    // Looked up before the loop because the block may come after the fight in the list. Conditions
    // 7 and 13 together show only 13, in either order; 7 alone is shown.
    const bool protectionZoneBlock = std::find(m_Conditions.begin(), m_Conditions.end(),
                                         ProtectionZoneBlockCondition) != m_Conditions.end();
    for (const std::int32_t condition : m_Conditions) {
        // The block says more than the fight it comes from.
        if (condition == FightingCondition && protectionZoneBlock)
            continue;
        states.push_back(std::make_unique<TStateQMLInfo>(dravo::shared::getPlayerStateFlagImageUrl(condition),
            conditionTooltip(condition), conditionOrder(condition)));
    }
    if (m_PlayerKillerMark != 0) {
        states.push_back(std::make_unique<TStateQMLInfo>(appearances::getResourceImageUrl(m_PlayerKillerMark,
                                                             dravo::shared::PlayerKillerFlagsProviderName),
            playerKillerTooltip(m_PlayerKillerMark), PlayerKillerOrder));
    }
    if (m_GuildWarFlag) {
        states.push_back(std::make_unique<TStateQMLInfo>(
            appearances::getResourceImageUrl(1, dravo::shared::GuildWarFlagProviderName),
            qtTrId("playerstatus_guildwar"), GuildWarOrder));
    }
    // Hunger comes from the food timer and not from the condition list, so its entry is added
    // here. Its key of 102 puts it behind the player killer mark at 100 and the guild war flag at
    // 101.
    if (m_IsHungry) {
        states.push_back(
            std::make_unique<TStateQMLInfo>(dravo::shared::getPlayerStateFlagImageUrl(HungryCondition),
                conditionTooltip(HungryCondition), conditionOrder(HungryCondition)));
    }
    // Stable, so that entries with equal keys keep the order in which they were added and do not
    // swap places between rebuilds. The resting area and condition 14 both have key 31, and the
    // resting area, added first, stays in front.
    std::stable_sort(states.begin(), states.end(),
        [](const auto &left, const auto &right) { return left->order() < right->order(); });
    // The new icons must be in place before the signal, since listeners answer it by reading
    // playerStates. The old ones are now in the local vector and are released from their unique
    // pointers below; otherwise they would be deleted at the end of this method.
    std::swap(states, m_PlayerStates);
    emit playerStatesChanged();
    // The bar may still hold the old icons until it has rebuilt itself.
    for (auto &pOld : states)
        pOld.release()->deleteLater();
}

// Takes the saved tactics into the copies and publishes nothing to the server. It never writes the
// options, so being called for a change that savePlayerTacticsToOptions made cannot start a loop.
void TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions()
{
    if (m_pSidebarOptions) {
        const config::TSidebarPanelsOptions &options = m_pSidebarOptions->sidebarPanelsOptions();
        m_CombatMode = options.combatMode;
        m_ChaseMode = options.chaseModeEnabled;
    }
    // There is no stored copy to compare with, so the signal is emitted each time and the view
    // reads the options again.
    emit inventoryMinimizedChanged();
    emit combatModeChanged();
}

void TPlayerInventoryAndStatusController::savePlayerTacticsToOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from the current options so that the minimized state of the inventory survives the
    // save.
    config::TSidebarPanelsOptions options = m_pSidebarOptions->sidebarPanelsOptions();
    options.combatMode = m_CombatMode;
    options.chaseModeEnabled = m_ChaseMode;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

// The action carries all four tactics at once, so the copies must already hold the requested
// values when this is called; an outdated copy would be sent along with the change.
void TPlayerInventoryAndStatusController::publishTactics()
{
    emit publishGameAction(
        std::make_shared<in::TGameActionSetTactics>(m_CombatMode, m_ChaseMode, m_SecureMode, m_PvpMode));
}

void TPlayerInventoryAndStatusController::requestCombatMode(std::int32_t mode)
{
    // Asking for the current mode sends nothing, but the signal lets a button that already changed
    // its look fall back to the valid state.
    if (mode == m_CombatMode) {
        emit combatModeChanged();
        return;
    }
    // The new mode is shown and saved at once, without waiting for the server's answer; if the
    // server later reports another mode, onPlayerDataChanged takes that one over.
    m_CombatMode = mode;
    savePlayerTacticsToOptions();
    emit combatModeChanged();
    publishTactics();
}

// Takes the wanted state, unlike onToggleChaseMode, which flips whatever is set. Once the two are
// known to differ, flipping gives exactly the wanted state, so the rest is left to the toggle.
void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool ChaseOpponents)
{
    if (ChaseOpponents == m_ChaseMode) {
        emit chaseModeChanged();
        return;
    }
    onToggleChaseMode();
}

void TPlayerInventoryAndStatusController::onToggleChaseMode()
{
    m_ChaseMode = !m_ChaseMode;
    savePlayerTacticsToOptions();
    emit chaseModeChanged();
    publishTactics();
}

// Works like the chase mode request: an equal value only refreshes the view, a different one is
// reached by toggling.
void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool SecureModeEnabled)
{
    if (SecureModeEnabled == m_SecureMode) {
        emit secureModeEnabledChanged();
        return;
    }
    toggleSecureMode();
}

void TPlayerInventoryAndStatusController::toggleSecureMode()
{
    // Changes only the copy and the server's setting; nothing is written to the sidebar options.
    m_SecureMode = !m_SecureMode;
    emit secureModeEnabledChanged();
    publishTactics();
}

void TPlayerInventoryAndStatusController::requestPvpMode(std::int32_t mode)
{
    // An equal mode ends here without a signal or an action. A new one is shown and published but,
    // unlike the combat mode, not saved to the options.
    if (mode == m_PvpMode)
        return;
    m_PvpMode = mode;
    emit pvpModeChanged();
    publishTactics();
}

void TPlayerInventoryAndStatusController::announceCapacityWarning()
{
    // The timer is invalid until the first warning, which therefore passes at once; validity is
    // tested first because an invalid timer has no meaningful elapsed time. A warning held back
    // does not restart the timer, so steady requests still let one through after each interval.
    if (m_CapacityWarningShown.isValid() &&
        m_CapacityWarningShown.elapsed() <= CapacityWarningIntervalMilliseconds)
        return;
    m_CapacityWarningShown.start();
    emit showCapacityWarning();
}

// Needs a connected session, which handleGameAction has checked before it calls this.
void TPlayerInventoryAndStatusController::stopChasingWhenWalkingByHand()
{
    // Walking away from an attacked creature means the player no longer
    // wants to chase it, unless the options chase anyway.
    if (m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::autoChaseEnabled))
        return;
    // A target of 0 means that nothing is attacked, and the chase mode then stays as it is. With a
    // target, chasing is requested off; if it was off already, no action is sent, so repeated
    // steps do not repeat the message.
    const auto pCreatures = m_pGameSession->getCreatureStorage();
    if (pCreatures && pCreatures->getAttackTarget() != 0)
        onChaseModeChangeRequested(false);
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    emit publishGameAction(
        std::make_shared<in::gameactions::TGameActionSimple>(in::EGameActionType::StopAll));
}

void TPlayerInventoryAndStatusController::onBlessingsButtonClicked()
{
    // Without a session the handler is null as well, so one test covers both and the click does
    // nothing.
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getBlessingsProtocolMessageHandler() : nullptr)
        pHandler->askServerForBlessingsDialog();
}

// Lets the controller obey actions made elsewhere, such as by hotkeys, through the same request
// methods as its buttons. The early return also covers the cases below that use the session
// without another check.
void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!m_pGameSession || !pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case in::TGameActionSetCombatMode::ActionType: {
        // The action type names the class, which is what allows the static cast. Only modes 1 to 3
        // go on; a 0 or 4 is dropped without a signal.
        const std::int32_t mode = static_cast<const in::TGameActionSetCombatMode &>(*pGameAction).getValue();
        if (mode >= 1 && mode <= 3)
            requestCombatMode(mode);
        break;
    }
    case in::TGameActionSetPvPMode::ActionType: {
        const std::int32_t mode = static_cast<const in::TGameActionSetPvPMode &>(*pGameAction).getValue();
        // This range starts at 0, unlike that of the combat mode.
        if (mode >= 0 && mode <= 3)
            requestPvpMode(mode);
        break;
    }
    case in::TGameActionSetChaseMode::ActionType:
        // Nothing in the client makes these two yet: an action of another class is ignored.
        if (const auto pChase = std::dynamic_pointer_cast<const in::TGameActionSetChaseMode>(pGameAction))
            onChaseModeChangeRequested(pChase->getValue());
        break;
    case in::EGameActionType::ToggleChaseMode:
        onToggleChaseMode();
        break;
    case in::EGameActionType::ToggleSecureMode:
        toggleSecureMode();
        break;
    case in::TGameActionSetSecureMode::ActionType:
        if (const auto pSecure = std::dynamic_pointer_cast<const in::TGameActionSetSecureMode>(pGameAction))
            onSecureModeEnabledRequested(pSecure->getValue());
        break;
    case in::EGameActionType::PlayerMovedByHand:
        stopChasingWhenWalkingByHand();
        break;
    case in::EGameActionType::CapacityWarning:
        // Only player data that asks for silence holds the warning back; when there is no player
        // data, it is announced. The interval in announceCapacityWarning applies in both cases.
        if (const auto pPlayerData = m_pGameSession->getPlayerData();
            !pPlayerData || !pPlayerData->suppressesCapacityWarning())
            announceCapacityWarning();
        break;
    default:
        break;
    }
}

} // namespace dravo::container
