/*
 * Keeps the action bars along one edge of the game window in step with the client options. A fixed
 * table ties each edge position to its lock option, its show-all option and three bar ids. Toggle
 * actions and the lock button only write options; the change signal of the options then leads to
 * onActionBarsOptionsChanged, which creates or drops controllers. The session, its object
 * information, the dialogs factory and the scroll-saving flag are kept here as well, so a bar
 * shown in the middle of a session is set up like the older ones.
 */
#include "inputhandling/actionbars/TActionBarManager.h"

#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/actionbars/IActionBarObjectInformation.h"
#include "inputhandling/actionbars/TActionBarController.h"

#include <QDebug>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

namespace dravo::input {
namespace {

using config::EClientOption;

struct TActionBarOption {
    EClientOption option;
    std::uint8_t actionBarId;
};

// Per edge: its lock option, its show-all option and its bars' own options,
// in ascending option order.
struct TActionBarEdge {
    // One lock serves the whole edge: makeActionBar hands this same option to each of its bars.
    EClientOption lockOption;
    EClientOption showAllOption;
    std::array<TActionBarOption, 3> bars;
};

// The index is the position: 0 bottom, 1 left, 2 right, with bar ids running on from 1 to 9. The
// static table lives until the program ends, so callers may hold references into it.
const std::array<TActionBarEdge, 3> &actionBarEdges()
{
    static const std::array<TActionBarEdge, 3> edges { {
        { EClientOption::actionBarBottomLocked, EClientOption::actionBarsShowBottom,
            { { { EClientOption::actionBarShowBottom1, 1 }, { EClientOption::actionBarShowBottom2, 2 },
                { EClientOption::actionBarShowBottom3, 3 } } } },
        { EClientOption::actionBarLeftLocked, EClientOption::actionBarsShowLeft,
            { { { EClientOption::actionBarShowLeft1, 4 }, { EClientOption::actionBarShowLeft2, 5 },
                { EClientOption::actionBarShowLeft3, 6 } } } },
        { EClientOption::actionBarRightLocked, EClientOption::actionBarsShowRight,
            { { { EClientOption::actionBarShowRight1, 7 }, { EClientOption::actionBarShowRight2, 8 },
                { EClientOption::actionBarShowRight3, 9 } } } },
    } };
    return edges;
}

// The position later indexes the edge table through operator[], which does no range check.
// Throwing from the initializer list stops construction before any signal is connected.
int validatedPosition(int position)
{
    if (position < 0 || position > 2)
        throw std::invalid_argument("Position is not a valid action bar position");
    return position;
}

// Throws for an id outside 1 to 9, so handleGameAction first checks that the id belongs to its
// edge.
EClientOption showOptionOfActionBar(std::uint8_t actionBarId)
{
    for (const TActionBarEdge &edge : actionBarEdges()) {
        for (const TActionBarOption &bar : edge.bars) {
            if (bar.actionBarId == actionBarId)
                return bar.option;
        }
    }
    throw std::invalid_argument("ActionbarID is not manged by any TActionBarManager");
}

} // namespace

// Reverse of showOptionOfActionBar, searching all three edges: actionBarShowLeft2 gives 5. Lock
// and show-all options belong to no single bar and throw like any foreign option.
std::uint8_t actionBarIdFromClientOption(EClientOption option)
{
    for (const TActionBarEdge &edge : actionBarEdges()) {
        for (const TActionBarOption &bar : edge.bars) {
            if (bar.option == option)
                return bar.actionBarId;
        }
    }
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

TActionBarManager::TActionBarManager(QQuickItem *pContainerItem, QQmlEngine *pEngine,
    QQuickItem *pGameWindowItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<TEventFilterManager> pEventFilterManager,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage, int position)
    : m_pContainerItem(pContainerItem)
    , m_pEngine(pEngine)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_position(validatedPosition(position))
    , m_vertical(position != 0)
{
    // Fires on every change of the action bar options, even when the lock itself kept its value.
    connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
        &TActionBarManager::lockedChanged);
    connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
        &TActionBarManager::onActionBarsOptionsChanged);
    if (m_pContainerItem != nullptr)
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
}

TActionBarManager::~TActionBarManager()
{
    // The container item may outlive the manager, and its property must not keep a dangling
    // pointer.
    if (m_pContainerItem != nullptr)
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
}

bool TActionBarManager::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(actionBarEdges()[m_position].lockOption);
}

// The constructor only connects signals, so bars already enabled in the options first appear with
// this call or with the next options change.
void TActionBarManager::restoreLastAktionBarConfiguration()
{
    onActionBarsOptionsChanged();
}

// Returns null when the bar cannot be built. Without an engine the grid stays null and the bar is
// made without a QML item; with an engine a missing grid is a failure.
std::shared_ptr<TActionBarController> TActionBarManager::makeActionBar(std::uint8_t actionBarId)
{
    QQuickItem *pGrid = nullptr;
    if (m_pEngine != nullptr) {
        pGrid = m_pContainerItem != nullptr
            ? m_pContainerItem->findChild<QQuickItem *>(QStringLiteral("actionBarContainer"))
            : nullptr;
        if (pGrid == nullptr)
            return nullptr;
    }
    try {
        return std::make_shared<TActionBarController>(actionBarId, m_vertical,
            actionBarEdges()[m_position].lockOption, m_pEngine, pGrid, m_pGameWindowItem, m_pClientOptions,
            m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
    } catch (const std::exception &error) {
        // One broken bar must not take the game window with it.
        qCritical() << "Action bar" << actionBarId << "could not be shown:" << error.what();
        return nullptr;
    }
}

// Compares the wanted bars with the existing ones and touches only the differences, so repeated
// calls without a change do nothing. New bars are appended, so the list follows creation order:
// with 1 and 3 shown, enabling 2 gives 1, 3, 2.
void TActionBarManager::onActionBarsOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const TActionBarEdge &edge = actionBarEdges()[m_position];
    const bool showAll = m_pClientOptions->getBoolOption(edge.showAllOption);
    for (const TActionBarOption &bar : edge.bars) {
        // Show-all gates the bars without altering their own options. If 1 and 3 are enabled,
        // switching it off removes both and switching it on brings the same two back.
        const bool wanted = showAll && m_pClientOptions->getBoolOption(bar.option);
        const auto existing = std::find_if(m_actionBars.begin(), m_actionBars.end(),
            [&bar](const auto &pBar) { return pBar->getActionBarId() == bar.actionBarId; });
        if (wanted && existing == m_actionBars.end()) {
            std::shared_ptr<TActionBarController> pBar = makeActionBar(bar.actionBarId);
            // A failed bar never enters the list, so the next options change tries it again.
            if (!pBar)
                continue;
            connect(pBar.get(), &TActionBarController::publishGameAction, this,
                &TActionBarManager::publishGameAction);
            pBar->setFirstVisibleButtonIdCanBeSaved(m_firstVisibleButtonIdCanBeSaved);
            if (m_dialogsFactory)
                pBar->setDialogs(m_dialogsFactory(*pBar));
            // The object information has to be in place before the session is connected.
            pBar->setObjectInformation(m_pObjectInformation);
            pBar->connectToGameSession(m_pGameSession);
            m_actionBars.push_back(std::move(pBar));
            emit numberOfActionBarsChanged();
        } else if (!wanted && existing != m_actionBars.end()) {
            // Erasing drops only this list's reference. handleGameAction may still hold the bar in
            // its copy, and without the disconnect its actions would still be passed on from here.
            disconnect(existing->get(), &TActionBarController::publishGameAction, this,
                &TActionBarManager::publishGameAction);
            m_actionBars.erase(existing);
            emit numberOfActionBarsChanged();
        }
    }
}

void TActionBarManager::onLockButtonClicked()
{
    if (!m_pClientOptions)
        return;
    const EClientOption lockOption = actionBarEdges()[m_position].lockOption;
    m_pClientOptions->setBoolOption(lockOption, !m_pClientOptions->getBoolOption(lockOption));
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    // Remembered for bars that are created later.
    m_firstVisibleButtonIdCanBeSaved = CanBeSaved;
    for (const auto &pBar : m_actionBars)
        pBar->setFirstVisibleButtonIdCanBeSaved(CanBeSaved);
}

void TActionBarManager::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const TActionBarEdge &edge = actionBarEdges()[m_position];
    if (const auto pToggle = std::dynamic_pointer_cast<TGameActionToggleActionBar>(pGameAction)) {
        const bool ours = std::any_of(edge.bars.begin(), edge.bars.end(),
            [&pToggle](const TActionBarOption &bar) { return bar.actionBarId == pToggle->getValue(); });
        // A toggle for bar 5 flips an option only at position 1; at the other positions the
        // options stay as they are.
        if (ours) {
            const EClientOption option = showOptionOfActionBar(pToggle->getValue());
            m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
        }
    } else if (const auto pToggleAll = std::dynamic_pointer_cast<TGameActionToggleActionBars>(pGameAction)) {
        if (pToggleAll->getValue() == m_position)
            m_pClientOptions->setBoolOption(
                edge.showAllOption, !m_pClientOptions->getBoolOption(edge.showAllOption));
    }
    // The bars may be rebuilt above: walk a copy.
    const std::vector<std::shared_ptr<TActionBarController>> bars = m_actionBars;
    // The copy is taken after the toggles, so it reflects the bars as they stand then, and its
    // shared pointers keep a bar alive if its removal is triggered during the loop.
    for (const auto &pBar : bars)
        pBar->handleGameAction(pGameAction);
}

void TActionBarManager::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // Made once per session and shared by all bars of the edge. A null session clears it, and the
    // bars are then handed null for both.
    m_pObjectInformation =
        m_pGameSession && m_objectInformationFactory ? m_objectInformationFactory(m_pGameSession) : nullptr;
    for (const auto &pBar : m_actionBars) {
        pBar->setObjectInformation(m_pObjectInformation);
        pBar->connectToGameSession(m_pGameSession);
    }
}

void TActionBarManager::updateWithTimestamp(::shared::TMilliseconds now)
{
    for (const auto &pBar : m_actionBars)
        pBar->updateWithTimestamp(now);
}

} // namespace dravo::input
