#pragma once

#include "shared/network/QAuthenticatorMetaType.h"
#include "shared/network/TNetworkReplyLimits.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

#include <memory>

class QAbstractNetworkCache;
class QNetworkAccessManager;

namespace shared {

class QNetworkReplyWrapper;

// A thin, replaceable view of a network access manager. Every reply it hands
// out is held to the limits given here.
class QNetworkAccessManagerWrapper : public QObject {
    Q_OBJECT

public:
    // Throws std::invalid_argument without a manager.
    explicit QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager,
        const TNetworkReplyLimits &limits = {}, QObject *parent = nullptr);
    ~QNetworkAccessManagerWrapper() override;

    // The wrapper is a child of the new reply.
    virtual QNetworkReplyWrapper *get(const QNetworkRequest &request);
    virtual void setCache(QAbstractNetworkCache *cache);
    virtual QAbstractNetworkCache *cache() const;
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy policy);

signals:
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);

private:
    std::shared_ptr<QNetworkAccessManager> m_pManager;
    TNetworkReplyLimits m_limits;
};

} // namespace shared
