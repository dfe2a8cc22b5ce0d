#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace dravo::network {
class TGameserverDualConnection;
}

namespace dravo::shared {
class THashHelper;
}

namespace dravo::authentication {

class TAuthenticationAndEncryptionInfo;
struct TGameserverLoginRequestData;

// Logs the connection events of a live session's dual connection and passes
// them on to the session.
class TGameserverLoginProcessController : public QObject {
    Q_OBJECT

public:
    TGameserverLoginProcessController(
        std::shared_ptr<dravo::network::TGameserverDualConnection> pDualConnection,
        std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo,
        std::shared_ptr<dravo::shared::THashHelper> pHashHelper);
    ~TGameserverLoginProcessController() override;

    // Set by the session before it connects.
    void setLoginRequestData(std::shared_ptr<TGameserverLoginRequestData> pLoginRequestData);
    // Throws std::logic_error "login request data not set" before that.
    std::shared_ptr<TGameserverLoginRequestData> getLoginRequestData() const;
    std::shared_ptr<dravo::network::TGameserverDualConnection> getDualConnection() const;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> getAuthenticationAndEncryptionInfo() const;
    std::shared_ptr<dravo::shared::THashHelper> getHashHelper() const;

signals:
    void connected();
    void disconnected();
    void connectionError(QString SocketErrorDescription);

public slots:
    void onGameserverTCPConnectionConnected(const QUrl &url);
    void onGameserverTCPConnectionSecondaryConnected(const QUrl &url);
    void onGameserverTCPConnectionDisconnected();

private:
    QString worldName() const;

    std::shared_ptr<dravo::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<TGameserverLoginRequestData> m_pLoginRequestData;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo;
    std::shared_ptr<dravo::shared::THashHelper> m_pHashHelper;
};

} // namespace dravo::authentication
