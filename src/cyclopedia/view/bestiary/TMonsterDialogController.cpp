/*
 * Drives the bestiary tab through its three views: classes, races of a class or search, and a
 * single race. User actions mostly send a request to the server; the storages then signal new
 * data, and the slots here build fresh QML objects and switch the view. Page changes need no
 * request, since they only cut another slice from the storage's list. When objects are replaced,
 * the new ones are announced first and the old ones released afterwards. Session objects are
 * fetched anew on each use, and the code copes with their being absent.
 */
#include "cyclopedia/view/bestiary/TMonsterDialogController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "cyclopedia/view/bestiary/BestiaryQmlObjects.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

// Releases objects QML may still hold on the next turn of the event loop.
void releaseBestiaryQmlObjects(const QList<QObject *> &objects)
{
    // Deleting at once could pull an object away while QML is still handling the change signal or
    // a click on it.
    for (QObject *pObject : objects)
        pObject->deleteLater();
}

} // namespace

TMonsterDialogController::TMonsterDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<gamewindow::TMessageDialogController> pConfirmDialog)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pConfirmDialog(std::move(pConfirmDialog))
{
    // Made once for the tab's whole life and kept out of m_connections, so a change of session
    // leaves it in place.
    connect(m_pConfirmDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TMonsterDialogController::onConfirmDialogAccepted);
}

TMonsterDialogController::~TMonsterDialogController()
{
    // Cutting the connections first keeps storage signals from reaching a half destroyed tab.
    m_connections.disconnectAll();
    m_pGameSession.reset();
    qDeleteAll(m_classificationSummary);
    qDeleteAll(m_raceSummary);
    delete m_pSingleMonster;
}

// Rounds up: PageSize entries make one page, one more makes two, and an empty list makes 0 pages.
int TMonsterDialogController::pageCount(std::size_t entries)
{
    return static_cast<int>((entries + PageSize - 1) / PageSize);
}

void TMonsterDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Without this, signals of the previous session's storages would still arrive here. It also
    // runs for a null session, which just leaves the tab disconnected.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pRaces = m_pGameSession->getMonsterRaceStorage()) {
        m_connections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged,
            this, &TMonsterDialogController::onMonsterClassificationSummaryChanged));
        m_connections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged,
            this, &TMonsterDialogController::onMonsterRacesChanged));
        m_connections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged, this,
            &TMonsterDialogController::onMonsterRaceDetailsChanged));
    }
    if (const auto pTracker = m_pGameSession->getCreatureTrackerStorage()) {
        // Tracking state lives in the storage, so its signals are passed straight on and QML asks
        // the getters again.
        m_connections.add(connect(pTracker.get(), &TCreatureTrackerStorage::trackedMonstersChanged, this,
            &TMonsterDialogController::qmlIsMonsterTrackedChanged));
        m_connections.add(connect(pTracker.get(), &TCreatureTrackerStorage::canTrackMoreMonstersChanged, this,
            &TMonsterDialogController::qmlCanTrackMoreMonstersChanged));
    }
}

TCyclopediaDialogContext TMonsterDialogController::captureContext() const
{
    // The values are given by position, so their order has to follow the context's fields.
    // restoreContext() reads them back.
    return TMonsterInfoCyclopediaContext { m_dialogState, m_classificationCurrentPage,
        m_currentClassification, m_searchString, m_racesCurrentPage, m_currentRaceID };
}

QObject *TMonsterDialogController::singleMonster() const
{
    return m_pSingleMonster;
}

// The same pointer as singleMonster(), but typed for C++ code; null while no race has been built.
TQmlMonsterRace *TMonsterDialogController::shownRace() const
{
    return m_pSingleMonster;
}

bool TMonsterDialogController::clientSettingSmoothFiltering() const
{
    // Only antialiasing mode 1 counts as smooth.
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

bool TMonsterDialogController::isMonsterTracked() const
{
    const auto pTracker = m_pGameSession ? m_pGameSession->getCreatureTrackerStorage() : nullptr;
    // Asks about the race on show, so the answer changes with it and not only with the tracker.
    return pTracker && m_pSingleMonster && pTracker->isMonsterTracked(m_pSingleMonster->race().raceId);
}

bool TMonsterDialogController::canTrackMoreMonsters() const
{
    const auto pTracker = m_pGameSession ? m_pGameSession->getCreatureTrackerStorage() : nullptr;
    return pTracker && pTracker->canTrackMoreMonsters();
}

void TMonsterDialogController::showDialogTab()
{
    // Old race lists are dropped before the class page is shown and fresh data is asked for.
    if (m_pGameSession) {
        if (const auto pRaces = m_pGameSession->getMonsterRaceStorage())
            pRaces->clearMonsterRaces();
    }
    // Shows what the storage holds right now; the server's answer leads here again through
    // onMonsterClassificationSummaryChanged().
    requestSwitchBackToClassificationSummary();
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
            pHandler->requestOpenMonsterCyclopedia();
    }
}

void TMonsterDialogController::hideDialogTab()
{
    // With the class and race forgotten, the next opening has no page to return to and starts on
    // page 1, unless a context sets one.
    m_currentClassification.clear();
    m_currentRaceID = 0;
    m_selectedBonusEffectID = 0;
    // An open question refers to the race that is being left, so it goes away with the tab.
    m_pConfirmDialog->closeDialog();
}

void TMonsterDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<TMonsterInfoCyclopediaContext>(CyclopediaContext);
    switch (context.dialogState) {
    case MonsterClassification:
        // Has to be set before the next call, which uses it up and then clears it.
        m_pendingClassificationPage = context.classificationPage;
        requestSwitchBackToClassificationSummary();
        break;
    case MonsterRaces:
        // The page applies when the server's list arrives.
        m_pendingRacesPage = context.racesPage;
        // A search text means the list came from a search, so the search is run again; otherwise
        // the class is requested.
        if (!context.searchText.isEmpty())
            requestMonsterSearch(context.searchText);
        else
            requestClassificationSelection(context.classification);
        break;
    // Only sends the request. The view changes when the details arrive.
    case SingleMonster:
        onMonsterRaceClicked(context.raceId);
        break;
    default:
        break;
    }
}

void TMonsterDialogController::setDialogState(DialogState state)
{
    if (state == m_dialogState)
        return;
    m_dialogState = state;
    emit qmlDialogStateChanged();
}

// Replaces the objects of one page and hands back the old ones, which the caller must release
// after sending its signals. Pages count from 1. A page out of range, or a missing session, leaves
// the list empty and currentPage as it was.
QList<QObject *> TMonsterDialogController::switchPage(QList<QObject *> &objects, int &currentPage,
    int totalPages, int newPage, const std::function<QObject *(std::size_t)> &makeObject,
    std::size_t entryCount)
{
    const QList<QObject *> previous = std::exchange(objects, {});
    if (m_pGameSession && newPage >= 1 && newPage <= totalPages) {
        currentPage = newPage;
        const std::size_t first = static_cast<std::size_t>(newPage - 1) * PageSize;
        // The last page may be short, so the end is cut to the entry count. If the list has shrunk
        // since the pages were counted, the end may fall below the start and the loop makes
        // nothing.
        const std::size_t end = std::min(first + PageSize, entryCount);
        for (std::size_t index = first; index < end; ++index)
            objects.append(makeObject(index));
    }
    return previous;
}

void TMonsterDialogController::requestClassificationPageSwitch(int NewPage)
{
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    // The choice between the storage's list and an empty vector yields a temporary, which the
    // reference keeps alive until the function returns. The lambda below may therefore capture it
    // by reference.
    const auto &summaries =
        pRaces ? pRaces->getMonsterClassificationSummary() : std::vector<TMonsterClassificationSummary> {};
    const QList<QObject *> previous = switchPage(
        m_classificationSummary, m_classificationCurrentPage, m_classificationTotalPages, NewPage,
        [&summaries](std::size_t index) -> QObject * {
            return new TQmlMonsterClassificationSummary(summaries[index]);
        },
        summaries.size());
    // Both signals go out while the old objects still exist, so QML can move to the new list
    // before they are deleted.
    emit qmlMonsterClassificationSummaryChanged();
    emit qmlMonsterClassificationPageChanged();
    releaseBestiaryQmlObjects(previous);
}

void TMonsterDialogController::requestMonsterPageSwitch(int NewPage)
{
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    const auto &races = pRaces ? pRaces->getMonsterClassificationMonsters() : std::vector<TMonsterRace> {};
    // Race cells get no assignable effects, which saves looking them up for every cell and keeps
    // selection off.
    const QList<QObject *> previous = switchPage(
        m_raceSummary, m_racesCurrentPage, m_racesTotalPages, NewPage,
        [&races](std::size_t index) -> QObject * { return new TQmlMonsterRace(races[index], {}); },
        races.size());
    emit qmlMonsterRacesPageChanged();
    emit qmlMonsterRaceSummaryChanged();
    releaseBestiaryQmlObjects(previous);
}

// Brings a remembered page into the current range and clears it, so it applies once. With 3 pages
// a pending 5 becomes 3; with no pages the result is 0, which switchPage() turns into an empty
// list.
int TMonsterDialogController::takePendingPage(int &pendingPage, int totalPages)
{
    const int page = std::max(std::min(pendingPage, totalPages), 0);
    pendingPage = 0;
    return page;
}

void TMonsterDialogController::requestSwitchBackToClassificationSummary()
{
    setDialogState(MonsterClassification);
    // 0 means no page, and it stays so if the switch below finds nothing to show.
    m_classificationCurrentPage = 0;
    m_classificationTotalPages = 0;
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (!pRaces) {
        // With 0 total pages this call fails the range check, so it empties the list and still
        // tells QML.
        requestClassificationPageSwitch(1);
        return;
    }
    const auto &summaries = pRaces->getMonsterClassificationSummary();
    m_classificationTotalPages = pageCount(summaries.size());
    int page = 1;
    // A page from a restored context goes before the page that holds the last class.
    if (m_pendingClassificationPage != 0) {
        page = takePendingPage(m_pendingClassificationPage, m_classificationTotalPages);
    } else {
        // Finds the class the user came from, so that going back opens its page. An index below
        // PageSize is page 1, the next PageSize entries are page 2. Without a match page 1 stays.
        const auto it = std::find_if(
            summaries.begin(), summaries.end(), [this](const TMonsterClassificationSummary &summary) {
                return summary.name == m_currentClassification;
            });
        if (it != summaries.end())
            page = static_cast<int>(it - summaries.begin()) / PageSize + 1;
    }
    requestClassificationPageSwitch(page);
}

void TMonsterDialogController::onMonsterClassificationSummaryChanged()
{
    requestSwitchBackToClassificationSummary();
}

// Runs when the server's list of races has arrived, for a class as well as for a search, and this
// is where the view changes.
void TMonsterDialogController::onMonsterRacesChanged(const TMonsterClassificationID &MonsterClassificationID)
{
    setDialogState(MonsterRaces);
    m_currentClassification = MonsterClassificationID;
    m_racesCurrentPage = 0;
    m_racesTotalPages = 0;
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (!pRaces) {
        requestMonsterPageSwitch(1);
        return;
    }
    const auto &races = pRaces->getMonsterClassificationMonsters();
    // The page count must be set before requestMonsterPageSwitch(), which checks the new page
    // against it.
    m_racesTotalPages = pageCount(races.size());
    int page = 1;
    if (m_pendingRacesPage != 0) {
        page = takePendingPage(m_pendingRacesPage, m_racesTotalPages);
    } else {
        // Coming back from a race shows the page that holds it.
        const auto it = std::find_if(races.begin(), races.end(),
            [this](const TMonsterRace &race) { return race.raceId == m_currentRaceID; });
        if (it != races.end())
            page = static_cast<int>(it - races.begin()) / PageSize + 1;
    }
    requestMonsterPageSwitch(page);
}

// Only sends the request; the race page appears in onMonsterRacesChanged(). Clearing the search
// text marks the list as a class, which restoreContext() uses to tell the two apart.
void TMonsterDialogController::requestClassificationSelection(const QString &ClassificationID)
{
    if (!m_pGameSession)
        return;
    m_currentClassification = ClassificationID;
    m_searchString.clear();
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        pHandler->requestOpenMonsterCyclopediaMonsters(ClassificationID);
}

void TMonsterDialogController::requestMonsterSearch(const QString &SearchString)
{
    if (!m_pGameSession)
        return;
    // Class and search text exclude each other: setting one clears the other.
    m_currentClassification.clear();
    m_searchString = SearchString;
    // Both sides are lowered, so case doesn't matter, and the text may stand anywhere in the name.
    // An empty text matches every monster.
    const QString needle = SearchString.toLower();
    std::vector<TMonsterRaceID> raceIds;
    // Only the monsters: bosses have their own list.
    for (const TStaticMonster &monster : getMonsterRaces()) {
        if (monster.m_Name.toLower().contains(needle))
            raceIds.push_back(monster.m_RaceID);
    }
    // The matching is done here and the server only gets race ids, even when the list is empty.
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        pHandler->requestOpenMonsterCyclopediaMonstersByRaces(raceIds);
}

void TMonsterDialogController::onMonsterRaceClicked(uint MonsterRaceID)
{
    if (!m_pGameSession)
        return;
    // Remembered before the answer comes, so the race page can later find the page that holds this
    // race.
    m_currentRaceID = static_cast<TMonsterRaceID>(MonsterRaceID);
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        pHandler->requestOpenMonsterCyclopediaRace(m_currentRaceID);
}

// Asks the server for the list again instead of showing the old one. After a search this opens the
// class of the race, since onMonsterRaceDetailsChanged() has stored that class.
void TMonsterDialogController::requestSwitchBackToRaceSummary()
{
    requestClassificationSelection(m_currentClassification);
}

// Collects the effects that are unlocked and belong to no race. The result fills the race's
// choices, and requestBonusEffectSwitch() builds it again to turn an index into an id, so both
// depend on the same order.
std::vector<TMonsterBonusEffect> TMonsterDialogController::assignableBonusEffects() const
{
    std::vector<TMonsterBonusEffect> effects;
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pBonusEffects)
        return effects;
    // The storage keeps them by id, so the list comes out in id order.
    for (const auto &[id, effect] : pBonusEffects->getBonusEffects()) {
        Q_UNUSED(id)
        if (effect.unlocked && effect.assignedRace == 0)
            effects.push_back(effect);
    }
    return effects;
}

// Needs a shown race, which both callers make sure of. Missing player data counts as 0 gold, and a
// balance equal to the cost is enough.
void TMonsterDialogController::updateUnassignmentAffordable(std::int32_t unassignCost)
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    const std::int64_t gold = pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
    m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(gold >= unassignCost);
}

void TMonsterDialogController::onMonsterRaceDetailsChanged(const TMonsterRace &MonsterRace)
{
    // The old race is kept aside and deleted at the end. If there is no session the member stays
    // null and QML shows no race.
    TQmlMonsterRace *pPrevious = std::exchange(m_pSingleMonster, nullptr);
    m_currentRaceID = MonsterRace.raceId;
    m_currentClassification = MonsterRace.classification;
    const bool assigned = MonsterRace.bonusEffectDetails && MonsterRace.bonusEffectDetails->assigned;
    // An assigned effect becomes the selection at once, since the unassign request and its cost
    // use this id. Otherwise 0 means nothing is picked yet.
    m_selectedBonusEffectID = assigned ? MonsterRace.bonusEffectDetails->bonusEffect.id : 0;
    if (m_pGameSession) {
        // The new race takes a copy of the record, so it doesn't depend on the storage's own
        // object.
        m_pSingleMonster = new TQmlMonsterRace(MonsterRace, assignableBonusEffects());
        const int style = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
        const auto pPrices = m_pGameSession->getItemPriceStorage();
        // Style 0 turns coloring off, and without prices no value tier is known.
        if (style != 0 && pPrices) {
            for (QObject *pRow : m_pSingleMonster->monsterLoot()) {
                // The casts are unchecked: monsterLoot() holds only rows, and a row holds only
                // TQmlLoot cells, fillers included.
                for (QObject *pCell : static_cast<TQmlLootOfRarity *>(pRow)->lootItems()) {
                    auto *pLoot = static_cast<TQmlLoot *>(pCell);
                    const int tier =
                        pPrices->getValueTier(static_cast<std::uint16_t>(pLoot->appearanceTypeID()));
                    // Tier 0 has no colour, so the cell keeps its empty image sources.
                    if (tier == 0)
                        continue;
                    // Style 1 gives a glow under the item and style 2 an edge over it; the other
                    // source is empty. This has to happen before qmlSingleMonsterChanged, because
                    // the cell's properties are CONSTANT.
                    pLoot->setLootvalueImageSources(
                        style == 1 ? appearances::getContainerSlotGlowingBorderUrl(tier) : QString(),
                        style == 2 ? appearances::getContainerSlotColorEdgeUrl(tier) : QString());
                }
            }
        }
        if (assigned)
            updateUnassignmentAffordable(MonsterRace.bonusEffectDetails->bonusEffect.unassignCost);
    }
    setDialogState(SingleMonster);
    emit qmlSingleMonsterChanged();
    // The tracking answer depends on the race shown, so it must be read again although the tracker
    // itself hasn't changed.
    emit qmlIsMonsterTrackedChanged();
    if (pPrevious)
        pPrevious->deleteLater();
}

// Handles a pick from the shown list of effects. For a race that already has an effect the index
// has no meaning, and only the cost of removing it is checked again.
void TMonsterDialogController::requestBonusEffectSwitch(int BonusEffectIndex)
{
    if (!m_pGameSession || !m_pSingleMonster) {
        m_selectedBonusEffectID = 0;
        if (m_pSingleMonster)
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(false);
        return;
    }
    if (m_pSingleMonster->bonusEffectAssigned()) {
        const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage();
        // Looks up the cost in the storage instead of the race's copy; without a storage it counts
        // as 0.
        const std::int32_t cost =
            pBonusEffects ? pBonusEffects->findBonusEffect(m_selectedBonusEffectID).unassignCost : 0;
        updateUnassignmentAffordable(cost);
        return;
    }
    const std::vector<TMonsterBonusEffect> effects = assignableBonusEffects();
    // An index out of range, such as -1 for no pick, keeps the earlier selection.
    if (BonusEffectIndex >= 0 && BonusEffectIndex < static_cast<int>(effects.size()))
        m_selectedBonusEffectID = effects[static_cast<std::size_t>(BonusEffectIndex)].id;
}

// Only one question can be open: m_confirmation remembers which, and a later call replaces it. It
// is set before the dialog is shown, so an answer finds it in place.
void TMonsterDialogController::setupConfirmation(
    EConfirmation confirmation, const QString &caption, const QString &text)
{
    m_confirmation = confirmation;
    m_pConfirmDialog->setupMessageDialog(caption, text, gamewindow::makeYesNoButtons());
    m_pConfirmDialog->showDialog();
}

void TMonsterDialogController::requestAssignBonusEffect()
{
    if (!m_pGameSession)
        return;
    const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage();
    // Only the name is used, for the question; nothing is sent until the user accepts.
    const TMonsterBonusEffect effect =
        pBonusEffects ? pBonusEffects->findBonusEffect(m_selectedBonusEffectID) : TMonsterBonusEffect {};
    setupConfirmation(ConfirmAssign, qtTrId("monsters_confirm_assign_charm_caption"),
        qtTrId("monsters_confirm_assign_charm").arg(effect.name));
}

void TMonsterDialogController::requestUnassignBonusEffect()
{
    if (!m_pGameSession)
        return;
    const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage();
    const TMonsterBonusEffect effect =
        pBonusEffects ? pBonusEffects->findBonusEffect(m_selectedBonusEffectID) : TMonsterBonusEffect {};
    // Name and cost go into one arg() call, so a percent sign in the name is not taken for a
    // marker.
    setupConfirmation(ConfirmUnassign, qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm")
            .arg(effect.name, shared::formatNumberWithThousandSeparators(qint32 { effect.unassignCost })));
}

void TMonsterDialogController::onConfirmDialogAccepted()
{
    // Taking the question out at once makes each one count only once, even if the handler is
    // missing. An accept with no question pending ends in the default branch.
    const EConfirmation confirmation = std::exchange(m_confirmation, NoConfirmation);
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    switch (confirmation) {
    case ConfirmAssign:
        // Selection and race are read now, not when the question was asked.
        pHandler->requestAssignMonsterBonusEffect(m_selectedBonusEffectID, m_currentRaceID);
        break;
    case ConfirmUnassign:
        // No race is sent, as the effect id alone names the assignment to remove.
        pHandler->requestUnassignMonsterBonusEffect(m_selectedBonusEffectID);
        break;
    default:
        return;
    }
    // Asked again, the race's details show the new bonus effect.
    pHandler->requestOpenMonsterCyclopediaRace(m_currentRaceID);
}

// Opens the item page for a loot cell. Cells of unknown loot have type id 0 and stop at the range
// check.
void TMonsterDialogController::requestSwitchToItemInfo(int AppearanceTypeID)
{
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    // Type ids are 16 bits wide, so 65536 would wrap to 0 in the cast below; larger numbers are
    // refused first.
    if (!pFactory || AppearanceTypeID <= 0 || AppearanceTypeID > 0xFFFF)
        return;
    const appearances::TAppearanceType &type = pFactory->getAppearanceTypeOrDefault(
        appearances::APPEARANCE_CATEGORY_OBJECT, static_cast<std::uint16_t>(AppearanceTypeID));
    // Items without a cyclopedia type have no page to open, so nothing is sent for them.
    if (type.m_CyclopediaType)
        emit itemInfoDialogRequested(*type.m_CyclopediaType);
}

void TMonsterDialogController::requestContextMenuForItem(int AppearanceTypeID)
{
    auto *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || !pMenu || AppearanceTypeID <= 0 || AppearanceTypeID > 0xFFFF)
        return;
    const auto typeId = static_cast<std::uint16_t>(AppearanceTypeID);
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    const auto pLootLists =
        pManager ? pManager->getPart<quickloot::TQuickLootBlackWhitelistStorage>() : nullptr;
    // Without a configuration manager or loot lists the item counts as not listed, and the menu
    // offers to add it.
    const bool listed = pLootLists && pLootLists->isInCurrentList(typeId);
    // The menu is one shared object, so entries left from its last use have to go first.
    pMenu->clearEntries();
    auto *pEntry = pMenu->addEntry(listed ? qtTrId("context_remove_from_loot_blackwhitelist")
                                          : qtTrId("context_add_to_loot_blackwhitelist"));
    // The state is captured by value, so the action matches the label the user saw even if the
    // list changes while the menu is open. With this as context, the connection ends when the tab
    // is destroyed.
    connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, typeId, listed]() {
        emit publishGameAction(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(listed
                ? input::EGameActionType::RemoveFromLootBlackWhitelist
                : input::EGameActionType::AddToLootBlackWhitelist,
            typeId));
    });
    pMenu->requestShow();
}

void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    // The tab doesn't touch the sidebar itself; it publishes a toggle action and leaves the rest
    // to whoever receives it.
    emit publishGameAction(std::make_shared<input::TGameActionToggleWidget>(
        gamewindow::widgettype::BestiaryTracker, input::TGameActionToggleWidget::AnySidebar));
}

void TMonsterDialogController::requestToggleBestiaryTracking()
{
    // This is the tracker's own protocol handler, separate from the cyclopedia handler that the
    // other requests use.
    const auto pTracker =
        m_pGameSession ? m_pGameSession->getBestiaryTrackerProtocolMessageHandler() : nullptr;
    if (!pTracker || !m_pSingleMonster)
        return;
    const TMonsterRaceID raceId = m_pSingleMonster->race().raceId;
    // Asks for the opposite of the present state. Nothing is changed here; QML learns of the
    // result when the tracker storage signals trackedMonstersChanged.
    pTracker->requestTrackBestiaryRace(raceId, !isMonsterTracked());
}

} // namespace dravo::cyclopedia
