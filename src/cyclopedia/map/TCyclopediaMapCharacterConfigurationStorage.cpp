/*
 * Converts one character's map view settings to and from a JSON object, and changes them one at a
 * time through setters. Saving and loading rely on the same keys, so a value is found again only
 * under the name it was written with. Loading writes the fields directly, while the setters
 * compare first and emit configurationChangedFromUserInput only when the value differs. The
 * selection is one value holding either an area id or a passage position, so choosing one drops
 * the other.
 */
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <limits>
#include <utility>

namespace dravo::cyclopedia {

namespace {

using TStorage = TCyclopediaMapCharacterConfigurationStorage;

// Both saveConfiguration and loadConfiguration use these keys. Settings already stored under a
// renamed key would no longer be found.
const QString SelectedMarkersKey = QStringLiteral("selectedMarkers");
const QString ShadingValueKey = QStringLiteral("shadingValue");
const QString AreaKey = QStringLiteral("areaID");
const QString PassageKey = QStringLiteral("passage");

// A passage coordinate of the stored file: integral and within 32 bits, else 0.
std::int32_t coordinateValue(const QJsonObject &passage, const QString &key)
{
    // A missing or non-numeric entry reads as 0 here.
    const double value = passage.value(key).toDouble();
    // The range is tested first, because converting a double too large for the integer type is
    // undefined. The round trip through 64 bits then finds fractions: 12.5 turns into 12, which
    // differs, so the result is 0. A value of 3000000000 already fails the upper bound of
    // 2147483647.
    const bool fits = value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max() &&
        value == static_cast<double>(static_cast<qint64>(value));
    return fits ? static_cast<std::int32_t>(value) : 0;
}

} // namespace

QString TCyclopediaMapCharacterConfigurationStorage::getConfigurationName() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::saveConfiguration() const
{
    QJsonArray markers;
    // The set is unordered, so equal selections may be written in a different order.
    for (const std::int32_t marker : m_selectedMarkers)
        markers.append(marker);
    // The shading is widened to a double, which holds a float exactly, so loading narrows it back
    // to the same value. The flag keys are spelled out again in the table of loadConfiguration and
    // have to match it.
    QJsonObject configuration { { SelectedMarkersKey, markers },
        { QStringLiteral("surfaceView"), m_surfaceView },
        { QStringLiteral("showNPCMarker"), m_showNPCMarker },
        { QStringLiteral("showPassageMarker"), m_showPassageMarker },
        { QStringLiteral("showHouseMarker"), m_showHouseMarker },
        { QStringLiteral("showNavigation"), m_showNavigation },
        { QStringLiteral("showDisplay"), m_showDisplay },
        { QStringLiteral("showAreaAndSubAreaInfo"), m_showAreaAndSubAreaInfo },
        { ShadingValueKey, static_cast<double>(m_shadingValue) } };
    // Just one of the two selection keys is written, which tells loading which kind of selection
    // it was.
    if (const auto *pArea = std::get_if<std::uint16_t>(&m_selection)) {
        configuration.insert(AreaKey, *pArea);
    } else {
        const auto &passage = std::get<worldmap::TWorldMapCoordinate>(m_selection);
        configuration.insert(PassageKey,
            QJsonObject { { QStringLiteral("x"), passage.x }, { QStringLiteral("y"), passage.y },
                { QStringLiteral("z"), passage.z } });
    }
    return configuration;
}

void TCyclopediaMapCharacterConfigurationStorage::loadConfiguration(const QJsonObject &configuration)
{
    // Stored markers join those already selected; none is taken out. Elements that are not numbers
    // are passed over.
    for (const QJsonValue &marker : configuration.value(SelectedMarkersKey).toArray()) {
        if (marker.isDouble())
            m_selectedMarkers.insert(marker.toInt());
    }
    // The stored flags by their keys, in the order they are read.
    static const std::array<std::pair<const char *, bool TStorage::*>, 7> Flags { {
        { "surfaceView", &TStorage::m_surfaceView },
        { "showNPCMarker", &TStorage::m_showNPCMarker },
        { "showPassageMarker", &TStorage::m_showPassageMarker },
        { "showHouseMarker", &TStorage::m_showHouseMarker },
        { "showNavigation", &TStorage::m_showNavigation },
        { "showDisplay", &TStorage::m_showDisplay },
        { "showAreaAndSubAreaInfo", &TStorage::m_showAreaAndSubAreaInfo },
    } };
    // The table can name the private fields because it stands inside a member function. A new flag
    // needs a row there, a larger array size and the same key in saveConfiguration.
    for (const auto &[pKey, pMember] : Flags) {
        const QJsonValue value = configuration.value(QLatin1String(pKey));
        if (value.isBool())
            this->*pMember = value.toBool();
    }
    if (const QJsonValue shading = configuration.value(ShadingValueKey); shading.isDouble())
        m_shadingValue = static_cast<float>(shading.toDouble());
    if (const QJsonValue area = configuration.value(AreaKey); area.isDouble())
        m_selection = static_cast<std::uint16_t>(area.toInt());
    // Read after the area, so that a file with both selects the passage.
    if (const QJsonValue passage = configuration.value(PassageKey); passage.isObject()) {
        const QJsonObject position = passage.toObject();
        const worldmap::TWorldMapCoordinate coordinate(coordinateValue(position, QStringLiteral("x")),
            coordinateValue(position, QStringLiteral("y")), coordinateValue(position, QStringLiteral("z")));
        // A position equal to a default-built coordinate counts as no passage, so the selection
        // stays as the area step left it.
        if (coordinate != worldmap::TWorldMapCoordinate())
            m_selection = coordinate;
    }
}

// The field is assigned before the signal goes out, so a directly connected listener already reads
// the new value. Both parameters deduce TValue and must therefore have exactly the same type.
template<typename TValue>
void TCyclopediaMapCharacterConfigurationStorage::setAndAnnounce(TValue &member, const TValue &value)
{
    if (member == value)
        return;
    member = value;
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::setMarkerSelected(std::int32_t markerKind, bool selected)
{
    // insert reports whether the kind was new and erase how many it removed, so selecting a kind
    // twice announces it once.
    const bool changed =
        selected ? m_selectedMarkers.insert(markerKind).second : m_selectedMarkers.erase(markerKind) > 0;
    if (changed)
        emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::setSurfaceView(bool value)
{
    setAndAnnounce(m_surfaceView, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowNPCMarker(bool value)
{
    setAndAnnounce(m_showNPCMarker, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowPassageMarker(bool value)
{
    setAndAnnounce(m_showPassageMarker, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowHouseMarker(bool value)
{
    setAndAnnounce(m_showHouseMarker, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowNavigation(bool value)
{
    setAndAnnounce(m_showNavigation, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowAreaAndSubAreaInfo(bool value)
{
    setAndAnnounce(m_showAreaAndSubAreaInfo, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowDisplay(bool value)
{
    setAndAnnounce(m_showDisplay, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShadingValue(float value)
{
    setAndAnnounce(m_shadingValue, value);
}

// The id is wrapped in a TSelection to match the type of the field. Variants holding different
// alternatives are unequal, so switching from a passage to an area counts as a change whatever the
// id.
void TCyclopediaMapCharacterConfigurationStorage::setSelectedArea(std::uint16_t areaId)
{
    setAndAnnounce(m_selection, TSelection(areaId));
}

void TCyclopediaMapCharacterConfigurationStorage::setSelectedCoordinate(
    const worldmap::TWorldMapCoordinate &coordinate)
{
    setAndAnnounce(m_selection, TSelection(coordinate));
}

} // namespace dravo::cyclopedia
