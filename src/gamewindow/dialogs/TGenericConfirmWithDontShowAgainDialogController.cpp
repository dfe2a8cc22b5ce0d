/*
 * Runs a yes/no question on top of the dialog base: showing builds the items and stacks the
 * dialog, and either answer is emitted as a signal before the dialog closes itself.
 */
#include "gamewindow/dialogs/TGenericConfirmWithDontShowAgainDialogController.h"

#include <QUrl>

#include <utility>

namespace dravo::gamewindow {

TGenericConfirmWithDontShowAgainDialogController::TGenericConfirmWithDontShowAgainDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QString captionText, QString contentText,
    QString dontShowAgainText)
    : TDialogControllerBase(pEngine, pDialogParentItem)
    , m_CaptionText(std::move(captionText))
    , m_ContentText(std::move(contentText))
    , m_DontShowAgainText(std::move(dontShowAgainText))
{
}

void TGenericConfirmWithDontShowAgainDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/GenericConfirmWithDontShowAgainDialog.qml")));
}

void TGenericConfirmWithDontShowAgainDialogController::showDialog()
{
    // Does nothing while the item exists; after a close, which detaches the items, it makes them
    // anew.
    createDialog();
    TDialogControllerBase::showDialog();
}

void TGenericConfirmWithDontShowAgainDialogController::onYesClicked(bool ShowDialogAgain)
{
    // Emitted first, so directly connected slots run before the items are detached and
    // dialogClosed follows.
    emit yesClicked(ShowDialogAgain);
    closeDialog();
}

void TGenericConfirmWithDontShowAgainDialogController::onNoClicked()
{
    emit noClicked();
    closeDialog();
}

} // namespace dravo::gamewindow
