#pragma once

#include <QMutex>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

namespace dravo::client {

// The QML engine's network access: the program's own resources and the
// pictures of the store's image service, nothing else from the network. The
// interface shows no other picture or file of a host, so a text from a
// server that is read as markup after all, with a picture from elsewhere in
// it, fetches nothing: the request is refused and logged.
// The engine's loader threads make and use managers of their own, so the
// factory is asked from several threads.
class TLocalResourcesNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *pParent) override;

    // The store's pictures lie below this address; an empty one ends them.
    void setPictureService(const QUrl &baseUrl);
    // A resource of the program or a picture of the service.
    bool serves(const QUrl &url) const;

    // The program's resources, files on this machine and inline data.
    static bool isLocalResource(const QUrl &url);

private:
    mutable QMutex m_Mutex;
    QUrl m_PictureService;
};

} // namespace dravo::client
