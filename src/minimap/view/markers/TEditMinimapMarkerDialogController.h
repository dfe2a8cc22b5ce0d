#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <cstdint>
#include <memory>

namespace dravo::minimap {

class TMinimapMarkerStorage;

// The dialog that creates a marker on a field or edits the one there: a text
// and one of the marker symbols. Saving puts the marker on the field the
// dialog was opened for, replacing what was there.
class TEditMinimapMarkerDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT

public:
    static constexpr const char *QmlFile = "qrc:/qml/EditMinimapMarkerDialog.qml";

    TEditMinimapMarkerDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    ~TEditMinimapMarkerDialogController() override;

    void createDialog() override;
    const worldmap::TWorldMapCoordinate &coordinate() const { return m_Coordinate; }

signals:
    // Part of the game-action routing; the dialog publishes nothing itself.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onCancelClicked();
    void onOkClicked(QString Text, int SymbolID);
    void onControllerFinished();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void showMinimapMarkerDialog(const QString &text, std::uint8_t symbol);

    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    worldmap::TWorldMapCoordinate m_Coordinate { 0, 0, 0 };
};

} // namespace dravo::minimap
