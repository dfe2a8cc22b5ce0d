/*
 * Connects the QML game window with the client: it creates the window item, switches between start
 * and game screen, exposes client options to QML and turns button presses into signals or game
 * actions. The constructor only enters the start screen state; initialize later builds the item
 * and its drag, target selection and keyboard helpers. The appearance factory and the event filter
 * modes must be set before initialize, which hands them to those helpers. Option changes come back
 * through onOptionChanged and leave as change signals. Client options may be null during
 * construction and initialize, but the option getters and setters need them.
 */
#include "gamewindow/gamewindow/TGameWindowController.h"

#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/frame/IEventFilterModes.h"
#include "gamewindow/gamewindow/TChatInputKeyboardKeeper.h"
#include "gamewindow/targetselection/TTargetSelectionController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/style/StyleColours.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSysInfo>

#include <stdexcept>
#include <utility>

namespace dravo::gamewindow {
namespace {

const QUrl GameWindowUrl(QStringLiteral("qrc:/qml/gamewindow.qml"));
// Bit 0 of the antialiasing mode: smooth scaling.
constexpr int AntialiasingModeAntialiasing = 1;
const QString DragonLogoSource = QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");

} // namespace

// The one state for which setGameWindowState turns the game screen input on.
const QString TGameWindowController::InGameState = QStringLiteral("INGAME");

// The same URL that initialize loads, so a caller can have this very document compiled ahead of
// time.
QUrl TGameWindowController::documentUrl()
{
    return GameWindowUrl;
}

TGameWindowController::TGameWindowController(
    QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pContainerItem)
    : m_pEngine(pEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pContainerItem(pContainerItem)
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::statusBarEnabledChanged, this,
            &TGameWindowController::statusBarVisibilityChanged);
        connect(m_pClientOptions.get(), &config::TClientOptions::optionChanged, this,
            &TGameWindowController::onOptionChanged);
        // Read once here, then kept up to date by onStatusBarVisibilityChanged.
        m_StatusBarVisible = m_pClientOptions->getBoolOption(config::EClientOption::statusBarEnabled);
    }
    emit statusBarVisibilityChanged();
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // Undoes the switch that initialize makes at its end, so it is only needed once a game window
    // item was made.
    if (m_pEventFilterModes && m_pGameWindowItem)
        m_pEventFilterModes->setDiscardUnhandledMouseButtons(false);
    if (m_pRendererConfirmationDialog)
        m_pRendererConfirmationDialog->deleteLater();
}

// Call it after the setters for the factory and the filter modes; values set later do not reach
// the drag controller made here. Throws std::runtime_error when the document yields no item.
void TGameWindowController::initialize()
{
    QQmlComponent component(m_pEngine, GameWindowUrl);
    QObject *pObject = component.beginCreate(m_pEngine->rootContext());
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    // Covers a failed load, where the object is null, as well as a root object that is not a
    // QQuickItem.
    if (pItem == nullptr) {
        delete pObject;
        throw std::runtime_error(QStringLiteral("Could not create %1: %2")
                                     .arg(GameWindowUrl.toString(), component.errorString())
                                     .toStdString());
    }
    // Without a container nothing else would ever delete the item.
    pItem->setParent(m_pContainerItem ? static_cast<QObject *>(m_pContainerItem.data()) : this);
    pItem->setParentItem(m_pContainerItem);
    // Has to come before completeCreate, so that bindings on the controller find it when they are
    // first evaluated.
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    component.completeCreate();
    m_pGameWindowItem = pItem;
    if (m_pContainerItem)
        m_pContainerItem->setProperty("backgroundImageVisible", true);
    // The string form is needed because these slots are functions of the QML document, known only
    // through its meta-object at run time.
    connect(this, SIGNAL(bindFocusToChatInput()), pItem, SLOT(bindFocusToChatInput()));
    connect(this, SIGNAL(releaseFocusFromChatInput()), pItem, SLOT(releaseFocusFromChatInput()));
    // A child of the item, so it goes when the item goes; it is also the context of the two
    // lambdas below, whose connections end with it.
    auto *pKeyboardKeeper = new TChatInputKeyboardKeeper(pItem);
    connect(this, &TGameWindowController::bindFocusToChatInput, pKeyboardKeeper,
        [pKeyboardKeeper]() { pKeyboardKeeper->setChatInputKeepsKeyboard(true); });
    connect(this, &TGameWindowController::releaseFocusFromChatInput, pKeyboardKeeper,
        [pKeyboardKeeper]() { pKeyboardKeeper->setChatInputKeepsKeyboard(false); });
    // Closes a loop: the keeper reports stray focus, the slot emits bindFocusToChatInput, and that
    // signal reaches both the QML item and the keeper again.
    connect(pKeyboardKeeper, &TChatInputKeyboardKeeper::keyboardLeftOnControl, this,
        &TGameWindowController::onRequestBindFocusToChatInput);

    // Both live as children of the game window item.
    m_pDragAndDropController =
        new TDragAndDropController(pItem, m_pAppearanceInstanceFactory, m_pEventFilterModes);
    m_pTargetSelectionController = new TTargetSelectionController(pItem, m_pEventFilterModes);
    connect(m_pTargetSelectionController, &TTargetSelectionController::publishGameAction, this,
        &TGameWindowController::publishGameAction);
    // Published through the root context, where QML documents of this engine can look the
    // controllers up by name.
    if (m_pEngine) {
        m_pDragAndDropController->publishTo(m_pEngine);
        m_pEngine->rootContext()->setContextProperty(
            QStringLiteral("dravoTargetSelectionController"), m_pTargetSelectionController);
    }
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::gameWindowControllerOptionsChanged, this,
            &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
        // Applies the current options once, since the signal only reports later changes.
        onClientOptionsChangedAfterShowGameWindows();
    }
    if (m_pEventFilterModes)
        m_pEventFilterModes->setDiscardUnhandledMouseButtons(true);
}

// Has no effect before initialize has made the item.
void TGameWindowController::buildGameScreenItems()
{
    if (m_pGameWindowItem != nullptr)
        m_pGameWindowItem->setProperty("gameScreenBuilt", true);
}

// Runs without a null check on the options, because initialize connects and calls it only when
// there are some.
void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    if (m_pContainerItem)
        m_pContainerItem->setProperty(
            "backgroundImageSmooth", m_pClientOptions->getAntialiasingMode() == AntialiasingModeAntialiasing);
    if (m_pGameWindowItem != nullptr) {
        // Searched by object name through all descendants at each call; when there is no such
        // item, the option is simply not applied.
        if (auto *pCooldownBar = m_pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("cooldownBar")))
            pCooldownBar->setVisible(
                m_pClientOptions->getBoolOption(config::EClientOption::cooldownBarEnabled));
    }
    emit layoutChanged();
}

void TGameWindowController::onOptionChanged(dravo::config::EClientOption ClientOption)
{
    using config::EClientOption;
    switch (ClientOption) {
    case EClientOption::gameWindowUpperPaneHeight:
    case EClientOption::gameWindowLowerPaneHeight:
    case EClientOption::gameWindowResizingMode:
        emit layoutChanged();
        break;
    case EClientOption::statusBarEnabled:
        onStatusBarVisibilityChanged();
        break;
    // The switch decides anthemMuted and the two volumes decide musicMuted, so one signal serves
    // both properties.
    case EClientOption::soundAnthemEnabled:
    case EClientOption::soundMasterVolume:
    case EClientOption::soundMusicVolume:
        emit anthemEnabledChanged();
        break;
    default:
        break;
    }
}

// Refreshes the cached flag before signalling, so a slot that reads it back gets the new value.
void TGameWindowController::onStatusBarVisibilityChanged()
{
    m_StatusBarVisible = m_pClientOptions->getBoolOption(config::EClientOption::statusBarEnabled);
    emit statusBarVisibilityChanged();
}

QString TGameWindowController::dragonLogoSource() const
{
    return DragonLogoSource;
}

bool TGameWindowController::anthemMuted() const
{
    return !m_pClientOptions->getBoolOption(config::EClientOption::soundAnthemEnabled);
}

// One silent volume is enough: master 0 with music 70 is muted, master 50 with music 30 is not.
bool TGameWindowController::musicMuted() const
{
    return m_pClientOptions->getIntOption(config::EClientOption::soundMasterVolume) == 0 ||
        m_pClientOptions->getIntOption(config::EClientOption::soundMusicVolume) == 0;
}

uint TGameWindowController::upperPaneHeight() const
{
    return static_cast<uint>(
        m_pClientOptions->getIntOption(config::EClientOption::gameWindowUpperPaneHeight));
}

void TGameWindowController::setUpperPaneHeight(uint height)
{
    setLayoutOption(config::EClientOption::gameWindowUpperPaneHeight, static_cast<int>(height));
}

uint TGameWindowController::lowerPaneHeight() const
{
    return static_cast<uint>(
        m_pClientOptions->getIntOption(config::EClientOption::gameWindowLowerPaneHeight));
}

void TGameWindowController::setLowerPaneHeight(uint height)
{
    setLayoutOption(config::EClientOption::gameWindowLowerPaneHeight, static_cast<int>(height));
}

int TGameWindowController::resizingMode() const
{
    return m_pClientOptions->getIntOption(config::EClientOption::gameWindowResizingMode);
}

void TGameWindowController::setResizingMode(int mode)
{
    setLayoutOption(config::EClientOption::gameWindowResizingMode, mode);
}

// Shared by the pane heights and the resizing mode. Writing the stored value again does nothing:
// with 200 stored, 200 returns early, while 201 is stored and signalled. This keeps a QML binding
// that writes back what it read from going round in circles.
void TGameWindowController::setLayoutOption(config::EClientOption option, int value)
{
    if (m_pClientOptions->getIntOption(option) == value)
        return;
    m_pClientOptions->setIntOption(option, value);
    emit layoutChanged();
}

// At most one warning is given, and the 32-bit check comes first, so an old 32-bit system gets the
// 32-bit text. On a 64-bit system version 10 gives none, 7 gives the old-version text, and so does
// 8.1, which reads as 0.
QString TGameWindowController::operatingSystemWarningMessage() const
{
    if (QSysInfo::productType() != QLatin1String("windows"))
        return QString();
    const QString version = QSysInfo::productVersion();
    // Qt names 64-bit processors x86_64 or arm64, while i386 lacks the digits.
    if (!QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")))
        return qtTrId("windows_32bit_warning").arg(version);
    // A version that is not a whole number (8.1) reads as 0.
    if (version.toInt() <= 9)
        return qtTrId("windows_old_version_warning").arg(version);
    return QString();
}

TDragAndDropController *TGameWindowController::dragAndDropController() const
{
    return m_pDragAndDropController;
}

TTargetSelectionController *TGameWindowController::targetSelectionController() const
{
    return m_pTargetSelectionController;
}

// Set it before initialize, which passes the modes to the drag and target selection controllers
// and turns on the discarding of extra mouse buttons.
void TGameWindowController::setEventFilterModes(std::shared_ptr<IEventFilterModes> pEventFilterModes)
{
    m_pEventFilterModes = std::move(pEventFilterModes);
}

void TGameWindowController::setStartScreenController(QObject *pStartScreenController)
{
    if (m_pStartScreenController == pStartScreenController)
        return;
    m_pStartScreenController = pStartScreenController;
    emit startScreenControllerChanged();
}

QObject *TGameWindowController::startScreenController() const
{
    return m_pStartScreenController;
}

// Emits no change signal, unlike setStartScreenController, so it should be set before anything
// reads it.
void TGameWindowController::setStatusBarController(QObject *pStatusBarController)
{
    m_pStatusBarController = pStatusBarController;
}

QObject *TGameWindowController::statusBarController() const
{
    return m_pStatusBarController;
}

// Must precede initialize: the drag controller receives the factory in its constructor and is not
// told of a later one.
void TGameWindowController::setAppearanceInstanceFactory(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pAppearanceInstanceFactory = std::move(pFactory);
}

// Null before initialize and when the window has no descendant of that name.
QQuickItem *TGameWindowController::findMapWindowPaneItem() const
{
    return m_pGameWindowItem != nullptr
        ? m_pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("mapWindowPane"))
        : nullptr;
}

// Does nothing at all when the state stays the same, so a different background flag or colour
// passed with the current state is ignored.
void TGameWindowController::setGameWindowState(
    const QString &state, bool backgroundImageVisible, const QColor &windowColor)
{
    if (m_GameWindowState == state)
        return;
    if (m_pEventFilterModes)
        m_pEventFilterModes->setGameScreenInputActive(state == InGameState);
    if (m_pContainerItem)
        m_pContainerItem->setProperty("backgroundImageVisible", backgroundImageVisible);
    // Stored before the signal, so that slots which query the state see the new one.
    m_GameWindowState = state;
    // The item may exist without being placed in a window, and then there is no colour to set.
    if (m_pGameWindowItem != nullptr && m_pGameWindowItem->window() != nullptr)
        m_pGameWindowItem->window()->setColor(windowColor);
    emit gameWindowStateChanged();
}

void TGameWindowController::showStartScreen()
{
    setGameWindowState(QString(), true, QColor(shared::style::StartScreenColor));
    setCapsLockActive(false);
    // The key filter is needed only on the start screen; showGameScreen removes it. Qt keeps a
    // filter object once per target, so showing the start screen twice does not make it run twice.
    QCoreApplication::instance()->installEventFilter(this);
    publishScreenSoundTrigger(true);
    emit startScreenNowDisplayed();
}

// Counterpart of showStartScreen. The sound trigger and the signal go out on each call, even when
// setGameWindowState found the state unchanged.
void TGameWindowController::showGameScreen()
{
    setGameWindowState(InGameState, false, QColor(shared::style::GameWindowColor));
    QCoreApplication::instance()->removeEventFilter(this);
    publishScreenSoundTrigger(false);
    emit gameScreenNowDisplayed();
}

// The sound follows the screen: the start screen plays its own music.
void TGameWindowController::publishScreenSoundTrigger(bool startScreen)
{
    emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(std::any(startScreen)));
}

void TGameWindowController::setCapsLockActive(bool active)
{
    // Key releases all over the application end up here through the filter, so unchanged values
    // must not signal.
    if (m_IsCapsLockActive == active)
        return;
    m_IsCapsLockActive = active;
    emit isCapsLockActiveChanged();
}

bool TGameWindowController::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::KeyRelease)
        setCapsLockActive(false);
    // The base version returns false, so the event travels on to its receiver.
    return QObject::eventFilter(pWatched, pEvent);
}

QString TGameWindowController::initialLoginEmail() const
{
    return m_pClientOptions->getStringOption(config::EClientOption::loginEmailAddress);
}

bool TGameWindowController::rememberEmail() const
{
    return m_pClientOptions->getBoolOption(config::EClientOption::rememberLoginEmail);
}

// Turning it off also erases the stored address, so initialLoginEmail no longer offers it. Turning
// it on only sets the flag; no address is written here.
void TGameWindowController::setRememberEmail(bool remember)
{
    if (remember == rememberEmail())
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::rememberLoginEmail, remember);
    if (!remember)
        m_pClientOptions->setStringOption(config::EClientOption::loginEmailAddress, QString());
    // Comes after both writes, so listeners never see the new flag beside the old address.
    emit rememberEmailChanged();
}

bool TGameWindowController::showEmailAsPlainText() const
{
    return m_pClientOptions->getBoolOption(config::EClientOption::showEMailAsPlainText);
}

void TGameWindowController::setShowEmailAsPlainText(bool show)
{
    if (show == showEmailAsPlainText())
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::showEMailAsPlainText, show);
    emit showEmailChanged();
}

void TGameWindowController::setShowCreateAccountOption(bool show)
{
    m_ShowCreateAccountOption = show;
    emit showCreateAccountOptionChanged();
}

// Takes over the dialog and deletes it after an answer, on replacement or in the destructor. Each
// call needs a new, non-null dialog: passing the current one again would schedule it for deletion.
void TGameWindowController::setRendererConfirmationDialog(
    TMessageDialogController *pDialog, int rendererIndex)
{
    if (m_pRendererConfirmationDialog) {
        // A question that was replaced answers nothing any more, nor forgets its successor.
        disconnect(m_pRendererConfirmationDialog.data(), nullptr, this, nullptr);
        m_pRendererConfirmationDialog->deleteLater();
    }
    m_pRendererConfirmationDialog = pDialog;
    // The index is captured by value and belongs to this question alone. YES stores the renderer,
    // clears the pending confirmation and saves to file at once; another button changes no option
    // and just closes the dialog.
    connect(pDialog, &TMessageDialogController::buttonClicked, this,
        [this, pDialog, rendererIndex](
            TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier) {
            if (ButtonIdentifier == TMessageDialogButton::EMessageDialogButtonIdentifier::YES) {
                m_pClientOptions->setRendererIndex(rendererIndex);
                m_pClientOptions->setRendererChangeConfirmationRequired(false);
                m_pClientOptions->saveToJsonFile();
            }
            pDialog->closeDialog();
            // Deletion has to wait for the event loop, because the dialog is still emitting the
            // signal that runs this lambda.
            pDialog->deleteLater();
            m_pRendererConfirmationDialog = nullptr;
        });
}

TMessageDialogController *TGameWindowController::getRendererConfirmationDialog() const
{
    return m_pRendererConfirmationDialog;
}

void TGameWindowController::handleCreateNewAccount()
{
    emit createAccountRequested();
}

// The credentials are only passed on through the signal; this class keeps neither of them.
void TGameWindowController::loginPressed(const QString &EMailAddress, const QString &Password)
{
    emit loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(0));
}

void TGameWindowController::quitPressed()
{
    emit gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    emit openLauncherRequested();
}

// Shared by the page and calendar buttons: the controller opens nothing itself but publishes an
// action of the given type for its listeners to carry out.
void TGameWindowController::publishSimpleAction(input::EGameActionType actionType)
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(actionType));
}

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    publishSimpleAction(input::EGameActionType::OpenLostAccountPage);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimpleAction(input::EGameActionType::OpenAccountCreationPage);
}

void TGameWindowController::manageAccountPressed()
{
    publishSimpleAction(input::EGameActionType::OpenAccountManagementPage);
}

void TGameWindowController::veltrakLogoPressed()
{
    publishSimpleAction(input::EGameActionType::OpenMakerPage);
}

void TGameWindowController::dravoLogoPressed()
{
    publishSimpleAction(input::EGameActionType::OpenGamePage);
}

void TGameWindowController::twitchLogoPressed()
{
    publishSimpleAction(input::EGameActionType::OpenTwitchPage);
}

void TGameWindowController::youTubeLogoPressed()
{
    publishSimpleAction(input::EGameActionType::OpenYoutubePage);
}

void TGameWindowController::requestOpenCalendar()
{
    publishSimpleAction(input::EGameActionType::OpenEventCalendar);
}

void TGameWindowController::muteAnthemPressed()
{
    // Works as a toggle, since the muted state is the inverse of the enabled option: while the
    // anthem is on, anthemMuted is false, and storing that turns it off.
    m_pClientOptions->setBoolOption(config::EClientOption::soundAnthemEnabled, anthemMuted());
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    emit newLeftAndRightStatusActionBarWidth(NewWidth);
}

void TGameWindowController::linkHoverChanged(bool IsOverLink)
{
    // There may be no cursor controller, and then the hover leaves the pointer as it is.
    if (TMouseCursorController *pCursor = TMouseCursorController::instance())
        pCursor->setPointingHand(IsOverLink);
}

void TGameWindowController::linkClicked(const QString &Url)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenUrl>(Url));
}

// Unlike goToCreateNewAccount it signals the change, so QML can redraw the panel it stays on.
void TGameWindowController::goToLogin()
{
    m_ShowCreateAccountOption = false;
    emit showCreateAccountOptionChanged();
}

void TGameWindowController::goToCreateNewAccount()
{
    // The welcome panel is left for the account dialog; QML need not redraw it first.
    m_ShowCreateAccountOption = false;
    emit createAccountRequested();
}

void TGameWindowController::onGameWindowClosed()
{
    emit gameWindowClosed();
}

// Reached from the keyboard keeper. The signal has its QML and keeper receivers only after
// initialize has connected them.
void TGameWindowController::onRequestBindFocusToChatInput()
{
    emit bindFocusToChatInput();
}

// Also stops the keyboard keeper from returning focus after clicks until bindFocusToChatInput is
// emitted again.
void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    emit releaseFocusFromChatInput();
}

// Signals on each call, even when the value is the same as before.
void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_IsAuthenticated = HasAuthenticated;
    emit authenticatedStateChanged();
}

} // namespace dravo::gamewindow
