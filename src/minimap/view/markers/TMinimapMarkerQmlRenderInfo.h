#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>

namespace dravo::minimap {

struct TMinimapMarker;

// What one marker item over the minimap reads of its marker: the tooltip,
// the symbol as an image of the marker provider and when it last changed.
class TMinimapMarkerQmlRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tooltiptext READ tooltiptext NOTIFY tooltiptextChanged)
    Q_PROPERTY(QString symbol READ symbolSource NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ lastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)

public:
    static constexpr const char *SymbolImageProvider = "minimap-markers";

    TMinimapMarkerQmlRenderInfo();
    ~TMinimapMarkerQmlRenderInfo() override;

    // Takes the marker's values and announces each one that changed, text
    // first, then symbol, then time.
    void setMarker(const TMinimapMarker &marker);
    // The marker as it was last set, for the game actions of a click on it.
    TMinimapMarker marker() const;

    const worldmap::TWorldMapCoordinate &coordinate() const { return m_Coordinate; }
    const QString &tooltiptext() const { return m_Text; }
    QString symbolSource() const;
    std::uint8_t symbol() const { return m_Symbol; }
    const QDateTime &lastModifiedTimestamp() const { return m_LastModified; }

signals:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    worldmap::TWorldMapCoordinate m_Coordinate { 0, 0, 0 };
    std::uint8_t m_Symbol = 0;
    QString m_Text;
    QDateTime m_LastModified = QDateTime::fromSecsSinceEpoch(0);
};

} // namespace dravo::minimap
