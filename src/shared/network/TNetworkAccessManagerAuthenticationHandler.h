#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace shared {

// Credentials by key for answering authentication requests. The client holds
// one beside each download pool and session-dump replay but answers none yet:
// an unanswered request ends in the network layer's authentication error.
class TNetworkAccessManagerAuthenticationHandler : public QObject {
    Q_OBJECT

public:
    explicit TNetworkAccessManagerAuthenticationHandler(QObject *parent = nullptr);

private:
    QMap<QString, int> m_entries;
};

} // namespace shared
