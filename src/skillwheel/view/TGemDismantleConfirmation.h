#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace skillwheel {

// The gem atelier's question before a gem is dismantled. One gem waits at a
// time: a new question replaces the one before, and a question closed
// without "yes" is forgotten, so that "yes" only ever destroys the gem it
// was asked about. The session is held weakly: a question outliving its
// session sends nothing.
class TGemDismantleConfirmation : public QObject {
    Q_OBJECT

public:
    explicit TGemDismantleConfirmation(dravo::gamewindow::TMessageDialogController &dialog);

    // Without a session nothing is asked.
    void ask(std::uint16_t gemId, const std::shared_ptr<dravo::game::IGameSession> &pGameSession);
    std::optional<std::uint16_t> pendingGem() const { return m_PendingGem; }

private:
    void onAccepted();
    void forget();

    dravo::gamewindow::TMessageDialogController &m_Dialog;
    std::optional<std::uint16_t> m_PendingGem;
    std::weak_ptr<dravo::game::IGameSession> m_pGameSession;
};

} // namespace skillwheel
