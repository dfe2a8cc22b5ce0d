#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

class TCreatureTrackerStorage;

// Turns the server's bestiary tracker into the creature tracker storage.
class TBestiaryTrackerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TBestiaryTrackerProtocolMessageHandler(
        std::shared_ptr<TCreatureTrackerStorage> pCreatureTrackerStorage)
        : m_pCreatureTrackerStorage(std::move(pCreatureTrackerStorage))
    {
    }

private:
    std::shared_ptr<TCreatureTrackerStorage> m_pCreatureTrackerStorage;
};

} // namespace dravo::cyclopedia
