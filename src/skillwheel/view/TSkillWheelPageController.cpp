#include "skillwheel/view/TSkillWheelPageController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/view/SkillWheelInformation.h"
#include "skillwheel/view/SkillWheelPresetRules.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/SkillWheelSummaries.h"
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include <QDebug>
#include <QQuickWindow>
#include <QStringList>

#include <algorithm>
#include <any>
#include <numeric>
#include <stdexcept>

namespace skillwheel {

using dravo::gamewindow::TMessageDialogButton;
using dravo::gamewindow::TMessageDialogButtons;
using dravo::gamewindow::TMessageDialogController;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

namespace {

// Mods whose grade is the highest give a wheel point each; the supreme mods
// of one vocation number 23.
constexpr int HighestModGrade = 3;
constexpr int SupremeModsOfVocation = 23;

// The points one press of a plus or minus button moves.
int stepOfModifiers(int modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    if (shift && control)
        return 1000;
    if (control)
        return 100;
    return shift ? 10 : 1;
}

// The slot QML names by a tile; tiles outside the board are none.
std::optional<int> slotOfTile(int gridTile)
{
    if (gridTile < 0 || gridTile >= SlotCount)
        return std::nullopt;
    return gridTileToSlot(gridTile);
}

std::optional<int> quarterOf(int quarter)
{
    if (quarter < 0 || quarter >= DomainCount)
        return std::nullopt;
    return quarter;
}

std::int32_t spentPoints(const TSkillWheelData &wheel)
{
    return std::accumulate(wheel.slotPoints.begin(), wheel.slotPoints.end(), std::int32_t { 0 });
}

// The threshold of domain points a large-perk level starts at.
std::int32_t levelThreshold(int level)
{
    static constexpr std::array<std::int32_t, 4> thresholds { 0, 250, 500, 1000 };
    return thresholds[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

double cornerFill(std::int32_t level, std::int32_t points)
{
    const std::int32_t next = std::clamp(level + 1, 0, 3);
    if (level >= next)
        return 1.0;
    const std::int32_t lower = levelThreshold(level);
    const std::int32_t upper = levelThreshold(next);
    return std::clamp(static_cast<double>(points - lower) / (upper - lower), 0.0, 1.0);
}

} // namespace

struct TSkillWheelPageController::TMembers {
    TTileInformation selectedTileInformation;
    TTileInformation hoveredTileInformation;
    TLargePerkInformation selectedLargePerkInformation;
    TLargePerkInformation hoveredLargePerkInformation;
    TVesselInformation selectedVesselInformation;
    TVesselInformation hoveredVesselInformation;
    TPerkInfoModel smallPerkSummaryModel;
    TPerkInfoModel largePerkSummaryModel;
    TPerkInfoModel mediumPerkSummaryModel;
    TPerkInfoModel vesselsSummaryModel;
    TPerkInfoModel fullSummaryModel;
    TPresetInfoModel presetsInfoModel;
    QString pendingPresetName;
};

TSkillWheelPageController::TSkillWheelPageController(
    QString plannerUrlPrefix, QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : IDialogTabPage(pParent)
    , m_PlannerUrlPrefix(std::move(plannerUrlPrefix))
    , m_pQuestionDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pExportDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pPresetDialog(
          std::make_unique<TSkillWheelPresetManagmentDialogController>(pEngine, pDialogParentItem))
    , m_pTiles(std::make_unique<TSkillWheelTileModel>())
    , m_pCorners(std::make_unique<TSkillWheelCornerModel>())
    , m_pMembers(std::make_unique<TMembers>())
{
    m_pQuestionDialog->setCloseOnButtonClick(true);
    m_pExportDialog->setCloseOnButtonClick(true);
    connect(m_pQuestionDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TSkillWheelPageController::onMessageDialogAcceptClicked);
    connect(m_pQuestionDialog.get(), &TMessageDialogController::discardClicked, this,
        &TSkillWheelPageController::onMessageDialogDiscardClicked);
    connect(m_pExportDialog.get(), &TMessageDialogController::buttonClicked, this,
        &TSkillWheelPageController::requestCopyExportCodeOrUrlToClipboardClicked);
    connect(m_pPresetDialog.get(), &TSkillWheelPresetManagmentDialogController::newPresetName, this,
        &TSkillWheelPageController::onNewPresetName);
    connect(m_pPresetDialog.get(), &TSkillWheelPresetManagmentDialogController::presetRefused, this,
        &TSkillWheelPageController::onPresetRefused);
}

TSkillWheelPageController::~TSkillWheelPageController()
{
    m_Connections.disconnectAll();
    clearWheelParameters();
}

void TSkillWheelPageController::connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    m_pPresetDialog->connectToGameSession(m_pGameSession);
    m_pQuestionDialog->closeDialog();
    m_pExportDialog->closeDialog();
    m_QuestionPurpose = NoQuestion;
    // Nothing of the previous session's character stays on the page.
    m_CurrentPresetName.clear();
    m_PresetSnapshot.reset();
    m_pMembers->pendingPresetName.clear();
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pStorage = pManager->getPart<TSkillWheelStorage>();
    }
    if (m_pStorage) {
        TSkillWheelStorage *pStorage = m_pStorage.get();
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::configurationChangedFromUserInput, this,
            &TSkillWheelPageController::updatePresetsInfoModelIfNeeded));
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::serverSkillWheelChanged, this,
            &TSkillWheelPageController::initialDataChanged));
        for (auto signal : { &TSkillWheelStorage::serverSkillWheelChanged,
                 &TSkillWheelStorage::currentSkillWheelChanged, &TSkillWheelStorage::modGradesChanged })
            m_Connections.add(connect(pStorage, signal, this, &TSkillWheelPageController::refresh));
    }
    refresh();
    updatePresetsInfoModelIfNeeded();
    emit initialDataChanged();
    emit presetDataChanged();
}

std::optional<TSkillWheelData> TSkillWheelPageController::currentWheel() const
{
    return m_pStorage ? m_pStorage->getCurrentSkillWheel() : std::nullopt;
}

std::int32_t TSkillWheelPageController::accessMode() const
{
    return m_pStorage ? m_pStorage->getChangeMode() : 0;
}

int TSkillWheelPageController::totalSkillPoints() const
{
    return regularSkillPoints() + specialSkillPoints() + modGradesSkillPoints();
}

int TSkillWheelPageController::regularSkillPoints() const
{
    return m_pStorage ? m_pStorage->getRegularSkillPoints() : 0;
}

int TSkillWheelPageController::specialSkillPoints() const
{
    return m_pStorage ? m_pStorage->getSpecialSkillPoints() : 0;
}

int TSkillWheelPageController::modGradesSkillPoints() const
{
    if (!m_pStorage)
        return 0;
    const TModGrades &grades = m_pStorage->getModGrades();
    int count = 0;
    for (const auto *pGrades : { &grades.basicModGrades, &grades.supremeModGrades }) {
        count += static_cast<int>(std::count_if(pGrades->begin(), pGrades->end(),
            [](const auto &entry) { return entry.second == HighestModGrade; }));
    }
    return count;
}

int TSkillWheelPageController::totalModGradesSkillPoints() const
{
    const auto wheel = currentWheel();
    if (!wheel)
        return 0;
    const bool knownVocation = wheel->vocation >= 0 && wheel->vocation < VocationCount;
    return static_cast<int>(AllBasicMods.size()) + (knownVocation ? SupremeModsOfVocation : 0);
}

int TSkillWheelPageController::spentSkillPoints() const
{
    const auto wheel = currentWheel();
    return wheel ? spentPoints(*wheel) : 0;
}

int TSkillWheelPageController::availableSkillPoints() const
{
    return std::max(0, totalSkillPoints() - spentSkillPoints());
}

QString TSkillWheelPageController::bonusPointItemNames() const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!m_pStorage || !pAppearances)
        return QString();
    QStringList names;
    for (const std::uint16_t typeId : m_pStorage->getBonusPointItemTypes()) {
        if (const auto *pType =
                pAppearances->findAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, typeId))
            names << pType->m_Name;
    }
    return names.join(QStringLiteral(", "));
}

int TSkillWheelPageController::vocation() const
{
    const auto wheel = currentWheel();
    if (!wheel || wheel->vocation < 0 || wheel->vocation >= VocationCount)
        return TSkillWheelEnums::None;
    return wheel->vocation + 1;
}

QObject *TSkillWheelPageController::selectedTileInformation() const
{
    return &m_pMembers->selectedTileInformation;
}

QObject *TSkillWheelPageController::hoveredTileInformation() const
{
    return &m_pMembers->hoveredTileInformation;
}

QObject *TSkillWheelPageController::selectedLargePerkInformation() const
{
    return &m_pMembers->selectedLargePerkInformation;
}

QObject *TSkillWheelPageController::hoveredLargePerkInformation() const
{
    return &m_pMembers->hoveredLargePerkInformation;
}

QObject *TSkillWheelPageController::selectedVesselInformation() const
{
    return &m_pMembers->selectedVesselInformation;
}

QObject *TSkillWheelPageController::hoveredVesselInformation() const
{
    return &m_pMembers->hoveredVesselInformation;
}

bool TSkillWheelPageController::isWheelDirty() const
{
    return m_pStorage && m_pStorage->isCurrentSkillWheelModified();
}

bool TSkillWheelPageController::canBeDecreased() const
{
    return accessMode() == 1;
}

bool TSkillWheelPageController::canBeIncreased() const
{
    return accessMode() == 1 || accessMode() == 2;
}

bool TSkillWheelPageController::isLocalPlayer() const
{
    return m_pStorage && m_pStorage->isLocalPlayer();
}

bool TSkillWheelPageController::isPreview() const
{
    return totalSkillPoints() == 0;
}

QString TSkillWheelPageController::playerName() const
{
    return m_pStorage ? m_pStorage->getPlayerName() : QString();
}

QObject *TSkillWheelPageController::smallPerkSummaryModel() const
{
    return &m_pMembers->smallPerkSummaryModel;
}

QObject *TSkillWheelPageController::largePerkSummaryModel() const
{
    return &m_pMembers->largePerkSummaryModel;
}

QObject *TSkillWheelPageController::mediumPerkSummaryModel() const
{
    return &m_pMembers->mediumPerkSummaryModel;
}

QObject *TSkillWheelPageController::vesselsSummaryModel() const
{
    return &m_pMembers->vesselsSummaryModel;
}

QObject *TSkillWheelPageController::fullSummaryModel() const
{
    return &m_pMembers->fullSummaryModel;
}

bool TSkillWheelPageController::rendererSupportsGraphicEffects() const
{
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software");
}

QObject *TSkillWheelPageController::presetsInfoModel() const
{
    return &m_pMembers->presetsInfoModel;
}

bool TSkillWheelPageController::canManagePresets() const
{
    return isLocalPlayer() && accessMode() == 1;
}

bool TSkillWheelPageController::isPresetDirty() const
{
    if (!m_pStorage)
        return false;
    return currentWheel() != m_PresetSnapshot;
}

bool TSkillWheelPageController::morePresetsPossible() const
{
    return m_pStorage && m_pStorage->getPresets().size() < static_cast<std::size_t>(PresetLimit);
}

bool TSkillWheelPageController::deletePresetsPossible() const
{
    return m_pStorage && m_pStorage->getPresets().size() > 1;
}

void TSkillWheelPageController::showDialogTab()
{
    clearSelection();
    if (!m_ReturningFromOtherTab)
        refreshPresets();
    m_ReturningFromOtherTab = false;
}

void TSkillWheelPageController::hideDialogTab()
{
    clearSelection();
    m_pQuestionDialog->closeDialog();
    m_pExportDialog->closeDialog();
    m_ReturningFromOtherTab = false;
}

void TSkillWheelPageController::refresh()
{
    // The storage's signals call this: nothing may escape into the event loop.
    try {
        updateWheelParameters();
        updateSummaries();
        updateInformation();
    } catch (const std::exception &error) {
        qWarning() << "Skill wheel: the page cannot show the wheel:" << error.what();
        clearWheelParameters();
        for (TPerkInfoModel *pModel : { &m_pMembers->smallPerkSummaryModel,
                 &m_pMembers->largePerkSummaryModel, &m_pMembers->mediumPerkSummaryModel,
                 &m_pMembers->vesselsSummaryModel, &m_pMembers->fullSummaryModel })
            pModel->clear();
    }
    emit dataChanged();
}

void TSkillWheelPageController::clearWheelParameters()
{
    if (m_pTiles->rowCount() == 0 && m_pCorners->rowCount() == 0)
        return;
    m_pTiles->clear();
    m_pCorners->clear();
    emit dataChanged();
}

void TSkillWheelPageController::updateWheelParameters()
{
    const auto wheel = currentWheel();
    std::vector<TSkillWheelTileQMLInfo> tiles;
    std::vector<TSkillWheelCornerQMLInfo> corners;
    if (wheel) {
        const TGridConfiguration &grid = *wheel->gridConfiguration;
        const TDomainValues vesselLevels = getVesselLevels(*wheel);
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
            values.fill = maximum > 0 ? std::clamp(static_cast<double>(points) / maximum, 0.0, 1.0) : 0.0;
            values.unlocked = points >= 1 || canFillSlot(*wheel, slot);
            values.mediumPerk = grid.getSlotConvictionPerk(slot, wheel->vocation);
            values.smallPerk = grid.getSlotDedicationType(slot, wheel->vocation);
            values.largeImage = skillWheelFrameUrl("icons-skillwheel-mediumperks", values.mediumPerk);
            const int domain = values.mediumPerk - FirstVesselConvictionPerk;
            if (points == maximum && domain >= 0 && domain < DomainCount) {
                const auto &gem = getSocket(wheel->socketedGems, domain);
                const int drawn = resonanceSlotsDrawn[static_cast<std::size_t>(domain)]++;
                if (gem && vesselLevels[static_cast<std::size_t>(domain)] > drawn) {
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
        const TModGrades &grades = m_pStorage->getModGrades();
        for (int quarter = 0; quarter < DomainCount; ++quarter) {
            TSkillWheelCornerQMLInfo values;
            values.corner = TSkillWheelCornerQMLInfo::positionOf(quarter);
            values.largePerk = grid.getDomainRevelationPerk(quarter, wheel->vocation);
            values.level = getDomainRevelationStage(*wheel, quarter, grades);
            values.fill = cornerFill(values.level, getDomainPoints(*wheel, quarter, grades));
            const TQmlSocketedGem socket(quarter, vesselLevels[static_cast<std::size_t>(quarter)],
                wheel->vocation, getSocket(wheel->socketedGems, quarter));
            values.gemImage = socket.gemImageSource();
            values.socketBezel = socket.socketBezelSource();
            corners.push_back(std::move(values));
        }
    }
    m_pTiles->setRows(std::move(tiles));
    m_pCorners->setRows(std::move(corners));
}

void TSkillWheelPageController::updateSummaries()
{
    TMembers &members = *m_pMembers;
    const auto wheel = currentWheel();
    if (!wheel) {
        for (TPerkInfoModel *pModel : { &members.smallPerkSummaryModel, &members.largePerkSummaryModel,
                 &members.mediumPerkSummaryModel, &members.vesselsSummaryModel, &members.fullSummaryModel })
            pModel->clear();
        return;
    }
    const TModGrades &grades = m_pStorage->getModGrades();
    const TSkillWheelBonusSummary bonuses = evaluateSkillWheelBonuses(*wheel, grades);
    members.smallPerkSummaryModel.setElements(buildSmallPerkSummary(*wheel));
    members.largePerkSummaryModel.setElements(buildLargePerkSummary(*wheel, grades));
    members.mediumPerkSummaryModel.setElements(buildMediumPerkSummary(*wheel));
    members.vesselsSummaryModel.setElements(buildVesselsSummary(bonuses));
    members.fullSummaryModel.setElements(buildFullSummary(*wheel, grades, bonuses));
}

void TSkillWheelPageController::updateInformation()
{
    TMembers &members = *m_pMembers;
    updateTileInformation(members.selectedTileInformation, m_SelectedSlot);
    updateTileInformation(members.hoveredTileInformation, m_HoveredSlot);
    updateLargePerkInformation(members.selectedLargePerkInformation, m_SelectedLargePerk);
    updateLargePerkInformation(members.hoveredLargePerkInformation, m_HoveredLargePerk);
    updateVesselInformation(members.selectedVesselInformation, m_SelectedVessel);
    updateVesselInformation(members.hoveredVesselInformation, m_HoveredVessel);
}

void TSkillWheelPageController::updateTileInformation(
    TTileInformation &information, const std::optional<int> &slot)
{
    const auto wheel = currentWheel();
    if (wheel && slot)
        information.updateFromSkillWheelData(*wheel, *slot);
    else
        information.clear();
}

void TSkillWheelPageController::updateLargePerkInformation(
    TLargePerkInformation &information, const std::optional<int> &quarter)
{
    const auto wheel = currentWheel();
    if (wheel && quarter)
        information.updateFromSkillWheelData(*wheel, *quarter, m_pStorage->getModGrades());
    else
        information.clear();
}

void TSkillWheelPageController::updateVesselInformation(
    TVesselInformation &information, const std::optional<int> &quarter)
{
    const auto wheel = currentWheel();
    if (wheel && quarter && m_pGameSession) {
        const auto pAppearances = m_pGameSession->getAppearancesManager();
        information.updateFromSkillWheelData(*wheel, *quarter,
            pAppearances ? pAppearances->getSkillWheelGemAppearanceTypes()
                         : std::vector<dravo::appearances::TAppearanceType> {},
            m_pStorage->getModGrades());
    } else {
        information.clear();
    }
}

template<typename TChange>
void TSkillWheelPageController::changeCurrentWheel(int gridTile, TChange change)
{
    const auto slot = slotOfTile(gridTile);
    auto wheel = currentWheel();
    if (!slot || !wheel)
        return;
    if (change(*wheel, *slot))
        m_pStorage->setCurrentSkillWheel(*wheel);
}

void TSkillWheelPageController::fillSkill(int GridTileQML)
{
    if (!canBeIncreased())
        return;
    const int available = availableSkillPoints();
    changeCurrentWheel(GridTileQML, [available](TSkillWheelData &wheel, int slot) {
        const std::int32_t maximum = wheel.slotGridConfiguration->getSlotMaxPoints(slot);
        return canFillSlot(wheel, slot) && addPointsToSlot(wheel, slot, std::min(maximum, available));
    });
}

void TSkillWheelPageController::addToSkill(int GridTileQML, int KeyboardModifiers)
{
    if (!canBeIncreased())
        return;
    const int points = std::min(availableSkillPoints(), stepOfModifiers(KeyboardModifiers));
    changeCurrentWheel(GridTileQML, [points](TSkillWheelData &wheel, int slot) {
        return canFillSlot(wheel, slot) && addPointsToSlot(wheel, slot, points);
    });
}

void TSkillWheelPageController::removeFromSkill(int GridTileQML, int KeyboardModifiers)
{
    if (!canBeDecreased())
        return;
    const int step = stepOfModifiers(KeyboardModifiers);
    changeCurrentWheel(GridTileQML, [step](TSkillWheelData &wheel, int slot) {
        return canClearSlot(wheel, slot) &&
            addPointsToSlot(wheel, slot, -std::min(getSlotPoints(wheel, slot), step));
    });
}

void TSkillWheelPageController::clearSkill(int GridTileQML)
{
    if (!canBeDecreased())
        return;
    changeCurrentWheel(GridTileQML, [](TSkillWheelData &wheel, int slot) {
        return canClearSlot(wheel, slot) && addPointsToSlot(wheel, slot, -getSlotPoints(wheel, slot));
    });
}

void TSkillWheelPageController::onGridTileRightClicked(int GridTileQML, int KeyboardModifiers)
{
    const auto slot = slotOfTile(GridTileQML);
    const auto wheel = currentWheel();
    if (!slot || !wheel)
        return;
    const std::int32_t points = getSlotPoints(*wheel, *slot);
    const std::int32_t maximum = wheel->slotGridConfiguration->getSlotMaxPoints(*slot);
    const bool modifiers = KeyboardModifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (spentSkillPoints() < totalSkillPoints()) {
        if (canFillSlot(*wheel, *slot) && points < maximum) {
            if (modifiers)
                addToSkill(GridTileQML, KeyboardModifiers);
            else
                fillSkill(GridTileQML);
        } else if (canClearSlot(*wheel, *slot) && points == maximum) {
            clearSkill(GridTileQML);
        }
    } else if (canClearSlot(*wheel, *slot)) {
        clearSkill(GridTileQML);
    }
}

void TSkillWheelPageController::restSkillGrid()
{
    auto wheel = currentWheel();
    if (!wheel)
        return;
    wheel->slotPoints.fill(0);
    m_pStorage->setCurrentSkillWheel(*wheel);
}

void TSkillWheelPageController::changedGem(int QuarterQML)
{
    const auto wheel = currentWheel();
    if (!wheel || QuarterQML == -1)
        return;
    std::optional<int> gemId;
    if (const auto quarter = quarterOf(QuarterQML)) {
        if (const auto &gem = getSocket(wheel->socketedGems, *quarter))
            gemId = gem->gemId;
    }
    emit requestShowGemAtelier(gemId);
}

void TSkillWheelPageController::onGridTileSelected(int GridTileQML)
{
    if (GridTileQML != -1 && !slotOfTile(GridTileQML))
        return;
    m_SelectedSlot = slotOfTile(GridTileQML);
    updateTileInformation(m_pMembers->selectedTileInformation, m_SelectedSlot);
}

void TSkillWheelPageController::onGridTileHovered(int GridTileQML)
{
    if (GridTileQML != -1 && !slotOfTile(GridTileQML))
        return;
    m_HoveredSlot = slotOfTile(GridTileQML);
    updateTileInformation(m_pMembers->hoveredTileInformation, m_HoveredSlot);
}

void TSkillWheelPageController::onLargePerkSelected(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOf(QuarterQML))
        return;
    m_SelectedLargePerk = quarterOf(QuarterQML);
    updateLargePerkInformation(m_pMembers->selectedLargePerkInformation, m_SelectedLargePerk);
}

void TSkillWheelPageController::onLargePerkHovered(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOf(QuarterQML))
        return;
    m_HoveredLargePerk = quarterOf(QuarterQML);
    updateLargePerkInformation(m_pMembers->hoveredLargePerkInformation, m_HoveredLargePerk);
}

void TSkillWheelPageController::onVesselSelected(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOf(QuarterQML))
        return;
    m_SelectedVessel = quarterOf(QuarterQML);
    updateVesselInformation(m_pMembers->selectedVesselInformation, m_SelectedVessel);
}

void TSkillWheelPageController::onVesselHovered(int QuarterQML)
{
    if (QuarterQML != -1 && !quarterOf(QuarterQML))
        return;
    m_HoveredVessel = quarterOf(QuarterQML);
    updateVesselInformation(m_pMembers->hoveredVesselInformation, m_HoveredVessel);
}

void TSkillWheelPageController::clearSelection()
{
    m_SelectedSlot.reset();
    m_HoveredSlot.reset();
    m_SelectedLargePerk.reset();
    m_HoveredLargePerk.reset();
    m_pMembers->selectedTileInformation.clear();
    m_pMembers->hoveredTileInformation.clear();
    m_pMembers->selectedLargePerkInformation.clear();
    m_pMembers->hoveredLargePerkInformation.clear();
}

void TSkillWheelPageController::setShowFullSummary(bool Show)
{
    if (Show == m_ShowFullSummary)
        return;
    m_ShowFullSummary = Show;
    emit summaryModeChanged();
}

void TSkillWheelPageController::requestClose()
{
    if (!isWheelDirty()) {
        emit closeConfirmed();
        return;
    }
    askQuestion(ClosingQuestion, qtTrId("skill_wheel_warning_closing_without_saving_title"),
        qtTrId("skill_wheel_warning_closing_without_saving"),
        { TMessageDialogButton(EButton::OK, qtTrId("yes"), TMessageDialogButton::ReturnKeys),
            TMessageDialogButton(EButton::CANCEL, qtTrId("no"), TMessageDialogButton::EscapeKey) });
}

void TSkillWheelPageController::askQuestion(EQuestionPurpose purpose, const QString &caption,
    const QString &message, const TMessageDialogButtons &buttons)
{
    m_QuestionPurpose = purpose;
    m_pQuestionDialog->setupMessageDialog(caption, message, buttons);
    m_pQuestionDialog->showDialog();
}

void TSkillWheelPageController::onMessageDialogAcceptClicked()
{
    const int purpose = std::exchange(m_QuestionPurpose, NoQuestion);
    switch (purpose) {
    case ClosingQuestion:
        // A wheel the server would refuse is not sent, and the dialog stays
        // open so that the player's changes are not lost without a word.
        if (applySkillWheel()) {
            emit closeConfirmed();
        } else {
            askQuestion(InvalidWheelNotice, qtTrId("info"),
                qtTrId("skill_wheel_dialog_invalid_wheel_not_saved"),
                dravo::gamewindow::makeOkButtonAsCancel());
        }
        break;
    case SwitchingPresetQuestion:
        savePresetChangesThanSwapPreset();
        break;
    case DeletingPresetQuestion:
        if (m_pStorage) {
            m_pStorage->deletePreset(m_CurrentPresetName);
            // The storage's change has refilled the table already.
            const auto &rows = m_pMembers->presetsInfoModel.elements();
            if (!rows.empty())
                selectPresetByName(rows.front().name, true);
        }
        break;
    default:
        break;
    }
}

void TSkillWheelPageController::onMessageDialogDiscardClicked()
{
    const int purpose = std::exchange(m_QuestionPurpose, NoQuestion);
    switch (purpose) {
    case ClosingQuestion:
        emit closeConfirmed();
        break;
    case SwitchingPresetQuestion:
        discardPresetChangesThanSwapPreset();
        break;
    default:
        break;
    }
}

void TSkillWheelPageController::savePresetChangesThanSwapPreset()
{
    requestSaveCurrentPreset();
    // The switch is carried out: a later refresh must not switch again.
    selectPresetByName(std::exchange(m_pMembers->pendingPresetName, {}), true);
}

void TSkillWheelPageController::discardPresetChangesThanSwapPreset()
{
    selectPresetByName(std::exchange(m_pMembers->pendingPresetName, {}), true);
}

void TSkillWheelPageController::requestSaveCurrentPreset()
{
    if (const auto wheel = currentWheel())
        m_pStorage->savePreset(m_CurrentPresetName, *wheel);
    applySkillWheel();
}

bool TSkillWheelPageController::applySkillWheel()
{
    const auto wheel = currentWheel();
    if (!wheel || !isSlotDistributionValid(*wheel))
        return false;
    emit preapareToSkipNextOpenForOwnPlayer();
    m_pStorage->savePreset(m_CurrentPresetName, *wheel);
    emit publishGameAction(std::make_shared<dravo::input::TGameActionSaveSkillWheel>(std::any(*wheel)));
    return true;
}

void TSkillWheelPageController::requestExportPresetClicked()
{
    m_pExportDialog->setupMessageDialog(qtTrId("copy_to_clipboard"),
        qtTrId("skill_wheel_dialog_copy_exportstring_to_clipboard"),
        { TMessageDialogButton(EButton::OK, qtTrId("skill_wheel_dialog_copy_code")),
            TMessageDialogButton(EButton::USER_DEFINED, qtTrId("skill_wheel_dialog_copy_url")),
            TMessageDialogButton(EButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::EscapeKey) });
    m_pExportDialog->showDialog();
}

void TSkillWheelPageController::requestDeletePresetClicked()
{
    askQuestion(DeletingPresetQuestion, qtTrId("warning"),
        qtTrId("skill_wheel_dialog_delete_preset_text").arg(m_CurrentPresetName),
        { TMessageDialogButton(EButton::YES, qtTrId("yes"), TMessageDialogButton::ReturnKeys),
            TMessageDialogButton(EButton::NO, qtTrId("no"), TMessageDialogButton::EscapeKey) });
}

void TSkillWheelPageController::requestRenamePresetClicked()
{
    m_pPresetDialog->openDialog(m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::Rename);
}

void TSkillWheelPageController::requestNewPresetClicked()
{
    m_pPresetDialog->openDialog(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::NewEmptyPreset);
}

void TSkillWheelPageController::requestImportPresetClicked()
{
    m_pPresetDialog->openDialog(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::ImportPreset);
}

void TSkillWheelPageController::onNewPresetName(const QString &PresetName)
{
    validatePresets();
    selectPresetByName(PresetName, true);
}

void TSkillWheelPageController::onPresetRefused(const QString &Notice)
{
    askQuestion(PresetRefusedNotice, qtTrId("info"), Notice, dravo::gamewindow::makeOkButtonAsCancel());
}

void TSkillWheelPageController::requestCopyExportCodeToClipboard()
{
    if (const auto wheel = currentWheel(); wheel && wheel->vocation >= 0 && wheel->vocation < VocationCount)
        publishClipboardText(QString::fromStdString(writeExportCode(*wheel)));
}

void TSkillWheelPageController::requestCopyExportCodeOrUrlToClipboardClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier, bool CheckBoxIsChecked)
{
    Q_UNUSED(CheckBoxIsChecked)
    if (ButtonIdentifier == EButton::OK) {
        requestCopyExportCodeToClipboard();
    } else if (ButtonIdentifier == EButton::USER_DEFINED) {
        if (const auto wheel = currentWheel();
            wheel && wheel->vocation >= 0 && wheel->vocation < VocationCount)
            publishClipboardText(m_PlannerUrlPrefix + QString::fromStdString(writeExportCode(*wheel)));
    }
}

void TSkillWheelPageController::publishClipboardText(const QString &text)
{
    emit publishGameAction(std::make_shared<dravo::input::TGameActionCopyTextToClipboard>(
        dravo::input::GAME_ACTION_COPY_TRUSTED_TEXT_TO_CLIPBOARD, text));
}

void TSkillWheelPageController::selectPresetByName(const QString &PresetName, bool IgnoreChanges)
{
    if (!m_pStorage)
        return;
    const auto requested = m_pStorage->getPreset(PresetName);
    const auto current = m_pStorage->getPreset(m_CurrentPresetName);
    if (!requested) {
        if (!m_CurrentPresetName.isEmpty()) {
            m_CurrentPresetName.clear();
            emit presetDataChanged();
        }
        return;
    }
    if (PresetName == m_CurrentPresetName) {
        loadPreset(*requested);
        return;
    }
    if (current && !IgnoreChanges && isPresetDirty()) {
        m_pMembers->pendingPresetName = PresetName;
        askQuestion(SwitchingPresetQuestion, qtTrId("skill_wheel_warning_closing_without_saving_title"),
            qtTrId("skill_wheel_warning_switch_preset_without_saving").arg(m_CurrentPresetName),
            { TMessageDialogButton(EButton::OK, qtTrId("yes"), TMessageDialogButton::ReturnKeys),
                TMessageDialogButton(EButton::CANCEL, qtTrId("no"), TMessageDialogButton::EscapeKey) });
        return;
    }
    loadPreset(*requested);
    m_CurrentPresetName = PresetName;
    emit presetDataChanged();
}

void TSkillWheelPageController::loadPreset(const TSkillWheelData &preset)
{
    // A preset saved with more points than the character has now is fitted as
    // it is loaded; the saved preset changes only when the player saves it.
    const TSkillWheelData fitted =
        spentPoints(preset) > totalSkillPoints() ? fitToPoints(preset, totalSkillPoints()) : preset;
    m_PresetSnapshot = fitted;
    m_pStorage->setCurrentSkillWheel(fitted);
}

void TSkillWheelPageController::useServerSkillWheelAsCurrent()
{
    const auto serverWheel = m_pStorage ? m_pStorage->getServerSkillWheel() : std::nullopt;
    if (!serverWheel)
        return;
    m_pStorage->setCurrentSkillWheel(*serverWheel);
    refreshPresets();
}

void TSkillWheelPageController::refreshPresets()
{
    validatePresets();
    updatePresetsInfoModelIfNeeded();
    selectBestMatchingPreset();
    if (!m_pMembers->pendingPresetName.isEmpty() && isLocalPlayer() && totalSkillPoints() > 0)
        selectPresetByName(std::exchange(m_pMembers->pendingPresetName, {}), true);
    emit presetDataChanged();
}

void TSkillWheelPageController::selectBestMatchingPreset()
{
    const auto wheel = currentWheel();
    if (!mayKeepPresets() || !isSlotDistributionValid(*wheel)) {
        selectPresetByName(QString(), true);
        return;
    }
    const TSkillWheelPresets presets = m_pStorage->getPresets();
    std::optional<QString> chosen;
    if (const auto current = presets.find(m_CurrentPresetName);
        current != presets.end() && current->second == *wheel) {
        chosen = m_CurrentPresetName;
    } else {
        chosen = bestMatchingPreset(presets, *wheel);
    }
    if (!chosen) {
        storeWheelAsDefaultPreset();
        return;
    }
    if (presets.at(*chosen) != *wheel) {
        m_pStorage->savePreset(*chosen, *wheel);
        showPresetsAdjustedInfo();
    }
    selectPresetByName(*chosen, false);
}

bool TSkillWheelPageController::mayKeepPresets() const
{
    return m_pStorage && m_pGameSession && isLocalPlayer() && totalSkillPoints() > 0 && currentWheel();
}

void TSkillWheelPageController::validatePresets()
{
    if (!mayKeepPresets())
        return;
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;
    std::int32_t vocation = 0;
    try {
        vocation = TransformCreatureToSkillWheelVocation(pPlayerData->getVocation());
    } catch (const std::invalid_argument &error) {
        qWarning() << "Skill wheel: the presets stay as they are:" << error.what();
        return;
    }
    TPresetValidation validation =
        skillwheel::validatePresets(m_pStorage->getPresets(), vocation, *m_pStorage);
    const bool empty = validation.presets.empty();
    m_pStorage->setPresets(validation.presets);
    if (empty)
        storeWheelAsDefaultPreset();
    else if (validation.changed)
        showPresetsAdjustedInfo();
}

void TSkillWheelPageController::storeWheelAsDefaultPreset()
{
    if (!mayKeepPresets())
        return;
    TSkillWheelPresets presets = m_pStorage->getPresets();
    if (presets.size() >= static_cast<std::size_t>(PresetLimit) && presets.count(DefaultPresetName) == 0) {
        const auto fewest = std::min_element(presets.begin(), presets.end(),
            [](const auto &a, const auto &b) { return spentPoints(a.second) < spentPoints(b.second); });
        presets.erase(fewest);
    }
    presets[DefaultPresetName] = *currentWheel();
    m_pStorage->setPresets(presets);
    showPresetsAdjustedInfo();
    selectPresetByName(DefaultPresetName, true);
}

void TSkillWheelPageController::showPresetsAdjustedInfo()
{
    askQuestion(PresetsAdjustedNotice, qtTrId("info"), qtTrId("skill_wheel_dialog_presets_adjusted"),
        dravo::gamewindow::makeOkButtonAsCancel());
}

void TSkillWheelPageController::updatePresetsInfoModelIfNeeded()
{
    std::vector<TPresetInfo> presets;
    std::int32_t total = 0;
    if (m_pStorage && isLocalPlayer() && accessMode() == 1) {
        for (auto &[name, wheel] : m_pStorage->getPresets())
            presets.push_back({ name, wheel });
        sortPresets(presets);
        total = totalSkillPoints();
    }
    m_pMembers->presetsInfoModel.setTotalSkillPoints(total);
    m_pMembers->presetsInfoModel.setElements(std::move(presets));
    // The number of presets decides whether another may be made or one deleted.
    emit presetDataChanged();
}

void TSkillWheelPageController::clearData()
{
    if (m_pStorage)
        m_pStorage->clearCurrentSkillWheel();
    clearWheelParameters();
    clearSelection();
    m_pMembers->smallPerkSummaryModel.clear();
    m_pMembers->largePerkSummaryModel.clear();
    m_pMembers->mediumPerkSummaryModel.clear();
    emit dataChanged();
    refreshPresets();
}

} // namespace skillwheel
