/*
 * Turns a field into the sub-field point its text hangs from, and joins a bubble's header and
 * messages into one text.
 */
#include "renderer/textoverlay/TTextOverlayRecord.h"

#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::worldmap {

TWorldMapSubfieldCoordinate textOverlayPositionOf(const TWorldMapCoordinate &field)
{
    return TWorldMapSubfieldCoordinate(
        SubfieldsPerField * field.x + SubfieldsPerField / 2, SubfieldsPerField * field.y, field.z);
}

QString speechBubbleText(const QString &header, const QStringList &lines)
{
    const QString body = lines.join(QLatin1Char('\n'));
    // A header over no messages still ends in a line break.
    return header.isEmpty() ? body : header + QLatin1Char('\n') + body;
}

} // namespace dravo::worldmap
