/*
 * Drives the dialog from which the player opens a chat channel. showAvailableChannels fills and
 * shows it, and then one of the slots ends it: a cancel, a row of the list, or a recipient's name.
 * Both ways of choosing end in requestOpenChanel with a channel identifier. The dialog is closed
 * before the signal goes out, and finishDialog destroys the item.
 */
#include "chat/view/dialogs/TOpenChatChannelDialogController.h"

#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "shared/textformatting/ShortenedText.h"

namespace dravo::chat {

TOpenChatChannelDialogController::TOpenChatChannelDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

void TOpenChatChannelDialogController::createDialog()
{
    if (dialogItem() == nullptr)
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml")));
}

void TOpenChatChannelDialogController::showAvailableChannels(const TChatChannelIdentifierList &channels)
{
    createDialog();
    // The names are built row for row from m_Channels, and a null channel still gets an empty
    // name, because onOpenChannelFromList uses the row number as an index into m_Channels.
    m_Channels = channels;
    m_ChannelNames.clear();
    for (const auto &pChannel : m_Channels)
        m_ChannelNames.append(pChannel ? shared::shortenedText(pChannel->getDisplayText()) : QString());
    if (QQuickItem *pItem = dialogItem())
        pItem->setProperty("channelsModel", m_ChannelNames);
    showDialog();
}

void TOpenChatChannelDialogController::finishDialog()
{
    destroyDialog();
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    closeDialog();
    emit abort();
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    finishDialog();
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    closeDialog();
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= m_Channels.size())
        return;
    emit requestOpenChanel(m_Channels[static_cast<std::size_t>(rowIndex)]);
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(const QString &Recipient)
{
    closeDialog();
    emit requestOpenChanel(std::make_shared<TMessageToChatChannelIdentifier>(Recipient));
}

} // namespace dravo::chat
