/*
 * Records a key sequence for one action and reports the player's choice to the owner. showDialog
 * takes in the state and starts recording in the event-filter manager, whose
 * keyboardShortcutRecorded signal then feeds onKeySequenceEntered. OK emits the recorded sequence,
 * Clear an empty one, and Cancel nothing. The way out for all of them is closeDialog, which stops
 * recording before the base class closes the dialog.
 */
#include "inputhandling/view/actionbars/TRecordKeyboardShortcutDialogController.h"

#include "config/hotkeys/THotkeyOptions.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"

#include <QUrl>

#include <utility>

namespace dravo::input {
namespace recordshortcut {

// The arrow keys and the keypad's navigation keys walk and can never be bound.
QList<QKeySequence> hardcodedKeys()
{
    // The keypad entries are listed besides the plain arrows because Num+ adds the keypad
    // modifier, which makes Num+Left a different sequence from Left.
    QList<QKeySequence> keys;
    for (const char *text : { "Left", "Right", "Up", "Down", "Num+Left", "Num+Right", "Num+Up", "Num+Down",
             "Num+PgUp", "Num+PgDown", "Num+Home", "Num+End" })
        keys.append(QKeySequence::fromString(QLatin1String(text), QKeySequence::NativeText));
    return keys;
}

// Every non-empty combination of Meta, Shift, Alt and Ctrl without a key: a
// modifier pressed alone is no shortcut.
QList<QKeySequence> modifierOnlySequences()
{
    constexpr int Meta = Qt::META;
    constexpr int Shift = Qt::SHIFT;
    constexpr int Alt = Qt::ALT;
    constexpr int Ctrl = Qt::CTRL;
    QList<QKeySequence> sequences;
    // Four modifiers give 2^4 - 1 = 15 combinations, all spelled out here; a missing one would be
    // accepted as a shortcut.
    for (const int modifiers : { Meta, Shift, Meta | Shift, Alt, Meta | Alt, Alt | Shift, Meta | Alt | Shift,
             Ctrl, Meta | Ctrl, Ctrl | Shift, Meta | Ctrl | Shift, Ctrl | Alt, Meta | Ctrl | Alt,
             Ctrl | Alt | Shift, Meta | Ctrl | Alt | Shift })
        sequences.append(QKeySequence(modifiers));
    return sequences;
}

} // namespace recordshortcut

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    std::shared_ptr<TEventFilterManager> pEventFilterManager, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_hardcodedKeys(recordshortcut::hardcodedKeys())
    , m_modifierOnlySequences(recordshortcut::modifierOnlySequences())
{
    // A null manager is allowed: the dialog still opens but gets no key presses.
    if (m_pEventFilterManager)
        connect(m_pEventFilterManager.get(), &TEventFilterManager::keyboardShortcutRecorded, this,
            &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
}

TRecordKeyboardShortcutDialogController::~TRecordKeyboardShortcutDialogController()
{
    // An owner going away with the dialog open must not leave keys swallowed.
    setRecording(false);
}

void TRecordKeyboardShortcutDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml")));
}

QString TRecordKeyboardShortcutDialogController::getKeySequenceText() const
{
    // Qt delivers Shift+Tab as a separate Backtab key, so the text goes through the normalizer
    // before it is shown.
    return config::normalizeBacktabKeyName(m_keySequence.toString(QKeySequence::NativeText));
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceOccupied() const
{
    // The set is the one the caller gave to showDialog. If it contains the action's own current
    // sequence, the dialog reports that sequence as occupied from the start.
    return m_occupiedKeys.count(m_keySequence) != 0;
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceHardcoded() const
{
    // Compares whole sequences: Left matches, Ctrl+Left does not. Like the occupied check this
    // only informs the view, as OK emits the sequence either way.
    return m_hardcodedKeys.contains(m_keySequence);
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
    QKeySequence CurrentKeySequence, QString ActionDescription, std::set<QKeySequence> OccupiedKeys)
{
    // All state is set before createDialog because description, chat mode and single-key mode are
    // CONSTANT properties: with no notify signal, QML would not pick up a later change.
    m_chatModeOn = ChatModeOn;
    m_onlySingleKey = OnlySingleKey;
    m_keySequence = CurrentKeySequence;
    m_previousKeySequence = CurrentKeySequence;
    m_actionDescription = std::move(ActionDescription);
    m_occupiedKeys = std::move(OccupiedKeys);
    createDialog();
    setRecording(true);
    // Named with its class to reach the base version, as this method is an overload of the same
    // name.
    gamewindow::TDialogControllerBase::showDialog();
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(QKeySequence NewKeySequence)
{
    // An empty sequence has no last key, and the index below would be -1. For the rest, Ctrl+K
    // followed by Shift+A becomes A, Ctrl+Num+5 becomes Num+5, and Ctrl alone leaves 0, which is
    // the empty sequence.
    if (m_onlySingleKey && !NewKeySequence.isEmpty()) {
        // The last key alone, without Shift, Ctrl, Alt or Meta; the keypad bit stays.
        const int lastKey = NewKeySequence[NewKeySequence.count() - 1];
        NewKeySequence = QKeySequence(lastKey & ~static_cast<int>(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::META));
    }
    // Checked after the reduction, so it applies in both modes. Ctrl+Shift without a key clears
    // the sequence recorded before it.
    m_keySequence = m_modifierOnlySequences.contains(NewKeySequence) ? QKeySequence() : NewKeySequence;
    emit keySequenceChanged(m_keySequence);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    // Emitted before closing, so a directly connected owner receives the choice while the dialog
    // is still open.
    emit keySequenceSelected(m_keySequence);
    closeDialog();
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    // The empty sequence tells the owner to leave the action without a key, unlike Cancel, where
    // the owner hears nothing and the binding stays.
    emit keySequenceSelected(QKeySequence());
    closeDialog();
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    closeDialog();
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    closeDialog();
}

void TRecordKeyboardShortcutDialogController::closeDialog()
{
    // Repeated closing does no harm here, since setRecording ignores a state it is already in.
    setRecording(false);
    gamewindow::TDialogControllerBase::closeDialog();
}

void TRecordKeyboardShortcutDialogController::setRecording(bool recording)
{
    // Only the recording this dialog started is ended here: another recording
    // dialog (the options page's) may be open while this one is closed.
    if (m_recording == recording)
        return;
    m_recording = recording;
    if (m_pEventFilterManager)
        m_pEventFilterManager->setRecordingShortcut(recording);
}

} // namespace dravo::input
