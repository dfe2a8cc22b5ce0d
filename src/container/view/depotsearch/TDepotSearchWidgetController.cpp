/*
 * Connects the depot search's QML item with the game session's storages. A choice of category,
 * name, classification, tier or trader is kept here, turned into filter settings and applied to
 * the search list, while a chosen type goes out as a search action. When the detail storage
 * signals a change, the stash, depot and inbox lists are refilled from it and the keyboard focus
 * follows what is shown. Slot events store their location before they reach the shared slot
 * interaction, whose callback passes a slot number alone. The session can be null and is swapped
 * by initializeWidget, so handlers test the session or the storage they need before using it.
 */
#include "container/view/depotsearch/TDepotSearchWidgetController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
#include "config/sidebar/SidebarWidgetOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/providers/ObjectCategoryText.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/storage/TDepotSearchDetailListStorage.h"
#include "container/storage/TObjectCountStorage.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/dialoghelpers/DialogTextHelpers.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <map>

namespace dravo::container {

namespace {

// Given to the depot and inbox lists alone; the stash and search lists are built without a
// minimum.
constexpr int DepotSearchMinimumRows = 32;
constexpr int AllWeaponsCategory = 29;
// These numbers are compared with the mode that the shared filter helpers return, and
// filterSelection builds selections of the same type from them, so they must stay in step with
// those helpers.
constexpr int DepotSearchNoFilter = 0;
constexpr int DepotSearchFilterAll = 2;
constexpr int DepotSearchFilterOne = 3;
// Mouse-binding contexts of the two kinds of result slot.
constexpr input::EMouseContext DepotResultMouseContext = input::EMouseContext::ObjectSlot;
constexpr input::EMouseContext DepotStashMouseContext = input::EMouseContext::Stash;
constexpr input::EMouseContext DepotSearchListMouseContext = input::EMouseContext::DepotSearchDetail;

// The object categories the search offers, besides all categories.
constexpr std::array<int, 25> DepotSearchCategories { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 21, 22, 24, 25, AllWeaponsCategory };

// The layout is built on the first call and lives until the program ends. TSlotKind stores only a
// pointer to it, so a layout local to the call would leave that pointer dangling.
const input::TGameActionTypes &depotSearchMenuLayout()
{
    static const input::TGameActionTypes layout { input::EGameActionType::Look,
        input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::DepotSearchRetrieve,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::MarketBrowse };
    return layout;
}

// A stash entry is a type with a count rather than a single object, so this menu opens the
// retrieve dialog and has no entries for looking at or inspecting an object.
const input::TGameActionTypes &depotStashMenuLayout()
{
    static const input::TGameActionTypes layout { input::EGameActionType::StashOpenRetrieveDialog,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::MarketBrowse,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::AddToLootBlackWhitelist,
        input::EGameActionType::RemoveFromLootBlackWhitelist };
    return layout;
}

// Rows of the search list are object types too, and the first entry starts the search for the
// clicked type.
const input::TGameActionTypes &depotSearchListMenuLayout()
{
    static const input::TGameActionTypes layout { input::EGameActionType::RequestSearchTypeInDepot,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::MarketBrowse,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::AddToLootBlackWhitelist,
        input::EGameActionType::RemoveFromLootBlackWhitelist };
    return layout;
}

// Types without market properties report category 0, which is not among the categories offered to
// the player.
int marketCategoryOfType(const appearances::TAppearanceType &type)
{
    return type.m_pMarketProperties ? type.m_pMarketProperties->m_Category : 0;
}

// Tells whether a row of one category belongs under the chosen one. The all-weapons category 29
// gathers rows 16 to 21 besides its own: chosen 29 accepts row 18 but not row 22, while chosen 18
// accepts row 18 alone.
bool categoryHolds(int category, int rowCategory)
{
    return rowCategory == category || category == TQmlObjectCategory::AllCategories ||
        (category == AllWeaponsCategory &&
            ((rowCategory >= 16 && rowCategory <= 21) || rowCategory == AllWeaponsCategory));
}

// The defaults let a selection without a value, such as the one for no filter, be written with its
// kind alone.
appearances::TAppearanceTypeFilterSelection filterSelection(int kind, int value = 0, QString text = {})
{
    return { kind, value, std::move(text) };
}

// The classifications and tiers the forge prices are those that can be
// upgraded, so they are the ones worth filtering by.
appearances::TUpgradeClassificationData forgeClassifications(const exaltation::TExaltationStorage *pForge)
{
    appearances::TUpgradeClassificationData data;
    // Without a forge storage the data stays empty, and the classification and tier choices then
    // have nothing to list.
    if (!pForge)
        return data;
    data.classifications = pForge->getClassifications();
    for (const std::uint8_t classification : data.classifications)
        data.tiersByClassification[classification] = pForge->getTiersOfClassification(classification);
    data.tiers = pForge->getAllTiers();
    return data;
}

// Keeps the order of the objects but drops null entries and those that are not object instances,
// for which the cast gives null. The result can therefore be shorter than the input.
appearances::TAppearanceInstanceListModel::TInstances placedObjects(
    const TDepotSearchDetailListStorage::TObjects &objects)
{
    appearances::TAppearanceInstanceListModel::TInstances placed;
    placed.reserve(objects.size());
    for (const auto &pObject : objects) {
        if (auto pPlaced = std::dynamic_pointer_cast<appearances::TObjectAppearanceInstance>(pObject))
            placed.push_back(std::move(pPlaced));
    }
    return placed;
}

} // namespace

// The three slot interactions share one publishing path but differ in where their actions come
// from. Their callbacks capture this and read the members when they run, so session, location and
// clicked type are those of the moment of the click, not of construction.
TDepotSearchWidgetController::TDepotSearchWidgetController(QQuickItem *pGameWindowQuickItem,
    QQmlEngine *pEngine, std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions, TWorldTraderNames worldTraders)
    : gamewindow::TSidebarWidgetControllerWithFocusHandling(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine, std::move(pEventFilterManager))
    , m_pClientOptions(pClientOptions)
    , m_WorldTraders(std::move(worldTraders))
    , m_SearchList(true, true, false, pClientOptions)
    , m_StashList(true, false, false, pClientOptions)
    , m_DepotList(pClientOptions, DepotSearchMinimumRows, true)
    , m_InboxList(pClientOptions, DepotSearchMinimumRows, true)
    , m_SlotInteraction([this](int slot) { return resultSlotGameActions(m_ActionLocation, slot); },
          [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(std::move(pAction)); })
    , m_StashInteraction([this](int) { return storedTypeGameActions(); },
          [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(std::move(pAction)); })
    , m_SearchListInteraction([this](int) { return searchedTypeGameActions(); },
          [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(std::move(pAction)); })
{
    m_SlotInteraction.setMouseMapper(pMouseMapper);
    m_StashInteraction.setMouseMapper(pMouseMapper);
    // The mapper is shared by all three interactions, so it may be moved from only in this last
    // call; an earlier move would hand null to the ones after it.
    m_SearchListInteraction.setMouseMapper(std::move(pMouseMapper));
    m_StashList.showAllWithoutFilter = true;
    std::vector<std::shared_ptr<TQmlObjectCategory>> sorted;
    for (const int category : DepotSearchCategories)
        sorted.push_back(std::make_shared<TQmlObjectCategory>(category));
    // Sorted by the displayed text without regard to case, so the order follows the text each
    // category shows and not its number.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &pLeft, const auto &pRight) {
        return pLeft->text().compare(pRight->text(), Qt::CaseInsensitive) < 0;
    });
    // Inserted after sorting so that it stays at index 0, whatever its text.
    // onNpcFilterWasSelected selects the all-categories entry by that index.
    m_Categories.push_back(std::make_shared<TQmlObjectCategory>(TQmlObjectCategory::AllCategories));
    m_Categories.insert(m_Categories.end(), sorted.begin(), sorted.end());
    // The object list holds raw pointers, while m_Categories keeps the shared ownership. The
    // categories must stay in m_Categories for as long as the object list is used.
    for (const auto &pCategory : m_Categories)
        m_CategoryObjects.append(pCategory.get());
    connect(&m_SearchList, &appearances::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TDepotSearchWidgetController::showLockerOnlyChanged);
    // The same signal also saves the options, so a change of the locker-only switch is stored
    // without a separate call.
    connect(&m_SearchList, &appearances::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TDepotSearchWidgetController::saveWidgetOptions);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    // There is no session yet, so this leaves just the all-traders entry and the selection has
    // something to show from the start.
    rebuildTraderNames();
}

TDepotSearchWidgetController::~TDepotSearchWidgetController()
{
    // The QML item may still hold the property at this point, so it is set to null before the
    // controller goes away.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
}

// Switches to another session, or to none when given null. Everything taken from the old session
// is dropped first, then the new storages are connected and the lists filled, and the selection
// and detail view are refreshed last from the new state.
void TDepotSearchWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Must come before the new connections are made: signals of the old storages would otherwise
    // still arrive, and a second call with the same session would connect each signal twice.
    m_SessionConnections.disconnectAll();
    m_pDetailList.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    rebuildTraderNames();
    if (m_pGameSession) {
        m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
        if (m_pSidebarOptions) {
            m_SessionConnections.add(
                connect(m_pSidebarOptions.get(), &config::TSidebarOptions::depotSearchWidgetOptionsChanged,
                    this, &TDepotSearchWidgetController::onWidgetOptionsChanged));
            // The connection reports only later changes, so the options already stored are applied
            // by hand.
            onWidgetOptionsChanged();
        }
        if (const auto pForge = m_pGameSession->getExaltationStorage()) {
            m_SessionConnections.add(connect(pForge.get(), &exaltation::TExaltationStorage::baseDataChanged,
                this, &TDepotSearchWidgetController::onForgeBaseDataChanged));
        }
        fillSearchList();
        m_SearchList.connectToStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
            nullptr, m_pGameSession->getObjectCountStorage());
        // Fetched before the stash list is connected below, because that list takes its counts
        // from this storage.
        m_pDetailList = m_pGameSession->getDepotSearchDetailListStorage();
        if (m_pDetailList) {
            m_SessionConnections.add(
                connect(m_pDetailList.get(), &TDepotSearchDetailListStorage::detailListChanged, this,
                    &TDepotSearchWidgetController::onDetailListChanged));
        }
        // The stash list counts what lies in the stash, whereas the search list above takes the
        // session's general object counts. Without a detail storage it gets no count storage.
        m_StashList.connectToStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
            nullptr, m_pDetailList ? m_pDetailList->getStashObjectCountStorage() : nullptr);
        m_DepotList.connectToStorages(m_pGameSession->getItemPriceStorage(), nullptr);
        m_InboxList.connectToStorages(m_pGameSession->getItemPriceStorage(), nullptr);
    } else {
        // Without a session the lists are emptied, so that no objects of the former one stay
        // visible.
        m_SearchList.setAppearanceTypes({});
        m_StashList.setAppearanceTypes({});
        m_DepotList.setItems({});
        m_InboxList.setItems({});
        m_Classifications = {};
    }
    resetTierAndClassificationSelection();
    // No storage has signalled yet, so the lists, the detail properties and the focus are brought
    // up to date here. This also runs without a session.
    onDetailListChanged();
}

// Rebuilds the trader choices from the traders known for the session's objects. The set removes
// duplicates and sorts the names; the all-traders text is put in front of them, and
// makeTraderFilter relies on it standing at index 0.
void TDepotSearchWidgetController::rebuildTraderNames()
{
    std::set<QString> names;
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (pAppearances)
        names = m_WorldTraders.depotSearchTraders(
            TStashDialogController::collectStashTraderNames(*pAppearances, m_WorldTraders));
    m_TraderNames = QStringList { qtTrId("all_traders") };
    for (const QString &name : names)
        m_TraderNames.append(name);
    emit availableNPCsChanged();
}

// Needs a session: it is used here without a test, and both callers check it first.
void TDepotSearchWidgetController::fillSearchList()
{
    std::vector<appearances::TUpgradeableAppearanceType> entries;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    if (pAppearances) {
        for (const appearances::TAppearanceType &type : pAppearances->getMarketAppearanceTypes())
            entries.push_back({ type, std::nullopt });
    }
    // Stored before the list is built, since withTiers expands the entries from it. It is also the
    // state that onForgeBaseDataChanged compares with, so it has to match what the list was built
    // from.
    m_Classifications = forgeClassifications(m_pGameSession->getExaltationStorage().get());
    m_SearchList.setAppearanceTypes(m_Classifications.withTiers(entries));
}

void TDepotSearchWidgetController::onForgeBaseDataChanged()
{
    // The forge sends its base data again whenever it opens, mostly unchanged.
    if (!m_pGameSession ||
        forgeClassifications(m_pGameSession->getExaltationStorage().get()) == m_Classifications)
        return;
    fillSearchList();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

// The texts are signalled here even if the switch was already off, because the setter returns
// early without a change and the classifications may be those of another session.
void TDepotSearchWidgetController::resetTierAndClassificationSelection()
{
    setEnableTierAndClassificationSelection(false);
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

// Both text lists depend on this switch, so they are signalled along with it. The early return
// avoids rebuilding them when nothing changes.
void TDepotSearchWidgetController::setEnableTierAndClassificationSelection(bool enable)
{
    if (enable == m_EnableTierAndClassificationSelection)
        return;
    m_EnableTierAndClassificationSelection = enable;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

// Signals even when the value stays the same, unlike the setter of the combined switch.
void TDepotSearchWidgetController::setEnableTierSelection(bool enable)
{
    m_EnableTierSelection = enable;
    emit enableTierSelectionChanged();
    emit availableTiersChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedTier(int index)
{
    m_IndexOfSelectedTier = index;
    emit indexOfSelectedTierChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedClassification(int index)
{
    m_IndexOfSelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
    // The tiers on offer depend on the chosen classification, so a new classification makes the
    // tier texts out of date as well.
    emit availableTiersChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedNPC(int index)
{
    m_IndexOfSelectedNPC = index;
    emit indexOfSelectedNPCChanged();
}

QStringList TDepotSearchWidgetController::availableClassifications() const
{
    return appearances::classificationFilterTexts(
        m_EnableTierAndClassificationSelection, m_Classifications.classifications);
}

appearances::TAppearanceTypeFilterSelection TDepotSearchWidgetController::classificationFilter() const
{
    return appearances::classificationFilterFromIndex(
        m_EnableTierAndClassificationSelection && m_pGameSession, m_IndexOfSelectedClassification,
        m_Classifications.classifications);
}

// Built from the current classification filter, so a caller that changes the classification must
// do so before the tiers are read.
QStringList TDepotSearchWidgetController::availableTiers() const
{
    return appearances::tierFilterTexts(
        m_EnableTierSelection && m_pGameSession, classificationFilter(), m_Classifications);
}

appearances::TAppearanceTypeFilterSelection
TDepotSearchWidgetController::makeTierAndClassificationFilter() const
{
    return appearances::tierFilterFromIndex(m_EnableTierAndClassificationSelection, classificationFilter(),
        m_IndexOfSelectedTier, m_Classifications);
}

appearances::TAppearanceTypeFilterSelection TDepotSearchWidgetController::makeTraderFilter() const
{
    // Index 0 is the all-traders entry and a negative index means no choice; neither restricts the
    // list. With the names all, A and B, index 2 gives a selection of kind 3 with value 2 and text
    // B.
    if (m_IndexOfSelectedNPC <= 0)
        return filterSelection(DepotSearchNoFilter);
    return filterSelection(DepotSearchFilterOne, m_IndexOfSelectedNPC,
        m_TraderNames.value(m_IndexOfSelectedNPC, qtTrId("all_traders")));
}

// Decides whether classification and tier can be chosen for a category: one matching type with a
// non-zero upgrade classification is enough. It must run before the filter settings are made,
// because they read the switches and indexes set here.
void TDepotSearchWidgetController::updateTierAndClassificationSelection(int category)
{
    bool found = false;
    const appearances::TAppearanceTypeListModel &model = m_SearchList.typeModel();
    for (const auto &entry : model.elements()) {
        if (categoryHolds(category, marketCategoryOfType(entry.m_AppearanceType)) &&
            entry.m_AppearanceType.m_UpgradeClassification.value_or(0) != 0) {
            found = true;
            break;
        }
    }
    if (found) {
        setEnableTierAndClassificationSelection(true);
        // Choosing the same category again keeps the player's classification and tier. A name
        // search sets the last category to -1, so the next category counts as new and both return
        // to their first entry.
        if (category != m_LastChosenCategory) {
            setEnableTierSelection(true);
            setIndexOfSelectedClassification(0);
            setIndexOfSelectedTier(0);
        }
    } else {
        setEnableTierAndClassificationSelection(false);
        setEnableTierSelection(false);
        // An index of -1 marks that nothing is selected; requestNameSelect tests for it to know
        // that the selection has to be set up again.
        setIndexOfSelectedClassification(-1);
        setIndexOfSelectedTier(-1);
    }
    m_LastChosenCategory = category;
}

// Gathers the search flags and the stored selections into one value. The locker-only flag is not
// part of it and is passed to the search list separately.
appearances::TAppearanceTypeFilterSettings TDepotSearchWidgetController::filterSettings(
    const TSearchFlags &flags) const
{
    appearances::TAppearanceTypeFilterSettings settings;
    settings.FilterByLevel = flags.filterByLevel;
    settings.FilterByVocation = flags.filterByVocation;
    settings.OnlyOneHandWeapons = flags.onlyOneHandWeapons;
    settings.OnlyTwoHandWeapons = flags.onlyTwoHandWeapons;
    settings.classification = classificationFilter();
    settings.tier = makeTierAndClassificationFilter();
    settings.trader = makeTraderFilter();
    return settings;
}

// A name takes precedence over the category. With an empty name the last chosen category applies,
// so callers must have set that category before.
void TDepotSearchWidgetController::applyFilter(const QString &nameFilter, const TSearchFlags &flags)
{
    if (!nameFilter.isEmpty())
        m_SearchList.setNameFilter(nameFilter, filterSettings(flags), flags.showLockerOnly);
    else
        m_SearchList.setCategoryFilter(m_LastChosenCategory, filterSettings(flags), flags.showLockerOnly);
}

void TDepotSearchWidgetController::requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    updateTierAndClassificationSelection(ClassificationIdentifier);
    // The stored name is dropped and an empty one passed on, which makes applyFilter take its
    // category branch.
    m_NameFilter.clear();
    applyFilter(
        {}, { FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
}

void TDepotSearchWidgetController::requestNameSelect(const QString &NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_NameFilter = NameFilter;
    // A name search has no category. The value -1 makes the next category choice reset the tier
    // selection and tells the trader filter that no category is active.
    m_LastChosenCategory = -1;
    if (m_IndexOfSelectedClassification < 0) {
        setEnableTierAndClassificationSelection(true);
        setEnableTierSelection(true);
        setIndexOfSelectedClassification(0);
        setIndexOfSelectedTier(0);
    }
    const TSearchFlags flags { FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons,
        ShowLockerOnly };
    // Set directly instead of through applyFilter, which would turn an empty name into a category
    // filter with the category -1 stored above.
    m_SearchList.setNameFilter(m_NameFilter, filterSettings(flags), ShowLockerOnly);
}

void TDepotSearchWidgetController::onClassificationFilterWasSelected(int SelectedIndex,
    const QString &NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
    bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    // The index has to be stored first, since classificationFilter derives its result from it.
    setIndexOfSelectedClassification(SelectedIndex);
    const int kind = classificationFilter().mode;
    // A tier can be chosen only when the classification filter has mode 2 or 3; the tier then
    // starts at its first entry. In any other mode the tier choice is switched off and its index
    // becomes -1.
    const bool tiers = kind == DepotSearchFilterAll || kind == DepotSearchFilterOne;
    setEnableTierSelection(tiers);
    setIndexOfSelectedTier(tiers ? 0 : -1);
    applyFilter(NameFilter,
        { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
}

void TDepotSearchWidgetController::onTierFilterWasSelected(int SelectedIndex, const QString &NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
    bool ShowLockerOnly)
{
    setIndexOfSelectedTier(SelectedIndex);
    applyFilter(NameFilter,
        { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
}

void TDepotSearchWidgetController::onNpcFilterWasSelected(int SelectedIndex, const QString &NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
    bool ShowLockerOnly)
{
    setIndexOfSelectedNPC(SelectedIndex);
    // This holds after a name search whose text has been cleared: neither a name nor a category is
    // left to filter by. All categories are chosen instead, which replaces the -1 before
    // applyFilter reads it.
    if (m_LastChosenCategory == -1 && NameFilter.isEmpty()) {
        updateTierAndClassificationSelection(TQmlObjectCategory::AllCategories);
        // The all-categories entry stands first.
        emit categoryListSelectionRequest(0);
    }
    applyFilter(NameFilter,
        { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
}

// Returns null without a session, without appearances or for an unknown type. The pointer is
// borrowed from the appearances manager, so it should be used at once and not stored.
const appearances::TAppearanceType *TDepotSearchWidgetController::objectType(std::uint16_t typeID) const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pAppearances || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeID))
        return nullptr;
    return &pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeID);
}

// Stores what the next search asks for. A tier is kept only for types with a non-zero upgrade
// classification; for the others, and for unknown types, both the flag and the tier are cleared so
// that nothing remains of the former selection.
void TDepotSearchWidgetController::selectItem(int appearanceID, int upgradeTier)
{
    m_SelectedTypeID = static_cast<std::uint16_t>(appearanceID);
    m_SelectedHasTier = false;
    m_SelectedTier = 0;
    const auto *pType = objectType(m_SelectedTypeID);
    if (pType && pType->m_UpgradeClassification.value_or(0) != 0) {
        m_SelectedHasTier = true;
        // The action carries the tier in one byte, so the value is limited before the cast: 300
        // becomes 255 and -1 becomes 0, where a plain cast would give 44 and 255.
        m_SelectedTier = static_cast<std::uint8_t>(std::clamp(upgradeTier, 0, 255));
    }
}

void TDepotSearchWidgetController::requestItemSelect(int AppearanceId, int UpgradeTier)
{
    selectItem(AppearanceId, UpgradeTier);
}

// Selects like requestItemSelect and then searches immediately with that selection.
void TDepotSearchWidgetController::requestItemChosen(int AppearanceId, int UpgradeTier)
{
    selectItem(AppearanceId, UpgradeTier);
    requestSearch();
}

void TDepotSearchWidgetController::requestSearch()
{
    // Type 0 stands for no selection, so there is nothing to search for.
    if (m_SelectedTypeID == 0)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionRequestSearchTypeInDepot>(
        input::TObjectTypeWithTier { m_SelectedTypeID, m_SelectedHasTier, m_SelectedTier }));
}

void TDepotSearchWidgetController::requestRefresh()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenDepotSearch));
}

void TDepotSearchWidgetController::onSearchedItemClicked(
    int AppearanceId, int UpgradeTier, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession)
        return;
    const auto typeID = static_cast<std::uint16_t>(AppearanceId);
    const auto *pType = objectType(typeID);
    const bool hasTier = pType && pType->m_UpgradeClassification.value_or(0) != 0;
    // Must be set before the click is passed on: the callback of this interaction ignores the slot
    // and reads the clicked type from here. For the same reason the slot number given below is a
    // plain 0.
    m_ClickedSearchType = { typeID, hasTier,
        static_cast<std::uint8_t>(hasTier ? std::clamp(UpgradeTier, 0, 255) : 0) };
    m_SearchListInteraction.click(0, MouseButtonRaw, KeyboardModifiersRaw,
        { DepotSearchListMouseContext, gamewindow::TMouseCursorController::REGION_CONTAINER_NO_DROP,
            &depotSearchListMenuLayout() },
        [this](input::TGameActionList &entries) {
            // The search field gives the keyboard back before the menu shows.
            if (!entries.empty() && hasFocus())
                releaseFocus();
        });
}

input::TGameActionList TDepotSearchWidgetController::searchedTypeGameActions() const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getObjectTypeGameActions(
                           m_ClickedSearchType.typeID, m_ClickedSearchType.hasTier, m_ClickedSearchType.tier)
                     : input::TGameActionList();
}

// Stash actions belong to the type shown in the detail list, so the slot number plays no part. The
// provider is also told that the request comes from the depot search.
input::TGameActionList TDepotSearchWidgetController::storedTypeGameActions() const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider && m_pDetailList ? pProvider->getStoredObjectTypeGameActions(m_pDetailList->getTypeID(),
                                            input::TGameActionStashRetrieve::DepotSearch)
                                      : input::TGameActionList();
}

void TDepotSearchWidgetController::requestRetrieveFromStash(int TypeID)
{
    if (!m_pDetailList)
        return;
    const auto typeID = static_cast<std::uint16_t>(TypeID);
    // Takes the first stash entry of the type, whatever its tier, and offers its count as the
    // amount. If the stash holds no such type, nothing is published.
    for (const auto &[typeAndTier, count] : m_pDetailList->getStashObjectCounts()) {
        if (typeAndTier.first == typeID) {
            emit publishGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
                std::make_shared<input::TGameActionStashRetrieve>(typeID,
                    static_cast<std::int32_t>(std::min<std::uint32_t>(count, INT32_MAX)),
                    input::TGameActionStashRetrieve::DepotSearch)));
            return;
        }
    }
}

void TDepotSearchWidgetController::requestRetrieveFromDepotInbox(int StorageLocation)
{
    if (!m_pGameSession || !m_pDetailList || StorageLocation < Depot || StorageLocation > Inbox)
        return;
    // One word holds both parts: a non-zero low byte means that the type has a tier, and the high
    // byte is the tier itself. 0x0301 is read as tier 3, and 0x0001 as a type that has tiers, at
    // tier 0.
    const std::uint16_t tierWord = m_pDetailList->getTier();
    emit publishGameAction(std::make_shared<input::TGameActionDepotSearchRetrieve>(
        input::TObjectTypeWithTier {
            m_pDetailList->getTypeID(), (tierWord & 0xFF) != 0, static_cast<std::uint8_t>(tierWord >> 8) },
        StorageLocation == Inbox ? input::TGameActionDepotSearchRetrieve::Inbox
                                 : input::TGameActionDepotSearchRetrieve::Depot));
}

// Answers for depot and inbox slots only; any other location and a negative slot give an empty
// list. The provider numbers the two locations itself, 0 for the depot and 1 for the inbox.
input::TGameActionList TDepotSearchWidgetController::resultSlotGameActions(
    int storageLocation, int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider || slot < 0 || (storageLocation != Depot && storageLocation != Inbox))
        return {};
    return pProvider->getDepotSearchItemGameActions(
        storageLocation == Depot ? 0 : 1, static_cast<std::uint32_t>(slot));
}

TObjectSlotInteraction::TSlotKind TDepotSearchWidgetController::resultSlotKind()
{
    return { DepotResultMouseContext, gamewindow::TMouseCursorController::REGION_CONTAINER_NO_DROP,
        &depotSearchMenuLayout() };
}

void TDepotSearchWidgetController::slotClicked(
    int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || StorageLocation < Depot || StorageLocation > Inbox)
        return;
    // Stash slots have their own mouse context, menu and source of actions, so they leave before
    // m_ActionLocation is touched.
    if (StorageLocation == Stash) {
        m_StashInteraction.click(SlotIDRaw, MouseButtonRaw, KeyboardModifiersRaw,
            { DepotStashMouseContext, gamewindow::TMouseCursorController::REGION_CONTAINER_NO_DROP,
                &depotStashMenuLayout() });
        return;
    }
    // The interaction's callback reads the location from this member, so it has to be set before
    // the click is passed on.
    m_ActionLocation = StorageLocation;
    // A result is opened from the depot itself, never from the search.
    m_SlotInteraction.click(SlotIDRaw, MouseButtonRaw, KeyboardModifiersRaw, resultSlotKind(),
        [](input::TGameActionList &entries) {
            // A null entry stays in the menu; the test before the call only keeps it from being
            // dereferenced.
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                              [](const auto &pAction) {
                                  return pAction && pAction->getActionType() == input::EGameActionType::Open;
                              }),
                entries.end());
        });
}

// The hovered location is kept apart from the action location, because a later click or drag may
// change the latter while slotExited still has to recognise the hovered slot.
void TDepotSearchWidgetController::slotEntered(int StorageLocation, int SlotIDRaw)
{
    m_HoveredLocation = StorageLocation;
    m_ActionLocation = StorageLocation;
    m_SlotInteraction.enter(SlotIDRaw, resultSlotKind());
}

void TDepotSearchWidgetController::slotExited(int StorageLocation, int SlotIDRaw)
{
    // Only the hovered slot of the hovered location is forgotten; the region is left always.
    constexpr int NoSuchSlot = -2;
    // The number -2 differs from real slots and from -1, which stands for no hovered slot. If
    // depot slot 3 is hovered and the exit of inbox slot 3 arrives late, -2 is passed on and the
    // depot slot stays hovered, although both slots have the same number.
    m_SlotInteraction.exit(StorageLocation == m_HoveredLocation ? SlotIDRaw : NoSuchSlot, resultSlotKind());
    if (m_SlotInteraction.hoveredSlot() == -1)
        m_HoveredLocation = -1;
}

// Sets the location first, so that the target is looked up in the list the slot belongs to.
void TDepotSearchWidgetController::slotTargetSelected(int StorageLocation, int SlotIDRaw)
{
    m_ActionLocation = StorageLocation;
    m_SlotInteraction.selectTarget(SlotIDRaw);
}

// The empty area uses the same cursor region as the result slots. Entering and leaving must name
// the same region, so the two handlers have to be changed together.
void TDepotSearchWidgetController::emptySlotAreaEntered()
{
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onEnterRegion(gamewindow::TMouseCursorController::REGION_CONTAINER_NO_DROP);
}

void TDepotSearchWidgetController::emptySlotAreaExited()
{
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onExitRegion(gamewindow::TMouseCursorController::REGION_CONTAINER_NO_DROP);
}

// For a stash slot the callback returns no actions, as resultSlotGameActions knows only depot and
// inbox, so there is no move to drag.
void TDepotSearchWidgetController::slotStartDrag(int StorageLocation, int SlotIDRaw, QObject *pSource)
{
    if (!m_pGameSession)
        return;
    m_ActionLocation = StorageLocation;
    m_SlotInteraction.startDrag(qmlEngine(), SlotIDRaw, pSource);
}

// The close action and the signal go out even without a session; only the clearing of the counts
// depends on one.
void TDepotSearchWidgetController::onRequestClose()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::CloseDepotSearch));
    emit widgetClosed();
    if (m_pGameSession) {
        if (const auto pCounts = m_pGameSession->getObjectCountStorage())
            pCounts->clearObjectCounts();
    }
}

// Publishes the same open action as requestRefresh, then clears the detail list so that the widget
// can return from the details to the search.
void TDepotSearchWidgetController::onLevelUpClicked()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenDepotSearch));
    if (m_pDetailList)
        m_pDetailList->clearDetailList();
}

// Writes the options as a whole, so every field has to be filled here; one left out would be
// stored with its default. Without sidebar options nothing is saved.
void TDepotSearchWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TDepotSearchWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.showLockerOnly = m_SearchList.showLockerOnly();
    m_pSidebarOptions->setDepotSearchWidgetOptions(options);
}

void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // The height is applied before the locker-only switch, because a change of that switch calls
    // saveWidgetOptions, which would otherwise store the height from before.
    const config::TDepotSearchWidgetOptions &options = m_pSidebarOptions->depotSearchWidgetOptions();
    // A character that never sized the search sees it at its initial height, not squeezed to its least.
    if (options.contentHeight > 0)
        setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    else
        applyInitialContentHeight();
    // The comparison stops a loop: setting the switch saves the options, which may signal a change
    // and lead back here, where the values are then equal.
    if (options.showLockerOnly != m_SearchList.showLockerOnly())
        m_SearchList.setShowLockerOnly(options.showLockerOnly);
}

// Refills the result lists from the detail storage and then moves the keyboard focus. Stash
// entries whose type is unknown are left out.
void TDepotSearchWidgetController::onDetailListChanged()
{
    if (m_pGameSession && m_pDetailList) {
        std::vector<appearances::TUpgradeableAppearanceType> stashTypes;
        for (const auto &[typeAndTier, count] : m_pDetailList->getStashObjectCounts()) {
            if (const auto *pType = objectType(typeAndTier.first))
                stashTypes.push_back({ *pType, std::nullopt });
        }
        m_StashList.setAppearanceTypes(stashTypes);
        m_DepotList.setItems(placedObjects(m_pDetailList->getDepotObjects()));
        m_InboxList.setItems(placedObjects(m_pDetailList->getInboxObjects()));
    }
    emit detailListDataChanged();
    const bool detailShown = m_pDetailList && m_pDetailList->getTypeID() != 0;
    // Without details the search field is in use and gets the keyboard; with details shown the
    // keyboard is given back. The focus is tested first, so a further update in the same state
    // does not request or release it again.
    if (!detailShown && !hasFocus()) {
        takeFocus();
        emit requestWidgetControlToTakeFocus();
    } else if (detailShown && hasFocus()) {
        releaseFocus();
    }
}

// The detail storage reports type 0 while it has no details to show.
bool TDepotSearchWidgetController::showDetailList() const
{
    return m_pDetailList && m_pDetailList->getTypeID() != 0;
}

QString TDepotSearchWidgetController::detailListObjectName() const
{
    const auto *pType = m_pDetailList ? objectType(m_pDetailList->getTypeID()) : nullptr;
    return pType ? pType->m_Name : QString();
}

uint TDepotSearchWidgetController::totalCountDepot() const
{
    return m_pDetailList ? m_pDetailList->getDepotObjectCount() : 0;
}

// Adds up the counts of all types and tiers in 64 bits and limits the result at the end. Two
// entries of 3000000000 give 4294967295, where a 32-bit sum would wrap round to 1705032704.
uint TDepotSearchWidgetController::totalCountStash() const
{
    if (!m_pDetailList)
        return 0;
    std::uint64_t total = 0;
    for (const auto &entry : m_pDetailList->getStashObjectCounts())
        total += entry.second;
    return static_cast<uint>(std::min<std::uint64_t>(total, UINT32_MAX));
}

uint TDepotSearchWidgetController::totalCountInbox() const
{
    return m_pDetailList ? m_pDetailList->getInboxObjectCount() : 0;
}

QString TDepotSearchWidgetController::totalCountDepotString() const
{
    return input::formatNumberWithLengthVariants(totalCountDepot());
}

QString TDepotSearchWidgetController::totalCountStashString() const
{
    return input::formatNumberWithLengthVariants(totalCountStash());
}

QString TDepotSearchWidgetController::totalCountInboxString() const
{
    return input::formatNumberWithLengthVariants(totalCountInbox());
}

// Containers are refused, and so is a type that cannot be found, since nothing is known about it.
bool TDepotSearchWidgetController::isAppearanceAllowedToRetrieve() const
{
    const auto *pType = m_pDetailList ? objectType(m_pDetailList->getTypeID()) : nullptr;
    return pType && !pType->m_IsContainer;
}

} // namespace dravo::container
