#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <vector>

namespace dravo::gamewindow {

// One button of a message dialog: what it reports, its translated label and
// the keys that press it. Buttons are handed around as values.
class TMessageDialogButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(EMessageDialogButtonIdentifier identifier READ identifier CONSTANT)

public:
    enum class EMessageDialogButtonIdentifier : int {
        OK = 0,
        CANCEL = 1,
        YES = 2,
        NO = 3,
        USER_DEFINED = 4,
    };
    Q_ENUM(EMessageDialogButtonIdentifier)

    enum EShortcutFlag : int {
        NoShortcut = 0,
        ReturnKeys = 1,
        EscapeKey = 2,
    };

    TMessageDialogButton(
        EMessageDialogButtonIdentifier identifier, QString label, int shortcutFlags = NoShortcut);
    TMessageDialogButton(
        EMessageDialogButtonIdentifier identifier, QString label, std::vector<QKeySequence> shortcuts);
    TMessageDialogButton(const TMessageDialogButton &other);
    TMessageDialogButton &operator=(const TMessageDialogButton &) = delete;

    EMessageDialogButtonIdentifier identifier() const { return m_Identifier; }
    const QString &label() const { return m_Label; }
    const std::vector<QKeySequence> &shortcuts() const { return m_Shortcuts; }
    bool hasShortcut(const QKeySequence &sequence) const;

    // Queued connections and signal spies need the identifier type, under its
    // own name as well as under the short one QML and older connections use.
    static void registerMetaTypes();

private:
    EMessageDialogButtonIdentifier m_Identifier;
    QString m_Label;
    std::vector<QKeySequence> m_Shortcuts;
};

using TMessageDialogButtons = std::vector<TMessageDialogButton>;

// The button sets most dialogs use; labels are translated when the set is made.
TMessageDialogButtons makeOkButton();
TMessageDialogButtons makeCancelButton();
// Reads "ok" but reports a discard: acknowledging must not count as agreeing.
TMessageDialogButtons makeOkButtonAsCancel();
TMessageDialogButtons makeOkCancelButtons();
TMessageDialogButtons makeYesNoButtons();

} // namespace dravo::gamewindow
