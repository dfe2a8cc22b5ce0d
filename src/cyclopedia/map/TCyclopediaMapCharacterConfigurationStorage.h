#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <cstdint>
#include <unordered_set>
#include <variant>

namespace dravo::cyclopedia {

// The cyclopedia map's view settings of one character: the marker kinds and
// display parts shown, the shading and the last selected area or passage.
// Loading applies the stored settings without announcing them; each setter
// announces only a real change, after which the configuration is saved.
class TCyclopediaMapCharacterConfigurationStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // An area id, or the position of a passage.
    using TSelection = std::variant<std::uint16_t, worldmap::TWorldMapCoordinate>;

    TCyclopediaMapCharacterConfigurationStorage() = default;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    // Missing or wrongly typed values keep what is set.
    void loadConfiguration(const QJsonObject &configuration) override;

    const std::unordered_set<std::int32_t> &getSelectedMarkers() const { return m_selectedMarkers; }
    bool getSurfaceView() const { return m_surfaceView; }
    bool getShowNPCMarker() const { return m_showNPCMarker; }
    bool getShowPassageMarker() const { return m_showPassageMarker; }
    bool getShowHouseMarker() const { return m_showHouseMarker; }
    bool getShowNavigation() const { return m_showNavigation; }
    bool getShowAreaAndSubAreaInfo() const { return m_showAreaAndSubAreaInfo; }
    bool getShowDisplay() const { return m_showDisplay; }
    float getShadingValue() const { return m_shadingValue; }
    const TSelection &getSelection() const { return m_selection; }

    void setMarkerSelected(std::int32_t markerKind, bool selected);
    void setSurfaceView(bool value);
    void setShowNPCMarker(bool value);
    void setShowPassageMarker(bool value);
    void setShowHouseMarker(bool value);
    void setShowNavigation(bool value);
    void setShowAreaAndSubAreaInfo(bool value);
    void setShowDisplay(bool value);
    void setShadingValue(float value);
    void setSelectedArea(std::uint16_t areaId);
    void setSelectedCoordinate(const worldmap::TWorldMapCoordinate &coordinate);

private:
    template<typename TValue>
    void setAndAnnounce(TValue &member, const TValue &value);

    std::unordered_set<std::int32_t> m_selectedMarkers;
    bool m_surfaceView = true;
    bool m_showNPCMarker = false;
    bool m_showPassageMarker = false;
    bool m_showHouseMarker = false;
    bool m_showNavigation = true;
    bool m_showAreaAndSubAreaInfo = true;
    bool m_showDisplay = true;
    float m_shadingValue = 0.0F;
    TSelection m_selection = std::uint16_t(0);
};

} // namespace dravo::cyclopedia
