#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "skillwheel/values/SkillWheelVocation.h"
#include "skillwheel/view/TSkillWheelPageData.h"
#include "skillwheel/view/TSkillWheelQuestionDialog.h"

#include <QString>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace skillwheel {

class TSkillWheelBoard;
class TSkillWheelExportController;
class TSkillWheelPresetController;

// The wheel tab of the skill-wheel dialog. It keeps no wheel of its own: it
// edits the storage's current wheel, and the storage's change signals drive
// one refresh of its board. Its parts have one job each: the board draws the
// wheel and keeps the selection, the presets choose and save presets and
// send the wheel, the export copies the wheel's code; QML reaches them as
// the properties "board", "presets" and "exporter".
class TSkillWheelPageController : public dravo::gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(int totalSkillPoints READ totalSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int regularSkillPoints READ regularSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int specialSkillPoints READ specialSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int modGradesSkillPoints READ modGradesSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int totalModGradesSkillPoints READ totalModGradesSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int spentSkillPoints READ spentSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(QString bonusPointItemNames READ bonusPointItemNames NOTIFY initialDataChanged)
    Q_PROPERTY(::shared::vocations::EVocation vocation READ vocation NOTIFY initialDataChanged)
    Q_PROPERTY(bool isWheelDirty READ isWheelDirty NOTIFY dataChanged)
    Q_PROPERTY(bool canBeDecreased READ canBeDecreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool canBeIncreased READ canBeIncreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool isLocalPlayer READ isLocalPlayer NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPreview READ isPreview NOTIFY initialDataChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY initialDataChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT FINAL)
    Q_PROPERTY(bool canManagePresets READ canManagePresets NOTIFY initialDataChanged)
    Q_PROPERTY(QObject *board READ boardObject CONSTANT FINAL)
    Q_PROPERTY(QObject *presets READ presetsObject CONSTANT FINAL)
    Q_PROPERTY(QObject *exporter READ exporterObject CONSTANT FINAL)

public:
    TSkillWheelPageController(QString plannerUrlPrefix, QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        QObject *pParent = nullptr);
    ~TSkillWheelPageController() override;

    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;

    int totalSkillPoints() const { return m_Data.totalSkillPoints(); }
    int regularSkillPoints() const { return m_Data.regularSkillPoints(); }
    int specialSkillPoints() const { return m_Data.specialSkillPoints(); }
    int modGradesSkillPoints() const { return m_Data.modGradesSkillPoints(); }
    int totalModGradesSkillPoints() const;
    int spentSkillPoints() const { return m_Data.spentSkillPoints(); }
    int availableSkillPoints() const { return m_Data.availableSkillPoints(); }
    QString bonusPointItemNames() const;
    // The edited wheel's vocation as the creatures number it.
    ::shared::vocations::EVocation vocation() const;
    bool isWheelDirty() const;
    bool canBeDecreased() const;
    bool canBeIncreased() const;
    bool isLocalPlayer() const { return m_Data.isLocalPlayer(); }
    bool isPreview() const;
    QString playerName() const;
    bool rendererSupportsGraphicEffects() const;
    bool canManagePresets() const;

    TSkillWheelBoard *board() const { return m_pBoard.get(); }
    TSkillWheelPresetController *presets() const { return m_pPresets.get(); }
    TSkillWheelExportController *exporter() const { return m_pExport.get(); }

    // Raised by the dialog before it shows this tab again after another one.
    void setReturningFromOtherTab() { m_ReturningFromOtherTab = true; }
    dravo::gamewindow::TMessageDialogController *questionDialog() const { return &m_Questions.dialog(); }
    ESkillWheelQuestion questionPurpose() const { return m_Questions.purpose(); }

signals:
    void dataChanged();
    void initialDataChanged();
    void closeConfirmed();
    void preapareToSkipNextOpenForOwnPlayer();
    void requestShowGemAtelier(std::optional<int> GemId);
    void requestShowFragmentWorkshop(std::optional<int> ModId, std::optional<bool> IsBasicMod);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

    void requestClose();
    void onGridTileRightClicked(int GridTileQML, int KeyboardModifiers);
    void fillSkill(int GridTileQML);
    void addToSkill(int GridTileQML, int KeyboardModifiers);
    void clearSkill(int GridTileQML);
    void removeFromSkill(int GridTileQML, int KeyboardModifiers);
    void changedGem(int QuarterQML);
    void restSkillGrid();
    void useServerSkillWheelAsCurrent();
    void clearData();

private slots:
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();

private:
    QObject *boardObject() const;
    QObject *presetsObject() const;
    QObject *exporterObject() const;
    void refresh();
    // Applies a change to a copy of the current wheel and stores the copy when it succeeds.
    template<typename TChange>
    void changeCurrentWheel(int gridTile, TChange change);

    TSkillWheelPageData m_Data;
    ::shared::TQtConnectionManager m_Connections;
    TSkillWheelQuestionDialog m_Questions;
    std::unique_ptr<TSkillWheelExportController> m_pExport;
    std::unique_ptr<TSkillWheelPresetController> m_pPresets;
    std::unique_ptr<TSkillWheelBoard> m_pBoard;
    bool m_ReturningFromOtherTab = false;
};

} // namespace skillwheel
