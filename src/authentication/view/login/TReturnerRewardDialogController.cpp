#include "authentication/view/login/TReturnerRewardDialogController.h"

#include <QUrl>

namespace dravo::authentication {

TReturnerRewardDialogController::TReturnerRewardDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
{
}

void TReturnerRewardDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/ReturnerRewardNotificationDialog.qml")));
}

QString TReturnerRewardDialogController::dialogText() const
{
    return qtTrId("returner_reward_notification_text");
}

void TReturnerRewardDialogController::onContinueClicked()
{
    closeDialog();
}

} // namespace dravo::authentication
