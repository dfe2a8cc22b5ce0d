/*
 * Runs one container window: render data comes in through applyRenderInfo, which fills cached
 * values and the slot model, and slot events leave through m_SlotInteraction as published game
 * actions. Changed values are gathered by a timer into one containerPropertyChanged signal.
 * Paging, closing, sorting and moving go to the session's protocol handler under the window's
 * container id, so initializeWidget must have supplied a session first. m_FirstContents follows a
 * window that entered a sidebar before its container was known, so that its height can be fitted
 * once to the first contents.
 */
#include "container/view/window/TContainerController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/view/lists/TAppearanceInstanceListModel.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/qml/ObjectQmlValues.h"
#include "container/storage/TContainerStorage.h"
#include "container/view/ObjectSlotMenu.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/cursor/GameActionCursor.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TGenericConfirmWithDontShowAgainDialogController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace dravo::container {

namespace {

constexpr std::uint32_t AllFilter = 0;
// Like AllFilter, it is shown with a text of the client's own instead of the name the container
// gives. It is left out of the sorted names and put last, and only if the container lists it.
constexpr std::uint32_t OthersFilter = 255;

// A window that takes no drops has a cursor region of its own.
gamewindow::TMouseCursorController::EMouseCursorRegion cursorRegionFor(bool updatable)
{
    return updatable ? gamewindow::TMouseCursorController::REGION_CONTAINER
                     : gamewindow::TMouseCursorController::REGION_CONTAINER_NO_DROP;
}

// The sort entries of the menu, in criterion order.
constexpr std::array<const char *, 8> SortEntryTextIds { "container_sortoptions_by_name_ascending",
    "container_sortoptions_by_name_descending", "container_sortoptions_by_weight_ascending",
    "container_sortoptions_by_weight_descending", "container_sortoptions_by_expiry_ascending",
    "container_sortoptions_by_expiry_descending", "container_sortoptions_by_stack_size_ascending",
    "container_sortoptions_by_stack_size_descending" };

} // namespace

// The model copies pClientOptions before the last initialiser moves it away. Members are
// initialised in declaration order, so m_pModel has to stay declared ahead of m_pClientOptions.
// There is no session yet, and until initializeWidget brings one the slots offer no actions.
TContainerController::TContainerController(TContainerID containerID, QQuickItem *pParentItem,
    QQmlEngine *pEngine, std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : gamewindow::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pParentItem, pEngine)
    , m_ContainerID(containerID)
    , m_pModel(std::make_unique<appearances::TAppearanceInstanceListModel>(pClientOptions, 0, false))
    , m_SlotInteraction([this](int slot) { return slotGameActions(slot); },
          [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(std::move(pAction)); })
    , m_pClientOptions(std::move(pClientOptions))
{
    m_SlotInteraction.setMouseMapper(std::move(pMouseMapper));
    // A single shot of 0 ms fires once control is back in the event loop. If one applyRenderInfo
    // call changes ten values, QML still gets one signal, after the last of them is set.
    m_PropertyChangeTimer.setSingleShot(true);
    m_PropertyChangeTimer.setInterval(0);
    connect(&m_PropertyChangeTimer, &QTimer::timeout, this, &TContainerController::announcePropertyChanges);
    connect(this, &TContainerController::sidebarIdChanged, this, &TContainerController::noteSidebarEntered);
    // A resize that settled, a minimise or a maximise: the player's size holds.
    connect(this, &TContainerController::contentSizeChanged, this, &TContainerController::onSizedByPlayer);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    connectItemSignals();
}

// Members are destroyed after this body has run, so m_SlotInteraction and m_IsUpdatable can still
// be used here to leave the slot.
TContainerController::~TContainerController()
{
    // Leaves the cursor region the pointer is in.
    if (hoveredSlot() != -1)
        onSlotExited(hoveredSlot());
    // The item outlives this part of the controller by a moment; its
    // bindings must not read a half-destroyed window.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
}

// Runs once, from the constructor, for the item the base class made. Without an item the window
// gets no input. The connections go by text because the signals are declared in QML, so a wrong
// name shows up only at run time.
void TContainerController::connectItemSignals()
{
    QQuickItem *pItem = widgetQuickItem();
    if (!pItem)
        return;
    m_ItemConnections.add(
        connect(pItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_ItemConnections.add(connect(pItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_ItemConnections.add(connect(pItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_ItemConnections.add(connect(pItem, SIGNAL(nextPageClicked()), this, SLOT(onNextPageClicked())));
    m_ItemConnections.add(connect(pItem, SIGNAL(previousPageClicked()), this, SLOT(onPreviousPageClicked())));
    m_ItemConnections.add(
        connect(pItem, SIGNAL(slotStartDrag(int, QObject *)), this, SLOT(onSlotStartDrag(int, QObject *))));
    m_ItemConnections.add(connect(pItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
    m_ItemConnections.add(
        connect(pItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
    m_ItemConnections.add(connect(pItem, SIGNAL(searchButtonClicked()), this, SLOT(onSearchButtonClicked())));
    // From the first step of a resize on, not only once it has settled.
    m_ItemConnections.add(connect(pItem, SIGNAL(manuallyResizing()), this, SLOT(onSizedByPlayer())));
}

// A window waits for its first contents only if it is in a sidebar and the storage does not know
// its container yet. One moved from sidebar to sidebar already has its container, so it goes
// straight to Shown and keeps its height.
void TContainerController::noteSidebarEntered()
{
    m_FirstContents = parentSidebarId() != gamewindow::NoSidebar && !container() ? EFirstContents::Awaited
                                                                                 : EFirstContents::Shown;
}

// Also ends a wait that is still running: applyRenderInfo looks for Awaited, so contents arriving
// later no longer change the height the player chose.
void TContainerController::onSizedByPlayer()
{
    m_FirstContents = EFirstContents::Shown;
}

// Called by the timer, never straight from applyRenderInfo, so the values and the model are
// complete by now.
void TContainerController::announcePropertyChanges()
{
    emit containerPropertyChanged();
    // The window's QML reads the contents only now.
    if (m_FirstContents == EFirstContents::Arrived)
        applyInitialHeightOfFirstContents();
}

// The state is set to Shown before the checks, so the one chance is used up even if a check
// returns early. A later update cannot resize the window behind the player's back.
void TContainerController::applyInitialHeightOfFirstContents()
{
    m_FirstContents = EFirstContents::Shown;
    QQuickItem *pItem = widgetQuickItem();
    if (!pItem || parentSidebarId() == gamewindow::NoSidebar)
        return;
    // A stored entry means this window has a saved height, which onWidgetOptionsChanged applies;
    // fitting to the contents would overwrite it.
    if (m_pSidebarOptions && m_pSidebarOptions->optionsForAllContainers().count(m_ContainerID) > 0)
        return;
    // The QML function is found by name at run time, so renaming it in QML must be matched here.
    QMetaObject::invokeMethod(pItem, "applyInitialHeightOfContents");
}

// Can be called again for another session. The old options are disconnected before they are
// released, and a null session leaves the window unbound with the contents it last showed.
void TContainerController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // May be null. Sizes are then neither restored nor saved, and the rest of the window works as
    // usual.
    m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::optionsForAllContainersChanged, this,
                &TContainerController::onWidgetOptionsChanged));
    }
    m_pModel->connectToStorages(
        m_pGameSession->getItemPriceStorage(), m_pGameSession->getObjectCountStorage());
    // The signal connected above reports later changes only, so the size already stored is read
    // once here.
    onWidgetOptionsChanged();
}

// QML gets a plain pointer while m_pModel stays the owner, so the model lives exactly as long as
// the controller.
QVariant TContainerController::appearanceTypeListModel() const
{
    return QVariant::fromValue<QObject *>(m_pModel.get());
}

// Repacked because QML reads a QVariantList as a JavaScript array.
QVariantList TContainerController::tutorialMarkerIDs() const
{
    QVariantList markers;
    markers.reserve(m_TutorialMarkerIDs.size());
    for (const uint marker : m_TutorialMarkerIDs)
        markers.append(marker);
    return markers;
}

// Writes and starts the timer only on a real difference, so repeated identical render data causes
// no signal. T is deduced from both arguments, which must therefore have the same type; the casts
// in applyRenderInfo are there for that reason.
template<typename T>
void TContainerController::assignProperty(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    m_PropertyChangeTimer.start();
}

// Brings the window in line with one snapshot of its container. The order counts: a hovered slot
// is left before the drop state changes, the row count and objects go into the model, and the
// cursor is refreshed last from the new state.
void TContainerController::applyRenderInfo(const TContainerRenderInfo &info)
{
    assignProperty(m_IndexOfFirstVisibleObject, static_cast<int>(info.firstIndex));
    assignProperty(
        m_TutorialMarkerIDs, QList<uint>(info.tutorialMarkers.begin(), info.tutorialMarkers.end()));
    assignProperty(m_Caption, info.caption);
    assignProperty(m_NumberOfPages, static_cast<uint>(info.numberOfPages));
    assignProperty(m_CurrentPage, static_cast<uint>(info.currentPage));
    assignProperty(m_NumberOfContainerSlots, static_cast<uint>(info.capacity));
    assignProperty(m_NumberOfFilledContainerSlots, static_cast<uint>(info.numberOfObjects));
    assignProperty(m_LevelUpButtonVisible, info.hasParent);
    assignProperty(m_SearchButtonVisible, info.isDepotSearchAvailable);
    assignProperty(m_ConfigButtonVisible, info.hasConfigurationOptions);
    // slotKind() derives the cursor region from m_IsUpdatable. A slot entered while it was false
    // belongs to the no-drop region and must be left under that region; after the assignment below
    // the exit would name the other one.
    if (m_IsUpdatable != info.isUpdatable && hoveredSlot() != -1)
        onSlotExited(hoveredSlot());
    assignProperty(m_IsUpdatable, info.isUpdatable);
    assignProperty(m_HasPossiblyMorePages, info.hasPossiblyMorePages);
    // Compares the pointers, not the objects' contents. The icon has its own signal, sent at once
    // and not through the timer, so the member is set first for the getters that read it.
    if (m_pContainerObject != info.pContainerObject) {
        m_pContainerObject = info.pContainerObject;
        emit containerIconChanged();
    }
    appearances::TAppearanceInstanceListModel::TInstances objects;
    objects.reserve(info.objects.size());
    for (const auto &pObject : info.objects) {
        // A container holds objects only; anything else has no slot to show.
        if (auto pPlaced = std::dynamic_pointer_cast<appearances::TObjectAppearanceInstance>(pObject))
            objects.push_back(std::move(pPlaced));
    }
    // The capacity is unsigned and the row count is an int, so it is capped first: 4294967295
    // becomes 2147483647 instead of a negative number.
    m_pModel->setMinimumRowCount(static_cast<int>(std::min<std::uint32_t>(info.capacity, INT32_MAX)));
    m_pModel->setItems(std::move(objects));
    // Scrolls back only when the data is marked as new; ordinary updates leave the player's scroll
    // position alone.
    if (info.isNew && widgetQuickItem())
        QMetaObject::invokeMethod(widgetQuickItem(), "resetScrollView");
    // The timer is started by hand because perhaps none of the values above differed. Without it,
    // announcePropertyChanges might not run and the height would never be fitted.
    if (m_FirstContents == EFirstContents::Awaited && container()) {
        m_FirstContents = EFirstContents::Arrived;
        m_PropertyChangeTimer.start();
    }
    // Comes last because the object under the pointer and m_IsUpdatable may both have changed
    // without a mouse move.
    m_SlotInteraction.updateHoverCursor(slotKind());
}

// Looked up through the session at each use and not kept, so a changed or ended session takes
// effect at once. The result may be null, and so may that of container().
std::shared_ptr<TContainerStorage> TContainerController::containerStorage() const
{
    return m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
}

std::shared_ptr<TContainer> TContainerController::container() const
{
    const auto pStorage = containerStorage();
    return pStorage ? pStorage->getContainer(m_ContainerID) : nullptr;
}

bool TContainerController::hasViewFilterOptions() const
{
    const auto pContainer = container();
    return pContainer && pContainer->hasFilterOptions();
}

// The manual mode belongs to the storage, but it counts for this window only if its container can
// be sorted. A non-null container implies a non-null storage, which is why pStorage is not tested
// again.
bool TContainerController::isInManualSortMode() const
{
    const auto pStorage = containerStorage();
    const auto pContainer = pStorage ? pStorage->getContainer(m_ContainerID) : nullptr;
    return pContainer && pContainer->isSortable() && pStorage->isInManualSortMode();
}

uint TContainerController::objectID() const
{
    return objectTypeIdOf(m_pContainerObject.get());
}

uint TContainerController::objectCount() const
{
    return objectCountOf(m_pContainerObject.get());
}

uint TContainerController::liquidType() const
{
    return liquidTypeOf(m_pContainerObject.get());
}

uint TContainerController::hookDirection() const
{
    return hookDirectionOf(m_pContainerObject.get());
}

uint TContainerController::decoItemObjectID() const
{
    return decoItemObjectIdOf(m_pContainerObject.get());
}

// m_SlotInteraction calls this back when it needs the actions of a slot. Without a session or
// provider the list is empty.
input::TGameActionList TContainerController::slotGameActions(int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getContainerSlotGameActions(m_ContainerID, slot) : input::TGameActionList();
}

// Built anew for each event, because the drop region follows m_IsUpdatable, which can change
// between two events.
TObjectSlotInteraction::TSlotKind TContainerController::slotKind() const
{
    return { input::EMouseContext::ObjectSlot, cursorRegionFor(m_IsUpdatable),
        &containerSlotContextMenuLayout() };
}

void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    m_SlotInteraction.click(SlotIDRaw, MouseButtonRaw, KeyboardModifiersRaw, slotKind());
}

void TContainerController::onSlotEntered(int SlotIDRaw)
{
    m_SlotInteraction.enter(SlotIDRaw, slotKind());
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    m_SlotInteraction.exit(SlotIDRaw, slotKind());
}

void TContainerController::onSlotStartDrag(int SlotIDRaw, QObject *pSource)
{
    m_SlotInteraction.startDrag(qmlEngine(), SlotIDRaw, pSource);
}

// The drop target is a place in the whole container, while QML counts slots within the window, so
// the storage translates the id first. Without a storage the drop is ignored.
void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    const auto pStorage = containerStorage();
    if (!pStorage)
        return;
    // A negative id has to be caught before the cast: -1 would become 4294967295 and be translated
    // as if it were a slot.
    const std::int32_t position = SlotIDRaw < 0 ? input::TLocationContainerWithSlotGameActionContext::NoSlot
                                                : static_cast<std::int32_t>(pStorage->toPageIndex(
                                                      m_ContainerID, static_cast<std::uint32_t>(SlotIDRaw)));
    m_SlotInteraction.drop(qmlEngine(),
        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
            m_ContainerID, position, 0, 0, isInManualSortMode()),
        m_pClientOptions &&
            m_pClientOptions->getBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll));
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    m_SlotInteraction.selectTarget(SlotIDRaw);
}

// Sends the request and changes nothing here. m_CurrentPage and the objects stay as they are until
// applyRenderInfo brings new data; the previous-page and level-up handlers work the same way.
void TContainerController::onNextPageClicked()
{
    if (m_pGameSession)
        m_pGameSession->getContainerProtocolMessageHandler()->requestNextPageForContainer(m_ContainerID);
}

void TContainerController::onPreviousPageClicked()
{
    if (m_pGameSession)
        m_pGameSession->getContainerProtocolMessageHandler()->requestPreviousPageForContainer(m_ContainerID);
}

void TContainerController::onLevelUpClicked()
{
    if (m_pGameSession)
        m_pGameSession->getContainerProtocolMessageHandler()->requestUpContainer(m_ContainerID);
}

// Published as a game action instead of a protocol request, so it needs neither the session nor
// the container id.
void TContainerController::onSearchButtonClicked()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenDepotSearch));
}

void TContainerController::onCloseClicked()
{
    onRequestClose();
}

// Without a session nothing happens and the window stays open. widgetClosed comes last, so its
// listeners find the request sent and the window hidden.
void TContainerController::onRequestClose()
{
    if (!m_pGameSession)
        return;
    // A remaining entry would give the next container under this id the old height and keep it
    // from being fitted to its first contents.
    removeThisContainersOptions();
    m_pGameSession->getContainerProtocolMessageHandler()->requestCloseContainer(m_ContainerID);
    hideWidget();
    emit widgetClosed();
}

// Works on a copy of the whole map, changes this container's entry and hands the map back, so the
// entries of other windows are kept. The first save creates the entry.
void TContainerController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TContainerWidgetOptionsMap options = m_pSidebarOptions->optionsForAllContainers();
    auto &entry = options[m_ContainerID];
    // The height of the maximised state is stored whatever the present state, so a window saved
    // while minimised still knows its full height.
    entry.contentHeight = maximizedContentHeight();
    entry.contentMaximized = isMaximized();
    m_pSidebarOptions->setOptionsForAllContainers(options);
}

void TContainerController::removeThisContainersOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TContainerWidgetOptionsMap options = m_pSidebarOptions->optionsForAllContainers();
    // The map is written back only if an entry was removed, which avoids a pointless change of the
    // options.
    if (options.erase(m_ContainerID) > 0)
        m_pSidebarOptions->setOptionsForAllContainers(options);
}

// Runs at binding and after any change of the container options, including those for other
// windows. With no entry for this container the size stays as it is.
void TContainerController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TContainerWidgetOptionsMap &options = m_pSidebarOptions->optionsForAllContainers();
    const auto found = options.find(m_ContainerID);
    if (found != options.end())
        setInitialContentHeightAndMaximized(found->second.contentHeight, found->second.contentMaximized);
}

// Builds up to three sections: filters, sorting and moving. A separator is added only between
// sections that are present: with filters and moving but no sorting, the first check adds one and
// the second adds none.
void TContainerController::onShowConfigurationMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    const auto pContainer = container();
    if (!pMenu || !pContainer)
        return;
    // The menu is one shared instance, so the entries from its last use have to go first.
    pMenu->clearEntries();
    const bool sortable = pContainer->isSortable();
    const bool movable = pContainer->canMoveContentToManagedContainers();
    if (pContainer->hasFilterOptions()) {
        addViewFilterEntries(*pContainer);
        if (sortable || movable)
            pMenu->addSeparator();
    }
    if (sortable)
        addSortEntries();
    if (movable) {
        if (sortable)
            pMenu->addSeparator();
        addManagedContainerEntries();
    }
    pMenu->requestShow();
}

// Called only after container() gave a result, so the storage exists and is used below without a
// check.
void TContainerController::addViewFilterEntries(const TContainer &container)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    const std::uint32_t current = containerStorage()->getContainerFilter(m_ContainerID);
    const auto addFilter = [this, pMenu, current](const QString &text, std::uint32_t filter) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(text);
        pEntry->setCheckable(true);
        pEntry->setChecked(current == filter);
        // Runs when the player picks the entry, perhaps much later, so the storage is fetched
        // again. If it is there the session is too, which allows the direct call. The filter is
        // set before the update is requested, so the storage already holds the new choice by then.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, filter] {
            if (const auto pStorage = containerStorage()) {
                pStorage->setContainerFilter(m_ContainerID, filter);
                m_pGameSession->getContainerProtocolMessageHandler()->requestUpdateContainer(m_ContainerID);
            }
        });
    };
    addFilter(qtTrId("inventory_store_inbox_filtername_all"), AllFilter);
    const auto pFilters = container.getFilterOptions();
    const TContainerFilterOptions filters = pFilters ? *pFilters : TContainerFilterOptions();
    // The options are keyed by id, but the menu goes by name, so the name comes first in the pair:
    // 3 "Potions" and 7 "Food" give Food, then Potions. Equal names fall back to the id. The
    // comparison is by bytes, which puts capitals before small letters.
    std::vector<std::pair<std::string, std::uint32_t>> named;
    for (const auto &[id, name] : filters) {
        if (id != OthersFilter)
            named.emplace_back(name, id);
    }
    std::sort(named.begin(), named.end());
    for (const auto &[name, id] : named)
        addFilter(QString::fromStdString(name), id);
    if (filters.count(OthersFilter) > 0)
        addFilter(qtTrId("inventory_store_inbox_filtername_others"), OthersFilter);
}

void TContainerController::addSortEntries()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    // The index is cast straight to EContainerSortCriteria, so the text table must keep the order
    // of that enum. Index 2, for example, carries the text for ascending weight.
    for (std::size_t criterion = 0; criterion < SortEntryTextIds.size(); ++criterion) {
        connect(pMenu->addEntry(qtTrId(SortEntryTextIds[criterion])),
            &gamewindow::TContextMenuEntryItem::triggered, this,
            [this, criterion] { sortContainer(static_cast<EContainerSortCriteria>(criterion)); });
    }
    pMenu->addSeparator();
    // These two only switch client options and sort nothing; sortContainer reads them the next
    // time a criterion is picked.
    addOptionToggle(
        "container_sortoptions_backpacks_first", config::EClientOption::containerSortBackpacksFirst);
    addOptionToggle("container_sortoptions_recursive", config::EClientOption::containerSortRecursive);
    // The manual mode lives in the storage and not in the client options, so addOptionToggle
    // cannot serve here. The handler negates the mode in force when the entry is picked, not the
    // one shown when the menu was built.
    gamewindow::TContextMenuEntryItem *pManual =
        pMenu->addEntry(qtTrId("container_sortoptions_manual_sort_mode"));
    pManual->setCheckable(true);
    pManual->setChecked(isInManualSortMode());
    connect(pManual, &gamewindow::TContextMenuEntryItem::triggered, this, [this] {
        if (const auto pStorage = containerStorage())
            pStorage->setManualSortMode(!isInManualSortMode());
    });
}

void TContainerController::addManagedContainerEntries()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    connect(pMenu->addEntry(qtTrId("container_move_content_to_managed_containers")),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        &TContainerController::moveContentToManagedContainers);
    addOptionToggle("container_move_content_to_managed_containers_recursive",
        config::EClientOption::containerMoveToManagedContainerRecursive);
}

// Appends a tick entry bound to one client option. Picking it negates the value the option has at
// that moment, so a change made while the menu was open is respected. Without client options it
// shows unticked and does nothing.
void TContainerController::addOptionToggle(const char *textId, config::EClientOption option)
{
    gamewindow::TContextMenuEntryItem *pEntry =
        gamewindow::TContextMenuController::instance()->addEntry(qtTrId(textId));
    pEntry->setCheckable(true);
    pEntry->setChecked(m_pClientOptions && m_pClientOptions->getBoolOption(option));
    connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, option] {
        if (m_pClientOptions)
            m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
    });
}

void TContainerController::sortContainer(EContainerSortCriteria criterion)
{
    if (!m_pGameSession || !m_pClientOptions)
        return;
    // Read now and captured with the criterion, so an answer given later in the dialog sorts with
    // the settings in force when the entry was picked.
    const bool backpacksFirst =
        m_pClientOptions->getBoolOption(config::EClientOption::containerSortBackpacksFirst);
    confirmRecursive(m_pClientOptions->getBoolOption(config::EClientOption::containerSortRecursive),
        config::EClientOption::containerSortRecursiveShowWarningAgain,
        "container_confirm_sort_recursive_caption", "container_confirm_sort_recursive",
        [this, criterion, backpacksFirst](bool recursive) {
            // The session needs no test here: it was checked above for an immediate call, and the
            // dialog's handler checks it again before a late one.
            m_pGameSession->getContainerProtocolMessageHandler()->requestSortContainer(
                m_ContainerID, criterion, backpacksFirst, recursive);
        });
}

// Same course as sortContainer, with its own recursion option and its own warning option, so
// silencing one warning leaves the other active.
void TContainerController::moveContentToManagedContainers()
{
    if (!m_pGameSession || !m_pClientOptions)
        return;
    confirmRecursive(
        m_pClientOptions->getBoolOption(config::EClientOption::containerMoveToManagedContainerRecursive),
        config::EClientOption::containerMoveToManagedContainerRecursiveShowWarningAgain,
        "container_confirm_move_content_to_managed_containers_recursive_caption",
        "container_confirm_move_content_to_managed_containers_recursive", [this](bool recursive) {
            m_pGameSession->getContainerProtocolMessageHandler()->requestMoveContentToManagedContainers(
                m_ContainerID, recursive);
        });
}

// Calls send at once, or only after the player agrees. The callers must have checked
// m_pClientOptions, which is used here without a test.
void TContainerController::confirmRecursive(bool recursive, config::EClientOption showWarningOption,
    const char *captionId, const char *textId, std::function<void(bool recursive)> send)
{
    // Asks only if the action is recursive and its warning is still on. A non-recursive call
    // passes false straight through, whatever the warning option says.
    if (!recursive || !m_pClientOptions->getBoolOption(showWarningOption)) {
        send(recursive);
        return;
    }
    // Held in a member so that the dialog outlives this call. A new question replaces the
    // controller of the one before.
    m_pConfirmationDialog = std::make_shared<gamewindow::TGenericConfirmWithDontShowAgainDialogController>(
        qmlEngine(), gameWindowQuickItem(), qtTrId(captionId), qtTrId(textId),
        qtTrId("confirmation_do_not_show_again"));
    // Only a yes is connected, so any other answer sends nothing and leaves the warning option
    // untouched. With yes and ShowDialogAgain false, the option becomes false and the next
    // recursive call goes out without asking.
    connect(m_pConfirmationDialog.get(),
        &gamewindow::TGenericConfirmWithDontShowAgainDialogController::yesClicked, this,
        [this, showWarningOption, send = std::move(send)](bool ShowDialogAgain) {
            // The session may have gone while the dialog was open.
            if (!m_pGameSession)
                return;
            send(true);
            m_pClientOptions->setBoolOption(showWarningOption, ShowDialogAgain);
        });
    m_pConfirmationDialog->showDialog();
}

} // namespace dravo::container
