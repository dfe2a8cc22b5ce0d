#pragma once

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::shared {
class TDravoClipboardHelper;
class TDravoUrlTools;
} // namespace dravo::shared

namespace dravo::input {

class IGameAction;
class TGameActionCopyTextToClipboard;

// Copies texts to the system clipboard. A text that looks like a web link is
// first confirmed by the player, unless it comes as trusted or the player
// switched the warning off.
class TClipboardGameActionHandler : public QObject {
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<shared::TDravoClipboardHelper> pClipboardHelper,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<shared::TDravoUrlTools> pUrlTools);
    ~TClipboardGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleCopyTextToClipboardGameAction(
        std::shared_ptr<dravo::input::TGameActionCopyTextToClipboard> pAction);
    void handleCopyTrustedTextToClipboardGameAction(
        std::shared_ptr<dravo::input::TGameActionCopyTextToClipboard> pAction);

private:
    std::shared_ptr<shared::TDravoClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TDravoUrlTools> m_pUrlTools;
};

} // namespace dravo::input
