#include "gamewindow/gamewindow/TGameWindowController.h"

#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace dravo::gamewindow {
namespace {

const QUrl GameWindowUrl(QStringLiteral("qrc:/qml/gamewindow.qml"));
const QColor StartScreenColor(QStringLiteral("#041020"));
// Web pages opened by the website handler.
constexpr int AccountCreationPageAction = 175;
constexpr int LostAccountPageAction = 181;

} // namespace

const QString TGameWindowController::InGameState = QStringLiteral("INGAME");

TGameWindowController::TGameWindowController(
    QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pContainerItem)
    : m_pEngine(pEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pContainerItem(pContainerItem)
{
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    if (m_pRendererConfirmationDialog)
        m_pRendererConfirmationDialog->deleteLater();
}

void TGameWindowController::initialize()
{
    QQmlComponent component(m_pEngine, GameWindowUrl);
    QObject *pObject = component.beginCreate(m_pEngine->rootContext());
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    if (pItem == nullptr) {
        delete pObject;
        throw std::runtime_error(QStringLiteral("Could not create %1: %2")
                                     .arg(GameWindowUrl.toString(), component.errorString())
                                     .toStdString());
    }
    // Without a container nothing else would ever delete the item.
    pItem->setParent(m_pContainerItem ? static_cast<QObject *>(m_pContainerItem.data()) : this);
    pItem->setParentItem(m_pContainerItem);
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    component.completeCreate();
    m_pGameWindowItem = pItem;
    if (m_pContainerItem)
        m_pContainerItem->setProperty("backgroundImageVisible", true);
    connect(this, SIGNAL(bindFocusToChatInput()), pItem, SLOT(bindFocusToChatInput()));
    connect(this, SIGNAL(releaseFocusFromChatInput()), pItem, SLOT(releaseFocusFromChatInput()));
}

QQuickItem *TGameWindowController::findMapWindowPaneItem() const
{
    return m_pGameWindowItem != nullptr
        ? m_pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("mapWindowPane"))
        : nullptr;
}

void TGameWindowController::setGameWindowState(
    const QString &state, bool backgroundImageVisible, const QColor &windowColor)
{
    if (m_GameWindowState == state)
        return;
    if (m_pContainerItem)
        m_pContainerItem->setProperty("backgroundImageVisible", backgroundImageVisible);
    m_GameWindowState = state;
    if (m_pGameWindowItem != nullptr && m_pGameWindowItem->window() != nullptr)
        m_pGameWindowItem->window()->setColor(windowColor);
    emit gameWindowStateChanged();
}

void TGameWindowController::showStartScreen()
{
    setGameWindowState(QString(), true, StartScreenColor);
    emit startScreenNowDisplayed();
}

void TGameWindowController::showGameScreen()
{
    setGameWindowState(InGameState, false, Qt::black);
    emit gameScreenNowDisplayed();
}

QString TGameWindowController::initialLoginEmail() const
{
    return m_pClientOptions->getStringOption(config::EClientOption::loginEmailAddress);
}

bool TGameWindowController::rememberEmail() const
{
    return m_pClientOptions->getBoolOption(config::EClientOption::rememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool remember)
{
    if (remember == rememberEmail())
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::rememberLoginEmail, remember);
    if (!remember)
        m_pClientOptions->setStringOption(config::EClientOption::loginEmailAddress, QString());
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

void TGameWindowController::setRendererConfirmationDialog(
    TMessageDialogController *pDialog, int rendererIndex)
{
    if (m_pRendererConfirmationDialog) {
        // A question that was replaced answers nothing any more, nor forgets its successor.
        disconnect(m_pRendererConfirmationDialog.data(), nullptr, this, nullptr);
        m_pRendererConfirmationDialog->deleteLater();
    }
    m_pRendererConfirmationDialog = pDialog;
    connect(pDialog, &TMessageDialogController::buttonClicked, this,
        [this, pDialog, rendererIndex](
            TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier) {
            if (ButtonIdentifier == TMessageDialogButton::EMessageDialogButtonIdentifier::YES) {
                m_pClientOptions->setRendererIndex(rendererIndex);
                m_pClientOptions->setRendererChangeConfirmationRequired(false);
                m_pClientOptions->saveToJsonFile();
            }
            pDialog->closeDialog();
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

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(LostAccountPageAction));
}

void TGameWindowController::createNewAccountPressed()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(AccountCreationPageAction));
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    emit newLeftAndRightStatusActionBarWidth(NewWidth);
}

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

void TGameWindowController::onRequestBindFocusToChatInput()
{
    emit bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    emit releaseFocusFromChatInput();
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_IsAuthenticated = HasAuthenticated;
    emit authenticatedStateChanged();
}

} // namespace dravo::gamewindow
