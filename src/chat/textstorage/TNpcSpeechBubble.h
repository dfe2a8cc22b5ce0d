#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

namespace dravo::chat {

// The speech bubble of one non-player character. A bubble bound to the place
// where the character spoke goes away once the player walks off.
class TNpcSpeechBubble {
public:
    explicit TNpcSpeechBubble(const QString &name);

    QString getName() const;
    void bindToMapPosition(const worldmap::TWorldMapCoordinate &position);
    bool isBoundToMapPosition() const;
    worldmap::TWorldMapCoordinate getMapPosition() const;

private:
    QString m_Name;
    bool m_IsBoundToMapPosition = false;
    worldmap::TWorldMapCoordinate m_MapPosition;
};

} // namespace dravo::chat
