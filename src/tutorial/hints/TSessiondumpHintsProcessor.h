#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::tutorial {

class TSessiondumpHintBase;
class TSessiondumpHints;

// Follows a tutorial's hints: the current hint is the first one not yet
// completed. A skip-to action completes the hints it passes; any other action
// goes to the current hint when that waits for the player.
class TSessiondumpHintsProcessor : public QObject {
    Q_OBJECT

public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints);
    ~TSessiondumpHintsProcessor() override;

    // Follows other hints from now on, those that arrived late for example.
    virtual void setHints(std::shared_ptr<TSessiondumpHints> pHints);
    // The current hint becomes the first open one.
    virtual void updateCurrentHint();
    virtual std::shared_ptr<TSessiondumpHintBase> getCurrentHint() const { return m_pCurrentHint; }
    // Publishes the current hint's actions in their order.
    virtual void publishCurrentHint();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
};

} // namespace dravo::tutorial
