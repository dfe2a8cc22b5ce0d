#pragma once

#include "skillwheel/view/SkillWheelInfoModels.h"
#include "skillwheel/view/SkillWheelInformation.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"

#include <QObject>

#include <optional>

class QAbstractItemModel;

namespace skillwheel {

class TSkillWheelPageData;

// What the wheel page draws of the current wheel: its tiles and corners, the
// five bonus summaries, and the panes of the selected and hovered tile, large
// perk and vessel. The selection is kept here alone; QML reads it back.
class TSkillWheelBoard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *skillParameters READ skillParameters CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *cornerParameters READ cornerParameters CONSTANT FINAL)
    Q_PROPERTY(QObject *selectedTileInformation READ selectedTileInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *hoveredTileInformation READ hoveredTileInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *selectedLargePerkInformation READ selectedLargePerkInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *hoveredLargePerkInformation READ hoveredLargePerkInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *selectedVesselInformation READ selectedVesselInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *hoveredVesselInformation READ hoveredVesselInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *smallPerkSummaryModel READ smallPerkSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *largePerkSummaryModel READ largePerkSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *mediumPerkSummaryModel READ mediumPerkSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *vesselsSummaryModel READ vesselsSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *fullSummaryModel READ fullSummaryModel CONSTANT FINAL)
    Q_PROPERTY(bool showFullSummary READ showFullSummary NOTIFY summaryModeChanged)
    Q_PROPERTY(int selectedTile READ selectedTile NOTIFY selectionChanged)
    Q_PROPERTY(int selectedVessel READ selectedVessel NOTIFY selectionChanged)

public:
    explicit TSkillWheelBoard(const TSkillWheelPageData &data, QObject *pParent = nullptr);

    // The board's parts live as long as the board; QML holds them by pointer.
    TSkillWheelTileModel *skillParameters() { return &m_Tiles; }
    TSkillWheelCornerModel *cornerParameters() { return &m_Corners; }
    TTileInformation *selectedTileInformation() { return &m_SelectedTileInformation; }
    TTileInformation *hoveredTileInformation() { return &m_HoveredTileInformation; }
    TLargePerkInformation *selectedLargePerkInformation() { return &m_SelectedLargePerkInformation; }
    TLargePerkInformation *hoveredLargePerkInformation() { return &m_HoveredLargePerkInformation; }
    TVesselInformation *selectedVesselInformation() { return &m_SelectedVesselInformation; }
    TVesselInformation *hoveredVesselInformation() { return &m_HoveredVesselInformation; }
    TPerkInfoModel *smallPerkSummaryModel() { return &m_SmallPerkSummaryModel; }
    TPerkInfoModel *largePerkSummaryModel() { return &m_LargePerkSummaryModel; }
    TPerkInfoModel *mediumPerkSummaryModel() { return &m_MediumPerkSummaryModel; }
    TPerkInfoModel *vesselsSummaryModel() { return &m_VesselsSummaryModel; }
    TPerkInfoModel *fullSummaryModel() { return &m_FullSummaryModel; }
    bool showFullSummary() const { return m_ShowFullSummary; }
    // The selected tile, or -1.
    int selectedTile() const { return m_SelectedSlot.value_or(-1); }
    // The selected vessel's quarter, or -1.
    int selectedVessel() const { return m_SelectedVessel.value_or(-1); }

    // Draws the current wheel anew and refills the six panes. A wheel that
    // cannot be drawn leaves the board empty; nothing is thrown.
    void refresh();
    // Empties the tiles and corners; true when there were any.
    bool clearWheelParameters();
    // Empties the board as the dialog closes: tiles, corners, the tile and
    // large-perk selections and three of the summaries.
    void clear();

signals:
    void summaryModeChanged();
    void selectionChanged();

public slots:
    void onGridTileSelected(int GridTileQML);
    void onGridTileHovered(int GridTileQML);
    void onLargePerkSelected(int QuarterQML);
    void onLargePerkHovered(int QuarterQML);
    void onVesselSelected(int QuarterQML);
    void onVesselHovered(int QuarterQML);
    void setShowFullSummary(bool Show);
    void clearSelection();

private:
    void updateWheelParameters();
    void updateSummaries();
    void clearSummaries();
    void updateInformation();
    void updateTileInformation(TTileInformation &information, const std::optional<int> &slot);
    void updateLargePerkInformation(TLargePerkInformation &information, const std::optional<int> &quarter);
    void updateVesselInformation(TVesselInformation &information, const std::optional<int> &quarter);
    void setSelection(std::optional<int> &selection, std::optional<int> value);

    const TSkillWheelPageData &m_Data;
    TSkillWheelTileModel m_Tiles;
    TSkillWheelCornerModel m_Corners;
    TTileInformation m_SelectedTileInformation;
    TTileInformation m_HoveredTileInformation;
    TLargePerkInformation m_SelectedLargePerkInformation;
    TLargePerkInformation m_HoveredLargePerkInformation;
    TVesselInformation m_SelectedVesselInformation;
    TVesselInformation m_HoveredVesselInformation;
    TPerkInfoModel m_SmallPerkSummaryModel;
    TPerkInfoModel m_LargePerkSummaryModel;
    TPerkInfoModel m_MediumPerkSummaryModel;
    TPerkInfoModel m_VesselsSummaryModel;
    TPerkInfoModel m_FullSummaryModel;
    bool m_ShowFullSummary = false;
    std::optional<int> m_SelectedSlot;
    std::optional<int> m_HoveredSlot;
    std::optional<int> m_SelectedLargePerk;
    std::optional<int> m_HoveredLargePerk;
    std::optional<int> m_SelectedVessel;
    std::optional<int> m_HoveredVessel;
};

} // namespace skillwheel
