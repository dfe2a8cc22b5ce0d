#pragma once

#include "shared/network/TNetworkReplyLimits.h"

#include <QNetworkReply>
#include <QObject>
#include <QString>

class QTimer;

namespace shared {

// Watches one reply against its limits and aborts it when it breaks one. It is
// a child of the reply and answers for the reply's outcome: after an abort of
// its own, the error is the broken limit, not Qt's "Operation canceled".
class TNetworkReplyGuard : public QObject {
    Q_OBJECT

public:
    TNetworkReplyGuard(QNetworkReply *reply, const TNetworkReplyLimits &limits);

    // The guard of a reply, or nullptr when it has none.
    static TNetworkReplyGuard *of(const QNetworkReply *reply);

    QNetworkReply::NetworkError error() const;
    QString errorString() const;
    // The body, or nothing when the reply was cut off for its size.
    QByteArray readAll();

private:
    void onDownloadProgress(qint64 received, qint64 total);
    void abortFor(QNetworkReply::NetworkError error, const QString &text);

    QNetworkReply *m_pReply;
    TNetworkReplyLimits m_limits;
    QTimer *m_pTransferTimer;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorString;
};

} // namespace shared
