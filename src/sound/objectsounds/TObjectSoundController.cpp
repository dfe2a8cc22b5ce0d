/*
 * Adds up, for each ambience object stream, the visible objects of its appearance types and
 * announces the stream when its count or nearest distance has changed. Streams and visible objects
 * are read anew on each recount. The last result per stream is kept for the next comparison, and
 * lastCount returns it without counting again.
 */
#include "sound/objectsounds/TObjectSoundController.h"

#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/objectsounds/IVisibleObjectDistanceCounts.h"

#include <algorithm>

namespace dravo::sound {

TObjectSoundController::TObjectSoundController(std::shared_ptr<IVisibleObjectDistanceCounts> pVisibleObjects,
    std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager)
    : m_pVisibleObjects(std::move(pVisibleObjects))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
{
}

TObjectSoundController::~TObjectSoundController() = default;

void TObjectSoundController::recountAmbienceObjectSounds()
{
    if (!m_pVisibleObjects || !m_pSoundMetadataManager)
        return;
    constexpr auto Rings =
        static_cast<worldmap::TWorldMapExtentX>(IVisibleObjectDistanceCounts::DistanceRings);
    for (const TAmbienceObjectStreamMetadata &stream : m_pSoundMetadataManager->getAmbienceObjectStreams()) {
        // Rings beyond the stream's reach count nothing, also for the nearest distance.
        const std::size_t countedRings = std::min<std::size_t>(
            IVisibleObjectDistanceCounts::DistanceRings, std::size_t { stream.maxSoundDistance } + 1);
        // Rings go from 0 to 9, so a distance of 10 means that nothing is near, and it gives
        // std::min a start above every real ring.
        TAmbienceObjectCount current { 0, Rings };
        for (const std::uint16_t appearanceType : stream.countedAppearanceTypes) {
            const IVisibleObjectDistanceCounts::TDistanceRow *pRow =
                m_pVisibleObjects->visibleObjectsByDistance(appearanceType);
            if (pRow == nullptr)
                continue;
            // A maxSoundDistance of 3 visits rings 0 to 3; the default of 10 is capped by min(10,
            // 11) to the ten existing rings.
            for (std::size_t ring = 0; ring < countedRings; ++ring) {
                if ((*pRow)[ring] == 0)
                    continue;
                current.count += static_cast<std::size_t>((*pRow)[ring]);
                current.nearestDistance =
                    std::min(current.nearestDistance, static_cast<worldmap::TWorldMapExtentX>(ring));
            }
        }
        // A stream seen for the first time compares with nothing near, so it
        // is always announced once.
        TAmbienceObjectCount &stored = m_Counts[stream.ambienceObjectStreamID];
        if (stored.count == current.count && stored.nearestDistance == current.nearestDistance)
            continue;
        // Stored before the signal, so a directly connected slot that calls lastCount sees the new
        // values.
        stored = current;
        emit ambienceObjectStreamCountChanged(
            stream.ambienceObjectStreamID, current.count, current.nearestDistance);
    }
}

// Empty means the stream was never counted, while a count of 0 means it was counted and nothing
// was in reach.
std::optional<TObjectSoundController::TAmbienceObjectCount> TObjectSoundController::lastCount(
    TSoundEffectID ambienceObjectStreamID) const
{
    const auto found = m_Counts.find(ambienceObjectStreamID);
    if (found == m_Counts.end())
        return std::nullopt;
    return found->second;
}

} // namespace dravo::sound
