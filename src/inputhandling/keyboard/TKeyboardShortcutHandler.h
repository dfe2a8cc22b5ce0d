#pragma once

#include "config/hotkeys/THotkeyActionSetting.h"
#include "inputhandling/gameactions/GameActionMakers.h"

#include <QKeySequence>
#include <QObject>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::chat {
class TChatModeManager;
}

namespace dravo::input {

class IGameAction;
class TKeyboardShortcutHandlerEventFilter;

// Turns the keys the player presses into the actions bound to them in the
// current hotkey set and chat mode, and switches between hotkey sets.
class TKeyboardShortcutHandler : public QObject {
    Q_OBJECT

public:
    // The spell look-up marks bound chat texts that cast a spell.
    TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<chat::TChatModeManager> pChatModeManager,
        std::shared_ptr<::shared::IClockService> pClock, TSpellIDFromText spellIDFromText);
    ~TKeyboardShortcutHandler() override;

    virtual void handleGameAction(const std::shared_ptr<IGameAction> &pGameAction);
    virtual void handleTryToSwitchHotkeySetAction(const std::shared_ptr<IGameAction> &pGameAction);
    virtual void handleNextHotkeyPresetAction(const std::shared_ptr<IGameAction> &pGameAction);
    virtual void handlePreviousHotkeyPresetAction(const std::shared_ptr<IGameAction> &pGameAction);

    void setDialogHasFocus(bool dialogHasFocus);
    bool getDialogHasFocus() const { return m_dialogHasFocus; }

    // Installed on the application by the event-filter manager.
    TKeyboardShortcutHandlerEventFilter *getEventFilter() const { return m_pEventFilter.get(); }

    // A press of a bound sequence: publishes its action and answers whether
    // the key is consumed.
    bool handleBoundKeyPress(const QKeySequence &keySequence, bool autoRepeat);

public slots:
    void onHotkeyOptionsChanged();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    bool isThrottled(const QKeySequence &keySequence, EGameActionType actionType);
    void switchToHotkeySetByOffset(int offset);
    void announceHotkeySet(const QString &setName, bool onStatusLine);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TSpellIDFromText m_spellIDFromText;
    std::unique_ptr<TKeyboardShortcutHandlerEventFilter> m_pEventFilter;
    std::map<QKeySequence, std::int64_t> m_lastRepeatTimes;
    std::map<QKeySequence, config::THotkeyActionSetting> m_bindings;
    bool m_dialogHasFocus = false;
};

} // namespace dravo::input
