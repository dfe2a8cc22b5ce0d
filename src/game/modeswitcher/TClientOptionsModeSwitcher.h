#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>
#include <optional>

namespace dravo::game {
class IGameSession;
}

namespace dravo::config {

class TClientOptions;
class TSidebarOptions;

// Swaps the client options between the player's own and the tutorial's when
// the tutorial begins and ends. While the tutorial's options are in force the
// store refuses to save, so the player's file is never overwritten by them.
// It reaches the character's sidebar options through the game session, so it
// stands beside the session interface rather than below it with the options.
class TClientOptionsModeSwitcher : public QObject {
    Q_OBJECT

public:
    explicit TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions);
    ~TClientOptionsModeSwitcher() override;

signals:
    void configureSidebarFromClientOptions();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession);

private:
    void switchToTutorialOptions();
    void switchToPlayerOptions();
    std::shared_ptr<TSidebarOptions> currentSidebarOptions() const;
    void setControlButtonsVisible(const std::shared_ptr<TSidebarOptions> &pSidebarOptions, bool visible);

    std::shared_ptr<TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // The player's own choice, taken when the tutorial hid the control buttons,
    // and the sidebar options it belongs to.
    std::weak_ptr<TSidebarOptions> m_pSidebarOptionsBeforeTutorial;
    std::optional<bool> m_controlButtonsVisibleBeforeTutorial;
};

} // namespace dravo::config
