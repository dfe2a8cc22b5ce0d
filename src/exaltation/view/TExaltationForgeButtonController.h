#pragma once

#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::exaltation {

class TExaltationStorage;

// The button bar's forge button: lit while the character holds as much dust
// as it may (more would be lost), and opening the forge read-only.
class TExaltationForgeButtonController : public gamewindow::TButtonBarHighlightButton {
    Q_OBJECT

public:
    bool highlighted() const override { return m_Highlighted; }

public slots:
    void onClicked() override;
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;

private slots:
    void onDustChanged();

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TExaltationStorage> m_pStorage;
    bool m_Highlighted = false;
};

} // namespace dravo::exaltation
