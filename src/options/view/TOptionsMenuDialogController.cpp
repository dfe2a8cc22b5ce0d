#include "options/view/TOptionsMenuDialogController.h"

#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "input/chatidentifiers/THelpChannelIdentifier.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "sound/configuration/TSoundConfiguration.h"

#include <QLoggingCategory>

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
    Page defaults;
    defaults.readOptions(defaultOptions());
    for (const char *pName : properties)
        page.setProperty(pName, defaults.property(pName));
    emit page.changed();
}

bool isHotkeysCategory(Category category)
{
    return category == Category::DefaultHotkeys || category == Category::ActionButtonsHotkeys ||
        category == Category::CustomHotkeys;
}

// The emptied bars leave the current set's action-bar assignments; the bars
// are numbered 1 to 9 as the action-bars page counts them.
void clearActionBarAssignments(config::TClientOptions &options, const config::TActionBarsQMLOptionsPage &page)
{
    config::THotkeyOptions hotkeys = options.getHotkeyOptions();
    auto set = hotkeys.getHotkeySets().find(hotkeys.getCurrentHotkeySetName());
    if (set == hotkeys.getHotkeySets().end())
        return;
    for (std::uint8_t actionBarId = 1; actionBarId <= 9; ++actionBarId) {
        if (page.isClearRequested(actionBarId))
            set->second.actionBarMappings.erase(actionBarId);
    }
    options.setHotkeyOptions(hotkeys);
}

} // namespace

TOptionsMenuDialogController::TOptionsMenuDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, int activeRenderer)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_RuleViolationHelp(pEngine, pParentItem)
    , m_RestartPrompt(pEngine, pParentItem)
    , m_RotationKeyWarning(pEngine, pParentItem)
    , m_ResetPageConfirmation(pEngine, pParentItem)
    , m_ResetAllConfirmation(pEngine, pParentItem)
    , m_ResultMessage(pEngine, pParentItem)
    , m_GraphicsPage(activeRenderer)
    , m_EffectsPage(activeRenderer)
{
    for (TMessageDialogController *pDialog : { &m_RuleViolationHelp, &m_RestartPrompt, &m_RotationKeyWarning,
             &m_ResetPageConfirmation, &m_ResetAllConfirmation, &m_ResultMessage })
        pDialog->setCloseOnButtonClick(true);
    m_SoundPage.setSoundEngineCheck(&sound::isSoundEngineInitialized);
    connect(&m_ResetPageConfirmation, &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::resetCurrentPageToDefault);
    connect(&m_ResetAllConfirmation, &TMessageDialogController::acceptClicked, this,
        &TOptionsMenuDialogController::resetAllOptionsToDefault);
    connect(&m_RestartPrompt, &TMessageDialogController::buttonClicked, this,
        &TOptionsMenuDialogController::onResartMessageControllerClicked);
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

QString TOptionsMenuDialogController::currentFrameRate() const
{
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

void TOptionsMenuDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeDialog();
    m_pGameSession = std::move(pGameSession);
    emit gameSessionChanged();
}

void TOptionsMenuDialogController::setCurrentFrameRate(double frameRate)
{
    if (frameRate == m_CurrentFrameRate)
        return;
    m_CurrentFrameRate = frameRate;
    emit frameRateChanged();
}

void TOptionsMenuDialogController::setDialogCategory(int Category)
{
    if (Category < static_cast<int>(Category::NoCategoryInitialState) ||
        Category > static_cast<int>(Category::UISounds)) {
        qCWarning(lcOptionsMenu) << "Ignored an options category outside the menu:" << Category;
        return;
    }
    changeCategory(static_cast<EDialogCategories>(Category));
}

void TOptionsMenuDialogController::changeCategory(EDialogCategories category)
{
    if (category == m_Category)
        return;
    m_Category = category;
    emit dialogCategoryChanged();
}

void TOptionsMenuDialogController::selectStartCategory()
{
    changeCategory(showAdvancedOptions() ? Category::Controls : Category::Basic);
}

void TOptionsMenuDialogController::setShowAdvancedOptions(bool Show)
{
    if (!m_pClientOptions || Show == showAdvancedOptions())
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::optionsShowAdvanced, Show);
    selectStartCategory();
    emit showAdvancedOptionsChanged();
}

std::vector<config::TOptionPageQMLWrapperBase *> TOptionsMenuDialogController::pagesInReadOrder()
{
    return { &m_ActionBarsPage, &m_ButtonBarPage, &m_ConsolePage, &m_InterfacePage, &m_GameWindowPage,
        &m_HudPage, &m_MiscPage, &m_GameplayPage, &m_GraphicsPage, &m_EffectsPage, &m_ControlsPage,
        &m_ScreenshotsPage, &m_SoundPage, &m_BattleSoundsPage, &m_UISoundsPage };
}

std::vector<config::TOptionPageQMLWrapperBase *> TOptionsMenuDialogController::pagesInWriteOrder()
{
    return pagesInReadOrder();
}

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
    default:
        return nullptr;
    }
}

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
    case OpenOptionsMenuDialogActionType: {
        const auto *pOpen = dynamic_cast<const input::TGameActionOpenOptionsMenuDialog *>(pGameAction.get());
        const int page = pOpen ? pOpen->getValue() : 0;
        if (page == 1)
            changeCategory(showAdvancedOptions() ? Category::CustomHotkeys : Category::DefaultHotkeys);
        else if (page == 2)
            changeCategory(Category::ButtonBar);
        else if (page == 0)
            selectStartCategory();
        loadAllPagesFromOptions();
        createDialog();
        TDialogControllerBase::showDialog();
        break;
    }
    default:
        break;
    }
}

void TOptionsMenuDialogController::applyButtonClicked()
{
    if (m_pClientOptions) {
        const bool allowAll = m_GameplayPage.allowAllToInspectPlayer();
        if (allowAll != m_pClientOptions->getBoolOption(config::EClientOption::inspectPlayerAllowAllEnabled))
            publishSimpleAction(
                allowAll ? AllowAllToInspectPlayerActionType : DisallowAllToInspectPlayerActionType);
    }
    if (!m_ControlsPage.anyRotationKey())
        m_RotationKeyWarning.setupMessageDialog(qtTrId("warning"),
            qtTrId("optionsmenu_keys_for_rotation_no_key_warning"), gamewindow::makeOkButton());
    if (m_pClientOptions) {
        // Apply reads the renderer and vertical synchronisation before the pages write them.
        if (m_pClientOptions->getRendererIndex() != m_GraphicsPage.renderer()) {
            m_pClientOptions->setRendererChangeConfirmationRequired(true);
            showRestartPrompt();
        } else if (m_pClientOptions->getBoolOption(config::EClientOption::vSyncEnabled) !=
            m_GraphicsPage.storedVSync()) {
            showRestartPrompt();
        }
        if (m_ActionBarsPage.hasClearRequests())
            clearActionBarAssignments(*m_pClientOptions, m_ActionBarsPage);
        m_ActionBarsPage.withdrawClearRequests();
        for (config::TOptionPageQMLWrapperBase *pPage : pagesInWriteOrder())
            pPage->writeOptions(*m_pClientOptions);
    }
}

void TOptionsMenuDialogController::okButtonClicked()
{
    applyButtonClicked();
    closeDialog();
}

void TOptionsMenuDialogController::cancelButtonClicked()
{
    closeDialog();
}

void TOptionsMenuDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    for (TMessageDialogController *pDialog :
        { &m_RuleViolationHelp, &m_ResetPageConfirmation, &m_ResetAllConfirmation, &m_ResultMessage })
        pDialog->closeDialog();
    if (m_pClientOptions)
        m_pClientOptions->saveToJsonFile();
}

void TOptionsMenuDialogController::showRestartPrompt()
{
    gamewindow::TMessageDialogButtons buttons = gamewindow::makeOkButton();
    buttons.emplace_back(ButtonIdentifier::USER_DEFINED, qtTrId("restart"));
    m_RestartPrompt.setupMessageDialog(qtTrId("graphics_setting_requires_restart_caption"),
        qtTrId("graphics_setting_requires_restart_text"), buttons);
}

void TOptionsMenuDialogController::onResartMessageControllerClicked(ButtonIdentifier Identifier)
{
    if (Identifier == ButtonIdentifier::USER_DEFINED)
        publishSimpleAction(RestartClientActionType);
}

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

void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    if (m_Category == Category::Basic)
        resetBasicPageToDefault();
    else if (config::TOptionPageQMLWrapperBase *pPage = pageOfCategory(m_Category))
        pPage->readOptions(defaultOptions());
}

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
    for (config::TOptionPageQMLWrapperBase *pPage : pagesResetWithAll())
        pPage->readOptions(defaultOptions());
}

void TOptionsMenuDialogController::publishSimpleAction(int actionType)
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(actionType));
}

void TOptionsMenuDialogController::activateLensehelp()
{
    okButtonClicked();
    publishSimpleAction(ActivateLensHelpActionType);
}

void TOptionsMenuDialogController::openHelpChannel()
{
    okButtonClicked();
    emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
        OpenChatChannelActionType, std::make_shared<chat::THelpChannelIdentifier>()));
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
    publishSimpleAction(OpenManualUrlActionType);
}

void TOptionsMenuDialogController::openFaqUrl()
{
    publishSimpleAction(OpenFaqUrlActionType);
}

void TOptionsMenuDialogController::showCompendium()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(0));
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    if (m_pFileSystemHelper)
        m_pFileSystemHelper->openDirectoryInDesktop(m_pFileSystemHelper->getScreenshotsDirectory());
}

void TOptionsMenuDialogController::showInfoMessage(const QString &caption, const QString &text)
{
    m_ResultMessage.setupMessageDialog(caption, text, gamewindow::makeOkButton());
}

} // namespace dravo::options
