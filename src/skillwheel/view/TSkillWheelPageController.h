#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"

#include <QString>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace skillwheel {

class TLargePerkInformation;
class TSkillWheelPresetManagmentDialogController;
class TPerkInfoModel;
class TPresetInfoModel;
class TSkillWheelStorage;
class TTileInformation;
class TVesselInformation;

// The wheel tab of the skill-wheel dialog. It keeps no wheel of its own: it
// edits the storage's current wheel, and the storage's change signals drive
// one refresh of the drawn tiles and corners, the summaries and the panes.
class TSkillWheelPageController : public dravo::gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(int totalSkillPoints READ totalSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int regularSkillPoints READ regularSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int specialSkillPoints READ specialSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int modGradesSkillPoints READ modGradesSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int totalModGradesSkillPoints READ totalModGradesSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int spentSkillPoints READ spentSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(QString bonusPointItemNames READ bonusPointItemNames NOTIFY initialDataChanged)
    Q_PROPERTY(int vocation READ vocation NOTIFY initialDataChanged)
    Q_PROPERTY(QAbstractItemModel *skillParameters READ skillParameters CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *cornerParameters READ cornerParameters CONSTANT FINAL)
    Q_PROPERTY(QObject *selectedTileInformation READ selectedTileInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *hoveredTileInformation READ hoveredTileInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *selectedLargePerkInformation READ selectedLargePerkInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *hoveredLargePerkInformation READ hoveredLargePerkInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *selectedVesselInformation READ selectedVesselInformation CONSTANT FINAL)
    Q_PROPERTY(QObject *hoveredVesselInformation READ hoveredVesselInformation CONSTANT FINAL)
    Q_PROPERTY(bool isWheelDirty READ isWheelDirty NOTIFY dataChanged)
    Q_PROPERTY(bool canBeDecreased READ canBeDecreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool canBeIncreased READ canBeIncreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool isLocalPlayer READ isLocalPlayer NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPreview READ isPreview NOTIFY initialDataChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY initialDataChanged)
    Q_PROPERTY(QObject *smallPerkSummaryModel READ smallPerkSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *largePerkSummaryModel READ largePerkSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *mediumPerkSummaryModel READ mediumPerkSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *vesselsSummaryModel READ vesselsSummaryModel CONSTANT FINAL)
    Q_PROPERTY(QObject *fullSummaryModel READ fullSummaryModel CONSTANT FINAL)
    Q_PROPERTY(bool showFullSummary READ showFullSummary NOTIFY summaryModeChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT FINAL)
    Q_PROPERTY(QObject *presetsInfoModel READ presetsInfoModel CONSTANT FINAL)
    Q_PROPERTY(bool canManagePresets READ canManagePresets NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPresetDirty READ isPresetDirty NOTIFY dataChanged)
    Q_PROPERTY(QString currentPresetName READ currentPresetName NOTIFY presetDataChanged)
    Q_PROPERTY(bool morePresetsPossible READ morePresetsPossible NOTIFY presetDataChanged)
    Q_PROPERTY(bool deletePresetsPossible READ deletePresetsPossible NOTIFY presetDataChanged)

public:
    // The question dialog's purposes, read back when the player answers.
    enum EQuestionPurpose : int {
        NoQuestion = 0,
        ClosingQuestion = 1,
        PresetsAdjustedNotice = 2,
        SwitchingPresetQuestion = 3,
        DeletingPresetQuestion = 4,
        InvalidWheelNotice = 5,
        PresetRefusedNotice = 6,
    };

    TSkillWheelPageController(QString plannerUrlPrefix, QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        QObject *pParent = nullptr);
    ~TSkillWheelPageController() override;

    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;

    int totalSkillPoints() const;
    int regularSkillPoints() const;
    int specialSkillPoints() const;
    int modGradesSkillPoints() const;
    int totalModGradesSkillPoints() const;
    int spentSkillPoints() const;
    int availableSkillPoints() const;
    QString bonusPointItemNames() const;
    int vocation() const;
    TSkillWheelTileModel *skillParameters() const { return m_pTiles.get(); }
    TSkillWheelCornerModel *cornerParameters() const { return m_pCorners.get(); }
    QObject *selectedTileInformation() const;
    QObject *hoveredTileInformation() const;
    QObject *selectedLargePerkInformation() const;
    QObject *hoveredLargePerkInformation() const;
    QObject *selectedVesselInformation() const;
    QObject *hoveredVesselInformation() const;
    bool isWheelDirty() const;
    bool canBeDecreased() const;
    bool canBeIncreased() const;
    bool isLocalPlayer() const;
    bool isPreview() const;
    QString playerName() const;
    QObject *smallPerkSummaryModel() const;
    QObject *largePerkSummaryModel() const;
    QObject *mediumPerkSummaryModel() const;
    QObject *vesselsSummaryModel() const;
    QObject *fullSummaryModel() const;
    bool showFullSummary() const { return m_ShowFullSummary; }
    bool rendererSupportsGraphicEffects() const;
    QObject *presetsInfoModel() const;
    bool canManagePresets() const;
    bool isPresetDirty() const;
    QString currentPresetName() const { return m_CurrentPresetName; }
    bool morePresetsPossible() const;
    bool deletePresetsPossible() const;

    // Raised by the dialog before it shows this tab again after another one.
    void setReturningFromOtherTab() { m_ReturningFromOtherTab = true; }
    dravo::gamewindow::TMessageDialogController *questionDialog() const { return m_pQuestionDialog.get(); }
    dravo::gamewindow::TMessageDialogController *exportDialog() const { return m_pExportDialog.get(); }
    TSkillWheelPresetManagmentDialogController *presetManagementDialog() const
    {
        return m_pPresetDialog.get();
    }
    int questionPurpose() const { return m_QuestionPurpose; }

signals:
    void dataChanged();
    void initialDataChanged();
    void presetDataChanged();
    void summaryModeChanged();
    void closeConfirmed();
    void preapareToSkipNextOpenForOwnPlayer();
    void requestShowGemAtelier(std::optional<int> GemId);
    void requestShowFragmentWorkshop(std::optional<int> ModId, std::optional<bool> IsBasicMod);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

    void requestClose();
    void requestSaveCurrentPreset();
    void onGridTileRightClicked(int GridTileQML, int KeyboardModifiers);
    void fillSkill(int GridTileQML);
    void addToSkill(int GridTileQML, int KeyboardModifiers);
    void clearSkill(int GridTileQML);
    void removeFromSkill(int GridTileQML, int KeyboardModifiers);
    void changedGem(int QuarterQML);
    void onGridTileSelected(int GridTileQML);
    void onGridTileHovered(int GridTileQML);
    void onLargePerkSelected(int QuarterQML);
    void onLargePerkHovered(int QuarterQML);
    void onVesselSelected(int QuarterQML);
    void onVesselHovered(int QuarterQML);
    void restSkillGrid();
    void requestCopyExportCodeToClipboard();
    void requestCopyExportCodeOrUrlToClipboardClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);
    void requestExportPresetClicked();
    void requestDeletePresetClicked();
    void requestRenamePresetClicked();
    void requestNewPresetClicked();
    void requestImportPresetClicked();
    void onNewPresetName(const QString &PresetName);
    void selectPresetByName(const QString &PresetName, bool IgnoreChanges);
    void setShowFullSummary(bool Show);
    void useServerSkillWheelAsCurrent();
    void clearSelection();
    void clearData();

private slots:
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();
    void updatePresetsInfoModelIfNeeded();
    void savePresetChangesThanSwapPreset();
    void discardPresetChangesThanSwapPreset();
    void onPresetRefused(const QString &Notice);

private:
    struct TMembers;

    std::optional<TSkillWheelData> currentWheel() const;
    std::int32_t accessMode() const;
    void refresh();
    void updateWheelParameters();
    void clearWheelParameters();
    void updateSummaries();
    void updateInformation();
    void updateTileInformation(TTileInformation &information, const std::optional<int> &slot);
    void updateLargePerkInformation(TLargePerkInformation &information, const std::optional<int> &quarter);
    void updateVesselInformation(TVesselInformation &information, const std::optional<int> &quarter);
    // Applies a change to a copy of the current wheel and stores the copy when it succeeds.
    template<typename TChange>
    void changeCurrentWheel(int gridTile, TChange change);
    bool applySkillWheel();
    void refreshPresets();
    // The presets are kept only for the own character with points to spend.
    bool mayKeepPresets() const;
    void validatePresets();
    void selectBestMatchingPreset();
    void storeWheelAsDefaultPreset();
    void showPresetsAdjustedInfo();
    void loadPreset(const TSkillWheelData &preset);
    void askQuestion(EQuestionPurpose purpose, const QString &caption, const QString &message,
        const dravo::gamewindow::TMessageDialogButtons &buttons);
    void publishClipboardText(const QString &text);

    QString m_PlannerUrlPrefix;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<dravo::gamewindow::TMessageDialogController> m_pQuestionDialog;
    std::unique_ptr<dravo::gamewindow::TMessageDialogController> m_pExportDialog;
    std::unique_ptr<TSkillWheelPresetManagmentDialogController> m_pPresetDialog;
    std::shared_ptr<dravo::game::IGameSession> m_pGameSession;
    std::shared_ptr<TSkillWheelStorage> m_pStorage;
    bool m_ReturningFromOtherTab = false;
    bool m_ShowFullSummary = false;
    std::unique_ptr<TSkillWheelTileModel> m_pTiles;
    std::unique_ptr<TSkillWheelCornerModel> m_pCorners;
    std::optional<int> m_SelectedSlot;
    std::optional<int> m_HoveredSlot;
    std::optional<int> m_SelectedLargePerk;
    std::optional<int> m_HoveredLargePerk;
    std::optional<int> m_SelectedVessel;
    std::optional<int> m_HoveredVessel;
    std::unique_ptr<TMembers> m_pMembers;
    QString m_CurrentPresetName;
    std::optional<TSkillWheelData> m_PresetSnapshot;
    int m_QuestionPurpose = NoQuestion;
};

} // namespace skillwheel
