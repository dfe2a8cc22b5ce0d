/*
 * Makes a throwaway certificate authority and a server certificate by running the openssl tool in
 * a temporary directory, then loads the results into memory. The constructor stops at the first
 * failure and leaves its reason in m_errorText, which is what isValid() looks at, so callers check
 * that before using the certificates. TTrustedAuthorityScope is the client side: it swaps the
 * process-wide TLS defaults for as long as it lives.
 */
#include "httptestserver/TTestCertificateAuthority.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace httptest {

namespace {

// Runs openssl in `directory`; returns an error text, empty on success.
QString runOpenssl(const QString &program, const QString &directory, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    // openssl reports its errors on the error channel; merged, they end up in the text returned
    // below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() also returns false when the program could not be started. The limit is 60
    // seconds for each run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("openssl %1 failed: %2")
            .arg(arguments.constFirst(), QString::fromLocal8Bit(process.readAll()));
    return {};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which load as a null certificate or key and are caught
    // by the constructor's last check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

const TTestCertificateAuthority &TTestCertificateAuthority::instance()
{
    // A failed attempt is kept as well: later calls return the same error and do not try again.
    static const TTestCertificateAuthority authority;
    return authority;
}

TTestCertificateAuthority::TTestCertificateAuthority()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        m_errorText = QStringLiteral("the openssl tool is not installed");
        return;
    }
    // Removed with its contents when the constructor returns, so everything needed later must be
    // read into members before that.
    QTemporaryDir directory;
    if (!directory.isValid()) {
        m_errorText = QStringLiteral("no temporary directory for the certificates");
        return;
    }
    const QString dir = directory.path();
    // With -nodes the keys are written unencrypted; otherwise openssl would want a passphrase and
    // the key could not be loaded without one.
    const QStringList ecKey { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes") };

    QFile extensions(directory.filePath(QStringLiteral("server.ext")));
    // Clients compare the host they connect to with subjectAltName, and the test server's
    // addresses use 127.0.0.1. The extensions are handed to the signing step as a file.
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                         "basicConstraints=critical,CA:FALSE\n"
                         "keyUsage=critical,digitalSignature\n"
                         "extendedKeyUsage=serverAuth\n") < 0) {
        m_errorText = QStringLiteral("cannot write the certificate extensions");
        return;
    }
    // Closing flushes the text to disk before openssl reads it.
    extensions.close();

    // The order matters: the first run writes ca.key and ca.crt, the second server.key and the
    // signing request, and the third needs all but server.key to issue server.crt. Both
    // certificates last two days.
    const QList<QStringList> steps { QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + ecKey +
            QStringList { QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-subj"), QStringLiteral("/CN=Dravo Test Authority"),
                QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign") },
        QStringList { QStringLiteral("req") } + ecKey +
            QStringList { QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1") },
        QStringList { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
            QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
            QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-set_serial"),
            QStringLiteral("2"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
            QStringLiteral("server.ext"), QStringLiteral("-out"), QStringLiteral("server.crt") } };
    for (const QStringList &arguments : steps) {
        m_errorText = runOpenssl(openssl, dir, arguments);
        if (!m_errorText.isEmpty())
            return;
    }

    m_authorityCertificate =
        QSslCertificate(readFile(directory.filePath(QStringLiteral("ca.crt"))), QSsl::Pem);
    m_serverCertificate =
        QSslCertificate(readFile(directory.filePath(QStringLiteral("server.crt"))), QSsl::Pem);
    // The algorithm given here must match the key type requested in ecKey, or the key loads as
    // null.
    m_serverKey = QSslKey(readFile(directory.filePath(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
    if (m_authorityCertificate.isNull() || m_serverCertificate.isNull() || m_serverKey.isNull())
        m_errorText = QStringLiteral("the generated certificates could not be loaded");
}

TTrustedAuthorityScope::TTrustedAuthorityScope(const TTestCertificateAuthority &authority)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    // Starts from a copy of the current defaults, so the authorities already trusted stay trusted.
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificate(authority.authorityCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TTrustedAuthorityScope::~TTrustedAuthorityScope()
{
    // Puts back the whole saved configuration, dropping other changes made to the defaults
    // meanwhile. Nested scopes must therefore end in reverse order.
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

} // namespace httptest
