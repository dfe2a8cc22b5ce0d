#include "shared/network/QNetworkAccessManagerWrapper.h"

#include "shared/network/QNetworkReplyWrapper.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>

#include <stdexcept>
#include <utility>

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(
    std::shared_ptr<QNetworkAccessManager> manager, const TNetworkReplyLimits &limits, QObject *parent)
    : QObject(parent)
    , m_pManager(std::move(manager))
    , m_limits(limits)
{
    if (!m_pManager)
        throw std::invalid_argument("QNetworkAccessManagerWrapper needs a network access manager");
    connectManager();
}

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(const TNetworkReplyLimits &limits, QObject *parent)
    : QObject(parent)
    , m_limits(limits)
{
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

QNetworkReplyWrapper *QNetworkAccessManagerWrapper::get(const QNetworkRequest &request)
{
    return new QNetworkReplyWrapper(manager().get(request), m_limits);
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache *cache)
{
    if (m_pManager) {
        m_pManager->setCache(cache);
        return;
    }
    // The manager would delete a cache it replaces; so does the wrapper.
    if (m_pPendingCache != cache)
        delete m_pPendingCache;
    m_pPendingCache = cache;
    if (cache != nullptr)
        cache->setParent(this);
}

QAbstractNetworkCache *QNetworkAccessManagerWrapper::cache() const
{
    return m_pManager ? m_pManager->cache() : m_pPendingCache;
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy policy)
{
    if (m_pManager)
        m_pManager->setRedirectPolicy(policy);
    else
        m_PendingRedirectPolicy = policy;
}

QNetworkAccessManager &QNetworkAccessManagerWrapper::manager()
{
    if (!m_pManager) {
        m_pManager = std::make_shared<QNetworkAccessManager>();
        connectManager();
        if (m_pPendingCache != nullptr)
            m_pManager->setCache(std::exchange(m_pPendingCache, nullptr));
        if (m_PendingRedirectPolicy)
            m_pManager->setRedirectPolicy(*m_PendingRedirectPolicy);
    }
    return *m_pManager;
}

void QNetworkAccessManagerWrapper::connectManager()
{
    connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
        &QNetworkAccessManagerWrapper::authenticationRequired);
}

} // namespace shared
