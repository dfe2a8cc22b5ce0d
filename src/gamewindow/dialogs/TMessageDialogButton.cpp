/*
 * Builds dialog buttons and the standard sets of them. The make functions pass rows of identifier,
 * label id and key flags to makeButtons, which translates the labels, and the constructor turns
 * the flags into key sequences. Those sequences are what hasShortcut later compares with a pressed
 * key.
 */
#include "gamewindow/dialogs/TMessageDialogButton.h"

#include <QMetaType>

#include <algorithm>
#include <tuple>
#include <utility>

namespace dravo::gamewindow {

namespace {

using EIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

// Flags combine as bits: ReturnKeys | EscapeKey is 3 and yields Return, Enter and Escape, while
// NoShortcut yields an empty list.
std::vector<QKeySequence> shortcutsFromFlags(int flags)
{
    std::vector<QKeySequence> shortcuts;
    if (flags & TMessageDialogButton::ReturnKeys) {
        shortcuts.emplace_back(Qt::Key_Return);
        shortcuts.emplace_back(Qt::Key_Enter);
    }
    if (flags & TMessageDialogButton::EscapeKey)
        shortcuts.emplace_back(Qt::Key_Escape);
    return shortcuts;
}

TMessageDialogButtons makeButtons(std::initializer_list<std::tuple<EIdentifier, const char *, int>> rows)
{
    TMessageDialogButtons buttons;
    // Buttons have a copy constructor and no move, so growing the vector would copy each QObject
    // again.
    buttons.reserve(rows.size());
    for (const auto &[identifier, labelId, flags] : rows)
        buttons.emplace_back(identifier, qtTrId(labelId), flags);
    return buttons;
}

} // namespace

TMessageDialogButton::TMessageDialogButton(
    EMessageDialogButtonIdentifier identifier, QString label, int shortcutFlags)
    : TMessageDialogButton(identifier, std::move(label), shortcutsFromFlags(shortcutFlags))
{
}

TMessageDialogButton::TMessageDialogButton(
    EMessageDialogButtonIdentifier identifier, QString label, std::vector<QKeySequence> shortcuts)
    : m_Identifier(identifier)
    , m_Label(std::move(label))
    , m_Shortcuts(std::move(shortcuts))
{
    registerMetaTypes();
}

void TMessageDialogButton::registerMetaTypes()
{
    // The static initialiser runs once per process, so calling this from each constructor costs
    // next to nothing.
    static const bool registered = [] {
        qRegisterMetaType<EIdentifier>();
        qRegisterMetaType<EIdentifier>("EMessageDialogButtonIdentifier");
        return true;
    }();
    Q_UNUSED(registered)
}

// QObject itself cannot be copied, so the copy is a new object with the same data and parent;
// signal connections and the object name stay behind. The metatypes were registered when the
// source was built.
TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton &other)
    : QObject(other.parent())
    , m_Identifier(other.m_Identifier)
    , m_Label(other.m_Label)
    , m_Shortcuts(other.m_Shortcuts)
{
}

bool TMessageDialogButton::hasShortcut(const QKeySequence &sequence) const
{
    return std::find(m_Shortcuts.begin(), m_Shortcuts.end(), sequence) != m_Shortcuts.end();
}

TMessageDialogButtons makeOkButton()
{
    // As the single button it takes both key groups, so Return and Escape give the same answer.
    return makeButtons({ { EIdentifier::OK, QT_TRID_NOOP("ok"),
        TMessageDialogButton::ReturnKeys | TMessageDialogButton::EscapeKey } });
}

TMessageDialogButtons makeCancelButton()
{
    return makeButtons({ { EIdentifier::CANCEL, QT_TRID_NOOP("cancel"),
        TMessageDialogButton::ReturnKeys | TMessageDialogButton::EscapeKey } });
}

TMessageDialogButtons makeOkButtonAsCancel()
{
    // Only the label differs from makeCancelButton; the CANCEL identifier is what makes the
    // message dialog emit discardClicked.
    return makeButtons({ { EIdentifier::CANCEL, QT_TRID_NOOP("ok"),
        TMessageDialogButton::ReturnKeys | TMessageDialogButton::EscapeKey } });
}

TMessageDialogButtons makeOkCancelButtons()
{
    return makeButtons({ { EIdentifier::OK, QT_TRID_NOOP("ok"), TMessageDialogButton::ReturnKeys },
        { EIdentifier::CANCEL, QT_TRID_NOOP("cancel"), TMessageDialogButton::EscapeKey } });
}

TMessageDialogButtons makeYesNoButtons()
{
    return makeButtons({ { EIdentifier::YES, QT_TRID_NOOP("yes"), TMessageDialogButton::ReturnKeys },
        { EIdentifier::NO, QT_TRID_NOOP("no"), TMessageDialogButton::EscapeKey } });
}

} // namespace dravo::gamewindow
