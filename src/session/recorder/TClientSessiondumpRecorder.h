#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::game {

class IGameSession;
class TGameSessionMetaInfo;

// Keeps the server traffic of a live session, so that a crash report can carry
// what the client had received. The recording is a header (the character, the
// world and the assets hash; never a credential) followed by each server
// message as a 32-bit little-endian length and its serialized bytes. It keeps
// to a bounded size: when a message would pass the bound, the recording
// starts afresh with it, so that the newest traffic is what remains.
class TClientSessiondumpRecorder : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultMaximumSize = 16 * 1024 * 1024;

    explicit TClientSessiondumpRecorder(
        const std::shared_ptr<IGameSession> &pGameSession, int maximumSize = DefaultMaximumSize);
    ~TClientSessiondumpRecorder() override;

    // Starts a new recording; only a live session's description names a
    // character and a world.
    virtual void beginRecording(const TGameSessionMetaInfo &metaInfo);
    // An implicitly shared copy: handing it out allocates nothing, as a crash
    // handler needs.
    QByteArray recording() const { return m_Recording; }

public slots:
    virtual void handleAnyMessage(std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage);

private:
    std::weak_ptr<IGameSession> m_pGameSession;
    int m_MaximumSize;
    QByteArray m_Header;
    QByteArray m_Recording;
};

} // namespace dravo::game
