/*
 * Reads the selected text of a QML text input and publishes it as a copy action; a cut also
 * removes it from the input. Whether either is possible is decided by the selection helpers, and
 * an input that fails their check is left alone.
 */
#include "gamewindow/textcopy/TTextCopyController.h"

#include "gamewindow/frame/TextInputSelection.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"

#include <QPointer>
#include <QVariant>

namespace dravo::gamewindow {

namespace {

// Follows the controller constructed last and turns null by itself when that one is destroyed.
QPointer<TTextCopyController> g_pTextCopyController;

} // namespace

TTextCopyController::TTextCopyController(QObject *pParent)
    : QObject(pParent)
{
    g_pTextCopyController = this;
}

TTextCopyController::~TTextCopyController() = default;

TTextCopyController *TTextCopyController::instance()
{
    return g_pTextCopyController;
}

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject *pTextInput)
{
    if (!canCutSelection(pTextInput))
        return;
    // Read before the removal, after which the selection is gone.
    const QString text = pTextInput->property("selectedText").toString();
    removeSelection(pTextInput);
    publishCopy(text);
}

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject *pTextInput)
{
    if (canCopySelection(pTextInput))
        publishCopy(pTextInput->property("selectedText").toString());
}

void TTextCopyController::publishCopy(const QString &text)
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(
        input::EGameActionType::CopyTextToClipboard, text));
}

} // namespace dravo::gamewindow
