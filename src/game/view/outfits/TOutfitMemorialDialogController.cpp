/*
 * Opens a fresh memorial view each time the connected session's protocol handler delivers memorial
 * data, and drops the old connections when the session changes. The data lands in one member that
 * the view's properties read.
 */
#include "game/view/outfits/TOutfitMemorialDialogController.h"

#include "game/IGameSession.h"
#include "game/protocol/TGameProtocolMessageHandler.h"

#include <QUrl>

#include <algorithm>
#include <limits>

namespace dravo::game {

TOutfitMemorialDialogController::TOutfitMemorialDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

void TOutfitMemorialDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/OutfitMemorialDialog.qml")));
}

void TOutfitMemorialDialogController::connectToGameSession(std::shared_ptr<IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (auto pHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        m_Connections.add(
            connect(pHandler.get(), &TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog, this,
                &TOutfitMemorialDialogController::showOutfitMemorialDialog));
    }
}

void TOutfitMemorialDialogController::showOutfitMemorialDialog(TOutfitMemorialData OutfitMemorialData)
{
    // The view reads constant values: a new memorial gets a new view.
    closeDialog();
    // Stored before createDialog, because properties marked constant are not read again after a
    // later change.
    m_Data = std::move(OutfitMemorialData);
    createDialog();
    showDialog();
}

void TOutfitMemorialDialogController::requestClose()
{
    closeDialog();
}

int TOutfitMemorialDialogController::bounded(std::uint32_t value)
{
    // A plain cast could turn large values negative: 3000000000 becomes 2147483647 here, while 500
    // stays 500.
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

} // namespace dravo::game
