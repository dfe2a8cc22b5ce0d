/*
 * Turns an inspect action into a request to the server and opens the dialog when the answer
 * arrives. handleGameAction first listens on the session's protocol handler and then sends the
 * request along one of three routes, chosen by the kind of the object's location: NPC trade,
 * player trade or any other position. The answer reaches showInspection, which builds one entry
 * per object and shows the dialog. Listener, entry list and dialog are given up together in
 * closeDialog, so it also serves as the reset before new content and before a change of session.
 */
#include "game/view/inspection/TInspectObjectDialogController.h"

#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/inspection/InspectionLists.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "input/gameactioncontexts/TLocationNpcTradeGameActionContext.h"
#include "input/gameactioncontexts/TLocationPlayerTradeGameActionContext.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "proto/ClientSessionMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/storage/TNPCTradeStorage.h"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace dravo::game {

TInspectObjectDialogController::TInspectObjectDialogController(QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<config::TClientOptions> pClientOptions, QObject *pParent)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectObjectDialogController::~TInspectObjectDialogController()
{
    // The entries are created without a QObject parent, so Qt does not delete them along with the
    // controller. What the list still holds has to be freed here.
    qDeleteAll(m_ObjectList);
}

void TInspectObjectDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

void TInspectObjectDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Closing comes before the session is exchanged because it also drops the listener on the old
    // session's handler. A late answer from there can then no longer open the dialog.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

bool TInspectObjectDialogController::clientSettingSmoothFiltering() const
{
    return smoothFilteringOption(m_pClientOptions.get());
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The check of the action type is what permits the static_cast to TGameActionInspectObject
    // further down, so it has to stay ahead of it.
    if (!m_pGameSession || !pGameAction ||
        pGameAction->getActionType() != input::TGameActionInspectObject::ActionType)
        return;
    const auto pHandler = m_pGameSession->getGameProtocolMessageHandler();
    if (!pHandler)
        return;
    // Only the first answer after a request opens the dialog.
    m_Connections.disconnectAll();
    // The listener is in place before any request goes out, so even an answer delivered during the
    // send is caught. An answer for another window is ignored and leaves the listener connected; a
    // matching one removes it through showInspection and closeDialog.
    m_Connections.add(connect(pHandler.get(), &TGameProtocolMessageHandler::inspectObjectDataReceived, this,
        [this](std::vector<gamewindow::TInspectObjectData> objects, EInspectionListWindow window) {
            if (window == InspectionDialogWindow)
                showInspection(std::move(objects));
        }));
    const auto &pContext = static_cast<const input::TGameActionInspectObject &>(*pGameAction).getLocation();
    // A null location gets kind 0 instead of being dereferenced. The kind also decides which
    // static_cast is valid in the branches below, so each comparison must name the same class as
    // its cast.
    const int kind = pContext ? pContext->getKind() : 0;
    if (kind == input::TLocationNpcTradeGameActionContext::Kind)
        inspectNPCTradeObject(static_cast<const input::TLocationNpcTradeGameActionContext &>(*pContext));
    else if (kind == input::TLocationPlayerTradeGameActionContext::Kind)
        inspectPlayerTradeObject(
            static_cast<const input::TLocationPlayerTradeGameActionContext &>(*pContext));
    else {
        protobuf::protocol::GameclientMessageInspectObject message;
        message.set_kind(0);
        protocol::TGameActionContextHelper().fillObjectPosition(pContext, *message.mutable_position());
        emit pHandler->sendInspectObject(message);
    }
}

void TInspectObjectDialogController::inspectNPCTradeObject(
    const input::TLocationNpcTradeGameActionContext &context) const
{
    const auto pTrade = m_pGameSession->getNPCTradeProtocolMessageHandler();
    // The trade window puts its offer record into the context.
    const auto *pOffer = std::any_cast<trade::TNPCTradeOffer>(&context.getOfferedObject());
    if (!pTrade || !pOffer) {
        qWarning() << "An NPC trade object without trade or offer cannot be inspected.";
        return;
    }
    pTrade->inspectNPCTradeObject(pOffer->object);
}

void TInspectObjectDialogController::inspectPlayerTradeObject(
    const input::TLocationPlayerTradeGameActionContext &context) const
{
    const auto pTrade = m_pGameSession->getPlayerTradeProtocolMessageHandler();
    // The index is signed in the context but unsigned in the request. Without this check an index
    // of -1 would be sent as 4294967295.
    if (!pTrade || context.getItemIndex() < 0) {
        qWarning() << "A player trade object without trade or with a negative index cannot be inspected.";
        return;
    }
    // A side the trade window does not have comes from a damaged action; the
    // request is dropped instead of letting the error reach the event loop.
    try {
        pTrade->inspectTradeObject(static_cast<std::uint32_t>(context.getItemIndex()), context.getSide());
    } catch (const std::runtime_error &error) {
        qWarning() << "A player trade object cannot be inspected:" << error.what();
    }
}

void TInspectObjectDialogController::showInspection(
    std::vector<gamewindow::TInspectObjectData> InspectObjectList)
{
    // This removes the listener, so a second answer to the same request has no effect, and it
    // empties the list before the new entries go in.
    closeDialog();
    QList<QObject *> objects;
    for (const gamewindow::TInspectObjectData &object : InspectObjectList)
        objects.append(new TInspectObjectQMLData(object));
    // The list is filled before the dialog is created or shown, so QML finds the new entries at
    // once. An empty answer still opens the dialog, with an empty list.
    replaceList(std::move(objects));
    createDialog();
    showDialog();
}

void TInspectObjectDialogController::closeDialog()
{
    // Closing also cancels a request still under way: its answer finds no listener. Calling this
    // with no dialog open is part of normal use, as showInspection does it every time.
    m_Connections.disconnectAll();
    replaceList({});
    gamewindow::TDialogControllerBase::closeDialog();
}

void TInspectObjectDialogController::okButtonClicked()
{
    closeDialog();
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    QString text;
    // The texts are joined in list order without a separator, since each one begins with its own
    // heading line. The cast relies on showInspection putting nothing but TInspectObjectQMLData
    // into the list.
    for (const QObject *pObject : qAsConst(m_ObjectList))
        text += static_cast<const TInspectObjectQMLData *>(pObject)->clipboardReadyText();
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(text));
}

void TInspectObjectDialogController::replaceList(QList<QObject *> objects)
{
    replaceInspectionList(m_ObjectList, std::move(objects), [this] { emit inspectObjectListChanged(); });
}

} // namespace dravo::game
