#pragma once

#include "cyclopedia/map/WorldMapAreaData.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "cyclopedia/view/map/CyclopediaMapSelectionInfo.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <limits>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::minimap {
class TMinimapMarkerStorage;
class TMinimapRenderInfoStorage;
} // namespace dravo::minimap

namespace dravo::qmlcomponents {
class TMinimapRendererQuickItem;
}

namespace dravo::worldmap {
class TAmbientLightStorage;
}

namespace dravo::cyclopedia {

class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapGameActionProvider;
class TCyclopediaMapStaticDataStorage;
struct TAreaData;

// What a place of the map says of itself in the tooltip; empty for the kinds
// that say nothing (areas, sub-areas, tiles). A passage names its sub-areas
// when the static map data is given.
QString mapTooltipOf(
    const worldmap::TGenericWorldMapAreaData &data, const TCyclopediaMapStaticDataStorage *pStaticMapData);

// The map tab: the whole world map at a chosen scale and floor, drawn by the
// view's map item, which this controller attaches to the session and moves.
// Under the mouse the sub-area the pointer is in pulses, and the thing there
// (a passage, house, NPC, marker and so on) names itself in a tooltip after
// half a second. Exploring a sub-area and donating to an area are confirmed
// by the player before they are sent.
class TCyclopediaMapDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QObject *selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString currentTooltip READ currentTooltip NOTIFY currentTooltipChanged)
    Q_PROPERTY(bool showMapMarkerPanel READ showMapMarkerPanel WRITE setShowMapMarkerPanel NOTIFY
            showMapMarkerPanelChanged)
    Q_PROPERTY(bool showNavigationPanel READ showNavigationPanel WRITE setShowNavigationPanel NOTIFY
            showNavigationPanelChanged)
    Q_PROPERTY(bool showAreaAndSubAreaInfoPanel READ showAreaAndSubAreaInfoPanel WRITE
            setShowAreaAndSubAreaInfoPanel NOTIFY showAreaAndSubAreaInfoPanelChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(qint64 totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int currentPlayerArea READ currentPlayerArea NOTIFY currentPlayerAreaChanged)
    Q_PROPERTY(QString currentPlayerAreaName READ currentPlayerAreaName NOTIFY currentPlayerAreaChanged)

public:
    static constexpr int TooltipDelayMs = 500;
    static constexpr int MouseCursorPollMs = 50;

    // A null engine makes a confirmation dialog that is set up but never shown.
    TCyclopediaMapDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TCyclopediaMapDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;
    // Centres on the coordinate an open-cyclopedia action for the map names.
    void handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction) override;

    // The player's mouse bindings, which choose what a click on the map runs.
    void setMouseMapping(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapping);
    // The client's minimap markers, whose actions a click on one offers.
    void setMinimapMarkerStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage);
    // The client's names and shapes of the areas, sub-areas and houses.
    void setStaticMapData(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticMapData);

    ICyclopediaMapSelectionInfo *selectedItem() const { return m_pSelectedItem; }
    const TCyclopediaMapSelection &selection() const { return m_selection; }
    const QString &currentTooltip() const { return m_currentTooltip; }
    // The character's panel settings; open without a session, where writing
    // them does nothing.
    bool showMapMarkerPanel() const;
    bool showNavigationPanel() const;
    bool showAreaAndSubAreaInfoPanel() const;
    void setShowMapMarkerPanel(bool show);
    void setShowNavigationPanel(bool show);
    void setShowAreaAndSubAreaInfoPanel(bool show);
    double timeOfDayNormalized() const { return m_timeOfDay; }
    // Bank and inventory gold; 0 without a session.
    qint64 totalGoldBalance() const;
    // The area the player is in; 0, and no name, while the server named none.
    int currentPlayerArea() const;
    QString currentPlayerAreaName() const;
    qmlcomponents::TMinimapRendererQuickItem *rendererItem() const;

    // Anything but a map renderer item is ignored.
    Q_INVOKABLE void setMinimapRendererQuickItem(QObject *pItem);
    Q_INVOKABLE void hoverAtPixelCoordinate(int x, int y);
    Q_INVOKABLE void onMouseExited();
    // Runs what the player's bindings give the button and keys at the pixel:
    // a selection, a walk, a teleport, or the marker menu.
    Q_INVOKABLE void onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, int Modifiers);
    // The marker's or the field's actions, then the selection of the passage,
    // house or (on the surface) sub-area there.
    input::TGameActionList getGameActionsAtPixelCoordinate(int x, int y) const;
    // The cursor a left click with the keys at the pixel calls for: walk
    // within reach on the player's floor, refused for a walk beyond it.
    int leftClickCursorAt(int x, int y, int Modifiers) const;
    // A NaN scale factor keeps the camera's.
    Q_INVOKABLE void centerAtWorldMapCoordinate(
        const dravo::worldmap::TWorldMapCoordinate &WorldMapCoordinate,
        float ScaleFactor = std::numeric_limits<float>::quiet_NaN());
    Q_INVOKABLE void centerToPlayer();
    // Asks whether to have the sub-area's viewpoints generated, or reset
    // while its exploration runs.
    Q_INVOKABLE void startExploring(int SubAreaID);
    // Asks whether to reset the viewpoints of the sub-area the last
    // exploration question was about; nothing before there was one.
    Q_INVOKABLE void requestResetViewpoints();
    // Amounts of 0 or below, or beyond the player's gold, are refused and logged.
    Q_INVOKABLE void donateMoneyForArea(int AreaID, qint64 Value);

    // Opens the creature's bestiary page.
    Q_INVOKABLE void onCreatureClicked(int RaceIDRaw);

    void selectArea(std::uint16_t areaId);
    void selectSubArea(std::uint16_t subAreaId);
    void selectPassage(const worldmap::TWorldMapCoordinate &coordinate);
    // Refills the selection from the storages and shows it.
    void updateSelectedItem();

    gamewindow::TMessageDialogController &confirmationDialog() const { return *m_pConfirmationDialog; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void selectedItemChanged();
    void currentTooltipChanged();
    void showTooltip();
    void showMapMarkerPanelChanged();
    void showNavigationPanelChanged();
    void showAreaAndSubAreaInfoPanelChanged();
    void requestSetScaleFactor(float ScaleFactor);
    void timeOfDayChanged();
    void goldBalanceChanged();
    void currentPlayerAreaChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;
    // A click on an area's or sub-area's caption selects it for the character.
    void onAreaClicked(const dravo::cyclopedia::TAreaData &AreaData);

private slots:
    void onConfirmDialogAccepted();
    void updateTimeDisplay();
    // Shows whether a left click would walk there, while the mouse is over the map.
    void onMouseCursorTimerTimeout();

private:
    enum EPendingConfirmation { NoConfirmation = -1, ExploreConfirmation = 0, DonationConfirmation = 1 };

    void askForConfirmation(EPendingConfirmation kind, const QString &caption, const QString &message);
    // Zooms around the camera's reference point, as a wheel step would.
    void applyScaleFactor(float scaleFactor);
    void setCurrentTooltip(const QString &tooltip);
    worldmap::TWorldMapCoordinate coordinateAtPixel(int x, int y) const;
    void highlightSubArea(std::uint16_t subAreaId);
    // The selection's sub-areas and the one under the mouse pulse together.
    void applyHighlight();
    std::shared_ptr<TCyclopediaMapCharacterConfigurationStorage> mapConfiguration() const;
    void setPanelFlag(bool (TCyclopediaMapCharacterConfigurationStorage::*get)() const,
        void (TCyclopediaMapCharacterConfigurationStorage::*set)(bool), bool value,
        void (TCyclopediaMapDialogController::*changed)());
    void restoreSelection();
    void fillAreaSelectionData(TCyclopediaMapAreaSelectionData &record) const;
    TCyclopediaCreatureOccurrencesData collectCreatureOccurrences(std::uint16_t subAreaId) const;
    void fillSubAreaSelectionData(TCyclopediaMapSubAreaSelectionData &record) const;
    void fillPassageSelectionData(TCyclopediaMapPassageSelectionData &record) const;
    void markClickedArea(std::uint16_t id) const;
    // Reuses the shown object when it is of the class, else replaces it.
    template<typename TInfo>
    TInfo &selectedItemOfClass();
    void setSelectedItem(ICyclopediaMapSelectionInfo *pItem);

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapping;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConfirmationDialog;
    std::unique_ptr<TCyclopediaMapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    double m_timeOfDay = 0.0;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticMapData;
    // The item belongs to the view and goes with it.
    QPointer<qmlcomponents::TMinimapRendererQuickItem> m_pRenderer;
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::uint16_t m_hoveredSubAreaId = 0;
    EPendingConfirmation m_pendingConfirmation = NoConfirmation;
    std::uint16_t m_pendingExploreSubAreaId = 0;
    std::uint16_t m_pendingDonationAreaId = 0;
    std::int64_t m_pendingDonationAmount = 0;
    TCyclopediaMapSelection m_selection;
    // Owned; a replaced one goes on a later turn of the event loop.
    ICyclopediaMapSelectionInfo *m_pSelectedItem = nullptr;
    QString m_currentTooltip;
    QTimer m_tooltipTimer;
    QTimer m_mouseCursorTimer;
};

} // namespace dravo::cyclopedia
