#include "authentication/view/login/TEmergencyDialogController.h"

#include "authentication/login/TLoginRequestUploader.h"
#include "config/clientoptions/TClientOptions.h"

#include <QJsonObject>
#include <QUrl>

#include <utility>

namespace dravo::authentication {

TEmergencyDialogController::TEmergencyDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
    // Read where the login decides whether this notice is due.
    setDialogData(QJsonDocument(authentication::TLoginRequestUploader::readBalancingMessageData()));
}

void TEmergencyDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/ImportantBalancingMessageDialog.qml")));
}

void TEmergencyDialogController::setShowAgain(bool showAgain)
{
    if (m_ShowAgain == showAgain)
        return;
    m_ShowAgain = showAgain;
    emit showAgainChanged();
}

QVariant TEmergencyDialogController::dialogData() const
{
    return m_DialogData.object().toVariantMap();
}

void TEmergencyDialogController::setDialogData(const QJsonDocument &data)
{
    m_DialogData = data;
    m_DialogDataID = m_DialogData.object().value(QLatin1String("id")).toInt();
    emit dialogDataChanged();
}

void TEmergencyDialogController::onOKClicked()
{
    closeDialog();
    if (!m_ShowAgain && m_pClientOptions)
        m_pClientOptions->setIntOption(config::EClientOption::emergencyDialogVersion, m_DialogDataID);
}

} // namespace dravo::authentication
