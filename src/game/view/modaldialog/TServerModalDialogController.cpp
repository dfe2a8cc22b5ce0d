/*
 * Shows a dialog defined by the server and sends back at most one answer for it. Data arrives in
 * showServerDialog and is kept in m_Data, from which the getters supply shortened texts and
 * answerButtonClicked looks up the ids to return. m_AwaitingAnswer links the steps: showing sets
 * it, and answering or closing clears it, so a click that comes later has no effect.
 */
#include "game/view/modaldialog/TServerModalDialogController.h"

#include "game/IGameSession.h"
#include "proto/ClientChatMessages.pb.h"
#include "shared/textformatting/ShortenedText.h"

#include <QUrl>

namespace dravo::game {
namespace {

// The id at a position of the server's list; the answer's "none" outside it.
std::uint32_t idAt(const std::vector<std::pair<std::uint32_t, QString>> &entries, int index)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number. With three entries, index 2 gives the third id, while 3 and -1 both give NoAnswer.
    return index >= 0 && static_cast<std::size_t>(index) < entries.size()
        ? entries[static_cast<std::size_t>(index)].first
        : TServerModalDialogController::NoAnswer;
}

QStringList textsOf(const std::vector<std::pair<std::uint32_t, QString>> &entries)
{
    QStringList texts;
    // Each entry yields exactly one text, in the same order. The positions QML reports back can
    // therefore be used in idAt on the same list.
    for (const auto &entry : entries)
        texts.append(shared::shortenedText(entry.second));
    return texts;
}

} // namespace

TServerModalDialogController::TServerModalDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
{
}

void TServerModalDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/ServerModalDialog.qml")));
}

QString TServerModalDialogController::dialogTitle() const
{
    return shared::shortenedText(m_Data.title);
}

QString TServerModalDialogController::dialogText() const
{
    // The body text has a length limit of its own, while the title, choices and buttons use the
    // function's default.
    return shared::shortenedText(m_Data.text, shared::MaximumShownMessageLength);
}

QStringList TServerModalDialogController::selectionList() const
{
    return textsOf(m_Data.choices);
}

QStringList TServerModalDialogController::answerButtons() const
{
    return textsOf(m_Data.buttons);
}

void TServerModalDialogController::showServerDialog(game::TServerModalDialogData ModalDialogData)
{
    // A newer dialog replaces the shown one without an answer for it.
    closeDialog();
    m_Data = std::move(ModalDialogData);
    // This must follow closeDialog, which clears the flag. The data is likewise stored before the
    // dialog is created, so QML reads the new texts.
    m_AwaitingAnswer = true;
    createDialog();
    showDialog();
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    if (!m_AwaitingAnswer)
        return;
    // Cleared before anything is sent, so a second click, even one during the send, cannot answer
    // twice.
    m_AwaitingAnswer = false;
    // A dialog without choices, or with none selected, still gets an answer; its choice id is then
    // NoAnswer.
    const std::uint32_t choiceId = idAt(m_Data.choices, SelectionIndex);
    const std::uint32_t buttonId = idAt(m_Data.buttons, ButtonIndex);
    // Without a session or handler nothing is sent, but the dialog closes all the same. This lets
    // the user dismiss a dialog kept open past the end of its session.
    if (m_pGameSession) {
        if (auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler()) {
            protobuf::protocol::GameclientMessageAnswerModalDialog answer;
            answer.set_dialog_id(m_Data.dialogId);
            answer.set_button_id(buttonId);
            answer.set_choice_id(choiceId);
            emit pHandler->sendAnswerModalDialog(answer);
        }
    }
    closeDialog();
}

void TServerModalDialogController::closeDialog()
{
    // Closing in this way sends nothing to the server.
    m_AwaitingAnswer = false;
    gamewindow::TDialogControllerBase::closeDialog();
}

void TServerModalDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A new session always closes the dialog, since its ids belong to the old one. When the
    // session merely ends, a dialog marked keepOpenWhenSessionEnds stays so that it can still be
    // read.
    if (pGameSession || !m_Data.keepOpenWhenSessionEnds)
        closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler()) {
        m_Connections.add(
            connect(pHandler.get(), &game::TServerModalDialogProtocolMessageHandler::openModalDialog, this,
                &TServerModalDialogController::showServerDialog));
    }
}

} // namespace dravo::game
