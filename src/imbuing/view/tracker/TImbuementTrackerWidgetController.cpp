/*
 * Lists the worn imbued items in a sidebar widget and filters them by the time their imbuements
 * have left. When the session's durations storage reports a change, its objects are copied into a
 * list model, and a proxy on top lets through the rows that match the classes switched on in the
 * sidebar options. The options menu flips those switches, and the options' change signal runs the
 * filter again. Joining or leaving a session also tells the server to start or stop reporting, so
 * each session change has to go through initializeWidget.
 */
#include "imbuing/view/tracker/TImbuementTrackerWidgetController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/view/lists/TAppearanceInstanceListModel.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"
#include "imbuing/storage/TImbuementDurationsStorage.h"
#include "input/gameactions/GameActionType.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QSortFilterProxyModel>

#include <algorithm>

namespace dravo::imbuing {
namespace {

using appearances::EAppearanceInstanceValue;

// Bounds in milliseconds; three hours come to 10800000. The colour class and the filter both use
// them, while the menu texts carry their 1 and 3 as separate literals that must be changed along
// with these.
constexpr std::int64_t OneHour = 3600000;
constexpr std::int64_t ThreeHours = 3 * OneHour;
// The long form counts days, hours and minutes from just over an hour on.
constexpr std::int64_t LongestMinutesAndSeconds = 3600999;
// Caps the role names, the role data and the filter alike. QML has to offer a place for each of
// the three.
constexpr int ShownImbuements = 3;
// Qt reads U+009C as the border between longer and shorter versions of one text and, when eliding,
// takes the first version that fits.
const QChar LengthVariantSeparator(0x9c);

// The game actions of an item's menu, in this order: look, inspect, open in
// the cyclopedia, manage the container.
const input::TGameActionTypes ObjectMenuActionTypes { input::EGameActionType::Look,
    input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
    input::EGameActionType::OpenManageLootContainers };

} // namespace

// Builds one string with two versions of the time, the longer one first because Qt tries them in
// that order.
QString formatImbuementRemainingTime(std::int64_t milliseconds)
{
    // The first formatter takes minutes, the others seconds, and the divisions round down. 3600999
    // ms is still 3600 full seconds and stays in minutes and seconds; 3601000 ms becomes 60
    // minutes for the days and hours form.
    const QString longForm = milliseconds > LongestMinutesAndSeconds
        ? shared::formatDaysHoursAndMinutesShort(milliseconds / 60000)
        : shared::formatMinutesAndSecondsShort(milliseconds / 1000);
    return longForm + LengthVariantSeparator + shared::formatCompactDuration(milliseconds / 1000);
}

// Lower bounds belong to the higher class: 3599999 ms is AlmostGone, 3600000 is Used, 10800000 is
// AlmostNew. 0 ms also gives AlmostGone, although the filter treats it as an empty slot.
EVisualizationType visualizationOf(std::int64_t milliseconds)
{
    if (milliseconds < OneHour)
        return qmlcomponents::TDravoEnumsQmlType::AlmostGone;
    return milliseconds < ThreeHours ? qmlcomponents::TDravoEnumsQmlType::Used
                                     : qmlcomponents::TDravoEnumsQmlType::AlmostNew;
}

// The worn imbued items in the storage's order, with their first three
// imbuements; an empty or missing imbuement reads as none, with 0 ms left.
class TImbuedObjectsModel : public shared::TSimpleVectorAbstractListModel<TImbuedObjectInformation> {
public:
    static constexpr int FirstAppearanceRole = Qt::UserRole + 1;
    // The item's values take the roles 257 to 267, as in every item list.
    static constexpr int AppearanceRoles = 11;
    enum ERole {
        // Follows directly on the item's values: 257 + 11 makes this 268, the slot count 269 and
        // the first imbuement role 270. Another item value needs a higher AppearanceRoles, or the
        // ranges overlap.
        InventoryPositionRole = FirstAppearanceRole + AppearanceRoles,
        SlotCountRole,
        FirstImbuementRole,
    };
    // Each imbuement has its name, icon, time text, milliseconds and class.
    enum EImbuementValue {
        Name,
        IconID,
        RemainingTimeString,
        RemainingTimeMs,
        Visualization,
        // Has to stay last, as it counts the values and sets the distance between two imbuements.
        // A new value also needs an entry in ValueNames at the same place and a case in
        // elementData.
        ImbuementValues
    };

    // Both arguments count from 0. The milliseconds of the second imbuement are 270 + 1 * 5 + 3 =
    // 278.
    static int imbuementRole(int imbuement, EImbuementValue value)
    {
        return FirstImbuementRole + imbuement * ImbuementValues + value;
    }

    // Keeps Qt's own names and adds ours. QML counts the imbuements from 1, so index 1 with
    // RemainingTimeMs is called imbuement2RemainingTimeMs.
    QHash<int, QByteArray> roleNames() const override
    {
        static const char *const ValueNames[ImbuementValues] { "Name", "IconID", "RemainingTimeString",
            "RemainingTimeMs", "Visualization" };
        QHash<int, QByteArray> names = QAbstractListModel::roleNames();
        for (int kind = 0; kind < AppearanceRoles; ++kind) {
            names.insert(FirstAppearanceRole + kind,
                appearances::appearanceInstanceRoleName(static_cast<EAppearanceInstanceValue>(kind)));
        }
        names.insert(InventoryPositionRole, "inventoryPosition");
        names.insert(SlotCountRole, "slotCount");
        for (int imbuement = 0; imbuement < ShownImbuements; ++imbuement) {
            for (int value = 0; value < ImbuementValues; ++value) {
                names.insert(imbuementRole(imbuement, static_cast<EImbuementValue>(value)),
                    QByteArray("imbuement") + QByteArray::number(imbuement + 1) + ValueNames[value]);
            }
        }
        return names;
    }

protected:
    QVariant elementData(const TImbuedObjectInformation &object, int role) const override
    {
        // Roles 257 to 267 turn into the values 0 to 10 of EAppearanceInstanceValue, so the order
        // of that enum decides which role means what.
        if (role >= FirstAppearanceRole && role < InventoryPositionRole) {
            const auto *pObject =
                dynamic_cast<const appearances::TObjectAppearanceInstance *>(object.appearanceInstance.get());
            // The cast gives null for a missing instance as well as for one that is not an object;
            // both read as an empty QVariant.
            if (!pObject)
                return QVariant();
            return appearances::appearanceInstanceRoleData(*pObject,
                static_cast<EAppearanceInstanceValue>(role - FirstAppearanceRole), nullptr, nullptr, false,
                nullptr);
        }
        if (role == InventoryPositionRole)
            return static_cast<uint>(object.inventoryPosition);
        // The full number of slots, not cut to three; whoever loops over the imbuement roles has
        // to limit it.
        if (role == SlotCountRole)
            return static_cast<uint>(object.imbuements.size());
        // Reverses imbuementRole: role 278 gives offset 8, so index 1 and value 3. Smaller roles
        // such as Qt::DisplayRole give a negative offset and end in the empty QVariant.
        const int offset = role - FirstImbuementRole;
        if (offset < 0 || offset >= ShownImbuements * ImbuementValues)
            return QVariant();
        const auto index = static_cast<std::size_t>(offset / ImbuementValues);
        // Static so that the reference below can bind to it or to the stored entry without a copy.
        // The index is tested before the entry is touched.
        static const TImbuementDurationInformation None;
        const TImbuementDurationInformation &entry =
            index < object.imbuements.size() && object.imbuements[index].isUsed ? object.imbuements[index]
                                                                                : None;
        switch (offset % ImbuementValues) {
        case Name:
            return entry.name;
        case IconID:
            return static_cast<uint>(entry.iconID);
        case RemainingTimeString:
            return formatImbuementRemainingTime(entry.remainingTime);
        case RemainingTimeMs:
            // The clamp must come before the cast, as a negative time would turn into a huge
            // unsigned number and look almost new.
            return static_cast<qulonglong>(std::max<std::int64_t>(entry.remainingTime, 0));
        default:
            return QVariant::fromValue(visualizationOf(entry.remainingTime));
        }
    }
};

// The items of the classes the player chose to see, in the storage's order.
class TImbuedObjectsSortFilterProxyModel : public QSortFilterProxyModel {
public:
    TImbuedObjectsSortFilterProxyModel()
    {
        setSourceModel(&m_Model);
        setDynamicSortFilter(true);
        // Switches sorting on for column 0. No sort role is set and elementData has nothing for
        // Qt::DisplayRole, so rows compare as equal and Qt's stable sort leaves them in source
        // order.
        sort(0, Qt::AscendingOrder);
    }

    TImbuedObjectsModel &model() { return m_Model; }

    void setSidebarOptions(std::shared_ptr<config::TSidebarOptions> pOptions)
    {
        // Cut first, so that the options of a former session can no longer trigger the filter.
        m_OptionsConnection.disconnectAll();
        m_pSidebarOptions = std::move(pOptions);
        if (m_pSidebarOptions) {
            m_OptionsConnection.add(connect(m_pSidebarOptions.get(),
                &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged, this,
                &TImbuedObjectsSortFilterProxyModel::invalidate));
        }
        // Needed on each call: other options, or none, can let other rows through without having
        // emitted a change.
        invalidate();
    }

protected:
    // One matching imbuement is enough. With only showUsed on, an item with 0 ms and 7200000 ms
    // left is kept because of its second slot. An item without slots skips the loop and is hidden.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        const QModelIndex row = m_Model.index(sourceRow, 0, sourceParent);
        // A slot the item does not have also reads as 0 ms. Stopping at the real count keeps an
        // item with two filled slots from passing as one with an empty slot.
        const int considered =
            std::min(row.data(TImbuedObjectsModel::SlotCountRole).toInt(), ShownImbuements);
        // Without options every class is listed.
        const config::TImbuementTrackerWidgetOptions options = m_pSidebarOptions
            ? m_pSidebarOptions->imbuementTrackerWidgetOptions()
            : config::TImbuementTrackerWidgetOptions {};
        for (int imbuement = 0; imbuement < considered; ++imbuement) {
            const auto ms =
                row.data(TImbuedObjectsModel::imbuementRole(imbuement, TImbuedObjectsModel::RemainingTimeMs))
                    .toLongLong();
            // The four ranges meet without gap or overlap, so each time belongs to one switch.
            // Keep them in step with visualizationOf, apart from 0 ms, which is a class of its own
            // here.
            if ((options.showEmptySlots && ms == 0) || (options.showAlmostGone && ms > 0 && ms < OneHour) ||
                (options.showUsed && ms >= OneHour && ms < ThreeHours) ||
                (options.showAlmostNew && ms >= ThreeHours))
                return true;
        }
        return false;
    }

private:
    TImbuedObjectsModel m_Model;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    ::shared::TQtConnectionManager m_OptionsConnection;
};

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
    , m_pImbuedObjectsModel(std::make_unique<TImbuedObjectsSortFilterProxyModel>())
{
    using Self = TImbuementTrackerWidgetController;
    QSortFilterProxyModel *pModel = m_pImbuedObjectsModel.get();
    // The row count can change through each of these signals, depending on whether the filter or
    // the source causes it, so all of them lead to the same recount.
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &Self::updateImbuedObjectsCount);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &Self::updateImbuedObjectsCount);
    connect(pModel, &QAbstractItemModel::modelReset, this, &Self::updateImbuedObjectsCount);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, &Self::updateImbuedObjectsCount);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

void TImbuementTrackerWidgetController::updateImbuedObjectsCount()
{
    // Counts the rows left by the filter, not the items worn. Many model signals leave the number
    // as it was, and then QML is not bothered.
    const int count = m_pImbuedObjectsModel->rowCount();
    if (count == m_ImbuedObjectsCount)
        return;
    m_ImbuedObjectsCount = count;
    emit imbuedObjectsCountChanged();
}

TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    // Runs while the session pointer is still held, since sendTracking finds the handler through
    // it.
    sendTracking(false);
    // The QML item may outlive this object, so its reference is taken away before the model is
    // emptied.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
    m_pImbuedObjectsModel->model().clear();
}

QObject *TImbuementTrackerWidgetController::imbuedObjectsModel() const
{
    return m_pImbuedObjectsModel.get();
}

// Does nothing without a session or a handler, so callers need no test of their own.
void TImbuementTrackerWidgetController::sendTracking(bool tracked) const
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    protobuf::protocol::GameclientMessageTrackImbuements message;
    message.set_tracked(tracked);
    // Emits a signal of the handler; this class does not write to the connection itself.
    emit pHandler->sendTrackImbuementsMessage(message);
}

void TImbuementTrackerWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The server reports the worn imbuements only while a widget shows them.
    if (pGameSession != m_pGameSession)
        sendTracking(false);
    // Also needed when the same session comes in again: without it each slot would be connected
    // twice and run twice per change.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        using Self = TImbuementTrackerWidgetController;
        if (const auto pDurations = m_pGameSession->getImbuementDurationsStorage()) {
            m_SessionConnections.add(connect(pDurations.get(),
                &TImbuementDurationsStorage::imbuedObjectsChanged, this, &Self::onImbuedObjectsChanged));
        }
        const auto pManager = m_pGameSession->getCharacterConfigurationManager();
        // Without a manager the options stay null. The widget then keeps its height, and the
        // filter falls back to default options.
        m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
        if (m_pSidebarOptions) {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged, this,
                &Self::onWidgetOptionsChanged));
            // Loading a character's configuration can bring another stored height, so the layout
            // is applied again then.
            m_SessionConnections.add(connect(pManager.get(),
                &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &Self::onWidgetOptionsChanged));
        }
        // Called by hand because the signals report later changes only, not the values already
        // there.
        onWidgetOptionsChanged();
        // Sent after connecting to the durations storage, so that the objects reported in answer
        // are not missed.
        sendTracking(true);
    }
    // Stands outside the branch so that leaving a session, with a null pointer, also takes the old
    // options from the filter.
    m_pImbuedObjectsModel->setSidebarOptions(m_pSidebarOptions);
}

void TImbuementTrackerWidgetController::onImbuedObjectsChanged()
{
    if (!m_pGameSession)
        return;
    // Replaces the whole list on each change; the filter and the row count follow through the
    // model's signals.
    if (const auto pDurations = m_pGameSession->getImbuementDurationsStorage())
        m_pImbuedObjectsModel->model().setElements(pDurations->getImbuedObjects());
}

void TImbuementTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TImbuementTrackerWidgetOptions &options =
        m_pSidebarOptions->imbuementTrackerWidgetOptions();
    // The signal does not say which field changed, so the stored height is applied again after a
    // filter switch too. Store a new height before changing other options, or the older one comes
    // back.
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
}

void TImbuementTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Works on a copy and writes it back whole, so that the four filter switches survive a change
    // of height.
    config::TImbuementTrackerWidgetOptions options = m_pSidebarOptions->imbuementTrackerWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setImbuementTrackerWidgetOptions(options);
}

void TImbuementTrackerWidgetController::optionsContextMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (pMenu == nullptr || !m_pSidebarOptions)
        return;
    // The menu is one shared instance and may still hold the entries of its last user.
    pMenu->clearEntries();
    using TFlag = bool config::TImbuementTrackerWidgetOptions::*;
    const config::TImbuementTrackerWidgetOptions &current =
        m_pSidebarOptions->imbuementTrackerWidgetOptions();
    // Each text is paired with a pointer to its switch, so one loop body serves all four entries.
    // A new class needs a line here and a range in filterAcceptsRow.
    for (const auto &[text, flag] :
        { std::pair<QString, TFlag> { qtTrId("imbuementtrackerwidget_show_almoste_gone").arg(1),
              &config::TImbuementTrackerWidgetOptions::showAlmostGone },
            std::pair<QString, TFlag> { qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3),
                &config::TImbuementTrackerWidgetOptions::showUsed },
            std::pair<QString, TFlag> { qtTrId("imbuementtrackerwidget_show_almost_new").arg(3),
                &config::TImbuementTrackerWidgetOptions::showAlmostNew },
            std::pair<QString, TFlag> { qtTrId("imbuementtrackerwidget_show_without_imbuements"),
                &config::TImbuementTrackerWidgetOptions::showEmptySlots } }) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(text, QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(current.*flag);
        // The pointer to the switch is copied into the lambda, since the loop variable is gone by
        // the time the entry is clicked.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, flag = flag] {
            if (!m_pSidebarOptions)
                return;
            // Read afresh at the click: the options may have changed, or belong to another
            // session, since the menu was built.
            config::TImbuementTrackerWidgetOptions options =
                m_pSidebarOptions->imbuementTrackerWidgetOptions();
            options.*flag = !(options.*flag);
            m_pSidebarOptions->setImbuementTrackerWidgetOptions(options);
        });
    }
    pMenu->requestShow();
}

void TImbuementTrackerWidgetController::onObjectClicked(int SlotIDRaw, int, int)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || pMenu == nullptr)
        return;
    const auto pProvider = m_pGameSession->getContainerGameActionProvider();
    if (!pProvider)
        return;
    // The actions come from the slot number at the time of the click, not from the clicked row, so
    // they fit what the provider finds in that slot now.
    pMenu->setEntriesFromGameActions(
        input::orderGameActionsByTypes(
            pProvider->getInventorySlotGameActions(SlotIDRaw), ObjectMenuActionTypes),
        {}, {}, {});
}

} // namespace dravo::imbuing
