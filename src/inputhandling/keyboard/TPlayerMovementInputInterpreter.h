#pragma once

#include "inputhandling/keyboard/TKeyIdentifier.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::chat {
class TChatModeManager;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {

class TKeyboardStatusStorage;

// Knows which keys walk in which direction (the arrow and keypad keys and the
// movement hotkeys of the current hotkey set and chat mode) and which
// modifiers turn a direction key into a turn, and tells what the held keys
// mean.
class TPlayerMovementInputInterpreter : public QObject {
    Q_OBJECT

public:
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<chat::TChatModeManager> pChatModeManager);
    ~TPlayerMovementInputInterpreter() override;

    // A movement key is held and no modifier.
    virtual bool isMovementKeyHeld() const;
    virtual bool isGoNorthHeld() const;
    virtual bool isGoEastHeld() const;
    virtual bool isGoSouthHeld() const;
    virtual bool isGoWestHeld() const;
    virtual bool isGoNorthEastHeld() const;
    virtual bool isGoSouthEastHeld() const;
    virtual bool isGoSouthWestHeld() const;
    virtual bool isGoNorthWestHeld() const;
    // A straight direction key with an allowed rotation modifier.
    virtual bool isRotateNorthHeld() const;
    virtual bool isRotateEastHeld() const;
    virtual bool isRotateSouthHeld() const;
    virtual bool isRotateWestHeld() const;

    // Only an allowed modifier, and none of the disallowed ones, turns.
    bool isRotationModifierActive() const;

public slots:
    // Rebuilds the key lists; also after a change of the rotation options
    // or of the chat mode.
    void onHotkeyOptionsChanged();

private:
    bool isWalkHeld(const std::vector<TKeyIdentifier> &keys) const;
    bool isTurnHeld(const std::vector<TKeyIdentifier> &keys) const;
    bool isLastMovementKeyIn(const std::vector<TKeyIdentifier> &keys) const;
    bool isModifierHeld() const;

    std::vector<TKeyIdentifier> m_GoWestKeys;
    std::vector<TKeyIdentifier> m_GoEastKeys;
    std::vector<TKeyIdentifier> m_GoNorthKeys;
    std::vector<TKeyIdentifier> m_GoSouthKeys;
    std::vector<TKeyIdentifier> m_GoNorthWestKeys;
    std::vector<TKeyIdentifier> m_GoNorthEastKeys;
    std::vector<TKeyIdentifier> m_GoSouthWestKeys;
    std::vector<TKeyIdentifier> m_GoSouthEastKeys;
    std::vector<TKeyIdentifier> m_AllMovementKeys;
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
};

} // namespace dravo::input
