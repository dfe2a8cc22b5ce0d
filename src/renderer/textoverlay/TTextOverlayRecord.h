#pragma once

#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace dravo::worldmap {

class TWorldMapCoordinate;

// One text over the map window in one frame. Slots 0..3 are the fixed screen
// texts; every text hanging over a field has slot 4.
struct TTextOverlayRecord {
    static constexpr int PositionedSlot = 4;

    int slotKind = PositionedSlot;
    bool shown = true;
    QString text;
    QColor color;
    TWorldMapSubfieldCoordinate mapPosition;
    bool isHtml = false;
};

// What the speech-bubble overlay reads each frame from the session's texts.
// A record marked as rich text holds no markup of the server's or a
// player's: the source escapes what they sent. Speech bubbles arrive as
// typed; the overlay escapes them.
class ITextOverlaySource {
public:
    virtual ~ITextOverlaySource() = default;

    // The fixed texts whose slot, shown flag, text, colour or place differ
    // from what the last call reported.
    virtual std::vector<TTextOverlayRecord> takeChangedFixedTexts() = 0;
    // The active positioned text messages, in storage order, as rich text.
    virtual std::vector<TTextOverlayRecord> positionedTexts() const = 0;
    // The speech bubbles that have a line, in storage order.
    virtual std::vector<TTextOverlayRecord> speechBubbles() const = 0;
};

// The top centre of a field, where texts over it hang, in sub-field units.
TWorldMapSubfieldCoordinate textOverlayPositionOf(const TWorldMapCoordinate &field);

// A bubble's text: the header line, when there is one, over one line per message.
QString speechBubbleText(const QString &header, const QStringList &lines);

} // namespace dravo::worldmap
