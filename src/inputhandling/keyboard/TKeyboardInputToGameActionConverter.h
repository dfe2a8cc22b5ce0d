#pragma once

#include <QObject>

#include <memory>

namespace dravo::input {

class TPlayerMovementInputInterpreter;
class TPlayerMovementIntent;

// Turns the held keys into the one movement intent they mean, and tells
// whether that intent differs from the previous one, so that only changes
// are published.
class TKeyboardInputToGameActionConverter : public QObject {
    Q_OBJECT

public:
    explicit TKeyboardInputToGameActionConverter(
        std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter);
    ~TKeyboardInputToGameActionConverter() override;

    // Becomes the current intent.
    virtual std::shared_ptr<TPlayerMovementIntent> computeMovementIntent();
    virtual std::shared_ptr<TPlayerMovementIntent> getCurrentMovementIntent() const;
    // The new intent when it differs from the previous one, else empty.
    virtual std::shared_ptr<TPlayerMovementIntent> takeChangedMovementIntent();

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
};

} // namespace dravo::input
