#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::chat {

// Makes the entries of the chat channels, stamped with the session clock.
class TClientChatEntryFactory : public QObject {
    Q_OBJECT

public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService)
        : m_pClockService(std::move(pClockService))
    {
    }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::chat
