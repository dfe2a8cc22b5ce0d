#pragma once

#include "session/replay/TSessiondumpGameSession.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace dravo::effects {
class TEffectGameActionHandler;
}

namespace dravo::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
}

namespace dravo::tutorial {
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;
} // namespace dravo::tutorial

namespace dravo::game {

class TTutorialSessiondumpGameSessionMetaInfo;

// The replayed session that teaches a new player: the replay stops at each
// hint until the player has done what it asks, progress is reported to the
// tutorial service, the recorded player is shown as the player's own
// character, and the client is in tutorial mode while it runs.
class TTutorialSessiondumpGameSession : public TSessiondumpGameSession {
    Q_OBJECT

public:
    static constexpr int DefaultHintsTimeoutMilliseconds = 10000;
    // A hints document is a few kilobytes of JSON.
    static constexpr qint64 MaximumHintsSize = 4 * 1024 * 1024;

    using TSessiondumpGameSession::TSessiondumpGameSession;
    ~TTutorialSessiondumpGameSession() override;

    void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo) override;
    void start() override;

    // How long the replay waits at its start for the hints; read by initialize.
    void setHintsTimeout(int milliseconds) { m_HintsTimeoutMilliseconds = milliseconds; }
    std::shared_ptr<tutorial::TSessiondumpHints> getSessiondumpHints() const { return m_pSessiondumpHints; }
    bool areHintsPending() const { return m_pHintsReply != nullptr; }
    std::shared_ptr<tutorial::TTutorialProgressUploader> getTutorialProgressUploader() const
    {
        return m_pTutorialProgressUploader;
    }

    virtual void onPlayerDataBasicMessageReceived(
        const dravo::protobuf::protocol::GameserverMessagePlayerDataBasic &message);

protected:
    void createGameActionHandlers() override;
    void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo> &pMetaInfo) override;
    void onProcessingTimerElapsed() override;

protected slots:
    void onSessiondumpFinished() override;
    virtual void onDisconnected();

private:
    void onHintsReplyFinished();
    void publishTutorialModeEnabled(bool enabled);

    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialSessiondumpGameSessionMetaInfo;
    std::shared_ptr<tutorial::TSessiondumpHintsProcessor> m_pSessiondumpHintsProcessor;
    std::shared_ptr<tutorial::TSessiondumpHints> m_pSessiondumpHints;
    std::shared_ptr<effects::TEffectGameActionHandler> m_pEffectGameActionHandler;
    std::shared_ptr<tutorial::TTutorialProgressUploader> m_pTutorialProgressUploader;
    std::shared_ptr<tutorial::TTutorialSessiondumpGameActionHandler> m_pTutorialSessiondumpGameActionHandler;
    std::unique_ptr<QNetworkAccessManager> m_pHintsNetworkAccessManager;
    QNetworkReply *m_pHintsReply = nullptr;
    int m_HintsTimeoutMilliseconds = DefaultHintsTimeoutMilliseconds;
};

} // namespace dravo::game
