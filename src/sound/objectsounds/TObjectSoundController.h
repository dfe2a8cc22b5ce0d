#pragma once

#include "mapcoordinates/TWorldMapExtent.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

namespace dravo::sound {

class IVisibleObjectDistanceCounts;
class TSoundMetadataManager;

// Counts, once per frame, the visible objects that feed each ambience object
// stream of the catalogue (fountains, fires and the like) and tells the sound
// side when a stream's count or nearest distance changes.
class TObjectSoundController : public QObject {
    Q_OBJECT

public:
    struct TAmbienceObjectCount {
        std::size_t count = 0;
        worldmap::TWorldMapExtentX nearestDistance = 0;
    };

    TObjectSoundController(std::shared_ptr<IVisibleObjectDistanceCounts> pVisibleObjects,
        std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager);
    ~TObjectSoundController() override;

    void recountAmbienceObjectSounds();
    // Empty before the stream's first recount.
    std::optional<TAmbienceObjectCount> lastCount(TSoundEffectID ambienceObjectStreamID) const;

signals:
    void ambienceObjectStreamCountChanged(dravo::sound::TSoundEffectID SoundEffectID, std::size_t Count,
        dravo::worldmap::TWorldMapExtentX NearestDistance);

private:
    std::shared_ptr<IVisibleObjectDistanceCounts> m_pVisibleObjects;
    std::shared_ptr<TSoundMetadataManager> m_pSoundMetadataManager;
    std::unordered_map<TSoundEffectID, TAmbienceObjectCount> m_Counts;
};

} // namespace dravo::sound
