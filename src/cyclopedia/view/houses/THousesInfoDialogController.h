#pragma once

#include "cyclopedia/storage/THousesStorage.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "cyclopedia/view/houses/THouseActionForm.h"
#include "cyclopedia/view/houses/THousesModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::game {
class TGameWorldVolumeStorage;
}

namespace dravo::qmlcomponents {
class TMinimapRendererQuickItem;
class TWorldMapCameraViewportQmlType;
} // namespace dravo::qmlcomponents

namespace dravo::worldmap {
class TAmbientLightStorage;
class TWorldMapQuickItem;
} // namespace dravo::worldmap

namespace dravo::cyclopedia {

class TCyclopediaProtocolMessageHandler;

// The houses tab: the world's houses town by town, filtered and sorted, and
// the actions on a house, each confirmed by the player before it is sent and
// answered by the server's result. Requests for a town's current data that
// come within a few milliseconds are sent once. The chosen house is shown on
// a world of its own, which the view's map item draws through the view's
// camera.
class THousesInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QStringList townFilterModel READ townFilterModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject *> statesFitlerModel READ statesFitlerModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject *> sortOrderModel READ sortOrderModel NOTIFY staticDataChanged)
    Q_PROPERTY(QVariant housesModel READ housesModel CONSTANT)
    Q_PROPERTY(int townFilterCurrentIndex READ townFilterCurrentIndex NOTIFY townFilterChanged)
    Q_PROPERTY(int stateFilterCurrentIndex READ stateFilterCurrentIndex NOTIFY stateFilterChanged)
    Q_PROPERTY(int houseType READ houseType NOTIFY houseTypeFilterChanged)
    Q_PROPERTY(int sortOrderCurrentIndex READ sortOrderCurrentIndex NOTIFY sortOrderChanged)
    Q_PROPERTY(uint currentHouseId READ currentHouseId NOTIFY currentHouseIdChanged)
    Q_PROPERTY(bool disableQmlSelect READ disableQmlSelect NOTIFY disableQmlSelectChanged)
    Q_PROPERTY(int maximumHouseLayer READ maximumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(int minimumHouseLayer READ minimumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(QObject *actionForm READ actionForm CONSTANT)

public:
    static constexpr int DynamicDataRequestDelayMs = 5;

    // A null engine makes dialogs that are set up but never shown.
    THousesInfoDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~THousesInfoDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;
    // Opens the house an open-cyclopedia action for the houses page names.
    void handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction) override;

    const QStringList &townFilterModel() const { return m_townNames; }
    const QList<QObject *> &statesFitlerModel() const { return m_stateFilterOptions; }
    const QList<QObject *> &sortOrderModel() const { return m_sortOptions; }
    QVariant housesModel() const;
    int townFilterCurrentIndex() const;
    int stateFilterCurrentIndex() const;
    int houseType() const { return m_sortProxy.houseTypeFilter; }
    int sortOrderCurrentIndex() const;
    uint currentHouseId() const;
    bool disableQmlSelect() const { return m_disableQmlSelect; }
    double timeOfDayNormalized() const { return m_timeOfDay; }

    THousesSortProxyModel &sortProxy() { return m_sortProxy; }
    gamewindow::TMessageDialogController &confirmationDialog() const { return *m_pConfirmationDialog; }
    gamewindow::TMessageDialogController &resultDialog() const { return *m_pResultDialog; }
    const std::shared_ptr<game::TGameWorldVolumeStorage> &houseWorld() const { return m_pHouseWorld; }
    THouseActionForm *actionForm() { return &m_actionForm; }

    // Asks to confirm the open form's action with the fields the view hands
    // in as written; a move-out or transfer on a day the form refuses is
    // logged and dropped.
    Q_INVOKABLE void sendActionForm(
        qulonglong bidLimit, const QString &dayText, const QString &newOwner, const QString &price);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void staticDataChanged();
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();
    void currentHouseIdChanged();
    void restrictingLayersChanged();
    void disableQmlSelectChanged();
    void timeOfDayChanged();
    void houseActionConfirmed();

public slots:
    void setTownFilter(const QString &Town);
    void setStateFilter(int State);
    void setHouseTypeFilter(int HouseType);
    void setSortOrder(int SortOrder);
    void refresh();
    void requestDynamicDataForTown();
    void setHouseWorldMapQuickItem(dravo::worldmap::TWorldMapQuickItem *pWorldMapQuickItem);
    void setHouseCameraViewport(dravo::qmlcomponents::TWorldMapCameraViewportQmlType *pCameraViewport);
    // The map under the preview, which draws the session's pictures of the
    // world around the house; anything but a map renderer item is ignored.
    void setHouseMinimapRendererQuickItem(QObject *pItem);
    // A house whose static map data are malformed is logged; the fields read
    // up to the fault stay in the preview.
    void selectHouse(uint HouseId);
    void centerHouse();
    void makeHouseVisible(dravo::cyclopedia::THouseID HouseID);
    void showOnCyclopediaMap();
    void onActionBidClicked(qulonglong Limit);
    void onActionMoveOutClicked(const QDate &Date);
    void onActionTransferClicked(const QDate &Date, const QString &NewOwner, qulonglong Price);
    void onActionCancelMoveOutClicked();
    void onActionCancelTransferClicked();
    void onActionAcceptTransferClicked();
    void onActionRejectTransferClicked();
    int maximumHouseLayer() const { return m_maximumHouseLayer; }
    int minimumHouseLayer() const { return m_minimumHouseLayer; }
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;
    void onHouseInformationChanged();
    void onCharacterHousesInfoChanged();
    void onHousesLimitsChanged();
    void onRequestHouseActionResultDialog(dravo::cyclopedia::THouseID HouseID,
        dravo::cyclopedia::EHouseAction Action, dravo::cyclopedia::THouseActionErrorCode ErrorCode,
        bool HasBeenOutbidden);

private slots:
    void onHouseViewportChanged();
    void onRequestDynamicDataForTownTimerTimeout();
    void updateTimeDisplay();
    void onHouseActionConfirmed();
    void resetHouseActionData();

private:
    struct TPendingHouseAction {
        int type = HouseActionNone;
        std::uint32_t houseId = 0;
        std::uint64_t limitOrPrice = 0;
        std::int32_t date = 0;
        QString newOwner;
    };

    // Stores the filter when it differs, re-filters and tells the view.
    template<typename Value>
    void applyFilter(Value &filter, const Value &value, void (THousesSortProxyModel::*changed)());
    void askForConfirmation(int type, const QString &message);
    // The record of the pending action's house; a placeholder for an unknown id.
    const THouseInformation &pendingHouse() const;
    // Hands the map item the house world's view, or nothing without a world.
    void showHouseWorldInItem();
    // Hands the map under the preview the session's static map data.
    void showSurroundingsInItem();

    std::unique_ptr<gamewindow::TMessageDialogController> m_pResultDialog;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConfirmationDialog;
    ::shared::TQtConnectionManager m_sessionConnections;
    ::shared::TQtConnectionManager m_cameraConnections;
    QTimer m_dynamicDataTimer;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<game::TGameWorldVolumeStorage> m_pHouseWorld;
    // These belong to the view and go with it.
    QPointer<worldmap::TWorldMapQuickItem> m_pHouseWorldMapItem;
    QPointer<qmlcomponents::TWorldMapCameraViewportQmlType> m_pHouseCameraViewport;
    QPointer<qmlcomponents::TMinimapRendererQuickItem> m_pHouseMinimapItem;
    QStringList m_townNames;
    QList<QObject *> m_stateFilterOptions;
    QList<QObject *> m_sortOptions;
    THousesSortProxyModel m_sortProxy;
    std::uint32_t m_currentHouseId = 0;
    int m_minimumHouseLayer = 0;
    int m_maximumHouseLayer = 0;
    bool m_disableQmlSelect = false;
    double m_timeOfDay = 0.0;
    TPendingHouseAction m_pendingAction;
    THouseActionForm m_actionForm;
};

} // namespace dravo::cyclopedia
