#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace dravo::chat {

// The list of channels the server offers, and a field for the name of a
// player to talk to in private. The choice leaves as one channel identifier.
class TOpenChatChannelDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT

public:
    TOpenChatChannelDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent = nullptr);

    void createDialog() override;
    virtual void showAvailableChannels(const dravo::chat::TChatChannelIdentifierList &channels);
    virtual void finishDialog();

    const QStringList &getChannelNames() const { return m_ChannelNames; }

signals:
    void requestOpenChanel(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pChannelToOpen);

public slots:
    void onCancelClicked();
    void onControllerFinished();
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(const QString &Recipient);

private:
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> m_Channels;
    QStringList m_ChannelNames;
};

} // namespace dravo::chat
