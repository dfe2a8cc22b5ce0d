/*
 * Copies a marker's values into properties that QML can bind to and hands them back as a marker on
 * request.
 */
#include "minimap/view/markers/TMinimapMarkerQmlRenderInfo.h"

#include "minimap/markers/TMinimapMarker.h"

namespace dravo::minimap {

TMinimapMarkerQmlRenderInfo::TMinimapMarkerQmlRenderInfo() = default;

TMinimapMarkerQmlRenderInfo::~TMinimapMarkerQmlRenderInfo() = default;

void TMinimapMarkerQmlRenderInfo::setMarker(const TMinimapMarker &marker)
{
    // The comparisons have to run before the fields are overwritten. The signals wait until all
    // four values are stored, so a slot that calls marker() gets the new marker whole. A change of
    // the coordinate alone emits nothing.
    const bool textChanged = m_Text != marker.text;
    const bool symbolChanged = m_Symbol != marker.symbol;
    const bool timeChanged = m_LastModified != marker.lastModified;
    m_Coordinate = marker.coordinate;
    m_Symbol = marker.symbol;
    m_Text = marker.text;
    m_LastModified = marker.lastModified;
    if (textChanged)
        emit tooltiptextChanged();
    if (symbolChanged)
        emit this->symbolChanged();
    if (timeChanged)
        emit lastModifiedTimestampChanged();
}

TMinimapMarker TMinimapMarkerQmlRenderInfo::marker() const
{
    return { m_Coordinate, m_Symbol, m_Text, m_LastModified };
}

QString TMinimapMarkerQmlRenderInfo::symbolSource() const
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(SymbolImageProvider)).arg(m_Symbol);
}

} // namespace dravo::minimap
