/*
 * Opens and closes the forge dialog on game actions, keeps at most one page shown and sends the
 * pages' requests on. Each change of page goes through switchToPage, closing included, so the
 * shown page gets hideDialogTab before another takes its place. Opening closes first, creates the
 * dialog item if there is none, announces prepareOpenDialog and only then shows the first page.
 */
#include "exaltation/view/TExaltationForgeDialogController.h"

#include "config/clientoptions/TClientOptions.h"
#include "exaltation/view/IForgeDialogTabPage.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/valuetypes/EResourceType.h"

#include <QLoggingCategory>

#include <any>

namespace dravo::exaltation {
namespace {

Q_LOGGING_CATEGORY(forgeDialogLog, "dravo.exaltation.view")

// Bank gold, carried gold, dust, slivers, exalted cores.
constexpr std::int32_t ForgeBalances[] { shared::ResourceBankGold, shared::ResourceInventoryGold,
    shared::ResourceForgeDust, shared::ResourceForgeSlivers, shared::ResourceForgeExaltedCores };

// The caller selects by action type alone, so the cast is checked; an action of another class
// gives an empty text.
QString messageText(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    const auto pMessage = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(pGameAction);
    return pMessage ? pMessage->getText() : QString();
}

} // namespace

// m_pClientOptions is copied before the parameter is moved into m_ResultDialog. That order comes
// from the members' declarations in the header, not from this list.
TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(pClientOptions)
    , m_ResultDialog(std::move(pClientOptions), pEngine, pParentItem)
    , m_InformationDialog(pEngine, pParentItem)
{
    m_InformationDialog.setCloseOnButtonClick(true);
}

// Defaulted here, where IForgeDialogTabPage is a complete type: the header only forward-declares
// it, and the unique_ptrs in m_Pages need the full type to delete their pages.
TExaltationForgeDialogController::~TExaltationForgeDialogController() = default;

void TExaltationForgeDialogController::installPage(EDialogTab tab, std::unique_ptr<IForgeDialogTabPage> pPage)
{
    if (tab < Fusion || tab > History || !pPage)
        return;
    connect(pPage.get(), &IForgeDialogTabPage::publishGameAction, this,
        &TExaltationForgeDialogController::forwardPageRequest);
    connect(this, &TExaltationForgeDialogController::prepareOpenDialog, pPage.get(),
        &IForgeDialogTabPage::prepareOpenDialog);
    // A page installed after the session was set still receives it; one installed earlier starts
    // with an empty session.
    pPage->connectToGameSession(m_pGameSession);
    m_Pages[tab - Fusion] = std::move(pPage);
}

void TExaltationForgeDialogController::forwardPageRequest(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == input::TGameActionExaltationForgeFusion::ActionType) {
        const auto &fusion =
            std::static_pointer_cast<input::TGameActionExaltationForgeFusion>(pGameAction)->getValue();
        // Each flag counts as one core, so both set give 2. This has to come before the emit,
        // which moves the action away. A convergence fusion passes through without setting a
        // count.
        m_ResultDialog.setFusionCores(int { fusion.firstFlag } + int { fusion.secondFlag });
    }
    emit publishGameAction(std::move(pGameAction));
}

IForgeDialogTabPage *TExaltationForgeDialogController::page(int tab) const
{
    // Tab 0 and numbers outside 1 to 4 give null, as does a tab without an installed page, so
    // switchToPage may pass NoTabInitialState.
    return tab >= Fusion && tab <= History ? m_Pages[tab - Fusion].get() : nullptr;
}

QObject *TExaltationForgeDialogController::fusionController() const
{
    return page(Fusion);
}

QObject *TExaltationForgeDialogController::transferController() const
{
    return page(Transfer);
}

QObject *TExaltationForgeDialogController::conversionController() const
{
    return page(Conversion);
}

QObject *TExaltationForgeDialogController::historyController() const
{
    return page(History);
}

bool TExaltationForgeDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

void TExaltationForgeDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TExaltationForgeDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Closing comes first so that the shown page is hidden while it still holds the old session.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
    for (const auto &pPage : m_Pages) {
        if (pPage)
            pPage->connectToGameSession(m_pGameSession);
    }
    m_ResultDialog.connectToGameSession(m_pGameSession);
}

void TExaltationForgeDialogController::switchToPage(int tab)
{
    if (IForgeDialogTabPage *pShown = page(m_DialogTab))
        pShown->hideDialogTab();
    // showDialogTab runs while m_DialogTab still names the earlier tab; dialogTabChanged follows
    // once the new value is stored.
    if (IForgeDialogTabPage *pNext = page(tab)) {
        pNext->showDialogTab();
        m_DialogTab = static_cast<EDialogTab>(tab);
    } else {
        m_DialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TExaltationForgeDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab != m_DialogTab)
        switchToPage(NewTab);
}

void TExaltationForgeDialogController::closeDialog()
{
    m_InformationDialog.closeDialog();
    switchToPage(NoTabInitialState);
    m_ResultDialog.clear();
    TDialogControllerBase::closeDialog();
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    // Closing resets m_DialogTab, so opening an already open forge hides its page and starts again
    // at the first tab for the requested mode.
    closeDialog();
    m_ReadOnly = ReadOnly;
    if (m_ReadOnly) {
        for (const std::int32_t balance : ForgeBalances)
            emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(balance));
    }
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
    // This has to precede switchToPage: a page resets its mode here, and its showDialogTab then
    // fills the lists by that mode.
    emit prepareOpenDialog();
    switchToPage(m_ReadOnly ? History : Fusion);
}

void TExaltationForgeDialogController::requestClose()
{
    // closeDialog itself publishes nothing, so a CloseExaltationForge action or a session change
    // does not report ExaltationForgeClosed.
    closeDialog();
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::ExaltationForgeClosed));
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::OpenExaltationForge:
        showDialog(true);
        break;
    case input::EGameActionType::CloseExaltationForge:
        closeDialog();
        break;
    case input::EGameActionType::RefreshExaltationForge:
        // An open forge follows the storage by itself.
        if (!dialogItem())
            showDialog(false);
        break;
    case input::TGameActionShowExaltationResultDialog::ActionType: {
        const auto &record =
            std::static_pointer_cast<input::TGameActionShowExaltationResultDialog>(pGameAction)->getValue();
        // The pointer form of any_cast gives null for other content instead of throwing, so a
        // wrong record ends in the warning below.
        if (const auto *pResult = std::any_cast<TExaltationResultInfo>(&record))
            m_ResultDialog.showDialog(*pResult);
        else
            qCWarning(forgeDialogLog) << "A forge result without its record is not shown";
        break;
    }
    case input::EGameActionType::ShowExaltationMessageDialog:
        // The message dialog shows plain text: nothing of the server's text becomes markup.
        m_InformationDialog.setupMessageDialog(qtTrId("exaltation_forge_info_dialog_caption"),
            messageText(pGameAction), gamewindow::makeOkButton());
        break;
    default:
        break;
    }
}

} // namespace dravo::exaltation
