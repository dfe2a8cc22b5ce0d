/*
 * Keeps the player's presets and the current wheel in step. A refresh validates the stored
 * presets, refills the table and then selects the preset that matches the storage's current wheel.
 * Selecting a preset writes its wheel into the storage and keeps a snapshot, against which later
 * edits count as unsaved changes. Questions go out through the question dialog and their answers
 * come back to answerQuestion, so a switch or deletion is finished there, from the names
 * remembered meanwhile. Sending the wheel also saves it under the current preset's name.
 */
#include "skillwheel/view/TSkillWheelPresetController.h"

#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/values/SkillWheelVocation.h"
#include "skillwheel/view/SkillWheelPresetRules.h"
#include "skillwheel/view/TSkillWheelPageData.h"
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include <QDebug>

#include <algorithm>
#include <any>
#include <stdexcept>
#include <utility>

namespace skillwheel {

using dravo::gamewindow::TMessageDialogButton;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

TSkillWheelPresetController::TSkillWheelPresetController(const TSkillWheelPageData &data,
    TSkillWheelQuestionDialog &questions, QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
    QObject *pParent)
    : QObject(pParent)
    , m_Data(data)
    , m_Questions(questions)
    , m_pPresetDialog(
          std::make_unique<TSkillWheelPresetManagmentDialogController>(pEngine, pDialogParentItem))
{
    connect(m_pPresetDialog.get(), &TSkillWheelPresetManagmentDialogController::newPresetName, this,
        &TSkillWheelPresetController::onNewPresetName);
    connect(m_pPresetDialog.get(), &TSkillWheelPresetManagmentDialogController::presetRefused, this,
        &TSkillWheelPresetController::onPresetRefused);
}

TSkillWheelPresetController::~TSkillWheelPresetController()
{
    // Disconnecting here, while the members still exist, keeps a storage signal from reaching a
    // half-destroyed controller.
    m_Connections.disconnectAll();
}

// The page data must already hold the new session, since both the preset dialog and the storage
// connection are taken from it. Name, snapshot and pending switch belong to the former session and
// are dropped, so that its preset names are not looked up in the new storage.
void TSkillWheelPresetController::connectToGameSession()
{
    m_Connections.disconnectAll();
    m_pPresetDialog->connectToGameSession(m_Data.gameSession());
    m_CurrentPresetName.clear();
    m_PresetSnapshot.reset();
    m_PendingPresetName.clear();
    if (TSkillWheelStorage *pStorage = m_Data.storage())
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::configurationChangedFromUserInput, this,
            &TSkillWheelPresetController::updatePresetsInfoModelIfNeeded));
}

void TSkillWheelPresetController::answerQuestion(ESkillWheelQuestion purpose, bool accepted)
{
    // Purposes without a case, such as the two notices raised in this class, need no action once
    // they are closed.
    switch (purpose) {
    // Both answers switch to the pending preset; they differ only in whether the edited wheel is
    // saved first.
    case SwitchingPresetQuestion:
        if (accepted)
            savePresetChangesThanSwapPreset();
        else
            discardPresetChangesThanSwapPreset();
        break;
    case DeletingPresetQuestion:
        if (accepted && m_Data.storage()) {
            m_Data.storage()->deletePreset(m_CurrentPresetName);
            // The storage's change has refilled the table already.
            const auto &rows = m_PresetsInfoModel.elements();
            // The deleted preset was the selected one, so the table's first row takes its place.
            // Unsaved changes are ignored because the preset they belonged to is gone.
            if (!rows.empty())
                selectPresetByName(rows.front().name, true);
        }
        break;
    default:
        break;
    }
}

bool TSkillWheelPresetController::isPresetDirty() const
{
    if (!m_Data.storage())
        return false;
    // Both sides are optional: no wheel and no snapshot count as equal, while a wheel without a
    // snapshot counts as changed.
    return m_Data.currentWheel() != m_PresetSnapshot;
}

bool TSkillWheelPresetController::morePresetsPossible() const
{
    return m_Data.storage() && m_Data.storage()->getPresets().size() < static_cast<std::size_t>(PresetLimit);
}

bool TSkillWheelPresetController::deletePresetsPossible() const
{
    // The last preset cannot be deleted: with 2 stored this is true, with 1 it is false.
    return m_Data.storage() && m_Data.storage()->getPresets().size() > 1;
}

void TSkillWheelPresetController::savePresetChangesThanSwapPreset()
{
    // Saving has to come before the switch, because selecting a preset replaces both the current
    // wheel and the name it is saved under.
    requestSaveCurrentPreset();
    // The switch is carried out: a later refresh must not switch again.
    selectPresetByName(std::exchange(m_PendingPresetName, {}), true);
}

void TSkillWheelPresetController::discardPresetChangesThanSwapPreset()
{
    selectPresetByName(std::exchange(m_PendingPresetName, {}), true);
}

void TSkillWheelPresetController::requestSaveCurrentPreset()
{
    // A wheel exists only with a storage, so the storage needs no check of its own. The preset is
    // saved here even when applySkillWheel then refuses to send the wheel for its slot
    // distribution.
    if (const auto wheel = m_Data.currentWheel())
        m_Data.storage()->savePreset(m_CurrentPresetName, *wheel);
    applySkillWheel();
}

bool TSkillWheelPresetController::applySkillWheel()
{
    const auto wheel = m_Data.currentWheel();
    // Nothing is saved, announced or sent for a missing or invalid wheel; the caller learns of it
    // only by the false result.
    if (!wheel || !isSlotDistributionValid(*wheel))
        return false;
    emit preapareToSkipNextOpenForOwnPlayer();
    m_Data.storage()->savePreset(m_CurrentPresetName, *wheel);
    // The action carries its own copy of the wheel, so later edits do not change what is sent.
    emit publishGameAction(std::make_shared<dravo::input::TGameActionSaveSkillWheel>(std::any(*wheel)));
    return true;
}

// Only asks; answerQuestion deletes. It reads the current preset name again when the answer
// arrives, so the name shown and the one deleted agree only while the selection stays the same.
void TSkillWheelPresetController::requestDeletePresetClicked()
{
    m_Questions.ask(DeletingPresetQuestion, qtTrId("warning"),
        qtTrId("skill_wheel_dialog_delete_preset_text").arg(m_CurrentPresetName),
        { TMessageDialogButton(EButton::YES, qtTrId("yes"), TMessageDialogButton::ReturnKeys),
            TMessageDialogButton(EButton::NO, qtTrId("no"), TMessageDialogButton::EscapeKey) });
}

void TSkillWheelPresetController::requestRenamePresetClicked()
{
    m_pPresetDialog->openDialog(m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::Rename);
}

void TSkillWheelPresetController::requestNewPresetClicked()
{
    m_pPresetDialog->openDialog(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::NewEmptyPreset);
}

void TSkillWheelPresetController::requestImportPresetClicked()
{
    m_pPresetDialog->openDialog(
        m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::ImportPreset);
}

void TSkillWheelPresetController::onNewPresetName(const QString &PresetName)
{
    // Validation runs first, so the preset is looked up among those that passed it. It may itself
    // select the default preset, which the selection after it then replaces.
    validatePresets();
    selectPresetByName(PresetName, true);
}

void TSkillWheelPresetController::onPresetRefused(const QString &Notice)
{
    m_Questions.ask(PresetRefusedNotice, qtTrId("info"), Notice, dravo::gamewindow::makeOkButtonAsCancel());
}

void TSkillWheelPresetController::selectPresetByName(const QString &PresetName, bool IgnoreChanges)
{
    if (!m_Data.storage())
        return;
    const auto requested = m_Data.storage()->getPreset(PresetName);
    const auto current = m_Data.storage()->getPreset(m_CurrentPresetName);
    // A name that is not stored leaves the wheel as it is and only clears the selection, with a
    // signal just when there was one to clear.
    if (!requested) {
        if (!m_CurrentPresetName.isEmpty()) {
            m_CurrentPresetName.clear();
            emit presetDataChanged();
        }
        return;
    }
    // Choosing the selected preset again reloads it without a question, whatever IgnoreChanges
    // says, and so drops unsaved edits.
    if (PresetName == m_CurrentPresetName) {
        loadPreset(*requested);
        return;
    }
    // The question makes sense only while the current preset still exists to be saved into. Name
    // and wheel stay untouched until the answer; just the wanted name is remembered.
    if (current && !IgnoreChanges && isPresetDirty()) {
        m_PendingPresetName = PresetName;
        m_Questions.ask(SwitchingPresetQuestion, qtTrId("skill_wheel_warning_closing_without_saving_title"),
            qtTrId("skill_wheel_warning_switch_preset_without_saving").arg(m_CurrentPresetName),
            { TMessageDialogButton(EButton::OK, qtTrId("yes"), TMessageDialogButton::ReturnKeys),
                TMessageDialogButton(EButton::CANCEL, qtTrId("no"), TMessageDialogButton::EscapeKey) });
        return;
    }
    loadPreset(*requested);
    m_CurrentPresetName = PresetName;
    emit presetDataChanged();
}

// Callers must have checked the storage, which is used here without a test.
void TSkillWheelPresetController::loadPreset(const TSkillWheelData &preset)
{
    // A preset saved with more points than the character has now is fitted as
    // it is loaded; the saved preset changes only when the player saves it.
    const TSkillWheelData fitted = spentSkillPoints(preset) > m_Data.totalSkillPoints()
        ? fitToPoints(preset, m_Data.totalSkillPoints())
        : preset;
    // The snapshot is the fitted wheel, so a preset cut down on loading does not count as edited.
    // It is set before the storage changes, so that code reacting to that change does not compare
    // with the former preset.
    m_PresetSnapshot = fitted;
    m_Data.storage()->setCurrentSkillWheel(fitted);
}

// The order matters: the table is filled from validated presets, and the match is sought only
// among those.
void TSkillWheelPresetController::refreshPresets()
{
    validatePresets();
    updatePresetsInfoModelIfNeeded();
    selectBestMatchingPreset();
    // A switch still pending is carried out here without regard to unsaved changes, but only for
    // the local player and once there are points; otherwise the name waits for a later refresh.
    if (!m_PendingPresetName.isEmpty() && m_Data.isLocalPlayer() && m_Data.totalSkillPoints() > 0)
        selectPresetByName(std::exchange(m_PendingPresetName, {}), true);
    emit presetDataChanged();
}

void TSkillWheelPresetController::selectBestMatchingPreset()
{
    const auto wheel = m_Data.currentWheel();
    // mayKeepPresets is tested first because it also proves that the wheel exists before it is
    // dereferenced.
    if (!mayKeepPresets() || !isSlotDistributionValid(*wheel)) {
        selectPresetByName(QString(), true);
        return;
    }
    const TSkillWheelPresets presets = m_Data.storage()->getPresets();
    std::optional<QString> chosen;
    // The selected preset wins if it equals the wheel. When presets A and B hold the same wheel
    // and B is selected, B stays selected instead of the search deciding between them.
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
    // The match may differ from the wheel. The current wheel then wins and overwrites the preset,
    // so that the selection below loads this same wheel back and not the older one.
    if (presets.at(*chosen) != *wheel) {
        m_Data.storage()->savePreset(*chosen, *wheel);
        showPresetsAdjustedInfo();
    }
    selectPresetByName(*chosen, false);
}

// Guards the methods that dereference storage, session and wheel after it. With a total of 0
// points the presets are left alone: neither validated nor replaced by a default.
bool TSkillWheelPresetController::mayKeepPresets() const
{
    return m_Data.storage() && m_Data.gameSession() && m_Data.isLocalPlayer() &&
        m_Data.totalSkillPoints() > 0 && m_Data.currentWheel();
}

void TSkillWheelPresetController::validatePresets()
{
    if (!mayKeepPresets())
        return;
    const auto pPlayerData = m_Data.gameSession()->getPlayerData();
    if (!pPlayerData)
        return;
    // Only a starting value: it is either replaced by the player's vocation or the method returns
    // before using it.
    ESkillWheelVocation vocation = WheelKnight;
    try {
        vocation = TransformCreatureToSkillWheelVocation(pPlayerData->getVocation());
    } catch (const std::invalid_argument &error) {
        // A vocation without a wheel leaves the presets untouched, as validating them for a wrong
        // vocation could change or drop them.
        qWarning() << "Skill wheel: the presets stay as they are:" << error.what();
        return;
    }
    TPresetValidation validation =
        skillwheel::validatePresets(m_Data.storage()->getPresets(), vocation, *m_Data.storage());
    const bool empty = validation.presets.empty();
    m_Data.storage()->setPresets(validation.presets);
    // When no preset is left, the current wheel becomes the default one, so there is again
    // something to select.
    if (empty)
        storeWheelAsDefaultPreset();
    if (validation.changed)
        showPresetsAdjustedInfo();
}

void TSkillWheelPresetController::storeWheelAsDefaultPreset()
{
    if (!mayKeepPresets())
        return;
    TSkillWheelPresets presets = m_Data.storage()->getPresets();
    // Only a preset the player had that is lost or overwritten is worth a
    // notice; a character's first default preset, made beside the others or
    // as the only one, is no news.
    bool adjusted = false;
    // Room is needed only if the default preset would be an additional one; an existing one is
    // overwritten and the count stays. With the limit reached and presets of 80, 45 and 60 points
    // among the fewest, the one with 45 goes; on a tie the first in the map's order.
    if (presets.size() >= static_cast<std::size_t>(PresetLimit) && presets.count(DefaultPresetName) == 0) {
        const auto fewest =
            std::min_element(presets.begin(), presets.end(), [](const auto &a, const auto &b) {
                return spentSkillPoints(a.second) < spentSkillPoints(b.second);
            });
        presets.erase(fewest);
        adjusted = true;
    }
    const TSkillWheelData wheel = *m_Data.currentWheel();
    // This comparison must precede the assignment below, after which the old wheel is lost.
    // Storing an equal wheel again raises no notice.
    if (const auto stored = presets.find(DefaultPresetName);
        stored != presets.end() && stored->second != wheel)
        adjusted = true;
    presets[DefaultPresetName] = wheel;
    m_Data.storage()->setPresets(presets);
    if (adjusted)
        showPresetsAdjustedInfo();
    // The preset is selected only after it is stored, since selecting looks it up in the storage.
    selectPresetByName(DefaultPresetName, true);
}

void TSkillWheelPresetController::showPresetsAdjustedInfo()
{
    m_Questions.ask(PresetsAdjustedNotice, qtTrId("info"), qtTrId("skill_wheel_dialog_presets_adjusted"),
        dravo::gamewindow::makeOkButtonAsCancel());
}

void TSkillWheelPresetController::updatePresetsInfoModelIfNeeded()
{
    std::vector<TPresetInfo> presets;
    std::int32_t total = 0;
    // The table stays empty, with a total of 0, for another player's wheel or when points cannot
    // be both added and removed. The model is still updated then, so rows from an earlier state
    // disappear.
    if (m_Data.storage() && m_Data.isLocalPlayer() && m_Data.accessMode() == PointsAddedAndRemoved) {
        for (auto &[name, wheel] : m_Data.storage()->getPresets())
            presets.push_back({ name, wheel });
        sortPresets(presets);
        total = m_Data.totalSkillPoints();
    }
    m_PresetsInfoModel.setTotalSkillPoints(total);
    m_PresetsInfoModel.setElements(std::move(presets));
    // The number of presets decides whether another may be made or one deleted.
    emit presetDataChanged();
}

} // namespace skillwheel
