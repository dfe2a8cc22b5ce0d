#pragma once

#include "shared/network/TNetworkReplyLimits.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

namespace shared {

class TNetworkReplyGuard;

// A thin, replaceable view of one network reply. It is a child of the reply
// and lives no longer than it. The reply is held to its limits; a reply cut
// off for a limit reports that limit as its error.
class QNetworkReplyWrapper : public QObject {
    Q_OBJECT

public:
    QNetworkReplyWrapper(QNetworkReply *reply, const TNetworkReplyLimits &limits);

    virtual QNetworkReply::NetworkError error() const;
    virtual QString errorString() const;
    virtual QByteArray readAll();
    // The URL that was requested, not the one reached after redirects.
    virtual QUrl requestUrl() const;

    // Deferred delete of the reply, which takes this wrapper with it.
    void deleteReplyLater();

signals:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qlonglong bytesReceived);

private:
    QNetworkReply *m_pReply;
    TNetworkReplyGuard *m_pGuard;
};

} // namespace shared
