/*
 * Drives the options dialog: fills its pages from the client options, writes them back on apply,
 * and runs resets, exports and imports. The pages are read when the dialog opens and again after a
 * restore; applyPages compares them with the stored options before it writes them. Requests to the
 * rest of the client leave as game actions through publishGameAction. Exports save first, pack on
 * the writer and then report in a message, while an import is carried out by the settings backup,
 * whose signals drive the progress dialog and the reload. Applying and exporting are refused while
 * a restore runs.
 */
#include "options/view/TOptionsMenuDialogController.h"

#include "config/backup/TSettingsBackup.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "input/chatidentifiers/THelpChannelIdentifier.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "sound/configuration/TSoundConfiguration.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include <stdexcept>

namespace dravo::options {

namespace {

using gamewindow::TMessageDialogButton;
using gamewindow::TMessageDialogController;
using Category = TOptionsMenuDialogController::EDialogCategories;
using ButtonIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

Q_LOGGING_CATEGORY(lcOptionsMenu, "dravo.options")

// The defaults a reset reads; never loaded from a file.
const config::TClientOptions &defaultOptions()
{
    static const config::TClientOptions defaults;
    return defaults;
}

// The basic page shows some values of several pages: its reset sets only those.
template<typename Page>
void copyDefaults(Page &page, std::initializer_list<const char *> properties)
{
    // A second page of the same type serves as the source. Values are copied by property name, so
    // each name has to match a property of the page exactly; a misspelt one changes nothing and
    // raises no compile error.
    Page defaults;
    defaults.readOptions(defaultOptions());
    for (const char *pName : properties)
        page.setProperty(pName, defaults.property(pName));
    // Sent once for the whole set. For the controls page this also reaches
    // onControlOptionsChanged, which hands the rotation keys on to the hotkeys page.
    emit page.changed();
}

// The three hotkeys views share m_HotkeysPage and differ in its mode. pageOfCategory returns null
// for them, so code that resets or switches a category has to ask here first.
bool isHotkeysCategory(Category category)
{
    return category == Category::DefaultHotkeys || category == Category::ActionButtonsHotkeys ||
        category == Category::CustomHotkeys;
}

THotkeysQMLOptionsPage::EHotkeyMode hotkeyModeOf(Category category)
{
    using Mode = THotkeysQMLOptionsPage::EHotkeyMode;
    switch (category) {
    case Category::ActionButtonsHotkeys:
        return Mode::ActionButtons;
    case Category::CustomHotkeys:
        return Mode::CustomHotkeys;
    // Covers DefaultHotkeys, and would also take a category that is no hotkeys view;
    // changeCategory therefore asks isHotkeysCategory before it calls this.
    default:
        return Mode::DefaultHotkeys;
    }
}

} // namespace

// Without a writer handed in the controller makes its own, so m_pWriter is used further down
// without a test for null. The other shared services may be null and are tested where they are
// used.
TOptionsMenuDialogController::TOptionsMenuDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<config::TSettingsBackup> pSettingsBackup, int activeRenderer,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO,
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pSettingsBackup(std::move(pSettingsBackup))
    , m_pMinimapDiskIO(std::move(pMinimapDiskIO))
    , m_pMinimapTileStorage(std::move(pMinimapTileStorage))
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
    , m_RuleViolationHelp(pEngine, pParentItem)
    , m_RestartPrompt(pEngine, pParentItem)
    , m_RotationKeyWarning(pEngine, pParentItem)
    , m_ResetPageConfirmation(pEngine, pParentItem)
    , m_ResetAllConfirmation(pEngine, pParentItem)
    , m_ResultMessage(pEngine, pParentItem)
    , m_ImportConfirmation(pEngine, pParentItem)
    , m_ImportProgress(pEngine, pParentItem)
    , m_GraphicsPage(activeRenderer)
    , m_EffectsPage(activeRenderer)
    , m_HotkeysPage(pEngine, pParentItem, std::move(pEventFilterManager), pSpellInfoStorage)
{
    // m_ImportProgress is left out: it is set up without buttons and stays until finishImport
    // closes it.
    for (TMessageDialogController *pDialog : { &m_RuleViolationHelp, &m_RestartPrompt, &m_RotationKeyWarning,
             &m_ResetPageConfirmation, &m_ResetAllConfirmation, &m_ResultMessage, &m_ImportConfirmation })
        pDialog->setCloseOnButtonClick(true);
    connect(&m_ImportConfirmation, &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::importAllOptions);
    // Without a backup importAllOptions returns before it starts a restore, so there would be no
    // progress or end to follow.
    if (m_pSettingsBackup) {
        connect(m_pSettingsBackup.get(), &config::TSettingsBackup::restoreProgressed, this,
            &TOptionsMenuDialogController::showImportProgress);
        connect(m_pSettingsBackup.get(), &config::TSettingsBackup::restoreFinished, this,
            &TOptionsMenuDialogController::finishImport);
    }
    // The function itself is handed over, not its result at this moment, so the page can ask when
    // it needs the answer.
    m_SoundPage.setSoundEngineCheck(&sound::isSoundEngineInitialized);
    connect(&m_ResetPageConfirmation, &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::resetCurrentPageToDefault);
    connect(&m_ResetAllConfirmation, &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::resetAllOptionsToDefault);
    // This prompt needs the identifier of the clicked button, as its restart button is a
    // user-defined one beside OK; the confirmations above only need to know that they were
    // accepted.
    connect(&m_RestartPrompt, &TMessageDialogController::buttonClicked, this,
        &TOptionsMenuDialogController::onResartMessageControllerClicked);
    connect(&m_ControlsPage, &config::TControlsQMLOptionsPage::changed, this,
        &TOptionsMenuDialogController::onControlOptionsChanged);
    // Routed through a slot of this class rather than straight to the signal, because the dialog
    // has to hide before a target selection starts.
    connect(&m_HotkeysPage, &THotkeysQMLOptionsPage::publishGameAction, this,
        &TOptionsMenuDialogController::processAndPublishGameActions);
}

TOptionsMenuDialogController::~TOptionsMenuDialogController() = default;

void TOptionsMenuDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

bool TOptionsMenuDialogController::showAdvancedOptions() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::optionsShowAdvanced);
}

// Fixed to two decimals: 60 reads as 60.00 and 59.946 as 59.95.
QString TOptionsMenuDialogController::currentFrameRate() const
{
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

void TOptionsMenuDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Closed before the session is swapped, so the hotkeys page's dialogs close while the page
    // still holds the old session. Closing also saves the client options. The new session may be
    // null.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
    m_HotkeysPage.setGameSession(m_pGameSession);
    emit gameSessionChanged();
}

void TOptionsMenuDialogController::setCurrentFrameRate(double frameRate)
{
    // An unchanged rate sends no signal, so bindings on the text are not evaluated again for
    // nothing.
    if (frameRate == m_CurrentFrameRate)
        return;
    m_CurrentFrameRate = frameRate;
    emit frameRateChanged();
}

void TOptionsMenuDialogController::setDialogCategory(int Category)
{
    // The check relies on NoCategoryInitialState being the lowest enumerator and UISounds the
    // highest; a category added behind UISounds is refused until the bound moves. The parameter
    // has the name of the alias, but before :: only types and namespaces are looked up, so
    // Category::UISounds still means the enumerator. The cast below uses EDialogCategories, as
    // there the plain name would be the int.
    if (Category < static_cast<int>(Category::NoCategoryInitialState) ||
        Category > static_cast<int>(Category::UISounds)) {
        qCWarning(lcOptionsMenu) << "Ignored an options category outside the menu:" << Category;
        return;
    }
    changeCategory(static_cast<EDialogCategories>(Category));
}

void TOptionsMenuDialogController::changeCategory(EDialogCategories category)
{
    // Choosing the category already shown does nothing, so a search typed in the current hotkeys
    // view stays.
    if (category == m_Category)
        return;
    m_Category = category;
    if (isHotkeysCategory(category)) {
        // Each hotkeys view the player turns to starts with its whole list: a
        // search typed in one hid the rows of the next, which looked empty.
        m_HotkeysPage.setNameFilter({});
        m_HotkeysPage.setHotkeyMode(hotkeyModeOf(category));
    }
    // Sent last, so whoever reacts to it finds the hotkeys page with its filter emptied and its
    // mode already set.
    emit dialogCategoryChanged();
}

// Basic is the start page of the simple view, Controls that of the advanced one. The stored option
// decides, so it has to be set before this is called.
void TOptionsMenuDialogController::selectStartCategory()
{
    changeCategory(showAdvancedOptions() ? Category::Controls : Category::Basic);
}

void TOptionsMenuDialogController::setShowAdvancedOptions(bool Show)
{
    if (!m_pClientOptions || Show == showAdvancedOptions())
        return;
    // Unlike the values on the pages, this switch goes into the client options at once. Cancel
    // does not take it back, since closeDialog saves the options whichever button was clicked.
    m_pClientOptions->setBoolOption(config::EClientOption::optionsShowAdvanced, Show);
    selectStartCategory();
    emit showAdvancedOptionsChanged();
}

// Serves for reading and for writing: a page missing from this list would neither show the stored
// values nor be applied. The list holds the hotkeys page and the fifteen pages that pageOfCategory
// returns.
std::vector<config::TOptionPageQMLWrapperBase *> TOptionsMenuDialogController::pagesInReadOrder()
{
    return { &m_ActionBarsPage, &m_ButtonBarPage, &m_ConsolePage, &m_InterfacePage, &m_GameWindowPage,
        &m_HudPage, &m_MiscPage, &m_GameplayPage, &m_GraphicsPage, &m_EffectsPage, &m_HotkeysPage,
        &m_ControlsPage, &m_ScreenshotsPage, &m_SoundPage, &m_BattleSoundsPage, &m_UISoundsPage };
}

// The hotkeys page and the three sound pages are not in this list, so resetAllOptionsToDefault
// leaves their values as they are.
std::vector<config::TOptionPageQMLWrapperBase *> TOptionsMenuDialogController::pagesResetWithAll()
{
    return { &m_ControlsPage, &m_InterfacePage, &m_HudPage, &m_ConsolePage, &m_GameWindowPage,
        &m_ActionBarsPage, &m_ButtonBarPage, &m_GraphicsPage, &m_EffectsPage, &m_MiscPage, &m_GameplayPage,
        &m_ScreenshotsPage };
}

config::TOptionPageQMLWrapperBase *TOptionsMenuDialogController::pageOfCategory(EDialogCategories category)
{
    switch (category) {
    case Category::ActionBars:
        return &m_ActionBarsPage;
    case Category::ButtonBar:
        return &m_ButtonBarPage;
    case Category::Graphics:
        return &m_GraphicsPage;
    case Category::Effects:
        return &m_EffectsPage;
    case Category::Controls:
        return &m_ControlsPage;
    case Category::Console:
        return &m_ConsolePage;
    case Category::Interface:
        return &m_InterfacePage;
    case Category::GameWindow:
        return &m_GameWindowPage;
    case Category::HUD:
        return &m_HudPage;
    case Category::Misc:
        return &m_MiscPage;
    case Category::Gameplay:
        return &m_GameplayPage;
    case Category::Screenshots:
        return &m_ScreenshotsPage;
    case Category::Sound:
        return &m_SoundPage;
    case Category::BattleSounds:
        return &m_BattleSoundsPage;
    case Category::UISounds:
        return &m_UISoundsPage;
    // Reached for Basic, which has no page object of its own, for the hotkeys views and for the
    // initial state. resetCurrentPageToDefault deals with the first two before it asks here, and
    // takes null as nothing to reset.
    default:
        return nullptr;
    }
}

// Replaces whatever the pages hold, including edits that were not applied.
void TOptionsMenuDialogController::loadAllPagesFromOptions()
{
    if (!m_pClientOptions)
        return;
    for (config::TOptionPageQMLWrapperBase *pPage : pagesInReadOrder())
        pPage->readOptions(*m_pClientOptions);
}

void TOptionsMenuDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::OpenOptionsMenuDialog: {
        const auto *pOpen = dynamic_cast<const input::TGameActionOpenOptionsMenuDialog *>(pGameAction.get());
        const int page = pOpen ? pOpen->getValue() : 0;
        // With advanced options on, page 1 opens CustomHotkeys, otherwise DefaultHotkeys; page 2
        // opens the button bar and 0 the start category. Another value, such as 3, keeps the
        // category shown last. An action of an unexpected class counts as 0.
        if (page == 1)
            changeCategory(showAdvancedOptions() ? Category::CustomHotkeys : Category::DefaultHotkeys);
        else if (page == 2)
            changeCategory(Category::ButtonBar);
        else if (page == 0)
            selectStartCategory();
        // Done before the dialog item is made and shown, so it opens with the stored values and
        // not with edits left over from a cancelled visit.
        loadAllPagesFromOptions();
        createDialog();
        TDialogControllerBase::showDialog();
        break;
    }
    case input::EGameActionType::TargetSelectionEnded:
        // Only a dialog that hid itself for the selection comes back. A selection started
        // elsewhere in the client also ends here, but finds the flag unset and leaves the dialog
        // alone.
        if (m_HiddenForTargetSelection && dialogItem() && !dialogItem()->isVisible()) {
            TDialogControllerBase::showDialog();
            m_HiddenForTargetSelection = false;
        }
        break;
    default:
        break;
    }
    // The object dialog of a hotkey takes the object the player picked.
    m_HotkeysPage.handleGameAction(pGameAction);
}

void TOptionsMenuDialogController::processAndPublishGameActions(
    std::shared_ptr<input::IGameAction> pGameAction)
{
    // Hidden before the action goes out, so the dialog is out of the way when the selection
    // begins. It is not closed, because closeDialog would also close the hotkeys page's dialogs,
    // which wait for the picked object. The flag lets handleGameAction show it again.
    if (pGameAction && pGameAction->getActionType() == input::TGameActionStartTargetSelection::ActionType) {
        hideDialog();
        m_HiddenForTargetSelection = true;
    }
    emit publishGameAction(pGameAction);
}

void TOptionsMenuDialogController::onControlOptionsChanged()
{
    // Takes the keys from the page as it stands, applied or not, so the hotkeys page follows the
    // player's choice before Apply is clicked.
    m_HotkeysPage.setRotationKeys(
        m_ControlsPage.rotateWithAlt(), m_ControlsPage.rotateWithShift(), m_ControlsPage.rotateWithCtrl());
}

// True means that the caller has to stop and the player has been told why. Without a backup no
// restore can run, so the answer is false. The text is translated only when it is shown.
bool TOptionsMenuDialogController::refuseWhileRestoring(const QString &caption, const char *pTextId)
{
    if (!m_pSettingsBackup || !m_pSettingsBackup->isRestoring())
        return false;
    showInfoMessage(caption, qtTrId(pTextId));
    return true;
}

void TOptionsMenuDialogController::applyButtonClicked()
{
    // The pages would go to options that the restore's end reads anew.
    if (!refuseWhileRestoring(
            qtTrId("optionsmenu_file_import_progress_caption"), "optionsmenu_apply_while_restoring"))
        applyPages();
}

// Order matters here: first the pages are compared with the options, which still hold the old
// values, then the emptied action bars are cleared, and last the pages are written. Nothing is
// saved to disk; closeDialog and the export do that.
void TOptionsMenuDialogController::applyPages()
{
    if (m_pClientOptions) {
        const bool allowAll = m_GameplayPage.allowAllToInspectPlayer();
        // The action is published only when the page differs from the stored option, so a second
        // Apply without a change sends nothing.
        if (allowAll != m_pClientOptions->getBoolOption(config::EClientOption::inspectPlayerAllowAllEnabled))
            publishSimpleAction(allowAll ? input::EGameActionType::AllowEveryoneToInspect
                                         : input::EGameActionType::DisallowEveryoneToInspect);
    }
    // Only a warning: the remaining steps run and the pages are written all the same.
    if (!m_ControlsPage.anyRotationKey())
        m_RotationKeyWarning.setupMessageDialog(qtTrId("warning"),
            qtTrId("optionsmenu_keys_for_rotation_no_key_warning"), gamewindow::makeOkButton());
    if (m_pClientOptions) {
        // Apply reads the renderer and vertical synchronisation before the pages write them.
        if (m_pClientOptions->getRendererIndex() != m_GraphicsPage.renderer()) {
            // Marks the renderer change as still to be confirmed; a change of vertical
            // synchronisation sets no such mark. If both changed, this branch alone runs and the
            // player gets one prompt.
            m_pClientOptions->setRendererChangeConfirmationRequired(true);
            showRestartPrompt(qtTrId("graphics_setting_requires_restart_caption"),
                qtTrId("graphics_setting_requires_restart_text"));
        } else if (m_pClientOptions->getBoolOption(config::EClientOption::vSyncEnabled) !=
            m_GraphicsPage.storedVSync()) {
            showRestartPrompt(qtTrId("graphics_setting_requires_restart_caption"),
                qtTrId("graphics_setting_requires_restart_text"));
        }
    }
    // The emptied bars lose their buttons' bindings; the bars are numbered 1
    // to 9 as the action-bars page counts them.
    for (std::uint8_t actionBarId = 1; actionBarId <= 9; ++actionBarId) {
        // Has to come before the pages are written, so that writeOptionsAndRebuild stores the set
        // without the bindings of the cleared bars.
        if (m_ActionBarsPage.isClearRequested(actionBarId))
            m_HotkeysPage.clearActionBarOfCurrentSet(actionBarId);
    }
    // The requests are used up; left standing, they would clear the same bars again on the next
    // Apply, with any buttons bound since.
    m_ActionBarsPage.withdrawClearRequests();
    if (m_pClientOptions) {
        for (config::TOptionPageQMLWrapperBase *pPage : pagesInReadOrder()) {
            // The hotkeys page has a write step of its own that also rebuilds, so it is picked out
            // by its address while keeping its place in the order.
            if (pPage == &m_HotkeysPage)
                m_HotkeysPage.writeOptionsAndRebuild(*m_pClientOptions);
            else
                pPage->writeOptions(*m_pClientOptions);
        }
    }
}

void TOptionsMenuDialogController::okButtonClicked()
{
    applyAndClose();
}

// Returns false when a restore is running; the dialog then stays open with its edits. Callers that
// want to do something after closing have to test the result.
bool TOptionsMenuDialogController::applyAndClose()
{
    if (refuseWhileRestoring(
            qtTrId("optionsmenu_file_import_progress_caption"), "optionsmenu_apply_while_restoring"))
        return false;
    applyPages();
    closeDialog();
    return true;
}

void TOptionsMenuDialogController::cancelButtonClicked()
{
    // Nothing is rolled back on the pages: applyPages is just not called, and the next opening
    // reads them anew.
    closeDialog();
}

void TOptionsMenuDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // The restart prompt and the rotation key warning are left out on purpose of order:
    // applyAndClose raises them in applyPages just before it comes here, and they would vanish
    // unread. The import progress stays too, as the restore goes on without the dialog.
    for (TMessageDialogController *pDialog : { &m_RuleViolationHelp, &m_ResetPageConfirmation,
             &m_ResetAllConfirmation, &m_ResultMessage, &m_ImportConfirmation })
        pDialog->closeDialog();
    m_HotkeysPage.closeAllDialogs();
    // Runs for OK, Cancel and a change of session alike, so options set without Apply, such as the
    // advanced switch, reach the file as well.
    if (m_pClientOptions)
        m_pClientOptions->saveToJsonFile();
}

void TOptionsMenuDialogController::showRestartPrompt(const QString &caption, const QString &text)
{
    gamewindow::TMessageDialogButtons buttons = gamewindow::makeOkButton();
    // The restart button is told apart by USER_DEFINED, which onResartMessageControllerClicked
    // compares with; a second user-defined button in this prompt would restart the client too.
    buttons.emplace_back(ButtonIdentifier::USER_DEFINED, qtTrId("restart"));
    m_RestartPrompt.setupMessageDialog(caption, text, buttons);
}

void TOptionsMenuDialogController::onResartMessageControllerClicked(ButtonIdentifier Identifier)
{
    if (Identifier == ButtonIdentifier::USER_DEFINED)
        publishSimpleAction(input::EGameActionType::RestartClient);
}

// Only asks. The reset runs when the player accepts, and goes by the category that is current at
// that moment.
void TOptionsMenuDialogController::requestResetCurrentPageToDefault()
{
    QString text = isHotkeysCategory(m_Category)
        ? qtTrId("optionsmenu_reset_hotkeys_page_warning")
              .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                  qtTrId("optionsmenu_action_buttons_hotkeys"))
        : qtTrId("optionsmenu_reset_current_page_warning");
    text += QStringLiteral("\n\n") + qtTrId("optionsmenu_reset_confirmation");
    m_ResetPageConfirmation.setupMessageDialog(
        qtTrId("optionsmenu_reset_current_page_caption"), text, gamewindow::makeOkCancelButtons());
}

void TOptionsMenuDialogController::requestResetAllOptionsToDefault()
{
    m_ResetAllConfirmation.setupMessageDialog(qtTrId("optionsmenu_reset_all_options"),
        qtTrId("optionsmenu_reset_all_options_warning") + QStringLiteral("\n\n") +
            qtTrId("optionsmenu_reset_confirmation"),
        gamewindow::makeOkCancelButtons());
}

// For an ordinary page the defaults are only put on the page; they reach the client options with
// the next Apply or OK, and Cancel leaves the stored values as they were.
void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    if (m_Category == Category::Basic)
        resetBasicPageToDefault();
    else if (isHotkeysCategory(m_Category))
        m_HotkeysPage.resetCurrentSetToDefault();
    else if (config::TOptionPageQMLWrapperBase *pPage = pageOfCategory(m_Category))
        pPage->readOptions(defaultOptions());
}

// The basic page shows values that belong to six other pages, so each is reset by property name
// and the rest of those pages keeps its values. A value added to the basic page has to be named
// here as well to take part in its reset.
void TOptionsMenuDialogController::resetBasicPageToDefault()
{
    copyDefaults(m_GameplayPage, { "allowAllToInspectPlayer", "autoChaseOff", "quickLootAllCorpsesInArea" });
    copyDefaults(m_HudPage, { "playerHudShowBars", "playerHudShowArcs" });
    copyDefaults(m_SoundPage, { "masterVolume" });
    copyDefaults(m_ControlsPage, { "controlSchemeIndex", "lootSchemeIndex" });
    copyDefaults(m_GraphicsPage, { "borderlessWindow", "antialiasingModeIndex" });
    copyDefaults(m_ActionBarsPage,
        { "showBottomActionBar1", "showBottomActionBar2", "showBottomActionBar3", "showBottomActionBars",
            "showLeftActionBar1", "showLeftActionBar2", "showLeftActionBar3", "showLeftActionBars",
            "showRightActionBar1", "showRightActionBar2", "showRightActionBar3", "showRightActionBars" });
}

void TOptionsMenuDialogController::resetAllOptionsToDefault()
{
    // Fills the pages only, as the reset of a single page does; the stored options change when
    // they are applied.
    for (config::TOptionPageQMLWrapperBase *pPage : pagesResetWithAll())
        pPage->readOptions(defaultOptions());
}

void TOptionsMenuDialogController::publishSimpleAction(input::EGameActionType actionType)
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(actionType));
}

void TOptionsMenuDialogController::activateLensehelp()
{
    // The lens help is switched only after the dialog has closed. If a restore blocks the apply,
    // the dialog stays and no action is sent.
    if (applyAndClose())
        publishSimpleAction(input::EGameActionType::ToggleLenshelp);
}

void TOptionsMenuDialogController::openHelpChannel()
{
    if (!applyAndClose())
        return;
    emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
        input::EGameActionType::OpenChatChannel, std::make_shared<chat::THelpChannelIdentifier>()));
}

void TOptionsMenuDialogController::showRuleViolationsText()
{
    m_RuleViolationHelp.setupMessageDialog(qtTrId("howtoruleviolationreport_caption"),
        qtTrId("howtoruleviolationreport_text"), gamewindow::makeOkButton());
}

void TOptionsMenuDialogController::showAboutDialog()
{
    emit aboutDialogRequested();
}

void TOptionsMenuDialogController::openManuelUrl()
{
    publishSimpleAction(input::EGameActionType::OpenManualPage);
}

void TOptionsMenuDialogController::openFaqUrl()
{
    publishSimpleAction(input::EGameActionType::OpenFaqPage);
}

void TOptionsMenuDialogController::showCompendium()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(0));
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    if (!m_pFileSystemHelper)
        return;
    // The folder is made on the writer, should it not stand yet; the desktop
    // is asked on the GUI thread.
    m_pWriter->run(
        [pFiles = m_pFileSystemHelper]() -> std::function<void()> {
            try {
                // The directory is fetched while the returned function is being built, so this
                // happens on the writer and inside the try. On failure an empty function is
                // returned and the desktop is not asked to open anything.
                return [pFiles, directory = pFiles->getScreenshotsDirectory()] {
                    pFiles->openDirectoryInDesktop(directory);
                };
            } catch (const std::runtime_error &error) {
                qCWarning(lcOptionsMenu).noquote() << error.what();
                return {};
            }
        },
        this);
}

// Blocks the caller until the disk work is done. The tiles have to be queued first, or the wait
// could end before they are written. The minimap export uses whenIdle instead and does not block.
void TOptionsMenuDialogController::awaitMinimapSaves()
{
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->saveAllTilesToDisk();
    if (m_pMinimapDiskIO)
        m_pMinimapDiskIO->waitUntilIdle();
}

void TOptionsMenuDialogController::requestExportAllOptions(const QString &OutputFilename)
{
    if (!m_pClientOptions || !m_pSettingsBackup)
        return;
    // Comes before applyPages, so a refused export leaves the options untouched.
    if (refuseWhileRestoring(
            qtTrId("optionsmenu_file_export_error_caption"), "optionsmenu_export_while_restoring"))
        return;
    // The backup holds what the open dialog shows, as OK would leave it.
    if (dialogItem())
        applyPages();
    // The player's own file keeps the address; only the backup's copy is
    // without it. Files that cannot be written fail the export: those on
    // disk would be older ones. Each of these saves replaces its file whole,
    // as the client's saves always do, and the archive is one file, written
    // whole or not at all. The archive is packed once the saves have landed.
    const auto exportSettings = [pDialog = QPointer(this), pBackup = m_pSettingsBackup,
                                    archivePath = QUrl(OutputFilename).toLocalFile()](
                                    const QString &failure) {
        // The saves report back later, and the dialog may be gone by then; the guarded pointer is
        // null in that case and the export is dropped.
        if (!pDialog)
            return;
        if (!failure.isEmpty()) {
            pDialog->showExportOutcome(failure);
            return;
        }
        // The backup and the path are captured by value, so the packing on the writer needs
        // nothing from the dialog.
        pDialog->exportArchive([pBackup, archivePath] { pBackup->exportSettings(archivePath); });
    };
    m_pClientOptions->saveToJsonFileAndTell(
        [pDialog = QPointer(this), exportSettings](const QString &failure) {
            // Looked up when the first save has finished, not when the export was asked for, so a
            // session that ended meanwhile is not used.
            const auto pCharacter = pDialog && pDialog->m_pGameSession
                ? pDialog->m_pGameSession->getCharacterConfigurationManager()
                : nullptr;
            // After a failed save the character's file is not written and the failure is shown.
            // Without a character the client options are all there is to save, and packing starts
            // at once. Otherwise exportSettings waits for the second save and gets its result.
            if (!failure.isEmpty() || !pCharacter)
                exportSettings(failure);
            else
                pCharacter->saveConfigurationAndTell(exportSettings);
        });
}

void TOptionsMenuDialogController::exportArchive(std::function<void()> write)
{
    // The write function runs on the writer and must not touch the dialog; the outcome comes back
    // through the second callback. An empty failure text stands for success, which is how
    // showExportOutcome tells the two apart.
    m_pWriter->writeRequestedFile(
        [write = std::move(write)] {
            write();
            return QString();
        },
        this, [this](const QString &, const QString &failure) { showExportOutcome(failure); });
}

void TOptionsMenuDialogController::showExportOutcome(const QString &failure)
{
    if (failure.isEmpty())
        showInfoMessage(qtTrId("optionsmenu_file_export_success_caption"),
            qtTrId("optionsmenu_file_export_success_text"));
    else
        showInfoMessage(qtTrId("optionsmenu_file_export_error_caption"), failure);
}

void TOptionsMenuDialogController::requestExportMinimap(const QString &OutputFilename)
{
    if (!m_pSettingsBackup)
        return;
    if (refuseWhileRestoring(
            qtTrId("optionsmenu_file_export_error_caption"), "optionsmenu_export_while_restoring"))
        return;
    const auto exportMinimap = [this, pBackup = m_pSettingsBackup,
                                   archivePath = QUrl(OutputFilename).toLocalFile()] {
        exportArchive([pBackup, archivePath] { pBackup->exportMinimap(archivePath); });
    };
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->saveAllTilesToDisk();
    // The tiles land before their folder is packed.
    if (m_pMinimapDiskIO)
        m_pMinimapDiskIO->whenIdle(exportMinimap);
    else
        exportMinimap();
}

void TOptionsMenuDialogController::requestImportAllOptions(const QString &InputFilename)
{
    // Kept in a member because the accept signal of the confirmation carries no file name. A later
    // request replaces it.
    m_PendingImportFile = InputFilename;
    m_ImportConfirmation.setupMessageDialog(qtTrId("optionsmenu_confirm_options_import_caption"),
        qtTrId("optionsmenu_confirm_options_import_text"), gamewindow::makeOkCancelButtons());
}

void TOptionsMenuDialogController::importAllOptions()
{
    // Asked again at this point, since a restore may have started after the confirmation was
    // opened.
    if (!m_pClientOptions || !m_pSettingsBackup || m_pSettingsBackup->isRestoring())
        return;
    // Tiles still waiting to be written would otherwise land over the restored minimap.
    awaitMinimapSaves();
    // A save still under way would land over what the restore puts in place.
    m_pClientOptions->waitUntilSaved();
    m_ImportProgress.setupMessageDialog(qtTrId("optionsmenu_file_import_progress_caption"),
        qtTrId("optionsmenu_file_import_progress_reading"), {});
    m_pSettingsBackup->startRestore(QUrl(m_PendingImportFile).toLocalFile());
}

void TOptionsMenuDialogController::showImportProgress(int written, int total)
{
    // Each arg fills the lowest marker left, so with 3 of 12 files written the 3 goes to %1 and
    // the 12 to %2. The empty button list keeps the player from closing the progress.
    m_ImportProgress.setupMessageDialog(qtTrId("optionsmenu_file_import_progress_caption"),
        qtTrId("optionsmenu_file_import_progress_text").arg(written).arg(total), {});
}

void TOptionsMenuDialogController::finishImport(const config::TSettingsBackup::TOutcome &outcome)
{
    // Closed first and in every case, so the progress does not stay behind when the restore or the
    // reload fails.
    m_ImportProgress.closeDialog();
    QString error = outcome.error;
    if (error.isEmpty()) {
        try {
            reloadRestoredSettings(outcome);
        } catch (const std::runtime_error &reloadError) {
            // Files that were restored but cannot be read back count as a failed import and are
            // reported in the same message as an error of the restore itself.
            error = QString::fromStdString(reloadError.what());
        }
    }
    if (!error.isEmpty())
        showInfoMessage(qtTrId("optionsmenu_file_import_error_caption"), error);
}

void TOptionsMenuDialogController::reloadRestoredSettings(const config::TSettingsBackup::TOutcome &outcome)
{
    if (outcome.restored("minimap")) {
        if (m_pMinimapDiskIO)
            m_pMinimapDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        if (m_pMinimapTileStorage)
            emit m_pMinimapTileStorage->reloadVisibleMinimap();
    }
    if (outcome.restored("conf") || outcome.restored("characterdata")) {
        // Remembered before loadFromFile replaces them; the comparison below shows whether the
        // restored values need a restart to take effect.
        const bool vSync = m_pClientOptions->getBoolOption(config::EClientOption::vSyncEnabled);
        const int renderer = m_pClientOptions->getRendererIndex();
        m_pClientOptions->loadFromFile();
        // Without this the open pages would keep the values from before the import, and the next
        // Apply would write them over the restored ones.
        loadAllPagesFromOptions();
        reloadCharacterConfiguration();
        if (vSync == m_pClientOptions->getBoolOption(config::EClientOption::vSyncEnabled) &&
            renderer == m_pClientOptions->getRendererIndex())
            showInfoMessage(qtTrId("optionsmenu_file_import_success_caption"),
                qtTrId("optionsmenu_file_import_success_text"));
        else
            showRestartPrompt(
                qtTrId("optionsmenu_file_import_info_caption"), qtTrId("optionsmenu_file_import_info_text"));
    }
}

void TOptionsMenuDialogController::reloadCharacterConfiguration()
{
    if (!m_pGameSession || !m_pGameSession->getCharacterConfigurationManager())
        return;
    // The creature is held weakly by the session. If it is gone there is no ID to load for, and
    // the configuration stays as it is.
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock())
        m_pGameSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(pPlayer->getID());
}

void TOptionsMenuDialogController::showInfoMessage(const QString &caption, const QString &text)
{
    // One dialog serves refusals, export results and import results, so a new message takes the
    // place of one still open.
    m_ResultMessage.setupMessageDialog(caption, text, gamewindow::makeOkButton());
}

} // namespace dravo::options
