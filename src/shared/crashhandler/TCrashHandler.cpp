#include "shared/crashhandler/TCrashHandler.h"

#include "shared/crashhandler/SignalSafeWriting.h"
#include "shared/crashhandler/TExceptionHandler.h"
#include "shared/crashhandler/TMinidumpDescriptor.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QSysInfo>

#include <climits>
#include <ctime>

namespace shared {

namespace {

const QString logMessagesKey = QStringLiteral("LogMessages");
const QString crashTimeKey = QStringLiteral("Timestamp");
constexpr quint32 recentLogSeconds = 60;

qint64 systemSecondsSinceEpoch()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

TCrashHandler::TCrashHandler(SecondsClock secondsSinceEpoch)
    : m_secondsSinceEpoch(
          secondsSinceEpoch ? std::move(secondsSinceEpoch) : SecondsClock(&systemSecondsSinceEpoch))
{
    std::lock_guard<std::mutex> lock(m_mutex);
    publishAnnotationsLocked();
}

TCrashHandler::~TCrashHandler()
{
    // The exception handler goes first: it may still call back into this object.
    m_pExceptionHandler.reset();
}

TCrashHandler &TCrashHandler::instance()
{
    static TCrashHandler handler;
    return handler;
}

void TCrashHandler::installExceptionHandler(const QString &crashDumpDirectoryPath)
{
    m_pExceptionHandler.reset();
    m_pExceptionHandler = std::make_unique<TExceptionHandler>(
        TMinidumpDescriptor(crashDumpDirectoryPath), &TCrashHandler::onMinidumpWritten, this, true);
}

void TCrashHandler::setAnnotation(const QString &key, const QString &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_annotations.insert_or_assign(key, value);
    publishAnnotationsLocked();
}

void TCrashHandler::removeAnnotation(const QString &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_annotations.erase(key) > 0)
        publishAnnotationsLocked();
}

std::map<QString, QString> TCrashHandler::annotations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_annotations;
}

void TCrashHandler::addLogMessage(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pruneRecentEntriesLocked();
    m_recentLogMessages.push_back({ static_cast<qint32>(m_secondsSinceEpoch()), text });

    QJsonArray entries;
    for (const TLogEntry &entry : m_recentLogMessages)
        entries.append(QJsonObject { { "Timestamp", entry.time }, { "Message", entry.text } });
    m_annotations.insert_or_assign(
        logMessagesKey, QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    publishAnnotationsLocked();
}

void TCrashHandler::pruneRecentEntries()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pruneRecentEntriesLocked();
}

void TCrashHandler::pruneRecentEntriesLocked()
{
    const auto now = static_cast<qint32>(m_secondsSinceEpoch());
    // Unsigned, so that entries from the future count as old.
    const auto isOld = [now](const TLogEntry &entry) {
        return static_cast<quint32>(now) - static_cast<quint32>(entry.time) > recentLogSeconds;
    };
    m_recentLogMessages.erase(std::remove_if(m_recentLogMessages.begin(), m_recentLogMessages.end(), isOld),
        m_recentLogMessages.end());
}

void TCrashHandler::setStartupPending(bool pending)
{
    m_bStartupPending.store(pending);
}

bool TCrashHandler::isStartupPending() const
{
    return m_bStartupPending.load();
}

void TCrashHandler::setSessionDataWriter(SessionDataWriter writer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionDataWriter.publish([&writer](SessionDataWriter &slot) { slot = std::move(writer); });
}

void TCrashHandler::setSessionDataProvider(std::function<QByteArray()> provider)
{
    if (!provider) {
        setSessionDataWriter(SessionDataWriter());
        return;
    }
    setSessionDataWriter([provider = std::move(provider)](int fileDescriptor) {
        const QByteArray session = provider();
        return signalsafe::writeBytes(
            fileDescriptor, session.constData(), static_cast<std::size_t>(session.size()));
    });
}

void TCrashHandler::publishAnnotationsLocked()
{
    // The crash time is the one value not known ahead; it is written between
    // the two halves. Keys are sorted, and a line break followed by the
    // indentation and the key can only be the member itself, since line
    // breaks inside values are escaped.
    std::map<QString, QString> withTimestamp = m_annotations;
    withTimestamp.insert_or_assign(crashTimeKey, QString());
    const QByteArray text = jsonDocumentFromStringMap(withTimestamp).toJson(QJsonDocument::Indented);
    const QByteArray marker = "\n    \"Timestamp\": \"";
    const int split = text.indexOf(marker) + marker.size();

    m_publishedAnnotations.publish([&text, split](TSerialisedAnnotations &slot) {
        slot.beforeTimestamp = text.left(split);
        slot.afterTimestamp = text.mid(split);
    });
}

bool TCrashHandler::onMinidumpWritten(const TMinidumpDescriptor &descriptor, void *context, bool succeeded)
{
    const TCrashHandler &handler = *static_cast<const TCrashHandler *>(context);
    // A side file that cannot be written is left out; the dump is still offered.
    handler.writeSideFiles(descriptor);
    if (handler.m_bStartupPending.load())
        return false;
    return succeeded;
}

void TCrashHandler::writeSideFiles(const TMinidumpDescriptor &descriptor) const
{
    using namespace signalsafe;
    char path[PATH_MAX];
    if (concatenate(path, sizeof path, descriptor.path(), ".json")) {
        m_publishedAnnotations.read([&path](const TSerialisedAnnotations &annotations) {
            struct timespec now { };
            ::clock_gettime(CLOCK_REALTIME, &now);
            const int fd = createFile(path);
            // A write that fails leaves the rest out: the file then is no valid
            // JSON and the report is offered with empty data.
            const bool headWritten = fd >= 0 &&
                writeBytes(fd, annotations.beforeTimestamp.constData(),
                    static_cast<std::size_t>(annotations.beforeTimestamp.size())) &&
                writeDecimal(fd, static_cast<std::uint64_t>(now.tv_sec));
            if (headWritten)
                writeBytes(fd, annotations.afterTimestamp.constData(),
                    static_cast<std::size_t>(annotations.afterTimestamp.size()));
            closeFile(fd);
        });
    }
    if (concatenate(path, sizeof path, descriptor.path(), ".session")) {
        m_sessionDataWriter.read([&path](const SessionDataWriter &writer) {
            if (!writer)
                return;
            const int fd = createFile(path);
            if (fd >= 0)
                writer(fd);
            closeFile(fd);
        });
    }
}

QJsonDocument jsonDocumentFromStringMap(const std::map<QString, QString> &map)
{
    QJsonObject object;
    for (const auto &[key, value] : map)
        object.insert(key, value);
    return QJsonDocument(object);
}

QString computeMachineIdentifier()
{
    static const QString identifier = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QStringLiteral(DRAVO_MACHINE_IDENTIFIER_SALT).toLocal8Bit());
        for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces())
            hash.addData(networkInterface.hardwareAddress().toLocal8Bit());
        return QString::fromLatin1(hash.result().toHex());
    }();
    return identifier;
}

int operatingSystemName()
{
    const QString productType = QSysInfo::productType();
    if (productType == QLatin1String("windows"))
        return 1;
    if (productType == QLatin1String("osx") || productType == QLatin1String("darwin"))
        return 2;
    if (QSysInfo::kernelType() == QLatin1String("linux"))
        return 3;
    return 0;
}

} // namespace shared
