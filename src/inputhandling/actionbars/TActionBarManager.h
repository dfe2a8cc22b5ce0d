#pragma once

#include "config/clientoptions/EClientOption.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::chat {
class TChatModeManager;
}

namespace dravo::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace dravo::game

namespace dravo::input {

class IActionBarDialogs;
class IActionBarObjectInformation;
class IGameAction;
class TActionBarController;
class TEventFilterManager;

// The action bars of one edge of the game window (0 bottom, 1 left, 2 right):
// makes and drops them as the options show or hide them.
class TActionBarManager : public QObject {
    Q_OBJECT

    Q_PROPERTY(uint actionBarCount READ getActionBarCount NOTIFY numberOfActionBarsChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)

public:
    // A position other than 0, 1 or 2 throws std::invalid_argument.
    TActionBarManager(QQuickItem *pContainerItem, QQmlEngine *pEngine, QQuickItem *pGameWindowItem,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<chat::TChatModeManager> pChatModeManager,
        std::shared_ptr<TEventFilterManager> pEventFilterManager,
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage, int position);
    ~TActionBarManager() override;

    uint getActionBarCount() const { return static_cast<uint>(m_actionBars.size()); }
    bool isLocked() const;
    const std::vector<std::shared_ptr<TActionBarController>> &getActionBars() const { return m_actionBars; }

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void updateWithTimestamp(::shared::TMilliseconds now);

    // Makes the dialogs of each bar shown from now on; the game window, which
    // holds the dialog base, registers it.
    using TDialogsFactory = std::function<std::unique_ptr<IActionBarDialogs>(TActionBarController &)>;
    void setDialogsFactory(TDialogsFactory factory) { m_dialogsFactory = std::move(factory); }
    // Makes what a session tells the bars about their objects; the client,
    // which knows the session's containers, registers it.
    using TObjectInformationFactory = std::function<std::shared_ptr<IActionBarObjectInformation>(
        const std::shared_ptr<game::IGameSession> &)>;
    void setObjectInformationFactory(TObjectInformationFactory factory)
    {
        m_objectInformationFactory = std::move(factory);
    }

public slots:
    void restoreLastAktionBarConfiguration();
    void onActionBarsOptionsChanged();
    void onLockButtonClicked();
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void numberOfActionBarsChanged();
    void lockedChanged();

private:
    std::shared_ptr<TActionBarController> makeActionBar(std::uint8_t actionBarId);

    QQuickItem *m_pContainerItem;
    QQmlEngine *m_pEngine;
    QQuickItem *m_pGameWindowItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    int m_position;
    bool m_vertical;
    bool m_firstVisibleButtonIdCanBeSaved = true;
    std::vector<std::shared_ptr<TActionBarController>> m_actionBars;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    TDialogsFactory m_dialogsFactory;
    TObjectInformationFactory m_objectInformationFactory;
    std::shared_ptr<IActionBarObjectInformation> m_pObjectInformation;
};

// The bar that one of the nine show-bar options shows; another option throws
// std::invalid_argument.
std::uint8_t actionBarIdFromClientOption(config::EClientOption option);

} // namespace dravo::input
