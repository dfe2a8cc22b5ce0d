/*
 * Puts the text of copy actions on the clipboard, by one of two routes chosen from the action's
 * type. The checked route may publish a request for confirmation instead of copying; the other
 * copies at once. Both routes work on the same action class, so the type number alone decides
 * which one a text takes.
 */
#include "inputhandling/clipboard/TClipboardGameActionHandler.h"

#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "shared/clipboardhelper/TDravoClipboardHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

namespace dravo::input {

TClipboardGameActionHandler::TClipboardGameActionHandler(
    std::shared_ptr<shared::TDravoClipboardHelper> pClipboardHelper,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<shared::TDravoUrlTools> pUrlTools)
    : m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TClipboardGameActionHandler::~TClipboardGameActionHandler() = default;

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const auto type = pGameAction->getActionType();
    const bool checked = type == TGameActionCopyChatEntryToClipboard::ActionType ||
        type == EGameActionType::CopyTextToClipboard;
    const bool trusted = type == TGameActionCopyCreatureNameToClipboard::ActionType ||
        type == EGameActionType::CopyTrustedTextToClipboard;
    // Other types leave before the cast, so an action that merely shares the class but has another
    // type is not copied.
    if (!checked && !trusted)
        return;
    const auto pCopy = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction);
    if (!pCopy)
        return;
    if (checked)
        handleCopyTextToClipboardGameAction(pCopy);
    else
        handleCopyTrustedTextToClipboardGameAction(pCopy);
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> pAction)
{
    // The option is tested first, so with the warning switched off the text is not searched for
    // links at all.
    if (m_pClientOptions->getBoolOption(config::EClientOption::linkCopyWarningEnabled) &&
        m_pUrlTools->containsUrl(pAction->getText())) {
        // The request carries the text along, because this call ends without touching the
        // clipboard and keeps no copy for later.
        emit publishGameAction(
            std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(pAction->getText()));
        return;
    }
    m_pClipboardHelper->copyTextToClipboard(pAction->getText());
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> pAction)
{
    m_pClipboardHelper->copyTextToClipboard(pAction->getText());
}

} // namespace dravo::input
