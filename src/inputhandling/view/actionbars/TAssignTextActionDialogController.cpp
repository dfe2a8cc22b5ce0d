/*
 * Runs the dialog that puts a text on an action button, from the stored starting values to the
 * requestAssignText signal sent on Apply or OK.
 */
#include "inputhandling/view/actionbars/TAssignTextActionDialogController.h"

#include <QUrl>

#include <utility>

namespace dravo::input {

TAssignTextActionDialogController::TAssignTextActionDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId)
    : TAssignActionDialogControllerBase(pEngine, pParentItem, actionBarId)
{
}

void TAssignTextActionDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml")));
}

void TAssignTextActionDialogController::showForActionButton(TActionButtonID buttonId)
{
    // A button without a text starts with automatic sending on, although the member itself starts
    // as false.
    setActionButton(buttonId, QString(), true);
}

void TAssignTextActionDialogController::setActionButton(
    TActionButtonID buttonId, const QString &text, bool sendAutomatically)
{
    reopenFor(buttonId);
    // Both values are in place before the dialog is created, for its bindings to read.
    m_text = text;
    m_sendAutomatically = sendAutomatically;
    createDialog();
    showDialog();
}

void TAssignTextActionDialogController::onApplyClicked(QString Text, bool SendAutomatically)
{
    m_text = std::move(Text);
    m_sendAutomatically = SendAutomatically;
    emit changed();
    // Carries the member, as Text has already been moved from.
    emit requestAssignText(m_buttonId, m_text, m_sendAutomatically);
}

void TAssignTextActionDialogController::onOkClicked(QString Text, bool SendAutomatically)
{
    // Applies before closing, so the assignment goes out while the dialog is still open.
    onApplyClicked(std::move(Text), SendAutomatically);
    onCloseClicked();
}

} // namespace dravo::input
