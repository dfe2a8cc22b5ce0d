/*
 * Drives the charms tab: it turns the session's charm and monster race storages into sorted lists
 * of QML objects and sends the player's choices back as protocol requests. Storage signals rebuild
 * the lists, while cached gold and bonus points let balance signals skip needless rebuilds.
 * Unlocking, assigning and clearing all pass through askConfirmation, which leaves the pending
 * action and charm id in members until onConfirmDialogAccepted reads them. A game session has to
 * be connected before any of these requests can go out. The charm selection is kept as an id,
 * though QML reads and writes it as a list position.
 */
#include "cyclopedia/view/charms/TMonsterBonusEffectsDialogController.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "cyclopedia/view/ControllerSortOrders.h"
#include "cyclopedia/view/CyclopediaQmlData.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

using TCharmsOutfitQml = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// Hands the new list to QML, then releases the old objects.
template<typename Emit>
void replaceCharmsQmlObjects(QList<QObject *> &objects, QList<QObject *> fresh, Emit emitChanged)
{
    // The member already holds the new list when the signal fires, so a getter called from a
    // handler returns the new objects. The old ones are released with deleteLater, since QML may
    // still refer to them until control is back in the event loop.
    const QList<QObject *> previous = std::exchange(objects, std::move(fresh));
    emitChanged();
    for (QObject *pObject : previous)
        pObject->deleteLater();
}

} // namespace

TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(
    std::shared_ptr<gamewindow::TMessageDialogController> pConfirmDialog)
    : m_pConfirmDialog(std::move(pConfirmDialog))
{
    // The dialog is connected once for the controller's lifetime, not per session; m_confirmation
    // tells the slot which question an accept belongs to.
    connect(m_pConfirmDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TMonsterBonusEffectsDialogController::onConfirmDialogAccepted);
}

TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController()
{
    // Connections go first so that no storage signal can start a list rebuild while the members
    // are being torn down. The list objects are then deleted directly, as no later list will
    // replace them.
    m_connections.disconnectAll();
    disconnect(m_premiumConnection);
    m_pGameSession.reset();
    qDeleteAll(m_monsterBonusEffects);
    qDeleteAll(m_monsterInfos);
}

void TMonsterBonusEffectsDialogController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's connections are dropped before the pointer changes, otherwise its storages
    // would keep triggering rebuilds alongside the new ones. A null session just detaches the tab.
    // Each storage is optional and is connected only if the session has it.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TMonsterBonusEffectsDialogController::onPlayerDataChanged));
    }
    if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage()) {
        m_connections.add(connect(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged, this,
            &TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged));
        // Points and charms signal separately. The points slot compares with the cached value
        // first, whereas the charms slot rebuilds unconditionally.
        m_connections.add(connect(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged, this,
            &TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged));
        m_connections.add(connect(pBonusEffects.get(),
            &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged, this,
            &TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged));
    }
    if (const auto pRaces = m_pGameSession->getMonsterRaceStorage()) {
        m_connections.add(
            connect(pRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged, this,
                &TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged));
    }
}

void TMonsterBonusEffectsDialogController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // This connection is held apart from m_connections, so switching the game session leaves the
    // premium storage connected. Disconnecting first keeps a repeated call from leaving the
    // tooltip signal tied to the previous storage.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_premiumConnection =
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
    }
}

TCyclopediaDialogContext TMonsterBonusEffectsDialogController::captureContext() const
{
    // Has to be taken before hideDialogTab, which resets the charm id. The monster index is saved
    // too, but the selected race is not part of the context.
    return TMonsterBonusEffectCyclopediaContext { m_selectedBonusEffectID, m_temporarySelectedMonsterIndex };
}

void TMonsterBonusEffectsDialogController::showDialogTab()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        pHandler->requestOpenMonsterCyclopedia();
}

void TMonsterBonusEffectsDialogController::hideDialogTab()
{
    // Clears the charm silently; restoreContext later compares with this value and signals if the
    // saved id differs.
    m_selectedBonusEffectID = NoBonusEffectSelected;
}

void TMonsterBonusEffectsDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<TMonsterBonusEffectCyclopediaContext>(CyclopediaContext);
    // The saved value is a charm id rather than a row, so it stays right even if the list has been
    // sorted differently in the meantime.
    if (context.selectedBonusEffect != m_selectedBonusEffectID) {
        m_selectedBonusEffectID = context.selectedBonusEffect;
        emit qmlSelectedBonusEffectIdChanged();
    }
    setTemporarySelectedMonsterIndex(context.selectedMonsterIndex);
}

std::int64_t TMonsterBonusEffectsDialogController::playerGold() const
{
    // Without a session or player data the balance counts as 0, so a charm with an unassign cost
    // above 0 is then flagged as unaffordable.
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
}

std::shared_ptr<appearances::TAppearanceInstance>
TMonsterBonusEffectsDialogController::fullyUnlockedRaceInstance(TMonsterRaceID raceId) const
{
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    // Race 0 stands for no monster, as with a charm that is not assigned. It gives null, just like
    // a race that is not among the fully unlocked ones.
    if (!pRaces || raceId == 0)
        return nullptr;
    const auto &races = pRaces->getFullyUnlockedMonsterRaces();
    const auto it = races.find(raceId);
    return it != races.end() ? it->second.pAppearanceInstance : nullptr;
}

// Rebuilds the whole charm list from the storage. Without a session or storage it publishes an
// empty list, so the old entries still get released.
void TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged()
{
    QList<QObject *> effects;
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (pBonusEffects) {
        // These cached values are the ones the affordability flags below are computed from. The
        // balance slots compare against them, so they must be refreshed together with the list.
        m_cachedBonusPoints = pBonusEffects->getBonusPoints();
        m_cachedGold = playerGold();
        std::vector<TQmlMonsterBonusEffect *> sorted;
        for (const auto &[id, effect] : pBonusEffects->getBonusEffects()) {
            Q_UNUSED(id)
            sorted.push_back(
                new TQmlMonsterBonusEffect(effect, fullyUnlockedRaceInstance(effect.assignedRace),
                    m_cachedBonusPoints < effect.price, m_cachedGold < effect.unassignCost));
        }
        // The stable sort leaves charms that compare equal in the storage's order, so they don't
        // swap places between rebuilds.
        std::stable_sort(sorted.begin(), sorted.end(),
            [](const auto *pA, const auto *pB) { return monsterBonusEffectLess(*pA, *pB); });
        effects = QList<QObject *>(sorted.begin(), sorted.end());
    }
    replaceCharmsQmlObjects(m_monsterBonusEffects, std::move(effects), [this]() {
        emit qmlMonsterBonusEffectsChanged();
        emit qmlStoreButtonTooltipChanged();
    });
}

// Lists the fully unlocked monsters that have no charm yet and match the name filter. It also runs
// when the filter text changes, not only on a storage signal.
void TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged()
{
    QList<QObject *> infos;
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces) {
        std::vector<TQmlMonsterInfo *> sorted;
        for (const auto &[raceId, race] : pRaces->getFullyUnlockedMonsterRaces()) {
            // A race without bonus effect details stays in the list; only one whose details say
            // assigned is left out.
            if (race.bonusEffectDetails && race.bonusEffectDetails->assigned)
                continue;
            const std::uint16_t id = getMonsterRaceInfo(raceId).m_RaceID;
            const QString name = getRaceName(id);
            // The match ignores case and may lie anywhere in the name. An empty filter keeps each
            // name, since any string contains the empty one.
            if (name.contains(m_unassignedMonstersNameFilter, Qt::CaseInsensitive))
                sorted.push_back(new TQmlMonsterInfo(id, name));
        }
        std::stable_sort(sorted.begin(), sorted.end(),
            [](const auto *pA, const auto *pB) { return monsterInfoLess(*pA, *pB); });
        infos = QList<QObject *>(sorted.begin(), sorted.end());
    }
    replaceCharmsQmlObjects(m_monsterInfos, std::move(infos), [this]() { emit qmlMonsterInfosChanged(); });
    // The storage may now hold another appearance for the selected race, or none, so the instance
    // is looked up again. This ignores the name filter: a monster filtered out of the list keeps
    // its preview.
    if (m_pGameSession && m_temporarySelectedMonsterRaceID != 0) {
        m_pTemporarySelectedMonsterAppearanceInstance =
            fullyUnlockedRaceInstance(m_temporarySelectedMonsterRaceID);
        emit qmlTemporarySelectedMonsterOutfitChanged();
    }
}

QString TMonsterBonusEffectsDialogController::findMonsterNameByRaceID(int RaceID) const
{
    // The check comes before the narrowing cast, which would otherwise wrap: 65537 would turn into
    // 1 and return another monster's name.
    if (!m_pGameSession || RaceID < 0 || RaceID > 0xFFFF)
        return QString();
    return getRaceName(static_cast<std::uint16_t>(RaceID));
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterRaceID(int MonsterRaceID)
{
    const auto raceId = static_cast<TMonsterRaceID>(MonsterRaceID);
    if (raceId == m_temporarySelectedMonsterRaceID)
        return;
    m_temporarySelectedMonsterRaceID = raceId;
    // Race 0 or a race not fully unlocked stores null here, which empties the preview. The signal
    // follows the assignment so that readers get the new instance.
    m_pTemporarySelectedMonsterAppearanceInstance = fullyUnlockedRaceInstance(raceId);
    emit qmlTemporarySelectedMonsterOutfitChanged();
}

bool TMonsterBonusEffectsDialogController::hasTemporarySelectedMonsterAppearanceInstance() const
{
    return m_pTemporarySelectedMonsterAppearanceInstance != nullptr;
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterIndex(int Index)
{
    if (Index == m_temporarySelectedMonsterIndex)
        return;
    m_temporarySelectedMonsterIndex = Index;
    emit qmlTemporarySelectedMonsterIndexChanged();
}

bool TMonsterBonusEffectsDialogController::canAssignMoreBonusEffects() const
{
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // False covers both a missing storage and a count of zero, so the tab offers no assignment
    // until the storage is there.
    return pBonusEffects && pBonusEffects->getRemainingNumberOfAssignableBonusEffects() != 0;
}

void TMonsterBonusEffectsDialogController::setUnassignedMonstersNameFilter(const QString &Value)
{
    if (Value == m_unassignedMonstersNameFilter)
        return;
    m_unassignedMonstersNameFilter = Value;
    emit qmlUnassignedMonstersNameFilterChanged();
    // The list is filtered while it is built, so a new filter text needs a full rebuild and not
    // just a signal.
    onFullyUnlockedMonsterRaceInformationChanged();
}

// Decides what the store button offers; the tooltip and the click both ask here, so text and
// target agree. An unlimited number of assignments is tested before premium, so a player with no
// limit sees no offer whatever the premium state.
TMonsterBonusEffectsDialogController::EStoreButtonState
TMonsterBonusEffectsDialogController::storeButtonState() const
{
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pBonusEffects)
        return StoreOffersPremium;
    if (pBonusEffects->getRemainingNumberOfAssignableBonusEffects() ==
        TMonsterBonusEffectStorage::NoAssignmentLimit)
        return StoreNotNeeded;
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium() ? StoreOffersCharms
                                                                       : StoreOffersPremium;
}

QString TMonsterBonusEffectsDialogController::storeButtonTooltip() const
{
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    const EStoreButtonState state = storeButtonState();
    // The storage is tested again because storeButtonState also reports StoreOffersPremium when
    // there is none, and the count is read from it below.
    if (!pBonusEffects || state == StoreNotNeeded)
        return QString();
    const int remaining = pBonusEffects->getRemainingNumberOfAssignableBonusEffects();
    // The tooltip has two lines, the count and then the offer. A premium player with 2 left gets
    // the text with 2 filled in, followed by the improved charms line; at 0 a sentence without a
    // number is used.
    const QString remainingLine = remaining != 0
        ? qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(remaining)
        : qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects");
    const QString offerLine = state == StoreOffersPremium
        ? qtTrId("monster_bonus_effects_no_premium_tooltip")
        : qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms");
    return remainingLine + QLatin1Char('\n') + offerLine;
}

void TMonsterBonusEffectsDialogController::onStoreButtonClicked()
{
    // The store's offer type of the improved charms.
    constexpr std::int32_t ImprovedCharmsOfferType = 3;
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(storeButtonState() == StoreOffersPremium
                ? store::TStoreOpenParameters::premiumCategory()
                : store::TStoreOpenParameters::atOfferType(ImprovedCharmsOfferType)));
}

// Translates the stored charm id into its row. With rows holding ids 7, 3 and 9 and id 3 selected,
// the result is 1. If the id is not in the list, or nothing is selected, the result is 0, so
// callers can't tell that from the first row.
int TMonsterBonusEffectsDialogController::selectedBonusEffectId() const
{
    for (int index = 0; index < m_monsterBonusEffects.size(); ++index) {
        if (static_cast<TQmlMonsterBonusEffect *>(m_monsterBonusEffects[index])->id() ==
            m_selectedBonusEffectID)
            return index;
    }
    return 0;
}

void TMonsterBonusEffectsDialogController::setSelectedBonusEffectId(int BonusEffectID)
{
    // QML writes a position in the list, the tab keeps the charm's id.
    if (BonusEffectID < 0 || BonusEffectID >= m_monsterBonusEffects.size())
        return;
    const int id = static_cast<TQmlMonsterBonusEffect *>(m_monsterBonusEffects[BonusEffectID])->id();
    // Ids are compared, not rows. With nothing selected the getter already reports 0, yet writing
    // 0 still selects the first charm and signals.
    if (id == m_selectedBonusEffectID)
        return;
    m_selectedBonusEffectID = static_cast<std::uint8_t>(id);
    emit qmlSelectedBonusEffectIdChanged();
}

// Records what is being asked, fills the message and opens the dialog. The caller must have
// checked that a session exists and that the id fits in a byte, because neither is tested here.
// There is one pending action, so a new question replaces the previous one.
void TMonsterBonusEffectsDialogController::askConfirmation(EConfirmation confirmation, int bonusEffectId)
{
    const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage();
    // Charm id and action are stored before the dialog is shown, since the accept signal carries
    // neither and the slot takes them from these members.
    m_selectedBonusEffectID = static_cast<std::uint8_t>(bonusEffectId);
    m_confirmation = confirmation;
    // Without a storage a default record stands in, so the texts can still be built from its
    // fields.
    const TMonsterBonusEffect effect =
        pBonusEffects ? pBonusEffects->findBonusEffect(m_selectedBonusEffectID) : TMonsterBonusEffect {};
    QString caption;
    QString text;
    switch (confirmation) {
    case ConfirmUnlock:
        caption = qtTrId("monsters_confirm_unlock_charm_caption");
        text = qtTrId("monsters_confirm_unlock_charm")
                   .arg(effect.name, shared::formatNumberWithThousandSeparators(qint32 { effect.price }));
        break;
    case ConfirmAssign:
        caption = qtTrId("monsters_confirm_assign_charm_caption");
        text = qtTrId("monsters_confirm_assign_charm").arg(effect.name);
        break;
    // Handles ConfirmClear, whose text names the gold cost of removing the charm.
    default:
        caption = qtTrId("monsters_confirm_unassign_charm_caption");
        text =
            qtTrId("monsters_confirm_unassign_charm")
                .arg(effect.name, shared::formatNumberWithThousandSeparators(qint32 { effect.unassignCost }));
        break;
    }
    m_pConfirmDialog->setupMessageDialog(caption, text, gamewindow::makeYesNoButtons());
    m_pConfirmDialog->showDialog();
}

void TMonsterBonusEffectsDialogController::unlockBonusEffect(int BonusEffectID)
{
    // Takes a charm id, unlike setSelectedBonusEffectId, which takes a row. The upper limit
    // matters because the id is cut to eight bits later: 256 would become charm 0.
    if (m_pGameSession && BonusEffectID >= 0 && BonusEffectID <= 0xFF)
        askConfirmation(ConfirmUnlock, BonusEffectID);
}

void TMonsterBonusEffectsDialogController::clearBonusEffect(int BonusEffectID)
{
    if (m_pGameSession && BonusEffectID >= 0 && BonusEffectID <= 0xFF)
        askConfirmation(ConfirmClear, BonusEffectID);
}

void TMonsterBonusEffectsDialogController::assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID)
{
    // Race 0 names no creature: nothing to ask the player, nothing a world
    // could do but refuse.
    if (!m_pGameSession || BonusEffectID < 0 || BonusEffectID > 0xFF || monsterRaceID <= 0 ||
        monsterRaceID > 0xFFFF)
        return;
    // Stored only once all checks have passed, and before the question opens, so the accept slot
    // finds the race that belongs to it.
    m_monsterRaceToAssign = static_cast<TMonsterRaceID>(monsterRaceID);
    askConfirmation(ConfirmAssign, BonusEffectID);
}

void TMonsterBonusEffectsDialogController::onConfirmDialogAccepted()
{
    // Taking the action and clearing it in one step means another accept without a new question
    // ends in the default branch and sends nothing. It is cleared even if no handler is available,
    // so the action is not held back for a later session.
    const EConfirmation confirmation = std::exchange(m_confirmation, NoConfirmation);
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    switch (confirmation) {
    case ConfirmUnlock:
        pHandler->requestUnlockMonsterBonusEffect(m_selectedBonusEffectID);
        break;
    case ConfirmAssign:
        pHandler->requestAssignMonsterBonusEffect(m_selectedBonusEffectID, m_monsterRaceToAssign);
        break;
    case ConfirmClear:
        pHandler->requestUnassignMonsterBonusEffect(m_selectedBonusEffectID);
        break;
    default:
        break;
    }
}

void TMonsterBonusEffectsDialogController::onPlayerDataChanged()
{
    // Only a changed balance can alter the affordability flags, so other player data changes don't
    // rebuild the list. With 1000 cached and 1000 now, nothing happens.
    if (m_pGameSession && playerGold() != m_cachedGold)
        onMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged()
{
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // Same idea for points: the rebuild refreshes the cache, so a repeated signal with an
    // unchanged value stops here.
    if (pBonusEffects && pBonusEffects->getBonusPoints() != m_cachedBonusPoints)
        onMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged()
{
    // The count is not passed into the list entries, so the existing objects are kept and QML is
    // only told to read again. The tooltip is included because its text holds the count.
    emit qmlStoreButtonTooltipChanged();
    emit qmlMonsterBonusEffectsChanged();
}

uint TMonsterBonusEffectsDialogController::temporarySelectedMonsterOutfitId() const
{
    const auto &pInstance = m_pTemporarySelectedMonsterAppearanceInstance;
    // Outfit id 0 means that no monster is selected or that its race has no instance.
    return pInstance ? pInstance->getAppearanceType().m_ID : 0U;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterHeadColor() const
{
    // The instance may be null when no monster is selected. This getter and the ones below pass it
    // on as it is and leave that case to the helper.
    return TCharmsOutfitQml::getQmlHeadColor(m_pTemporarySelectedMonsterAppearanceInstance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterTorsoColor() const
{
    return TCharmsOutfitQml::getQmlTorsoColor(m_pTemporarySelectedMonsterAppearanceInstance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterLegsColor() const
{
    return TCharmsOutfitQml::getQmlLegsColor(m_pTemporarySelectedMonsterAppearanceInstance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterDetailColor() const
{
    return TCharmsOutfitQml::getQmlDetailColor(m_pTemporarySelectedMonsterAppearanceInstance);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterFirstAddOn() const
{
    return TCharmsOutfitQml::getQmlFirstAddOn(m_pTemporarySelectedMonsterAppearanceInstance);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterSecondAddOn() const
{
    return TCharmsOutfitQml::getQmlSecondAddOn(m_pTemporarySelectedMonsterAppearanceInstance);
}

} // namespace dravo::cyclopedia
