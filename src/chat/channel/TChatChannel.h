#pragma once

#include <QObject>

#include <memory>

namespace dravo::chat {

class TChatChannelIdentifierBase;

// One channel of the chat console. A channel the server closed stays in the
// console, marked closed, until it is opened again or removed.
class TChatChannel : public QObject {
    Q_OBJECT

public:
    explicit TChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);

    const std::shared_ptr<TChatChannelIdentifierBase> &getIdentifier() const { return m_pIdentifier; }

    bool isClosed() const { return m_Closed; }
    void setClosed(bool Closed);

    // Whether the player owns this private channel and may invite to it.
    bool isOwnChannel() const { return m_OwnChannel; }
    void setOwnChannel(bool OwnChannel) { m_OwnChannel = OwnChannel; }

signals:
    void isClosedChanged();

private:
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    bool m_Closed = false;
    bool m_OwnChannel = false;
};

} // namespace dravo::chat
