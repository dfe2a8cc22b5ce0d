#pragma once

#include <QKeySequence>
#include <QObject>

#include <memory>

namespace dravo::input {

class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter;
class TDiscardMouseWheelEventFilter;
class TDiscardUnhandledMouseButtonsEventFilter;
class TKeyboardShortcutHandler;
class TKeyboardStatusStorage;
class TKeyEventHandler;
class TRecordKeyboardShortcutHandler;

// Decides which application-wide input filters run from what the user
// interface is doing, and installs or removes them after every change so each
// one is present exactly while its rule holds.
class TEventFilterManager : public QObject {
    Q_OBJECT

public:
    // The filters go on the target, the application unless a test says else.
    TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
        std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
        std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
        std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler,
        QObject *pTarget = nullptr);
    ~TEventFilterManager() override;

    void setHotkeysEnabled(bool enabled);
    void setKeyTrackingEnabled(bool enabled);
    void setRecordingShortcut(bool recording);
    void setDialogHasFocus(bool hasFocus);
    void setContextMenuOpen(bool open);
    void setTutorialModeEnabled(bool enabled);
    void setGameWindowActive(bool active);

    bool isHotkeysEnabled() const { return m_hotkeysEnabled; }
    bool isRecordingShortcut() const { return m_recordingShortcut; }
    bool isDialogHasFocus() const { return m_dialogHasFocus; }
    bool isContextMenuOpen() const { return m_contextMenuOpen; }

    void updateEventFilters();

    // The frame's gesture filters (drag, drop, target selection) live only
    // while their gesture lasts; they go on the same target as the others.
    void setGestureFilterInstalled(QObject *pFilter, bool installed);

    // The context menu keeps its Escape connection here; a new one replaces
    // (and cuts) the one stored before.
    void setEscapeConnection(const QMetaObject::Connection &connection);
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter *getDiscardAllKeyboardInputEventFilter() const
    {
        return m_pDiscardAllKeyboardInput;
    }

signals:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    void setFilterInstalled(QObject *pFilter, bool &installed, bool install);

    bool m_hotkeysEnabled = false;
    bool m_keyTrackingEnabled = false;
    bool m_recordingShortcut = false;
    bool m_dialogHasFocus = false;
    bool m_contextMenuOpen = false;
    bool m_tutorialModeEnabled = false;
    bool m_gameWindowActive = false;
    QMetaObject::Connection m_escapeConnection;
    QObject *m_pTarget;
    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    bool m_keyboardShortcutFilterInstalled = false;
    std::shared_ptr<TKeyEventHandler> m_pKeyEventHandler;
    bool m_keyEventHandlerInstalled = false;
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    bool m_recordKeyboardShortcutHandlerInstalled = false;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter *m_pDiscardAllKeyboardInput;
    bool m_discardAllKeyboardInputInstalled = false;
    TDiscardUnhandledMouseButtonsEventFilter *m_pDiscardUnhandledMouseButtons;
    bool m_discardUnhandledMouseButtonsInstalled = false;
    TDiscardMouseWheelEventFilter *m_pDiscardMouseWheel;
    bool m_discardMouseWheelInstalled = false;
};

} // namespace dravo::input
