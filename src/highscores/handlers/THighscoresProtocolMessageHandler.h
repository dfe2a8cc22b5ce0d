#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::protobuf::protocol {
class GameclientMessageHighscores;
class GameserverMessageHighscores;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}

namespace dravo::highscores {

class THighscoresStorage;

// Stores the server's highscores replies and builds the client's requests
// for one page of a list.
class THighscoresProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t EntriesPerPage = 20;

    // The clock dates the lists: a reply tells their age.
    THighscoresProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<THighscoresStorage> pHighscoresStorage);

    // RequestType 0 asks for a page, 1 for the page holding the own
    // character. An empty world name means all worlds. A world type outside
    // 0..4 throws std::invalid_argument and a vocation filter outside -1..4
    // std::runtime_error; nothing is sent then.
    void requestHighscores(int RequestType, std::uint32_t Page, int Category, const QString &WorldName,
        int VocationFilter, const std::vector<int> &WorldTypes);

signals:
    void sendHighscoresMessage(const dravo::protobuf::protocol::GameclientMessageHighscores &Message);

public slots:
    // Throws for a value outside its range; the fields stored before it keep
    // their new values and no signal is emitted.
    void handleHighscoresMessage(const dravo::protobuf::protocol::GameserverMessageHighscores &Message);

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<THighscoresStorage> m_pHighscoresStorage;
};

} // namespace dravo::highscores
