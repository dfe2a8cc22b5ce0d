/*
 * Runs the dialog that names, makes or imports a preset. openDialog sets mode, name and import
 * code before the item is made; later edits arrive through setNewName and setImportString, which
 * recompute the name's validity and the import error and signal a change only when these differ.
 * onOkClicked then checks the name again, writes to the storage and reports either the name or a
 * refusal. Storage and player are looked up through the session at each use, so either may be
 * absent.
 */
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/view/SkillWheelPresetRules.h"

#include <QDebug>
#include <QUrl>

#include <exception>
#include <stdexcept>

namespace skillwheel {

namespace {

// The planner's links carry the code in this query key, last.
const QString CodeQueryKey = QStringLiteral("&code=");

std::optional<TSkillWheelData> readCode(const QString &code)
{
    // A code is text from anywhere: whatever a reader cannot take is no wheel.
    try {
        return readExportCode(code.toUtf8().toStdString());
    } catch (const std::exception &error) {
        qWarning() << "Skill wheel: an export code could not be read:" << error.what();
        return std::nullopt;
    }
}

} // namespace

TSkillWheelPresetManagmentDialogController::TSkillWheelPresetManagmentDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TSkillWheelPresetManagmentDialogController::~TSkillWheelPresetManagmentDialogController()
{
    destroyDialog();
}

void TSkillWheelPresetManagmentDialogController::createDialog()
{
    // Does nothing while an item exists, which is why openDialog closes the old one first.
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/SkillWheelPresetManagmentDialog.qml")));
}

void TSkillWheelPresetManagmentDialogController::connectToGameSession(
    std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    // Closed before the session is swapped, so that a dialog opened for the previous character
    // cannot write into the next one's storage.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

int TSkillWheelPresetManagmentDialogController::maxNameLength() const
{
    return PresetNameLength;
}

std::shared_ptr<TSkillWheelStorage> TSkillWheelPresetManagmentDialogController::storage() const
{
    // Null without a session, a configuration manager or the storage part; callers have to test
    // for it.
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getPart<TSkillWheelStorage>() : nullptr;
}

void TSkillWheelPresetManagmentDialogController::openDialog(const QString &presetName, EManageMode mode)
{
    m_CurrentPresetName = presetName;
    m_ManageMode = mode;
    m_NewName = presetName.trimmed();
    updateNameValidity();
    // Runs the import check as well, so an error left from the last opening is replaced before the
    // new item reads it.
    setImportString(QString());
    closeDialog();
    createDialog();
    showDialog();
}

void TSkillWheelPresetManagmentDialogController::onCloseClicked()
{
    closeDialog();
}

bool TSkillWheelPresetManagmentDialogController::isNameValid() const
{
    if (m_NewName.isEmpty())
        return false;
    const auto pStorage = storage();
    if (!pStorage)
        return true;
    // Names are kept cut to their length: one that would then equal another
    // preset's name would replace that preset.
    const QString kept = m_NewName.left(PresetNameLength);
    // The current preset's own name counts as taken too, so a rename needs a name that really
    // differs. Were the length 5, "Knights" and "Knight" would both be kept as "Knigh" and the
    // second be refused.
    for (const auto &entry : pStorage->getPresets()) {
        if (entry.first.left(PresetNameLength) == kept)
            return false;
    }
    return true;
}

void TSkillWheelPresetManagmentDialogController::updateNameValidity()
{
    const bool valid = isNameValid();
    if (valid == m_NameIsValid)
        return;
    m_NameIsValid = valid;
    emit changed();
}

void TSkillWheelPresetManagmentDialogController::setNewName(const QString &NewName)
{
    m_NewName = NewName.trimmed();
    updateNameValidity();
}

void TSkillWheelPresetManagmentDialogController::setImportString(const QString &ImportString)
{
    QString code = ImportString.trimmed();
    // The last key wins and all that follows it is the code: in "x&code=ABC" the key is at 1 and
    // has 6 characters, so the text from 7 on, "ABC", is kept. Text without the key is taken
    // whole.
    const int key = code.lastIndexOf(CodeQueryKey);
    if (key >= 0)
        code = code.mid(key + CodeQueryKey.size());
    m_ImportCode = code;
    const QString error = checkImportString(m_ImportCode);
    if (error == m_ImportStringError)
        return;
    m_ImportStringError = error;
    emit changed();
}

std::optional<std::int32_t> TSkillWheelPresetManagmentDialogController::playerWheelVocation() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return std::nullopt;
    // The conversion throws for a vocation that has no wheel; here that becomes the same answer as
    // having no player.
    try {
        return TransformCreatureToSkillWheelVocation(pPlayerData->getVocation());
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

QString TSkillWheelPresetManagmentDialogController::checkImportString(const QString &code) const
{
    // No error is shown without a session, yet nothing can be imported then: onOkClicked finds no
    // storage and makes no preset.
    if (!m_pGameSession)
        return QString();
    const auto wheel = readCode(code);
    if (!wheel)
        return qtTrId("skill_wheel_manage_presets_invalid_import_string");
    if (!isSkillWheelDataValid(*wheel))
        return qtTrId("skill_wheel_manage_presets_invalid_import_string");
    // A character without a wheel of its own has no vocation any code could match.
    if (wheel->vocation != playerWheelVocation())
        return qtTrId("skill_wheel_manage_presets_vocation_mismatch");
    return QString();
}

std::optional<TSkillWheelData> TSkillWheelPresetManagmentDialogController::presetToMake(
    EManageMode mode) const
{
    switch (mode) {
    case NewEmptyPreset:
        if (const auto vocation = playerWheelVocation()) {
            TSkillWheelData empty;
            empty.vocation = *vocation;
            return empty;
        }
        return std::nullopt;
    case CopyPreset:
        // Relies on the caller having found a storage; onOkClicked asks for a preset only after
        // that test.
        return storage()->getPreset(m_CurrentPresetName);
    case ImportPreset:
        // Checked again at this point, and read a second time because the check hands back only
        // its error text.
        return checkImportString(m_ImportCode).isEmpty() ? readCode(m_ImportCode) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void TSkillWheelPresetManagmentDialogController::onOkClicked(EManageMode ManageMod)
{
    // Taken before the storage is touched: once the preset is saved its name is in use, and the
    // same check would answer false.
    const bool valid = isNameValid();
    const auto pStorage = storage();
    const QString name = m_NewName.left(PresetNameLength);
    QString refusal;
    if (valid && pStorage) {
        // A rename leaves the number of presets as it is, so it is tried before the limit and
        // works with a full storage too.
        if (ManageMod == Rename) {
            pStorage->renamePreset(m_CurrentPresetName, name);
        } else if (pStorage->getPresets().size() >= static_cast<std::size_t>(PresetLimit)) {
            // The storage keeps ten: an eleventh would be dropped on the next look at the presets.
            refusal = qtTrId("skill_wheel_manage_presets_too_many_presets").arg(PresetLimit);
        } else if (const auto preset = presetToMake(ManageMod)) {
            pStorage->savePreset(name, *preset);
        }
    }
    // Sent after the storage was written, so that a listener selecting the preset by this name can
    // find it. The name is the shortened one, as it is stored.
    if (valid && refusal.isEmpty())
        emit newPresetName(name);
    closeDialog();
    // Held back until this dialog is closed, so a notice shown in answer does not meet it still
    // open.
    if (!refusal.isEmpty())
        emit presetRefused(refusal);
}

} // namespace skillwheel
