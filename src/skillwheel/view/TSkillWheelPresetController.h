#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "skillwheel/view/SkillWheelInfoModels.h"
#include "skillwheel/view/TSkillWheelQuestionDialog.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace dravo::input {
class IGameAction;
}

namespace skillwheel {

class TSkillWheelPageData;
class TSkillWheelPresetManagmentDialogController;

// The own character's presets on the wheel page: the table, the preset
// chosen and the wheel it had then, choosing, making, renaming, importing,
// deleting and saving presets, and sending the wheel to the world.
class TSkillWheelPresetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *presetsInfoModel READ presetsInfoModel CONSTANT FINAL)
    Q_PROPERTY(bool isPresetDirty READ isPresetDirty NOTIFY wheelChanged)
    Q_PROPERTY(QString currentPresetName READ currentPresetName NOTIFY presetDataChanged)
    Q_PROPERTY(bool morePresetsPossible READ morePresetsPossible NOTIFY presetDataChanged)
    Q_PROPERTY(bool deletePresetsPossible READ deletePresetsPossible NOTIFY presetDataChanged)

public:
    TSkillWheelPresetController(const TSkillWheelPageData &data, TSkillWheelQuestionDialog &questions,
        QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);
    ~TSkillWheelPresetController() override;

    // Follows the page's new session; nothing of the previous character stays.
    void connectToGameSession();

    TPresetInfoModel *presetsInfoModel() { return &m_PresetsInfoModel; }
    bool isPresetDirty() const;
    QString currentPresetName() const { return m_CurrentPresetName; }
    bool morePresetsPossible() const;
    bool deletePresetsPossible() const;
    TSkillWheelPresetManagmentDialogController *presetManagementDialog() const
    {
        return m_pPresetDialog.get();
    }

    // Validates the presets, refills the table, chooses the preset that
    // matches the wheel, then the one a question left waiting.
    void refreshPresets();
    // Stores the wheel in the current preset and sends it; false, and
    // nothing stored or sent, for a wheel the world would refuse.
    bool applySkillWheel();
    void answerQuestion(ESkillWheelQuestion purpose, bool accepted);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void presetDataChanged();
    // The edited wheel changed, and with it whether it differs from its preset.
    void wheelChanged();
    void preapareToSkipNextOpenForOwnPlayer();

public slots:
    void requestSaveCurrentPreset();
    void requestDeletePresetClicked();
    void requestRenamePresetClicked();
    void requestNewPresetClicked();
    void requestImportPresetClicked();
    void onNewPresetName(const QString &PresetName);
    void selectPresetByName(const QString &PresetName, bool IgnoreChanges);
    void updatePresetsInfoModelIfNeeded();

private slots:
    void savePresetChangesThanSwapPreset();
    void discardPresetChangesThanSwapPreset();
    void onPresetRefused(const QString &Notice);

private:
    // The presets are kept only for the own character with points to spend.
    bool mayKeepPresets() const;
    void validatePresets();
    void selectBestMatchingPreset();
    void storeWheelAsDefaultPreset();
    void showPresetsAdjustedInfo();
    void loadPreset(const TSkillWheelData &preset);

    const TSkillWheelPageData &m_Data;
    TSkillWheelQuestionDialog &m_Questions;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TSkillWheelPresetManagmentDialogController> m_pPresetDialog;
    TPresetInfoModel m_PresetsInfoModel;
    QString m_CurrentPresetName;
    std::optional<TSkillWheelData> m_PresetSnapshot;
    QString m_PendingPresetName;
};

} // namespace skillwheel
