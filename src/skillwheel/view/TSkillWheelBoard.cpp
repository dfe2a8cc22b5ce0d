/*
 * Turns the current wheel into what the page draws: tiles, corners, summary lists, and the details
 * of the selected and hovered tile, large perk and vessel. refresh() rebuilds these from the
 * wheel, and the update functions empty their models when there is no wheel. Clicks and hovers
 * take a shorter path: the QML number is translated to a slot or quarter, remembered, and the one
 * matching information object is updated. The remembered numbers let the next refresh() renew the
 * details without another click.
 */
#include "skillwheel/view/TSkillWheelBoard.h"

#include "appearances/manager/TAppearancesManager.h"
#include "game/IGameSession.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/view/SkillWheelInfoModels.h"
#include "skillwheel/view/SkillWheelInformation.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/SkillWheelSummaries.h"
#include "skillwheel/view/TSkillWheelPageData.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace skillwheel {

namespace {

// The threshold of domain points a large-perk level starts at.
std::int32_t levelThreshold(int level)
{
    static constexpr std::array<std::int32_t, 4> thresholds { 0, 250, 500, 1000 };
    // Levels outside the table are pulled to its ends: -1 gives 0, and 5 gives 1000.
    return thresholds[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

// The share of the way from the current level's threshold to the next one. Level 1 with 400 points
// gives (400 - 250) / (500 - 250) = 0.6.
double cornerFill(std::int32_t level, std::int32_t points)
{
    const std::int32_t next = std::clamp(level + 1, 0, 3);
    // At level 3 the next level is clamped to 3 as well. Returning a full corner here also avoids
    // dividing by 1000 - 1000.
    if (level >= next)
        return 1.0;
    const std::int32_t lower = levelThreshold(level);
    const std::int32_t upper = levelThreshold(next);
    return std::clamp(static_cast<double>(points - lower) / (upper - lower), 0.0, 1.0);
}

} // namespace

TSkillWheelBoard::TSkillWheelBoard(const TSkillWheelPageData &data, QObject *pParent)
    : QObject(pParent)
    , m_Data(data)
{
}

void TSkillWheelBoard::refresh()
{
    // The storage's signals call this: nothing may escape into the event loop.
    try {
        updateWheelParameters();
        updateSummaries();
        updateInformation();
    } catch (const std::exception &error) {
        qWarning() << "Skill wheel: the page cannot show the wheel:" << error.what();
        // A step may have failed after earlier ones had filled their models. Emptying tiles,
        // corners and summaries keeps the page from mixing new values with those of the wheel
        // before.
        clearWheelParameters();
        clearSummaries();
    }
}

// Returns whether there was anything to clear; with both lists already empty the models are left
// untouched.
bool TSkillWheelBoard::clearWheelParameters()
{
    if (m_Tiles.rowCount() == 0 && m_Corners.rowCount() == 0)
        return false;
    m_Tiles.clear();
    m_Corners.clear();
    return true;
}

void TSkillWheelBoard::clear()
{
    clearWheelParameters();
    clearSelection();
    m_SmallPerkSummaryModel.clear();
    m_LargePerkSummaryModel.clear();
    m_MediumPerkSummaryModel.clear();
}

void TSkillWheelBoard::updateWheelParameters()
{
    const auto wheel = m_Data.currentWheel();
    std::vector<TSkillWheelTileQMLInfo> tiles;
    std::vector<TSkillWheelCornerQMLInfo> corners;
    if (wheel) {
        const TGridConfiguration &grid = *wheel->gridConfiguration;
        const TDomainValues vesselLevels = getVesselLevels(*wheel);
        // Slots are visited from the smallest maximum to the largest, so that the count of
        // resonance slots below runs outwards. With maxima 50, 200 and 75 the order is 50, 75,
        // 200; the stable sort keeps equal slots in number order. The tile rows end up in this
        // order too, so a row's position is not its slot number.
        std::array<int, SlotCount> slotOrder {};
        std::iota(slotOrder.begin(), slotOrder.end(), 0);
        std::stable_sort(slotOrder.begin(), slotOrder.end(),
            [&grid](int a, int b) { return grid.getSlotMaxPoints(a) < grid.getSlotMaxPoints(b); });
        // Per vessel, the full resonance slots already drawn: the innermost shows
        // the gem's first basic mod, the next the second, the outermost the supreme mod.
        std::array<int, DomainCount> resonanceSlotsDrawn {};
        for (const int slot : slotOrder) {
            TSkillWheelTileQMLInfo values;
            const std::int32_t points = wheel->slotPoints[static_cast<std::size_t>(slot)];
            const std::int32_t maximum = wheel->slotGridConfiguration->getSlotMaxPoints(slot);
            values.tile = slot;
            // A slot with 50 of 200 points is filled to 0.25. The check on the maximum prevents a
            // division by zero, and the clamp keeps odd point counts within the drawn range.
            values.fill = maximum > 0 ? std::clamp(static_cast<double>(points) / maximum, 0.0, 1.0) : 0.0;
            // A slot that already holds a point counts as unlocked even if no further point can be
            // put in, as when it is full.
            values.unlocked = points >= 1 || canFillSlot(*wheel, slot);
            values.mediumPerk = grid.getSlotConvictionPerk(slot, wheel->vocation);
            values.smallPerk = grid.getSlotDedicationType(slot, wheel->vocation);
            // The medium perk's icon is the default; a full resonance slot may replace it below
            // with the icon of a gem mod.
            values.largeImage = skillWheelFrameUrl("icons-skillwheel-mediumperks", values.mediumPerk);
            // The vessel perks are numbered in a row from FirstVesselConvictionPerk, so the
            // difference is the domain. Other perks fall below 0 or at DomainCount and above, and
            // the range check has to come before the arrays are indexed.
            const int domain = values.mediumPerk - FirstVesselConvictionPerk;
            if (points == maximum && domain >= 0 && domain < DomainCount) {
                const auto &gem = getSocket(wheel->socketedGems, domain);
                // A full slot is counted even when the socket is empty. The count before the
                // increment is the slot's place: at vessel level 2, places 0 and 1 may show a mod,
                // and place 2 fails because 2 > 2 is false.
                const int drawn = resonanceSlotsDrawn[static_cast<std::size_t>(domain)]++;
                if (gem && vesselLevels[static_cast<std::size_t>(domain)] > drawn) {
                    // A missing second basic mod does not move the supreme mod inwards: place 1
                    // then keeps the perk's icon, and the supreme mod still waits for place 2.
                    if (drawn == 0 || (drawn == 1 && gem->hasBasicMod2)) {
                        const std::int32_t mod = drawn == 0 ? gem->basicMod1 : gem->basicMod2;
                        values.largeImage = skillWheelFrameUrl("icons-skillwheel-gem-basicmods", mod);
                        values.modType = TSkillWheelEnums::GemModTypeBasic;
                    } else if (drawn == 2 && gem->hasSupremeMod) {
                        values.largeImage =
                            skillWheelFrameUrl("icons-skillwheel-gem-suprememods", gem->supremeMod);
                        values.modType = TSkillWheelEnums::GemModTypeSupreme;
                    }
                }
            }
            tiles.push_back(std::move(values));
        }
        // The storage is used without a check, so a current wheel must go along with an existing
        // storage. The other uses of the mod grades in this class rely on the same.
        const TModGrades &grades = m_Data.storage()->getModGrades();
        for (int quarter = 0; quarter < DomainCount; ++quarter) {
            TSkillWheelCornerQMLInfo values;
            // Quarters are translated to the corner positions QML uses, so the row order need not
            // match the layout on screen.
            values.corner = TSkillWheelCornerQMLInfo::positionOf(quarter);
            values.largePerk = grid.getDomainRevelationPerk(quarter, wheel->vocation);
            values.level = getDomainRevelationStage(*wheel, quarter, grades);
            // Level and points are computed with the same grades, so the fill starts from the
            // threshold that fits the level. Stage 2 with 750 points gives 250 / 500 = 0.5.
            values.fill = cornerFill(values.level, getDomainPoints(*wheel, quarter, grades));
            // Built just to work out the two image sources; it is gone at the end of the pass, and
            // the corner keeps the results.
            const TQmlSocketedGem socket(quarter, vesselLevels[static_cast<std::size_t>(quarter)],
                wheel->vocation, getSocket(wheel->socketedGems, quarter));
            values.gemImage = socket.gemImageSource();
            values.socketBezel = socket.socketBezelSource();
            corners.push_back(std::move(values));
        }
    }
    // Set outside the check for a wheel, so that no wheel means two empty lists. Handing over
    // finished vectors also means an exception during the build leaves the models as they were.
    m_Tiles.setElements(std::move(tiles));
    m_Corners.setElements(std::move(corners));
}

void TSkillWheelBoard::updateSummaries()
{
    const auto wheel = m_Data.currentWheel();
    if (!wheel) {
        clearSummaries();
        return;
    }
    const TModGrades &grades = m_Data.storage()->getModGrades();
    // Evaluated once and shared by the vessels' summary and the full summary, so both show the
    // same bonuses.
    const TSkillWheelBonusSummary bonuses = evaluateSkillWheelBonuses(*wheel, grades);
    m_SmallPerkSummaryModel.setElements(buildSmallPerkSummary(*wheel));
    m_LargePerkSummaryModel.setElements(buildLargePerkSummary(*wheel, grades));
    m_MediumPerkSummaryModel.setElements(buildMediumPerkSummary(*wheel));
    m_VesselsSummaryModel.setElements(buildVesselsSummary(bonuses));
    m_FullSummaryModel.setElements(buildFullSummary(*wheel, grades, bonuses));
}

void TSkillWheelBoard::clearSummaries()
{
    for (TPerkInfoModel *pModel : { &m_SmallPerkSummaryModel, &m_LargePerkSummaryModel,
             &m_MediumPerkSummaryModel, &m_VesselsSummaryModel, &m_FullSummaryModel })
        pModel->clear();
}

// Works from the remembered selections, so the details follow a changed wheel while the mouse
// stays still.
void TSkillWheelBoard::updateInformation()
{
    updateTileInformation(m_SelectedTileInformation, m_SelectedSlot);
    updateTileInformation(m_HoveredTileInformation, m_HoveredSlot);
    updateLargePerkInformation(m_SelectedLargePerkInformation, m_SelectedLargePerk);
    updateLargePerkInformation(m_HoveredLargePerkInformation, m_HoveredLargePerk);
    updateVesselInformation(m_SelectedVesselInformation, m_SelectedVessel);
    updateVesselInformation(m_HoveredVesselInformation, m_HoveredVessel);
}

void TSkillWheelBoard::updateTileInformation(TTileInformation &information, const std::optional<int> &slot)
{
    const auto wheel = m_Data.currentWheel();
    // Both have to exist before they are dereferenced; a missing wheel or an empty selection
    // clears the details.
    if (wheel && slot)
        information.updateFromSkillWheelData(*wheel, *slot);
    else
        information.clear();
}

void TSkillWheelBoard::updateLargePerkInformation(
    TLargePerkInformation &information, const std::optional<int> &quarter)
{
    const auto wheel = m_Data.currentWheel();
    if (wheel && quarter)
        information.updateFromSkillWheelData(*wheel, *quarter, m_Data.storage()->getModGrades());
    else
        information.clear();
}

void TSkillWheelBoard::updateVesselInformation(
    TVesselInformation &information, const std::optional<int> &quarter)
{
    const auto wheel = m_Data.currentWheel();
    // Unlike tiles and large perks, a vessel also needs the game session, which leads to the gems'
    // appearances. A session without an appearances manager still shows the vessel, with an empty
    // list of types.
    if (wheel && quarter && m_Data.gameSession()) {
        const auto pAppearances = m_Data.gameSession()->getAppearancesManager();
        information.updateFromSkillWheelData(*wheel, *quarter,
            pAppearances ? pAppearances->getSkillWheelGemAppearanceTypes()
                         : std::vector<dravo::appearances::TAppearanceType> {},
            m_Data.storage()->getModGrades());
    } else {
        information.clear();
    }
}

// Takes the member to change by reference, so that slot and vessel share it. The value is stored
// before the signal, so handlers read the new selection; choosing the same value again emits
// nothing.
void TSkillWheelBoard::setSelection(std::optional<int> &selection, std::optional<int> value)
{
    if (selection == value)
        return;
    selection = value;
    emit selectionChanged();
}

void TSkillWheelBoard::onGridTileSelected(int GridTileQML)
{
    // -1 is let through as the number that stands for no tile. Any other number without a slot is
    // ignored, and the selection before it stays.
    if (GridTileQML != -1 && !slotOfGridTile(GridTileQML))
        return;
    setSelection(m_SelectedSlot, slotOfGridTile(GridTileQML));
    // Runs after selectionChanged, so handlers of that signal still find the details of the tile
    // before. It also runs when the same tile is chosen again.
    updateTileInformation(m_SelectedTileInformation, m_SelectedSlot);
}

void TSkillWheelBoard::onGridTileHovered(int GridTileQML)
{
    if (GridTileQML != -1 && !slotOfGridTile(GridTileQML))
        return;
    // Written directly and not through setSelection(), so moving the mouse over the wheel emits no
    // selectionChanged.
    m_HoveredSlot = slotOfGridTile(GridTileQML);
    updateTileInformation(m_HoveredTileInformation, m_HoveredSlot);
}

void TSkillWheelBoard::onLargePerkSelected(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOfQml(QuarterQML))
        return;
    // quarterOfQml() translates from QML's numbering of the quarters; the member holds the wheel's
    // own, as the update functions expect.
    m_SelectedLargePerk = quarterOfQml(QuarterQML);
    updateLargePerkInformation(m_SelectedLargePerkInformation, m_SelectedLargePerk);
}

void TSkillWheelBoard::onLargePerkHovered(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOfQml(QuarterQML))
        return;
    m_HoveredLargePerk = quarterOfQml(QuarterQML);
    updateLargePerkInformation(m_HoveredLargePerkInformation, m_HoveredLargePerk);
}

void TSkillWheelBoard::onVesselSelected(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOfQml(QuarterQML))
        return;
    // Goes through setSelection() like a tile, so a newly chosen vessel is announced by the same
    // selectionChanged; the signal does not tell which of the two changed.
    setSelection(m_SelectedVessel, quarterOfQml(QuarterQML));
    updateVesselInformation(m_SelectedVesselInformation, m_SelectedVessel);
}

void TSkillWheelBoard::onVesselHovered(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOfQml(QuarterQML))
        return;
    m_HoveredVessel = quarterOfQml(QuarterQML);
    updateVesselInformation(m_HoveredVesselInformation, m_HoveredVessel);
}

void TSkillWheelBoard::setShowFullSummary(bool Show)
{
    // Setting the mode already shown emits nothing, which also ends the loop a two-way QML binding
    // could otherwise start.
    if (Show == m_ShowFullSummary)
        return;
    m_ShowFullSummary = Show;
    emit summaryModeChanged();
}

void TSkillWheelBoard::clearSelection()
{
    setSelection(m_SelectedSlot, std::nullopt);
    m_HoveredSlot.reset();
    m_SelectedLargePerk.reset();
    m_HoveredLargePerk.reset();
    m_SelectedTileInformation.clear();
    m_HoveredTileInformation.clear();
    m_SelectedLargePerkInformation.clear();
    m_HoveredLargePerkInformation.clear();
}

} // namespace skillwheel
