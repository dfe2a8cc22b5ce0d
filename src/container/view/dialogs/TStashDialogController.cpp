/*
 * Shows the stash as filtered, sorted slots. The stash storage holds the counts; when they change,
 * the category choices and then the slots are rebuilt, while a new name, category or trader filter
 * rebuilds the slots alone. The protocol handler's signals open, refresh and close the dialog, and
 * a click goes through the action provider and the mouse mapper to end in a published action or a
 * context menu. The session's objects are swapped in connectToGameSession and may be null. The
 * controller owns the slot objects as plain pointers and replaces them as a whole.
 */
#include "container/view/dialogs/TStashDialogController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TNpcTradeData.h"
#include "appearances/view/lists/AppearanceListTexts.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/providers/ObjectCategoryText.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/qml/TQMLItemSlotData.h"
#include "container/storage/TStashStorage.h"
#include "game/IGameSession.h"
#include "game/trader/TTraderStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <map>

namespace dravo::container {

namespace {

Q_LOGGING_CATEGORY(stashDialogLog, "dravo.gamewindow.stash")

constexpr int CreatureProductsCategory = 24;
constexpr int LeastCreatureProductsOfAStashTrader = 10;

// The stash slot's context menu by action type, with separators between groups.
const input::TGameActionTypes &stashContextMenuLayout()
{
    static const input::TGameActionTypes layout { input::EGameActionType::StashOpenRetrieveDialog,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::MarketBrowse,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::AddToLootBlackWhitelist,
        input::EGameActionType::RemoveFromLootBlackWhitelist };
    return layout;
}

// A category without a name of its own is shown by its number.
QString categoryName(int category)
{
    if (category == TQmlObjectCategory::AllCategories)
        return qtTrId("market_category_all");
    try {
        return translateCategoryIdentifier(category);
    } catch (const std::exception &) {
        return QString::number(category);
    }
}

const appearances::TAppearanceType *objectTypeOf(
    const appearances::TAppearancesManager &appearances, int typeID)
{
    const auto id = static_cast<std::uint16_t>(typeID);
    // An id the appearances do not know gives null, and callers leave that object out instead of
    // asking for its type.
    if (!appearances.hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, id))
        return nullptr;
    return &appearances.getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, id);
}

int marketCategoryOf(const appearances::TAppearanceType &type)
{
    // Objects without market properties share the NONE category, so they still get an entry in the
    // category filter.
    return type.m_pMarketProperties ? type.m_pMarketProperties->m_Category : common::OBJECT_CATEGORY_NONE;
}

} // namespace

TQmlObjectCategory::TQmlObjectCategory(int category)
    : m_Category(category)
    , m_Text(categoryName(category))
{
}

bool TQmlObjectCategory::isHandWeaponCategory() const
{
    // The numbers are listed one by one since they form no single range: 21 gives true, 22 to 28
    // false, 29 true again.
    switch (m_Category) {
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 29:
        return true;
    default:
        return false;
    }
}

TStashDialogController::TStashDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<game::TTraderStorage> pTraderStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions, TWorldTraderNames traderNames)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_MessageDialog(pEngine, pParentItem)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_WorldTraders(std::move(traderNames))
{
    // Called with no categories so that the list has its entry for all categories from the start
    // and index 0 is valid before a session exists.
    rebuildCategoryFilter({});
    rebuildTraderFilter();
}

TStashDialogController::~TStashDialogController()
{
    // Qt would cut these connections only in the QObject destructor, after the members are gone.
    // Doing it here keeps a signal from a shared storage or handler from reaching a half-destroyed
    // controller.
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_DisplayedContent);
}

std::set<QString> TStashDialogController::collectStashTraderNames(
    const appearances::TAppearancesManager &appearances, const TWorldTraderNames &worldTraders)
{
    // Counts, for each NPC name, the purchase offers for cumulative objects of the creature
    // products category. An offer with price 0 is not counted, and an NPC listed twice for one
    // object counts twice.
    std::map<QString, int> creatureProductsBought;
    appearances.forEachAppearanceType([&creatureProductsBought](const appearances::TAppearanceType &type) {
        if (type.m_Category == appearances::APPEARANCE_CATEGORY_OBJECT && type.m_IsCumulative &&
            marketCategoryOf(type) == CreatureProductsCategory && type.m_pNpcTradeData) {
            for (const appearances::TNpcTradeData &trade : *type.m_pNpcTradeData) {
                if (trade.m_BuyPrice != 0)
                    ++creatureProductsBought[trade.m_NpcName];
            }
        }
        return true;
    });
    std::set<QString> names;
    for (const auto &[name, count] : creatureProductsBought) {
        // Nine offers drop a name, ten keep it. The names kept are still passed through
        // stashTraders, which returns the final set.
        if (count >= LeastCreatureProductsOfAStashTrader)
            names.insert(name);
    }
    return worldTraders.stashTraders(std::move(names));
}

void TStashDialogController::rebuildTraderFilter()
{
    // The choice is remembered by name, since rebuilding can move the rows. value gives an empty
    // string for an index outside the list, as on the first call when the list is empty.
    const QString previous = m_TraderNames.value(m_TraderFilterIndex);
    m_TraderNames = QStringList { qtTrId("all_trader") };
    m_TraderDisplay = QStringList { qtTrId("stash_no_trader_filter") };
    // A set of QStrings is ordered by UTF-16 code units already.
    for (const QString &name : m_StashTraderNames) {
        m_TraderNames.append(name);
        m_TraderDisplay.append(QStringLiteral("%1 %2").arg(qtTrId("bought_by"), name));
    }
    emit traderFilterModelChanged();
    // indexOf gives -1 for a name that has gone, and max turns this into row 0, all traders. The
    // index is set after the model signal so that it replaces whatever a view wrote back on seeing
    // the new model.
    m_TraderFilterIndex = std::max(0, static_cast<int>(m_TraderNames.indexOf(previous)));
    emit traderFilterIndexChanged();
}

void TStashDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TStashDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Filters are cleared and the dialog closed while the old storage is still held, because
    // closeDialog empties that storage's counts. After the resets below it would find none to
    // empty.
    setNameFilter(QString());
    setCategoryFilterIndex(0);
    setTraderFilterIndex(0);
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pStashStorage.reset();
    m_pProtocolHandler.reset();
    m_pActionProvider.reset();
    m_pGameSession = std::move(pGameSession);
    // With no session the controller stays disconnected: freeSlots gives 0 and the slot list comes
    // out empty.
    if (!m_pGameSession)
        return;
    // The appearances are loaded before the first session; the controller
    // lives as long as the program, so the traders are found once.
    if (!m_TradersCollected && m_pAppearancesManager) {
        m_StashTraderNames = collectStashTraderNames(*m_pAppearancesManager, m_WorldTraders);
        m_TradersCollected = true;
        rebuildTraderFilter();
    }
    m_pStashStorage = m_pGameSession->getStashStorage();
    m_pProtocolHandler = m_pGameSession->getContainerProtocolMessageHandler();
    m_pActionProvider = m_pGameSession->getContainerGameActionProvider();
    if (m_pProtocolHandler) {
        using THandler = TContainerProtocolMessageHandler;
        m_SessionConnections.add(connect(m_pProtocolHandler.get(), &THandler::requestShowOrRefreshStashDialog,
            this, &TStashDialogController::showOrRefreshDialog));
        m_SessionConnections.add(connect(m_pProtocolHandler.get(), &THandler::requestCloseStashDialog, this,
            &TStashDialogController::closeDialog));
        m_SessionConnections.add(connect(m_pProtocolHandler.get(), &THandler::requestShowStashMessageDialog,
            this, &TStashDialogController::onRequestShowStashMessageDialog));
    }
    if (m_pStashStorage) {
        m_SessionConnections.add(connect(m_pStashStorage.get(), &TStashStorage::objectCountsChanged, this,
            &TStashDialogController::onStashContentChanged));
        m_SessionConnections.add(
            connect(m_pStashStorage.get(), &TStashStorage::remainingDepotStashSlotsChanged, this,
                &TStashDialogController::freeSlotsChanged));
    }
    // The under and over images are worked out when a slot is made, so a changed setting shows up
    // only after a rebuild.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.add(connect(pConfiguration.get(),
            &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
            &TStashDialogController::rebuildDisplayedStashContent));
    }
}

uint TStashDialogController::freeSlots() const
{
    return m_pStashStorage ? m_pStashStorage->getRemainingDepotStashSlots() : 0;
}

bool TStashDialogController::hasUnlimitedSize() const
{
    return m_pStashStorage && m_pStashStorage->hasUnlimitedDepotStashSlots();
}

void TStashDialogController::setNameFilter(const QString &nameFilter)
{
    if (nameFilter == m_NameFilter)
        return;
    m_NameFilter = nameFilter;
    emit nameFilterChanged();
    rebuildDisplayedStashContent();
}

void TStashDialogController::setCategoryFilterIndex(int index)
{
    if (index == m_CategoryFilterIndex)
        return;
    // Stored without a range check. The code that reads it treats an index outside the list as all
    // categories, so -1 filters nothing by category.
    m_CategoryFilterIndex = index;
    emit categoryFilterIndexChanged();
    rebuildDisplayedStashContent();
}

void TStashDialogController::setTraderFilterIndex(int index)
{
    if (index == m_TraderFilterIndex)
        return;
    m_TraderFilterIndex = index;
    emit traderFilterIndexChanged();
    rebuildDisplayedStashContent();
}

void TStashDialogController::showDialog()
{
    onStashContentChanged();
    // The state is taken before createDialog, which makes the item exist either way. A dialog
    // already open gets new content only and is not shown again.
    const bool open = dialogItem() != nullptr;
    createDialog();
    if (!open)
        gamewindow::TDialogControllerBase::showDialog();
}

void TStashDialogController::showOrRefreshDialog()
{
    showDialog();
}

void TStashDialogController::closeDialog()
{
    m_MessageDialog.closeDialog();
    if (m_pStashStorage)
        m_pStashStorage->clearObjectCounts();
    gamewindow::TDialogControllerBase::closeDialog();
    replaceDisplayedContent({});
}

void TStashDialogController::onStashContentChanged()
{
    std::set<int> categories;
    if (m_pStashStorage && m_pAppearancesManager) {
        for (const auto &entry : m_pStashStorage->getObjectCounts()) {
            if (const auto *pType = objectTypeOf(*m_pAppearancesManager, entry.first.first))
                categories.insert(marketCategoryOf(*pType));
        }
    }
    // Categories go first: the slot filter turns the index into a category through m_Categories,
    // and a new list can move that category to another index.
    rebuildCategoryFilter(categories);
    rebuildDisplayedStashContent();
}

void TStashDialogController::rebuildCategoryFilter(const std::set<int> &categories)
{
    // Keeps the selected category by its number. If category 24 stood at row 3 and two earlier
    // names are gone, it is found again at row 1; if 24 itself is gone, row 0 is selected.
    const int previous =
        m_CategoryFilterIndex >= 0 && m_CategoryFilterIndex < static_cast<int>(m_Categories.size())
        ? m_Categories[static_cast<std::size_t>(m_CategoryFilterIndex)]->categoryIdentifier()
        : TQmlObjectCategory::AllCategories;
    std::vector<std::shared_ptr<TQmlObjectCategory>> sorted;
    for (const int category : categories)
        sorted.push_back(std::make_shared<TQmlObjectCategory>(category));
    // The set delivers numbers in ascending order and the sort is stable, so categories whose
    // names differ at most in case keep the lower number first.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &pLeft, const auto &pRight) {
        return pLeft->text().compare(pRight->text(), Qt::CaseInsensitive) < 0;
    });
    // Inserted after sorting so that the entry for all categories stays at row 0 whatever its
    // text; connectToGameSession relies on this when it resets the index to 0.
    sorted.insert(sorted.begin(), std::make_shared<TQmlObjectCategory>(TQmlObjectCategory::AllCategories));
    m_Categories = std::move(sorted);
    m_CategoryDisplay.clear();
    int index = 0;
    for (std::size_t position = 0; position < m_Categories.size(); ++position) {
        m_CategoryDisplay.append(QStringLiteral("%1 %2").arg(qtTrId("show"), m_Categories[position]->text()));
        if (m_Categories[position]->categoryIdentifier() == previous)
            index = static_cast<int>(position);
    }
    emit categoryFilterModelChanged();
    m_CategoryFilterIndex = index;
    emit categoryFilterIndexChanged();
}

void TStashDialogController::rebuildDisplayedStashContent()
{
    QList<QObject *> content;
    // Without storage, traders or appearances the list stays empty but is still installed, so old
    // slots do not linger.
    if (m_pStashStorage && m_pTraderStorage && m_pAppearancesManager) {
        const int category =
            m_CategoryFilterIndex >= 0 && m_CategoryFilterIndex < static_cast<int>(m_Categories.size())
            ? m_Categories[static_cast<std::size_t>(m_CategoryFilterIndex)]->categoryIdentifier()
            : TQmlObjectCategory::AllCategories;
        const std::set<std::uint16_t> bought = m_pTraderStorage->getObjectsBoughtBy(
            m_TraderNames.value(m_TraderFilterIndex, qtTrId("all_trader")));
        const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
        std::vector<TQMLItemSlotData *> kept;
        // The tier is part of the key but is not compared here, so one type held in two tiers
        // gives two slots.
        for (const auto &[typeAndTier, count] : m_pStashStorage->getObjectCounts()) {
            const std::uint16_t typeID = typeAndTier.first;
            const auto *pType = objectTypeOf(*m_pAppearancesManager, typeID);
            if (!pType)
                continue;
            if (!m_NameFilter.isEmpty() && !pType->m_Name.contains(m_NameFilter, Qt::CaseInsensitive))
                continue;
            if (category != TQmlObjectCategory::AllCategories && category != marketCategoryOf(*pType))
                continue;
            if (m_TraderFilterIndex != 0 && bought.count(typeID) == 0)
                continue;
            // A market property can have the object shown as another one; 0 means no replacement.
            // The slot gets the real typeID beside it, and the filters above have already judged
            // the real type.
            const std::uint16_t shownAs =
                pType->m_pMarketProperties && pType->m_pMarketProperties->m_ShowAsObjectID != 0
                ? pType->m_pMarketProperties->m_ShowAsObjectID
                : typeID;
            const auto [under, over] =
                appearances::lootValueImageSources(m_pClientOptions.get(), pPrices.get(), typeID);
            // Counts above 2,147,483,647 are capped before the cast: 3,000,000,000 is shown as
            // 2,147,483,647 and not as a negative number.
            kept.push_back(new TQMLItemSlotData(typeID, shownAs,
                static_cast<std::int32_t>(std::min<std::uint32_t>(count, INT32_MAX)), pType->m_Name, under,
                over));
        }
        std::sort(
            kept.begin(), kept.end(), [](const TQMLItemSlotData *pLeft, const TQMLItemSlotData *pRight) {
                return TQMLItemSlotData::lessThan(*pLeft, *pRight);
            });
        content.reserve(static_cast<int>(kept.size()));
        for (TQMLItemSlotData *pSlot : kept)
            content.append(pSlot);
    }
    replaceDisplayedContent(std::move(content));
}

void TStashDialogController::replaceDisplayedContent(QList<QObject *> content)
{
    // The order is essential: the new list is in place and announced before the old slots are
    // deleted, so bindings have moved on when the old memory goes. The slots are created without a
    // parent, so this list is what owns them.
    const QList<QObject *> old = std::exchange(m_DisplayedContent, std::move(content));
    emit displaydStashContentChanged();
    qDeleteAll(old);
}

void TStashDialogController::slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pActionProvider || !m_pMouseMapper)
        return;
    shared::handleCatchingExceptions(stashDialogLog(), "A click on a stash slot", [&] {
        // The provider lists what can be done with this type, and the mapper picks the one that
        // belongs to this button and these modifier keys.
        const input::TGameActionList actions =
            m_pActionProvider->getStoredObjectTypeGameActions(static_cast<std::uint16_t>(TypeID), 0);
        const auto pAction = m_pMouseMapper->getDefaultMouseGameAction(
            input::EMouseContext::Stash, MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction)
            return;
        // The context menu is handled here since it needs the full list of actions; any other
        // action goes out unchanged.
        if (pAction->getActionType() != input::TGameActionContextMenu::ActionType) {
            emit publishGameAction(pAction);
            return;
        }
        const input::TGameActionList entries =
            input::arrangeContextMenuGameActions(actions, stashContextMenuLayout());
        gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
        if (pMenu && !entries.empty()) {
            pMenu->showContextMenuForGameActions(entries, input::EMouseContext::Stash,
                gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
        }
    });
}

void TStashDialogController::requestOpenManageQuickLootDialog()
{
    // The stash is closed first, so its counts are already emptied when receivers learn of the
    // action.
    closeDialog();
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::OpenManageLootContainersFromStash));
}

void TStashDialogController::onRequestShowStashMessageDialog(const QString &Message)
{
    m_MessageDialog.setupMessageDialog(qtTrId("info"), Message, gamewindow::makeOkButton());
}

void TStashDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Browsing the market closes the stash; a null pointer and other actions are ignored.
    if (pGameAction && pGameAction->getActionType() == input::TGameActionMarketBrowse::ActionType)
        closeDialog();
}

} // namespace dravo::container
