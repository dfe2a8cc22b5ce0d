#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QKeySequence>
#include <QList>

#include <memory>
#include <set>

namespace dravo::input {

class TEventFilterManager;

// The player presses the keys that are to trigger an action. While the dialog
// is open the event-filter manager records key presses instead of running
// hotkeys; the dialog shows the last sequence with a warning when it is taken
// or can never be bound, and reports the choice to its owner, which stores the
// binding. However it closes, recording ends, so no key stays swallowed.
class TRecordKeyboardShortcutDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ getKeySequenceText NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ isKeySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ isKeySequenceHardcoded NOTIFY keySequenceChanged)
    Q_PROPERTY(QString actionDescription READ getActionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ isChatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ isOnlySingleKey CONSTANT)

public:
    TRecordKeyboardShortcutDialogController(std::shared_ptr<TEventFilterManager> pEventFilterManager,
        QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TRecordKeyboardShortcutDialogController() override;

    void createDialog() override;
    bool standsOverDialogBelow() const override { return true; }
    using gamewindow::TDialogControllerBase::showDialog;
    // Closing through the dialog base alone (an owner closing all its dialogs)
    // ends recording as well.
    void closeDialog() override;

    QString getKeySequenceText() const;
    bool isKeySequenceOccupied() const;
    bool isKeySequenceHardcoded() const;
    const QString &getActionDescription() const { return m_actionDescription; }
    bool isChatModeOn() const { return m_chatModeOn; }
    bool isOnlySingleKey() const { return m_onlySingleKey; }
    const QKeySequence &getKeySequence() const { return m_keySequence; }
    // The sequence the binding had when the dialog opened; key presses leave it.
    const QKeySequence &getPreviousKeySequence() const { return m_previousKeySequence; }
    bool isRecording() const { return m_recording; }

    Q_INVOKABLE void requestClose();

public slots:
    void showDialog(bool ChatModeOn, bool OnlySingleKey, QKeySequence CurrentKeySequence,
        QString ActionDescription, std::set<QKeySequence> OccupiedKeys);
    void onKeySequenceEntered(QKeySequence NewKeySequence);
    void onOkButtonClicked();
    void onClearButtonClicked();
    void onCancelButtonClicked();

signals:
    void keySequenceChanged(QKeySequence NewKeySequence);
    void keySequenceSelected(QKeySequence NewKeySequence);

private:
    void setRecording(bool recording);

    std::shared_ptr<TEventFilterManager> m_pEventFilterManager;
    bool m_chatModeOn = false;
    bool m_onlySingleKey = false;
    QKeySequence m_keySequence;
    QKeySequence m_previousKeySequence;
    QString m_actionDescription;
    std::set<QKeySequence> m_occupiedKeys;
    bool m_recording = false;
    const QList<QKeySequence> m_hardcodedKeys;
    const QList<QKeySequence> m_modifierOnlySequences;
};

} // namespace dravo::input
