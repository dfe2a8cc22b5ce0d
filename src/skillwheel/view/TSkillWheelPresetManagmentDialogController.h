#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QString>

#include <memory>
#include <optional>

namespace dravo::game {
class IGameSession;
}

namespace skillwheel {

class TSkillWheelStorage;

// Names a preset: renames the current one, or makes a new one that is empty,
// a copy of the current one, or read from an export code (alone or at the end
// of a planner link). The presets live in the storage of the session's
// character configuration; the wheel page selects the name it reports.
class TSkillWheelPresetManagmentDialogController : public dravo::gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool nameIsValid READ nameIsValid NOTIFY changed)
    Q_PROPERTY(QString importStringError READ importStringError NOTIFY changed)
    Q_PROPERTY(EManageMode manageMode READ manageMode CONSTANT FINAL)
    Q_PROPERTY(QString currentPresetName READ currentPresetName CONSTANT FINAL)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT FINAL)

public:
    enum EManageMode : int { Rename = 0, NewEmptyPreset = 1, CopyPreset = 2, ImportPreset = 3 };
    Q_ENUM(EManageMode)

    TSkillWheelPresetManagmentDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TSkillWheelPresetManagmentDialogController() override;

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession);
    // Makes the dialog's item anew, so that its constant properties are read again.
    void openDialog(const QString &presetName, EManageMode mode);

    bool nameIsValid() const { return m_NameIsValid; }
    QString importStringError() const { return m_ImportStringError; }
    EManageMode manageMode() const { return m_ManageMode; }
    QString currentPresetName() const { return m_CurrentPresetName; }
    int maxNameLength() const;

signals:
    void changed();
    void newPresetName(QString PresetName);
    // A new preset was not made; the text tells the player why.
    void presetRefused(QString Notice);

public slots:
    void onOkClicked(EManageMode ManageMod);
    void onCloseClicked();
    void setNewName(const QString &NewName);
    void setImportString(const QString &ImportString);

private:
    std::shared_ptr<TSkillWheelStorage> storage() const;
    bool isNameValid() const;
    void updateNameValidity();
    // The player's wheel vocation; none without a player or for a vocation without a wheel.
    std::optional<std::int32_t> playerWheelVocation() const;
    // The error text for a code, empty when the code may be imported.
    QString checkImportString(const QString &code) const;
    std::optional<TSkillWheelData> presetToMake(EManageMode mode) const;

    std::shared_ptr<dravo::game::IGameSession> m_pGameSession;
    EManageMode m_ManageMode = Rename;
    QString m_CurrentPresetName;
    QString m_NewName;
    QString m_ImportCode;
    bool m_NameIsValid = false;
    QString m_ImportStringError;
};

} // namespace skillwheel
