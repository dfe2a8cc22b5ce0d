/*
 * Decides for each request of the QML engine whether it goes out. A manager made by create() puts
 * the address to the factory's serves(); a GET it accepts goes on to Qt's own implementation, and
 * anything else gets a reply that has already failed. The managers refer to the one factory, so a
 * new picture service counts from their next request on.
 */
#include "client/application/TLocalResourcesNetworkAccessFactory.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtDebug>

namespace dravo::client {
namespace {

// Fails at once, as a reply from a host that denies access.
class TRefusedNetworkReply : public QNetworkReply {
public:
    TRefusedNetworkReply(
        QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *pParent)
        : QNetworkReply(pParent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly);
        // Sets the error without a signal; the timer below emits it.
        setError(ContentAccessDenied, QStringLiteral("The interface fetches nothing from the network"));
        setFinished(true);
        // Whoever asked connects to the reply first.
        QTimer::singleShot(0, this, [this] {
            // The reply is the timer's context, so one deleted before the event loop runs again
            // emits nothing.
            emit errorOccurred(ContentAccessDenied);
            emit finished();
        });
    }

    void abort() override { }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class TLocalResourcesNetworkAccessManager : public QNetworkAccessManager {
public:
    TLocalResourcesNetworkAccessManager(const TLocalResourcesNetworkAccessFactory &factory, QObject *pParent)
        : QNetworkAccessManager(pParent)
        , m_Factory(factory)
    {
    }

protected:
    QNetworkReply *createRequest(
        Operation operation, const QNetworkRequest &request, QIODevice *pOutgoingData) override
    {
        // Other operations are refused even for an address that serves() accepts.
        if (operation == GetOperation && m_Factory.serves(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, pOutgoingData);
        qWarning().noquote() << QStringLiteral("The interface does not fetch %1 from the network.")
                                    .arg(request.url().toDisplayString());
        return new TRefusedNetworkReply(operation, request, this);
    }

private:
    // Not owned: the factory must outlive its managers.
    const TLocalResourcesNetworkAccessFactory &m_Factory;
};

} // namespace

QNetworkAccessManager *TLocalResourcesNetworkAccessFactory::create(QObject *pParent)
{
    return new TLocalResourcesNetworkAccessManager(*this, pParent);
}

void TLocalResourcesNetworkAccessFactory::setPictureService(const QUrl &baseUrl)
{
    const QMutexLocker lock(&m_Mutex);
    m_PictureService = baseUrl;
}

bool TLocalResourcesNetworkAccessFactory::serves(const QUrl &url) const
{
    if (isLocalResource(url))
        return true;
    const QMutexLocker lock(&m_Mutex);
    if (m_PictureService.isEmpty() || !m_PictureService.isValid())
        return false;
    // Dot segments are resolved before the prefix test: /img/../other becomes /other, which is not
    // below /img/.
    const QUrl normalised = url.adjusted(QUrl::NormalizePathSegments);
    QString servicePath = m_PictureService.path();
    // The closing slash keeps the match to whole segments: for /img, /img/a.png passes and
    // /img2/a.png does not.
    if (!servicePath.endsWith(QLatin1Char('/')))
        servicePath += QLatin1Char('/');
    // port() is -1 where none is written, so a spelled-out default port does not match a service
    // given without one.
    return normalised.scheme() == m_PictureService.scheme() && normalised.host() == m_PictureService.host() &&
        normalised.port() == m_PictureService.port() && normalised.userInfo().isEmpty() &&
        normalised.path().startsWith(servicePath);
}

bool TLocalResourcesNetworkAccessFactory::isLocalResource(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("data"))
        return true;
    // A file address with a host names another machine's share, so the host must be empty.
    return (scheme == QLatin1String("qrc") || scheme == QLatin1String("file")) && url.host().isEmpty();
}

} // namespace dravo::client
