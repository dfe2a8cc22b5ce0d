/*
 * Holds what the steps of a game server login share and turns connection events into log lines and
 * signals. The connection, the credentials and the hash helper are set at construction, while the
 * request data comes later through setLoginRequestData, which must run before getLoginRequestData.
 * The getters hand out shared pointers to the same objects, not copies of them.
 */
#include "authentication/gameserverlogin/TGameserverLoginProcessController.h"

#include "authentication/gameserverlogin/TGameserverLoginRequestData.h"

#include <QDebug>

#include <stdexcept>

namespace dravo::authentication {

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<dravo::network::TGameserverDualConnection> pDualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo,
    std::shared_ptr<dravo::shared::THashHelper> pHashHelper)
    : m_pDualConnection(std::move(pDualConnection))
    , m_pInfo(std::move(pInfo))
    , m_pHashHelper(std::move(pHashHelper))
{
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

void TGameserverLoginProcessController::setLoginRequestData(
    std::shared_ptr<TGameserverLoginRequestData> pLoginRequestData)
{
    // Replaces earlier data; a null pointer puts the controller back to having none.
    m_pLoginRequestData = std::move(pLoginRequestData);
}

std::shared_ptr<TGameserverLoginRequestData> TGameserverLoginProcessController::getLoginRequestData() const
{
    // A missing setLoginRequestData call is an error in the order of calls, hence logic_error;
    // callers never receive a null pointer.
    if (!m_pLoginRequestData)
        throw std::logic_error("login request data not set");
    return m_pLoginRequestData;
}

std::shared_ptr<dravo::network::TGameserverDualConnection>
TGameserverLoginProcessController::getDualConnection() const
{
    return m_pDualConnection;
}

std::shared_ptr<TAuthenticationAndEncryptionInfo>
TGameserverLoginProcessController::getAuthenticationAndEncryptionInfo() const
{
    return m_pInfo;
}

std::shared_ptr<dravo::shared::THashHelper> TGameserverLoginProcessController::getHashHelper() const
{
    return m_pHashHelper;
}

void TGameserverLoginProcessController::onGameserverTCPConnectionConnected(const QUrl &url)
{
    // Both values go into one arg call, so a percent sequence in the URL is not taken for the
    // second placeholder.
    qInfo().noquote() << QStringLiteral("Connected to gameserver %1 %2").arg(url.toString(), worldName());
    emit connected();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected(const QUrl &url)
{
    // Only logged: receivers of connected do not hear of the secondary connection.
    qInfo().noquote() << QStringLiteral("Backup connection to gameserver %1 %2 established")
                             .arg(url.toString(), worldName());
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    qInfo().noquote() << QStringLiteral("Disconnected from gameserver");
    emit disconnected();
}

QString TGameserverLoginProcessController::worldName() const
{
    // Called from socket events: a session that has not set its request data
    // logs without a world rather than throwing into the event loop.
    return m_pLoginRequestData ? m_pLoginRequestData->worldName : QString();
}

} // namespace dravo::authentication
