/*
 * Turns the create and edit marker actions into one dialog and writes its result to the marker
 * storage. Both actions take the same path: the field's coordinate is kept in m_Coordinate and the
 * dialog item receives a text and a symbol. On OK the marker is built anew from that coordinate
 * and the values the dialog hands back. Nothing else links opening to saving, so another of these
 * actions handled in between also changes where the marker is saved.
 */
#include "minimap/view/markers/TEditMinimapMarkerDialogController.h"

#include "input/gameactions/MinimapMarkerGameActions.h"
#include "minimap/markers/TMinimapMarker.h"
#include "minimap/markers/TMinimapMarkerStorage.h"

#include <QQuickItem>

#include <algorithm>

namespace dravo::minimap {

namespace {

// The symbols the dialog offers, as the marker strip holds them, and the
// longest text its field takes.
constexpr int MarkerSymbolCount = 20;
// Counted in QString's UTF-16 units, so a character outside the basic plane uses two.
constexpr int MaxMarkerTextLength = 100;

} // namespace

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

void TEditMinimapMarkerDialogController::createDialog()
{
    // Runs on every showing, so an item that already exists is kept.
    if (!dialogItem())
        createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The casts below rely on the action type matching the class of the action.
    switch (pGameAction->getActionType()) {
    case input::TGameActionShowDialogCreateMinimapMarker::ActionType:
        m_Coordinate = static_cast<const input::TGameActionShowDialogCreateMinimapMarker &>(*pGameAction)
                           .getCoordinate();
        showMinimapMarkerDialog(QString(), 0);
        break;
    case input::TGameActionShowDialogEditMinimapMarker::ActionType: {
        const input::TMinimapMarkerData &marker =
            static_cast<const input::TGameActionShowDialogEditMinimapMarker &>(*pGameAction).getMarker();
        m_Coordinate = marker.coordinate;
        showMinimapMarkerDialog(marker.text, marker.symbol);
        break;
    }
    default:
        break;
    }
}

void TEditMinimapMarkerDialogController::showMinimapMarkerDialog(const QString &text, std::uint8_t symbol)
{
    // The item has to exist before its properties can be filled in.
    createDialog();
    if (QQuickItem *pDialog = dialogItem()) {
        pDialog->setProperty("text", text);
        pDialog->setProperty("symbolID", static_cast<int>(symbol));
    }
    showDialog();
}

void TEditMinimapMarkerDialogController::onOkClicked(QString Text, int SymbolID)
{
    closeDialog();
    if (!m_pMarkerStorage)
        return;
    // The marker's time stays at the epoch, so a marker saved here never
    // blinks as recently changed.
    TMinimapMarker marker;
    marker.coordinate = m_Coordinate;
    // Clamped before narrowing: 300 becomes 19 here, while a bare cast to eight bits would give
    // 44. A negative number becomes 0.
    marker.symbol = static_cast<std::uint8_t>(std::clamp(SymbolID, 0, MarkerSymbolCount - 1));
    marker.text = Text.left(MaxMarkerTextLength);
    marker.lastModified = QDateTime::fromSecsSinceEpoch(0);
    m_pMarkerStorage->setMarker(marker);
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    closeDialog();
}

void TEditMinimapMarkerDialogController::onControllerFinished()
{
    destroyDialog();
}

} // namespace dravo::minimap
