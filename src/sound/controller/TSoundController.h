#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::sound {

class TSoundMetadataManager;

// Plays the client's music, ambience and effect sounds.
class TSoundController : public QObject {
    Q_OBJECT

public:
    TSoundController(
        std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager, std::uint16_t distanceAttackImpactDelay)
        : m_pSoundMetadataManager(std::move(pSoundMetadataManager))
        , m_DistanceAttackImpactDelay(distanceAttackImpactDelay)
    {
    }

    const std::shared_ptr<TSoundMetadataManager> &getSoundMetadataManager() const
    {
        return m_pSoundMetadataManager;
    }
    // Milliseconds by which the impact sound of a distance attack follows the shot.
    std::uint16_t getDistanceAttackImpactDelay() const { return m_DistanceAttackImpactDelay; }

private:
    std::shared_ptr<TSoundMetadataManager> m_pSoundMetadataManager;
    std::uint16_t m_DistanceAttackImpactDelay;
};

} // namespace dravo::sound
