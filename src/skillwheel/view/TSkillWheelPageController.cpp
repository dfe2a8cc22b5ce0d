/*
 * Lets the player edit the current wheel and connects the board, presets and export around it. A
 * click becomes a change to the wheel in the storage, whose signal leads to refresh, which redraws
 * the board and then tells QML. The edit functions therefore never touch the board themselves.
 * Closing with unsaved changes goes through a question whose answer either applies the wheel,
 * drops it or keeps the dialog open.
 */
#include "skillwheel/view/TSkillWheelPageController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/TSkillWheelBoard.h"
#include "skillwheel/view/TSkillWheelExportController.h"
#include "skillwheel/view/TSkillWheelPresetController.h"

#include <QQuickWindow>
#include <QStringList>

#include <algorithm>

namespace skillwheel {

using dravo::gamewindow::TMessageDialogButton;
using dravo::gamewindow::TMessageDialogController;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

namespace {

// The supreme mods of one vocation number 23.
constexpr int SupremeModsOfVocation = 23;

// The points one press of a plus or minus button moves.
int stepOfModifiers(int modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // Both keys are tested before control alone, which would otherwise win and give 100.
    if (shift && control)
        return 1000;
    if (control)
        return 100;
    return shift ? 10 : 1;
}

} // namespace

// The export and the board keep references to m_Data, so it has to be constructed before them and
// outlive them.
TSkillWheelPageController::TSkillWheelPageController(
    QString plannerUrlPrefix, QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : IDialogTabPage(pParent)
    , m_Questions(pEngine, pDialogParentItem)
    , m_pExport(std::make_unique<TSkillWheelExportController>(
          std::move(plannerUrlPrefix), m_Data, pEngine, pDialogParentItem))
    , m_pPresets(
          std::make_unique<TSkillWheelPresetController>(m_Data, m_Questions, pEngine, pDialogParentItem))
    , m_pBoard(std::make_unique<TSkillWheelBoard>(m_Data))
{
    connect(&m_Questions.dialog(), &TMessageDialogController::acceptClicked, this,
        &TSkillWheelPageController::onMessageDialogAcceptClicked);
    connect(&m_Questions.dialog(), &TMessageDialogController::discardClicked, this,
        &TSkillWheelPageController::onMessageDialogDiscardClicked);
    connect(m_pExport.get(), &TSkillWheelExportController::publishGameAction, this,
        &TSkillWheelPageController::publishGameAction);
    connect(m_pPresets.get(), &TSkillWheelPresetController::publishGameAction, this,
        &TSkillWheelPageController::publishGameAction);
    connect(m_pPresets.get(), &TSkillWheelPresetController::preapareToSkipNextOpenForOwnPlayer, this,
        &TSkillWheelPageController::preapareToSkipNextOpenForOwnPlayer);
    // Whether the wheel differs from its preset changes with the wheel.
    connect(this, &TSkillWheelPageController::dataChanged, m_pPresets.get(),
        &TSkillWheelPresetController::wheelChanged);
}

TSkillWheelPageController::~TSkillWheelPageController()
{
    m_Connections.disconnectAll();
}

QObject *TSkillWheelPageController::boardObject() const
{
    return m_pBoard.get();
}

QObject *TSkillWheelPageController::presetsObject() const
{
    return m_pPresets.get();
}

QObject *TSkillWheelPageController::exporterObject() const
{
    return m_pExport.get();
}

void TSkillWheelPageController::connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    // The old storage's signals are cut before the session changes, so none of them can refresh
    // the page with mixed data.
    m_Connections.disconnectAll();
    m_Data.setGameSession(std::move(pGameSession));
    m_Questions.reset();
    m_pExport->exportDialog()->closeDialog();
    m_pPresets->connectToGameSession();
    if (TSkillWheelStorage *pStorage = m_Data.storage()) {
        // Connected ahead of refresh for the same signal. Qt calls slots in connection order, so
        // initialDataChanged goes out before the redraw.
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::serverSkillWheelChanged, this,
            &TSkillWheelPageController::initialDataChanged));
        for (auto signal : { &TSkillWheelStorage::serverSkillWheelChanged,
                 &TSkillWheelStorage::currentSkillWheelChanged, &TSkillWheelStorage::modGradesChanged })
            m_Connections.add(connect(pStorage, signal, this, &TSkillWheelPageController::refresh));
    }
    // A new session may already hold a wheel and sends no signal for it, so the first refresh is
    // made by hand.
    refresh();
    m_pPresets->updatePresetsInfoModelIfNeeded();
    emit initialDataChanged();
}

// Counts one for each basic mod and adds the 23 supreme mods only if the wheel's vocation is
// known; without a wheel the result is 0.
int TSkillWheelPageController::totalModGradesSkillPoints() const
{
    const auto wheel = m_Data.currentWheel();
    if (!wheel)
        return 0;
    const bool knownVocation = isSkillWheelVocation(wheel->vocation);
    return static_cast<int>(AllBasicMods.size()) + (knownVocation ? SupremeModsOfVocation : 0);
}

QString TSkillWheelPageController::bonusPointItemNames() const
{
    const auto &pGameSession = m_Data.gameSession();
    const auto pAppearances = pGameSession ? pGameSession->getAppearancesManager() : nullptr;
    if (!m_Data.storage() || !pAppearances)
        return QString();
    QStringList names;
    for (const std::uint16_t typeId : m_Data.storage()->getBonusPointItemTypes()) {
        // Item types without an appearance are left out of the list rather than shown as blanks.
        if (const auto *pType =
                pAppearances->findAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, typeId))
            names << pType->m_Name;
    }
    return names.join(QStringLiteral(", "));
}

::shared::vocations::EVocation TSkillWheelPageController::vocation() const
{
    const auto wheel = m_Data.currentWheel();
    return wheel ? creatureVocationOfWheel(wheel->vocation) : ::shared::EVocation::None;
}

bool TSkillWheelPageController::isWheelDirty() const
{
    return m_Data.storage() && m_Data.storage()->isCurrentSkillWheelModified();
}

bool TSkillWheelPageController::canBeDecreased() const
{
    return m_Data.accessMode() == PointsAddedAndRemoved;
}

// PointsAddedOnly is the mode in which points can go in but not out, so this can be true while
// canBeDecreased is false.
bool TSkillWheelPageController::canBeIncreased() const
{
    return m_Data.accessMode() == PointsAddedAndRemoved || m_Data.accessMode() == PointsAddedOnly;
}

bool TSkillWheelPageController::isPreview() const
{
    // A wheel with no points at all to spend counts as a preview.
    return totalSkillPoints() == 0;
}

QString TSkillWheelPageController::playerName() const
{
    return m_Data.storage() ? m_Data.storage()->getPlayerName() : QString();
}

bool TSkillWheelPageController::rendererSupportsGraphicEffects() const
{
    // Qt Quick's software backend cannot run shader effects, so QML can leave them out there.
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software");
}

bool TSkillWheelPageController::canManagePresets() const
{
    return isLocalPlayer() && m_Data.accessMode() == PointsAddedAndRemoved;
}

void TSkillWheelPageController::showDialogTab()
{
    m_pBoard->clearSelection();
    // Coming back from another tab keeps the presets as they were. The flag serves one showing and
    // is then reset.
    if (!m_ReturningFromOtherTab)
        m_pPresets->refreshPresets();
    m_ReturningFromOtherTab = false;
}

void TSkillWheelPageController::hideDialogTab()
{
    m_pBoard->clearSelection();
    m_Questions.dialog().closeDialog();
    m_pExport->exportDialog()->closeDialog();
    m_ReturningFromOtherTab = false;
}

// The board is redrawn before the signal, so that whoever reacts to dataChanged reads the new
// tiles. The signal also makes the presets report wheelChanged.
void TSkillWheelPageController::refresh()
{
    m_pBoard->refresh();
    emit dataChanged();
}

// The common path of the edits: finds the tile's slot and the wheel, applies the change and stores
// the result. If change returns false, nothing is stored and no redraw follows. An invalid tile or
// a missing wheel ends it early.
template<typename TChange>
void TSkillWheelPageController::changeCurrentWheel(int gridTile, TChange change)
{
    const auto slot = slotOfGridTile(gridTile);
    auto wheel = m_Data.currentWheel();
    if (!slot || !wheel)
        return;
    if (change(*wheel, *slot))
        m_Data.storage()->setCurrentSkillWheel(*wheel);
}

void TSkillWheelPageController::fillSkill(int GridTileQML)
{
    if (!canBeIncreased())
        return;
    const int available = availableSkillPoints();
    changeCurrentWheel(GridTileQML, [available](TSkillWheelData &wheel, int slot) {
        const std::int32_t maximum = wheel.slotGridConfiguration->getSlotMaxPoints(slot);
        // Asks for the slot's maximum but no more than is left: with a maximum of 200 and 150
        // points available, 150 are requested.
        return canFillSlot(wheel, slot) && addPointsToSlot(wheel, slot, std::min(maximum, available));
    });
}

void TSkillWheelPageController::addToSkill(int GridTileQML, int KeyboardModifiers)
{
    if (!canBeIncreased())
        return;
    // The step is limited to what is left, so Shift with 7 points available adds 7 instead of 10.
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
        // The step is limited to what the slot holds: with 4 points and a step of 10, 4 are
        // removed and the slot ends at 0.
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

// Picks one of the edits from the state of the slot. With 300 of 500 points spent, a slot at 40 of
// 100 is filled, and the next right click, at 100, clears it. A partly filled slot that cannot be
// filled is left alone. Once all points are spent, a click can only clear. Modifiers matter only
// when adding, where they select a step instead of a full fill.
void TSkillWheelPageController::onGridTileRightClicked(int GridTileQML, int KeyboardModifiers)
{
    const auto slot = slotOfGridTile(GridTileQML);
    const auto wheel = m_Data.currentWheel();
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
    auto wheel = m_Data.currentWheel();
    if (!wheel)
        return;
    // Only the points are zeroed; the socketed gems stay in the wheel.
    wheel->slotPoints.fill(0);
    m_Data.storage()->setCurrentSkillWheel(*wheel);
}

void TSkillWheelPageController::changedGem(int QuarterQML)
{
    const auto wheel = m_Data.currentWheel();
    if (!wheel || QuarterQML == -1)
        return;
    // Stays empty for an unknown quarter or an empty socket, and the atelier then opens without a
    // selected gem.
    std::optional<int> gemId;
    if (const auto quarter = quarterOfQml(QuarterQML)) {
        if (const auto &gem = getSocket(wheel->socketedGems, *quarter))
            gemId = gem->gemId;
    }
    emit requestShowGemAtelier(gemId);
}

// A wheel without changes is confirmed at once, so callers get closeConfirmed without a question.
void TSkillWheelPageController::requestClose()
{
    if (!isWheelDirty()) {
        emit closeConfirmed();
        return;
    }
    m_Questions.ask(ClosingQuestion, qtTrId("skill_wheel_warning_closing_without_saving_title"),
        qtTrId("skill_wheel_warning_closing_without_saving"),
        { TMessageDialogButton(EButton::OK, qtTrId("yes"), TMessageDialogButton::ReturnKeys),
            TMessageDialogButton(EButton::CANCEL, qtTrId("no"), TMessageDialogButton::EscapeKey) });
}

void TSkillWheelPageController::onMessageDialogAcceptClicked()
{
    // Taken before anything else, because the branch below may ask a new question with its own
    // purpose.
    const ESkillWheelQuestion purpose = m_Questions.takePurpose();
    if (purpose != ClosingQuestion) {
        m_pPresets->answerQuestion(purpose, true);
        return;
    }
    // A wheel the server would refuse is not sent, and the dialog stays
    // open so that the player's changes are not lost without a word.
    if (m_pPresets->applySkillWheel()) {
        emit closeConfirmed();
    } else {
        m_Questions.ask(InvalidWheelNotice, qtTrId("info"),
            qtTrId("skill_wheel_dialog_invalid_wheel_not_saved"), dravo::gamewindow::makeOkButtonAsCancel());
    }
}

// Declining the closing question means closing without saving. For other questions the presets
// receive the refusal.
void TSkillWheelPageController::onMessageDialogDiscardClicked()
{
    const ESkillWheelQuestion purpose = m_Questions.takePurpose();
    if (purpose == ClosingQuestion)
        emit closeConfirmed();
    else
        m_pPresets->answerQuestion(purpose, false);
}

// Without a server wheel the current one stays. The presets are refreshed last, when the new wheel
// is in place.
void TSkillWheelPageController::useServerSkillWheelAsCurrent()
{
    const auto serverWheel = m_Data.storage() ? m_Data.storage()->getServerSkillWheel() : std::nullopt;
    if (!serverWheel)
        return;
    m_Data.storage()->setCurrentSkillWheel(*serverWheel);
    m_pPresets->refreshPresets();
}

void TSkillWheelPageController::clearData()
{
    // The storage is emptied before any signal, so listeners already find no wheel.
    if (m_Data.storage())
        m_Data.storage()->clearCurrentSkillWheel();
    if (m_pBoard->clearWheelParameters())
        emit dataChanged();
    // Clears what clearWheelParameters leaves, such as selections and summaries, hence the second
    // dataChanged.
    m_pBoard->clear();
    emit dataChanged();
    m_pPresets->refreshPresets();
}

} // namespace skillwheel
