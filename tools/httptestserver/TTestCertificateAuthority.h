#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace httptest {

// A certificate authority made for one test run with the openssl tool, and a
// server certificate it signed for 127.0.0.1 and localhost. Nothing of it is
// trusted unless a test says so through TTrustedAuthorityScope.
class TTestCertificateAuthority {
public:
    // Made on first use and kept for the rest of the process.
    static const TTestCertificateAuthority &instance();

    bool isValid() const { return m_errorText.isEmpty(); }
    // Why the certificates could not be made; empty when they were.
    const QString &errorText() const { return m_errorText; }

    const QSslCertificate &authorityCertificate() const { return m_authorityCertificate; }
    const QSslCertificate &serverCertificate() const { return m_serverCertificate; }
    const QSslKey &serverKey() const { return m_serverKey; }

private:
    TTestCertificateAuthority();

    QString m_errorText;
    QSslCertificate m_authorityCertificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};

// While it lives, the process's default TLS configuration also trusts the
// test authority; the previous configuration comes back when it ends.
class TTrustedAuthorityScope {
public:
    explicit TTrustedAuthorityScope(const TTestCertificateAuthority &authority);
    ~TTrustedAuthorityScope();

    TTrustedAuthorityScope(const TTrustedAuthorityScope &) = delete;
    TTrustedAuthorityScope &operator=(const TTrustedAuthorityScope &) = delete;

private:
    QSslConfiguration m_previous;
};

} // namespace httptest
