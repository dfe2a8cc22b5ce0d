#include "shared/network/QNetworkAccessManagerWrapper.h"

#include "shared/network/QNetworkReplyWrapper.h"

#include <QNetworkAccessManager>

#include <stdexcept>

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(
    std::shared_ptr<QNetworkAccessManager> manager, const TNetworkReplyLimits &limits, QObject *parent)
    : QObject(parent)
    , m_pManager(std::move(manager))
    , m_limits(limits)
{
    if (!m_pManager)
        throw std::invalid_argument("QNetworkAccessManagerWrapper needs a network access manager");
    connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
        &QNetworkAccessManagerWrapper::authenticationRequired);
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

QNetworkReplyWrapper *QNetworkAccessManagerWrapper::get(const QNetworkRequest &request)
{
    return new QNetworkReplyWrapper(m_pManager->get(request), m_limits);
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache *cache)
{
    m_pManager->setCache(cache);
}

QAbstractNetworkCache *QNetworkAccessManagerWrapper::cache() const
{
    return m_pManager->cache();
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy policy)
{
    m_pManager->setRedirectPolicy(policy);
}

} // namespace shared
