#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::questlog {

class TQuestLogStorage;

// Turns the server's quest log and quest line messages into the quest log storage.
class TQuestLogProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<TQuestLogStorage> pQuestLogStorage)
        : m_pClockService(std::move(pClockService))
        , m_pQuestLogStorage(std::move(pQuestLogStorage))
    {
    }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
};

} // namespace dravo::questlog
