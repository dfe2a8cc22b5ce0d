/*
 * Lets the player assign loot and obtain containers to object categories and edit the quick loot
 * blacklist or whitelist. Row buttons turn into published game actions, and the rows change when
 * the container storage reports an update. Choosing a container hides the dialog and starts a
 * target selection; two flags mark it as this dialog's own until handleGameAction receives its
 * end. The item list is rebuilt from the current loot list whenever that list, its mode or the
 * session changes. Session and premium connections are kept in separate sets, as the two sources
 * are replaced independently.
 */
#include "container/view/dialogs/TManageLootContainerDialogController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceType.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "container/providers/ObjectCategoryText.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/storage/TManagedContainerStorage.h"

#include <QUrl>

#include <array>

namespace dravo::container {

namespace {

// The categories in the order the dialog lists them.
constexpr std::array<std::int32_t, 25> ManagedLootCategories { 31, 30, 1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 11,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25 };

QString manageLootCategoryName(std::int32_t category)
{
    // The rows are made in the dialog's constructor, so an exception let through here would stop
    // the whole dialog from being built. If the lookup for category 31 throws, its row is named
    // "31" instead.
    try {
        return translateCategoryIdentifier(category);
    } catch (const std::exception &) {
        return QString::number(category);
    }
}

// Only a container the character carries (inventory, an open container or
// the depot search's depot) can collect loot.
bool isManageableLocation(int locationKind)
{
    return locationKind == input::TLocationInventoryGameActionContext::Kind ||
        locationKind == input::TLocationContainerWithSlotGameActionContext::Kind ||
        locationKind == input::TLocationDepotSearchDepotItemGameActionContext::Kind;
}

} // namespace

// The name is translated once, when the row is made.
TLootContainerQMLInfo::TLootContainerQMLInfo(std::int32_t category)
    : m_Category(category)
    , m_CategoryName(manageLootCategoryName(category))
{
}

void TLootContainerQMLInfo::setLootContainerTypeID(std::uint16_t typeID)
{
    // Each storage update calls this for every row, so the comparison keeps unchanged rows from
    // signalling. The new ID is stored before the signals go out, so a handler that reads it back
    // gets the new value.
    if (typeID == m_LootContainerTypeID)
        return;
    m_LootContainerTypeID = typeID;
    emit lootContainerAppearanceTypeIDChanged();
    emit isLootContainerSetChanged();
}

void TLootContainerQMLInfo::setObtainContainerTypeID(std::uint16_t typeID)
{
    // Compared separately from the loot container, so a change to one of the two does not make the
    // view read the other again.
    if (typeID == m_ObtainContainerTypeID)
        return;
    m_ObtainContainerTypeID = typeID;
    emit obtainContainerAppearanceTypeIDChanged();
    emit isObtainContainerSetChanged();
}

TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_InvalidContainerDialog(pEngine, pParentItem)
    , m_ConfirmClearDialog(pEngine, pParentItem)
    , m_ListItems(false, false, false, std::move(pClientOptions))
{
    m_ListItems.showAllWithoutFilter = true;
    // Both message dialogs are members and live as long as this object, so these connections are
    // made once and stay out of the sets that are cut when the session changes.
    connect(&m_InvalidContainerDialog, &gamewindow::TMessageDialogController::dialogClosed, this,
        &TManageLootContainerDialogController::onInvalidContainerDialogClosed);
    connect(&m_ConfirmClearDialog, &gamewindow::TMessageDialogController::acceptClicked, this,
        &TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed);
    m_InvalidContainerDialog.setCloseOnButtonClick(true);
    m_ConfirmClearDialog.setCloseOnButtonClick(true);
    // The rows are made once and kept across sessions. A new session changes only the container
    // types they show, so the pointers given to the view stay valid.
    for (const std::int32_t category : ManagedLootCategories) {
        auto pRow = std::make_shared<TLootContainerQMLInfo>(category);
        using TRow = TLootContainerQMLInfo;
        using TSelf = TManageLootContainerDialogController;
        // The row sends its category with each signal, which lets one handler serve all the rows.
        connect(pRow.get(), &TRow::requestSelectLootContainer, this, &TSelf::onRequestSelectLootContainer);
        connect(pRow.get(), &TRow::requestClearLootContainer, this, &TSelf::onRequestClearLootContainer);
        connect(pRow.get(), &TRow::requestOpenLootContainer, this, &TSelf::onRequestOpenLootContainer);
        connect(
            pRow.get(), &TRow::requestSelectObtainContainer, this, &TSelf::onRequestSelectObtainContainer);
        connect(pRow.get(), &TRow::requestClearObtainContainer, this, &TSelf::onRequestClearObtainContainer);
        connect(pRow.get(), &TRow::requestOpenObtainContainer, this, &TSelf::onRequestOpenObtainContainer);
        // Has to come before the move below, which leaves pRow empty. m_RowObjects holds bare
        // pointers, and m_Rows keeps the rows alive.
        m_RowObjects.append(pRow.get());
        m_Rows.push_back(std::move(pRow));
    }
}

TManageLootContainerDialogController::~TManageLootContainerDialogController()
{
    // The storages are shared and can outlive this dialog. Qt cuts connections by itself only in
    // the QObject destructor, when the members used by the handlers are already destroyed.
    m_SessionConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
}

void TManageLootContainerDialogController::createDialog()
{
    // Does nothing when the item exists. showDialog relies on this, as it also runs to bring back
    // a dialog that was merely hidden for a target selection.
    if (!dialogItem())
        createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TManageLootContainerDialogController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // The dialog and its messages close before anything is swapped, so nothing stays open that was
    // asked for under the previous session.
    closeDialog();
    m_SessionConnections.disconnectAll();
    // The null storages and the empty type list detach the item list from the previous session.
    // With a null session this is also the final state.
    m_ListItems.connectToStorages(nullptr, nullptr, nullptr, nullptr);
    m_ListItems.setAppearanceTypes({});
    m_pLootList.reset();
    // The rows never show the containers of a session that ended.
    m_pManagedContainers.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pManagedContainers = m_pGameSession->getManagedContainerStorage();
        if (m_pManagedContainers) {
            using TStorage = quickloot::TManagedContainerStorage;
            // Each session connection is recorded, so that the next call can cut it. Otherwise an
            // old storage that is still alive would go on updating the rows of the new session.
            m_SessionConnections.add(connect(m_pManagedContainers.get(), &TStorage::managedContainersUpdated,
                this, &TManageLootContainerDialogController::onLootContainersUpdated));
            m_SessionConnections.add(
                connect(m_pManagedContainers.get(), &TStorage::useMainBackpackAsFallbackChanged, this,
                    &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged));
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            m_pLootList = pConfiguration->getPart<quickloot::TQuickLootBlackWhitelistStorage>();
            // Reading the character's file fills the list without a change
            // from the player: the list shown follows that load too.
            m_SessionConnections.add(connect(pConfiguration.get(),
                &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        }
        // Null when the session has no configuration manager or the manager has no such part. The
        // dialog then works with an empty item list.
        if (m_pLootList) {
            m_SessionConnections.add(connect(m_pLootList.get(),
                &quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput, this,
                &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        }
        m_ListItems.connectToStorages(
            m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(), nullptr, nullptr);
        // Needed because the loot list may have been filled before the connections above were
        // made, in which case no signal would report its content.
        rebuildItemList();
    }
    // Runs without a session too: the container map is then empty and every row goes back to
    // having no container. The signals below likewise make the view read the fallback values.
    onLootContainersUpdated();
    emit lootBlackWhitelistChanged();
    emit useMainBackpackAsFallbackChanged();
}

void TManageLootContainerDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Premium connections have a set of their own, so a session change leaves them alone and a new
    // premium storage leaves the session's connections alone.
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TManageLootContainerDialogController::onPremiumTimeChanged));
    }
    emit premiumStatusChanged();
}

bool TManageLootContainerDialogController::isPremium() const
{
    // Without a premium storage the character counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

int TManageLootContainerDialogController::blackWhiteListType() const
{
    // The view gets a valid list type even without a session or loot list, namely the blacklist.
    return m_pGameSession && m_pLootList ? m_pLootList->listType() : quickloot::Blacklist;
}

bool TManageLootContainerDialogController::useMainBackpackAsFallback() const
{
    return m_pManagedContainers && m_pManagedContainers->useMainBackpackAsFallback();
}

void TManageLootContainerDialogController::setUseMainBackpackAsFallback(bool useMainBackpackAsFallback)
{
    // The flag changes when the server's answer reaches the storage.
    if (useMainBackpackAsFallback == this->useMainBackpackAsFallback())
        return;
    emit publishGameAction(
        std::make_shared<input::TGameActionSetLootContainerFallback>(useMainBackpackAsFallback));
}

void TManageLootContainerDialogController::setFilterString(const QString &filterString)
{
    // Setting the same text again, as a two-way binding in the view may do, ends here and does not
    // filter or signal anew.
    if (filterString == m_FilterString)
        return;
    m_FilterString = filterString;
    m_ListItems.setNameFilter(m_FilterString, {}, false);
    emit filterStringChanged();
}

void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::OpenManageLootContainers:
        showDialog();
        break;
    case input::EGameActionType::OpenManageLootContainersFromStash:
        // The dialog has to be shown before scrollDown goes out: a dialog item created afterwards
        // would miss the signal.
        showDialog();
        emit scrollDown();
        break;
    case input::TGameActionTargetSelected::ActionType:
        onTargetSelected(*pGameAction);
        break;
    case input::EGameActionType::TargetSelectionEnded:
        onTargetSelectionFinished();
        break;
    default:
        break;
    }
}

void TManageLootContainerDialogController::showDialog()
{
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

void TManageLootContainerDialogController::closeDialog()
{
    // This dialog goes first, so that closing the invalid-container message
    // does not show it again.
    gamewindow::TDialogControllerBase::closeDialog();
    m_InvalidContainerDialog.closeDialog();
    m_ConfirmClearDialog.closeDialog();
}

void TManageLootContainerDialogController::getPremiumClicked()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
}

void TManageLootContainerDialogController::requestClearItemBlackWhitelist()
{
    if (!m_pGameSession || !m_pLootList)
        return;
    // The list type is read when the question is asked, so caption and text name the list in use
    // at that time.
    const bool whitelist = m_pLootList->listType() == quickloot::Whitelist;
    m_ConfirmClearDialog.setupMessageDialog(
        qtTrId(whitelist ? "managecontainer_confirm_clear_whitelist_caption"
                         : "managecontainer_confirm_clear_blacklist_caption"),
        qtTrId(whitelist ? "managecontainer_confirm_clear_whitelist_text"
                         : "managecontainer_confirm_clear_blacklist_text"),
        gamewindow::makeOkCancelButtons());
    m_ConfirmClearDialog.showDialog();
}

void TManageLootContainerDialogController::requestLootBlackWhitelistSwitch(int NewListMode)
{
    if (!m_pGameSession || !m_pLootList)
        return;
    // The mode comes from the view as a plain int, so it is checked before the cast to the enum;
    // any other number changes nothing.
    if (NewListMode != quickloot::Blacklist && NewListMode != quickloot::Whitelist)
        return;
    m_pLootList->setListType(static_cast<quickloot::EQuickLootListType>(NewListMode));
    // Blacklist and whitelist have separate contents, so after the switch the shown types have to
    // be read again from what is now the current list.
    rebuildItemList();
}

void TManageLootContainerDialogController::requestAddItemBlackWhitelist()
{
    if (!m_pGameSession)
        return;
    // Opens the cyclopedia on an empty page; no type is added to the list here.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(input::TCyclopediaPage {}));
}

void TManageLootContainerDialogController::removeItemFromList(int AppearanceTypeIDRaw)
{
    if (!m_pGameSession || !m_pLootList)
        return;
    // The shown list is not touched here. It follows through onLootBlackWhitelisteChanged when the
    // loot list signals a change by the player.
    m_pLootList->removeObjectType(static_cast<std::uint16_t>(AppearanceTypeIDRaw));
}

void TManageLootContainerDialogController::showItemDetails(int AppearanceTypeIDRaw)
{
    if (!m_pGameSession)
        return;
    input::TCyclopediaPage page;
    page.objectTypeID = static_cast<std::uint16_t>(AppearanceTypeIDRaw);
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
}

void TManageLootContainerDialogController::onLootContainersUpdated()
{
    const quickloot::TManagedContainerStorage::TManagedContainers containers = m_pManagedContainers
        ? m_pManagedContainers->managedContainers()
        : quickloot::TManagedContainerStorage::TManagedContainers {};
    for (const auto &pRow : m_Rows) {
        const auto found = containers.find(pRow->category());
        // A category missing from the map gets default types, which is how a cleared container
        // disappears from its row. If the map holds only category 5, row 5 gets its IDs and row 6
        // is reset.
        const quickloot::TManagedContainerTypes types =
            found == containers.end() ? quickloot::TManagedContainerTypes {} : found->second;
        pRow->setLootContainerTypeID(types.lootContainerTypeId);
        pRow->setObtainContainerTypeID(types.obtainContainerTypeId);
    }
}

void TManageLootContainerDialogController::onRequestSelectLootContainer(std::int32_t Category)
{
    startContainerSelection(true, Category);
}

void TManageLootContainerDialogController::onRequestClearLootContainer(std::int32_t Category)
{
    // The row keeps its container until the storage reports the change, so a request that is not
    // carried out leaves the display correct.
    emit publishGameAction(std::make_shared<input::TGameActionClearLootContainer>(Category));
}

void TManageLootContainerDialogController::onRequestOpenLootContainer(std::int32_t Category)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenLootContainer>(Category));
}

void TManageLootContainerDialogController::onRequestSelectObtainContainer(std::int32_t Category)
{
    startContainerSelection(false, Category);
}

void TManageLootContainerDialogController::onRequestClearObtainContainer(std::int32_t Category)
{
    emit publishGameAction(std::make_shared<input::TGameActionClearObtainContainer>(Category));
}

void TManageLootContainerDialogController::onRequestOpenObtainContainer(std::int32_t Category)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenObtainContainer>(Category));
}

// Starts a selection for one container kind of one category. The flag and the category are set
// before the action is published, as the answer may arrive while the emit is still running.
void TManageLootContainerDialogController::startContainerSelection(bool loot, std::int32_t category)
{
    (loot ? m_ChoosingLootContainer : m_ChoosingObtainContainer) = true;
    m_ChosenCategory = category;
    // Hidden and not closed, because onTargetSelectionFinished shows the dialog again only if its
    // item still exists.
    hideDialog();
    emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
}

void TManageLootContainerDialogController::onTargetSelected(const input::IGameAction &action)
{
    // Target selections can be started for other purposes too; without a flag set, the chosen
    // target is not meant for this dialog.
    if (!m_ChoosingLootContainer && !m_ChoosingObtainContainer)
        return;
    const auto *pSelected = dynamic_cast<const input::TGameActionTargetSelected *>(&action);
    // The kind is checked here because the static_cast below does no check of its own.
    if (!pSelected || !pSelected->getObject() ||
        pSelected->getObject()->getKind() != input::TObjectApperanceTypeGameActionContext::Kind)
        return;
    const auto &object =
        static_cast<const input::TObjectApperanceTypeGameActionContext &>(*pSelected->getObject());
    // Stays default-made when there is no session or the ID is no known object type, and the
    // container test below then judges these defaults.
    appearances::TAppearanceType type;
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (pAppearances &&
        pAppearances->hasAppearanceType(
            appearances::APPEARANCE_CATEGORY_OBJECT, object.getAppearanceTypeID()))
        type = pAppearances->getAppearanceType(
            appearances::APPEARANCE_CATEGORY_OBJECT, object.getAppearanceTypeID());
    // A missing location is given -1 in place of a kind, so the test below needs no null check.
    const int locationKind = pSelected->getLocation() ? pSelected->getLocation()->getKind() : -1;
    // A corpse is turned down even when its type is marked as a container.
    if (!isManageableLocation(locationKind) || type.m_IsCorpse || !type.m_IsContainer) {
        m_InvalidContainerDialog.setupMessageDialog(qtTrId("managecontainer_invalid_container_caption"),
            qtTrId("managecontainer_invalid_container_text"), gamewindow::makeOkButton());
        m_InvalidContainerDialog.showDialog();
        // The flags stay set on this path. They are cleared when the selection ends or when the
        // message is closed, whichever comes first, and closing the message brings the dialog
        // back.
        return;
    }
    // The flag is not cleared after publishing; that is left to onTargetSelectionFinished, which
    // handles successful and cancelled selections alike.
    if (m_ChoosingLootContainer) {
        emit publishGameAction(std::make_shared<input::TGameActionSelectLootContainer>(
            m_ChosenCategory, pSelected->getLocation(), pSelected->getObject()));
    }
    if (m_ChoosingObtainContainer) {
        emit publishGameAction(std::make_shared<input::TGameActionSelectObtainContainer>(
            m_ChosenCategory, pSelected->getLocation(), pSelected->getObject()));
    }
}

void TManageLootContainerDialogController::onTargetSelectionFinished()
{
    if (!m_ChoosingLootContainer && !m_ChoosingObtainContainer)
        return;
    m_ChoosingLootContainer = false;
    m_ChoosingObtainContainer = false;
    // Shows the dialog only if it still exists, is hidden and no invalid-container message is
    // open. While that message is open the dialog stays hidden, and onInvalidContainerDialogClosed
    // shows it later.
    if (dialogItem() && !dialogItem()->isVisible() && !m_InvalidContainerDialog.dialogItem())
        showDialog();
}

void TManageLootContainerDialogController::onInvalidContainerDialogClosed()
{
    // Without an item the whole dialog has been closed, and the end of the message must not open
    // it again.
    if (!dialogItem())
        return;
    // Cleared here as well, since the message may be closed before the end of the selection is
    // reported. That report then finds no flag set and does nothing.
    m_ChoosingLootContainer = false;
    m_ChoosingObtainContainer = false;
    showDialog();
}

void TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed()
{
    // Clears whichever list is current when the player accepts. The pointer is checked again
    // because the question and the answer are separate events.
    if (m_pLootList)
        m_pLootList->clearCurrentList();
}

void TManageLootContainerDialogController::onLootBlackWhitelisteChanged()
{
    // Rebuilt before the signal, so that a view reacting to it finds the new entries already in
    // the model.
    rebuildItemList();
    emit lootBlackWhitelistChanged();
}

void TManageLootContainerDialogController::rebuildItemList()
{
    std::vector<appearances::TUpgradeableAppearanceType> types;
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (m_pLootList && pAppearances) {
        for (const std::uint16_t typeID : m_pLootList->currentList()) {
            // An id without an object type stays in the list (and is sent) but is not shown.
            if (pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeID)) {
                types.push_back(
                    { pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeID), {} });
            }
        }
    }
    // Also set when the vector is empty, so that entries of an earlier session or of the other
    // list do not stay on show.
    m_ListItems.setAppearanceTypes(types);
}

} // namespace dravo::container
