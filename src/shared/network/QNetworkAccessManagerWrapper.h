#pragma once

#include "shared/network/QAuthenticatorMetaType.h"
#include "shared/network/TNetworkReplyLimits.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

#include <memory>
#include <optional>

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
    // Makes its own manager on the first request: the first manager of a
    // process starts Qt's network configuration, which a program that has
    // not yet sent anything need not wait for. A cache and a redirect policy
    // set before are handed to the manager when it is made.
    explicit QNetworkAccessManagerWrapper(const TNetworkReplyLimits &limits = {}, QObject *parent = nullptr);
    ~QNetworkAccessManagerWrapper() override;

    // The wrapper is a child of the new reply.
    virtual QNetworkReplyWrapper *get(const QNetworkRequest &request);
    virtual void setCache(QAbstractNetworkCache *cache);
    virtual QAbstractNetworkCache *cache() const;
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy policy);

signals:
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);

private:
    QNetworkAccessManager &manager();
    void connectManager();

    std::shared_ptr<QNetworkAccessManager> m_pManager;
    TNetworkReplyLimits m_limits;
    // Held, as this object's child, until the manager takes it over.
    QAbstractNetworkCache *m_pPendingCache = nullptr;
    std::optional<QNetworkRequest::RedirectPolicy> m_PendingRedirectPolicy;
};

} // namespace shared
