#pragma once

#include "config/backup/TSettingsBackup.h"
#include "config/optionspages/TActionBarsQMLOptionsPage.h"
#include "config/optionspages/TBattleSoundsQMLOptionsPage.h"
#include "config/optionspages/TButtonBarQMLOptionsPage.h"
#include "config/optionspages/TConsoleQMLOptionsPage.h"
#include "config/optionspages/TControlsQMLOptionsPage.h"
#include "config/optionspages/TEffectsQMLOptionsPage.h"
#include "config/optionspages/TGameWindowQMLOptionsPage.h"
#include "config/optionspages/TGameplayQMLOptionsPage.h"
#include "config/optionspages/TGraphicsQMLOptionsPage.h"
#include "config/optionspages/THudQMLOptionsPage.h"
#include "config/optionspages/TInterfaceQMLOptionsPage.h"
#include "config/optionspages/TMiscQMLOptionsPage.h"
#include "config/optionspages/TScreenshotsQMLOptionsPage.h"
#include "config/optionspages/TSoundQMLOptionsPage.h"
#include "config/optionspages/TUISoundsQMLOptionsPage.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "options/view/hotkeys/THotkeysQMLOptionsPage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::config {
class TClientOptions;
} // namespace dravo::config

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::minimap {
class TMinimapDiskIO;
class TMinimapTileStorage;
} // namespace dravo::minimap

namespace dravo::game {
class IGameSession;
class TSpellInfoStorage;
} // namespace dravo::game

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::options {

// The options dialog: a menu of categories, the page of the chosen one, and
// OK, Apply and Cancel. Every page edits a copy: opening reads the live
// options into the pages, Apply and OK write them back, a reset reads the
// defaults into them, and closing saves the options file.
class TOptionsMenuDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showAdvancedOptions READ showAdvancedOptions NOTIFY showAdvancedOptionsChanged)
    Q_PROPERTY(bool isInGame READ isInGame NOTIFY gameSessionChanged)
    Q_PROPERTY(EDialogCategories dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(QObject *actionBarsOptions READ actionBarsOptions CONSTANT)
    Q_PROPERTY(QObject *buttonBarOptions READ buttonBarOptions CONSTANT)
    Q_PROPERTY(QObject *graphicsOptions READ graphicsOptions CONSTANT)
    Q_PROPERTY(QObject *effectsOptions READ effectsOptions CONSTANT)
    Q_PROPERTY(QObject *controlsOptions READ controlsOptions CONSTANT)
    Q_PROPERTY(QObject *consoleOptions READ consoleOptions CONSTANT)
    Q_PROPERTY(QObject *interfaceOptions READ interfaceOptions CONSTANT)
    Q_PROPERTY(QObject *gameWindowOptions READ gameWindowOptions CONSTANT)
    Q_PROPERTY(QObject *hudOptions READ hudOptions CONSTANT)
    Q_PROPERTY(QObject *miscOptions READ miscOptions CONSTANT)
    Q_PROPERTY(QObject *gameplayOptions READ gameplayOptions CONSTANT)
    Q_PROPERTY(QObject *hotkeyOptions READ hotkeyOptions CONSTANT)
    Q_PROPERTY(QObject *screenshotsOptions READ screenshotsOptions CONSTANT)
    Q_PROPERTY(QObject *soundOptions READ soundOptions CONSTANT)
    Q_PROPERTY(QObject *battleSoundsOptions READ battleSoundsOptions CONSTANT)
    Q_PROPERTY(QObject *uiSoundsOptions READ uiSoundsOptions CONSTANT)

public:
    enum class EDialogCategories : int {
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        ButtonBar = 17,
        Sound = 18,
        BattleSounds = 19,
        UISounds = 20,
    };
    Q_ENUM(EDialogCategories)

    static constexpr const char *QmlFile = "qrc:/qml/OptionsMenuDialog.qml";
    // What the game client does on a restart request: start the launcher and close itself.

    // The renderer the program runs with decides what the graphics and
    // effects pages offer; the hotkeys page names spells from the spell table
    // (always given) and records keys through the event filters.
    TOptionsMenuDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<config::TSettingsBackup> pSettingsBackup, int activeRenderer,
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO = nullptr,
        std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage = nullptr,
        std::shared_ptr<input::TEventFilterManager> pEventFilterManager = nullptr,
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    ~TOptionsMenuDialogController() override;

    void createDialog() override;

    bool showAdvancedOptions() const;
    bool isInGame() const { return static_cast<bool>(m_pGameSession); }
    EDialogCategories dialogCategory() const { return m_Category; }
    QString currentFrameRate() const;
    QObject *actionBarsOptions() { return &m_ActionBarsPage; }
    QObject *buttonBarOptions() { return &m_ButtonBarPage; }
    QObject *graphicsOptions() { return &m_GraphicsPage; }
    QObject *effectsOptions() { return &m_EffectsPage; }
    QObject *controlsOptions() { return &m_ControlsPage; }
    QObject *consoleOptions() { return &m_ConsolePage; }
    QObject *interfaceOptions() { return &m_InterfacePage; }
    QObject *gameWindowOptions() { return &m_GameWindowPage; }
    QObject *hudOptions() { return &m_HudPage; }
    QObject *miscOptions() { return &m_MiscPage; }
    QObject *gameplayOptions() { return &m_GameplayPage; }
    QObject *hotkeyOptions() { return &m_HotkeysPage; }
    QObject *screenshotsOptions() { return &m_ScreenshotsPage; }
    QObject *soundOptions() { return &m_SoundPage; }
    QObject *battleSoundsOptions() { return &m_BattleSoundsPage; }
    QObject *uiSoundsOptions() { return &m_UISoundsPage; }

    config::TActionBarsQMLOptionsPage &actionBarsPage() { return m_ActionBarsPage; }
    config::TButtonBarQMLOptionsPage &buttonBarPage() { return m_ButtonBarPage; }
    config::TGraphicsQMLOptionsPage &graphicsPage() { return m_GraphicsPage; }
    config::TEffectsQMLOptionsPage &effectsPage() { return m_EffectsPage; }
    config::TControlsQMLOptionsPage &controlsPage() { return m_ControlsPage; }
    config::TConsoleQMLOptionsPage &consolePage() { return m_ConsolePage; }
    config::TInterfaceQMLOptionsPage &interfacePage() { return m_InterfacePage; }
    config::TGameWindowQMLOptionsPage &gameWindowPage() { return m_GameWindowPage; }
    config::THudQMLOptionsPage &hudPage() { return m_HudPage; }
    config::TMiscQMLOptionsPage &miscPage() { return m_MiscPage; }
    config::TGameplayQMLOptionsPage &gameplayPage() { return m_GameplayPage; }
    THotkeysQMLOptionsPage &hotkeysPage() { return m_HotkeysPage; }
    config::TScreenshotsQMLOptionsPage &screenshotsPage() { return m_ScreenshotsPage; }
    config::TSoundQMLOptionsPage &soundPage() { return m_SoundPage; }
    config::TBattleSoundsQMLOptionsPage &battleSoundsPage() { return m_BattleSoundsPage; }
    config::TUISoundsQMLOptionsPage &uiSoundsPage() { return m_UISoundsPage; }

    // The game client hands every new session (or none); the dialog closes.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setCurrentFrameRate(double frameRate);

    gamewindow::TMessageDialogController &restartPrompt() { return m_RestartPrompt; }
    gamewindow::TMessageDialogController &rotationKeyWarning() { return m_RotationKeyWarning; }
    gamewindow::TMessageDialogController &resetPageConfirmation() { return m_ResetPageConfirmation; }
    gamewindow::TMessageDialogController &resetAllConfirmation() { return m_ResetAllConfirmation; }
    gamewindow::TMessageDialogController &ruleViolationHelp() { return m_RuleViolationHelp; }
    gamewindow::TMessageDialogController &resultMessage() { return m_ResultMessage; }
    gamewindow::TMessageDialogController &importConfirmation() { return m_ImportConfirmation; }
    gamewindow::TMessageDialogController &importProgress() { return m_ImportProgress; }

signals:
    void showAdvancedOptionsChanged();
    void gameSessionChanged();
    void dialogCategoryChanged();
    void frameRateChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The about box belongs to the client; it shows it when asked.
    void aboutDialogRequested();

public slots:
    // QML hands the category as a number; one outside the categories is ignored.
    void setDialogCategory(int Category);
    void setShowAdvancedOptions(bool Show);
    void requestResetCurrentPageToDefault();
    void requestResetAllOptionsToDefault();
    void cancelButtonClicked();
    void applyButtonClicked();
    void okButtonClicked();
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    void showCompendium();
    void resetCurrentPageToDefault();
    void resetAllOptionsToDefault();
    void openScreenshotDirectory();
    // The settings backup and the minimap archive; the names are file URLs.
    void requestExportAllOptions(const QString &OutputFilename);
    void requestImportAllOptions(const QString &InputFilename);
    void requestExportMinimap(const QString &OutputFilename);
    void importAllOptions();
    void onResartMessageControllerClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void closeDialog() override;
    void showInfoMessage(const QString &caption, const QString &text);

private slots:
    // The dialog steps aside while the player picks an object for a hotkey.
    void processAndPublishGameActions(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onControlOptionsChanged();

private:
    void changeCategory(EDialogCategories category);
    void selectStartCategory();
    void loadAllPagesFromOptions();
    void resetBasicPageToDefault();
    void publishSimpleAction(input::EGameActionType actionType);
    void showRestartPrompt(const QString &caption, const QString &text);
    // While a backup is restored, says why the settings cannot be changed or
    // exported: what the pages or the export would take is being replaced.
    bool refuseWhileRestoring(const QString &caption, const char *pTextId);
    void applyPages();
    // False when it was refused and the dialog stays.
    bool applyAndClose();
    // Pending minimap saves land before its folder is replaced.
    void awaitMinimapSaves();
    void reloadCharacterConfiguration();
    void showImportProgress(int written, int total);
    void finishImport(const config::TSettingsBackup::TOutcome &outcome);
    // Reloads what the restore wrote, on the thread of the options.
    void reloadRestoredSettings(const config::TSettingsBackup::TOutcome &outcome);
    // Has the writer write an archive and tells the player how it went. The
    // write holds values only: it runs on the writer's thread.
    void exportArchive(std::function<void()> write);
    void showExportOutcome(const QString &failure);
    // The pages in the order they are read from and written to the options.
    std::vector<config::TOptionPageQMLWrapperBase *> pagesInReadOrder();
    // A reset of all options leaves the hotkeys and the sounds alone.
    std::vector<config::TOptionPageQMLWrapperBase *> pagesResetWithAll();
    config::TOptionPageQMLWrapperBase *pageOfCategory(EDialogCategories category);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    // The dialog starts its restores and exports and shows what it reports.
    std::shared_ptr<config::TSettingsBackup> m_pSettingsBackup;
    std::shared_ptr<minimap::TMinimapDiskIO> m_pMinimapDiskIO;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    // The exports are written here, after the saves they pack.
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    EDialogCategories m_Category = EDialogCategories::NoCategoryInitialState;
    double m_CurrentFrameRate = 0.0;
    bool m_HiddenForTargetSelection = false;

    gamewindow::TMessageDialogController m_RuleViolationHelp;
    gamewindow::TMessageDialogController m_RestartPrompt;
    gamewindow::TMessageDialogController m_RotationKeyWarning;
    gamewindow::TMessageDialogController m_ResetPageConfirmation;
    gamewindow::TMessageDialogController m_ResetAllConfirmation;
    gamewindow::TMessageDialogController m_ResultMessage;
    gamewindow::TMessageDialogController m_ImportConfirmation;
    gamewindow::TMessageDialogController m_ImportProgress;
    QString m_PendingImportFile;

    config::TActionBarsQMLOptionsPage m_ActionBarsPage;
    config::TButtonBarQMLOptionsPage m_ButtonBarPage;
    config::TGraphicsQMLOptionsPage m_GraphicsPage;
    config::TEffectsQMLOptionsPage m_EffectsPage;
    config::TControlsQMLOptionsPage m_ControlsPage;
    config::TConsoleQMLOptionsPage m_ConsolePage;
    config::TInterfaceQMLOptionsPage m_InterfacePage;
    config::TGameWindowQMLOptionsPage m_GameWindowPage;
    config::THudQMLOptionsPage m_HudPage;
    config::TMiscQMLOptionsPage m_MiscPage;
    config::TGameplayQMLOptionsPage m_GameplayPage;
    THotkeysQMLOptionsPage m_HotkeysPage;
    config::TScreenshotsQMLOptionsPage m_ScreenshotsPage;
    config::TSoundQMLOptionsPage m_SoundPage;
    config::TBattleSoundsQMLOptionsPage m_BattleSoundsPage;
    config::TUISoundsQMLOptionsPage m_UISoundsPage;
};

} // namespace dravo::options
