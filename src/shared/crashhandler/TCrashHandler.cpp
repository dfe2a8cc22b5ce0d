#include "shared/crashhandler/TCrashHandler.h"

#include "shared/crashhandler/SignalSafeWriting.h"
#include "shared/crashhandler/TExceptionHandler.h"
#include "shared/crashhandler/TMinidumpDescriptor.h"
#include "shared/valuetypes/TCoordinate.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QSysInfo>

#include <algorithm>
#include <climits>
#include <ctime>

namespace shared {

namespace {

const QString logMessagesKey = QStringLiteral("LogMessages");
const QString crashTimeKey = QStringLiteral("Timestamp");
constexpr quint32 recentLogSeconds = 60;
// Every line rebuilds the annotation of the recent ones; a burst of lines (a
// server's flood of refused messages, say) keeps only the newest, so that a
// line stays quick to log however many came just before it.
constexpr std::size_t maximumRecentLogMessages = 100;

qint64 systemSecondsSinceEpoch()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString coordinateText(std::int32_t x, std::int32_t y, std::int32_t z)
{
    return QStringLiteral("[%1,%2,%3]").arg(x).arg(y).arg(z);
}

// Where the value of the key's member begins in the indented JSON text of
// an object holding it with an empty text: just inside its quotes. A line
// break followed by the indentation and the key can only be the member
// itself, since line breaks inside keys and values are escaped.
int valueOffsetOf(const QByteArray &text, const QString &key)
{
    const QByteArray alone =
        QJsonDocument(QJsonObject { { key, QString() } }).toJson(QJsonDocument::Indented);
    // "{" marker "\"\n}\n"
    const QByteArray marker = alone.mid(1, alone.size() - 5);
    return text.indexOf(marker) + marker.size();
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
    m_coordinateSlots.erase(key);
    m_annotations.insert_or_assign(key, value);
    publishAnnotationsLocked();
}

void TCrashHandler::setCoordinateAnnotation(const QString &key, const TCoordinate &coordinate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const TCoordinateValue value { coordinate.x, coordinate.y, coordinate.z };
    // A key already kept as numbers changes no text: only its numbers are published.
    if (const auto found = m_coordinateSlots.find(key); found != m_coordinateSlots.end()) {
        m_coordinateValues[found->second] = value;
        publishCoordinatesLocked();
        return;
    }
    std::array<bool, CoordinateSlotCount> taken {};
    for (const auto &entry : m_coordinateSlots)
        taken[entry.second] = true;
    const auto freeSlot = std::find(taken.begin(), taken.end(), false);
    if (freeSlot == taken.end()) {
        m_annotations.insert_or_assign(key, coordinateText(value.x, value.y, value.z));
        publishAnnotationsLocked();
        return;
    }
    const auto slot = static_cast<std::size_t>(freeSlot - taken.begin());
    m_annotations.erase(key);
    m_coordinateSlots.emplace(key, slot);
    m_coordinateValues[slot] = value;
    // The numbers first, so that no published text names a slot without them.
    publishCoordinatesLocked();
    publishAnnotationsLocked();
}

void TCrashHandler::removeAnnotation(const QString &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool erasedText = m_annotations.erase(key) > 0;
    const bool erasedCoordinate = m_coordinateSlots.erase(key) > 0;
    if (erasedText || erasedCoordinate)
        publishAnnotationsLocked();
}

std::map<QString, QString> TCrashHandler::annotations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<QString, QString> result = m_annotations;
    for (const auto &[key, slot] : m_coordinateSlots) {
        const TCoordinateValue &value = m_coordinateValues[slot];
        result.insert_or_assign(key, coordinateText(value.x, value.y, value.z));
    }
    return result;
}

void TCrashHandler::addLogMessage(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pruneRecentEntriesLocked();
    m_recentLogMessages.push_back({ static_cast<qint32>(m_secondsSinceEpoch()), text });
    if (m_recentLogMessages.size() > maximumRecentLogMessages)
        m_recentLogMessages.erase(m_recentLogMessages.begin(),
            m_recentLogMessages.end() - static_cast<std::ptrdiff_t>(maximumRecentLogMessages));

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
    // The crash time and the coordinates are written into the gaps left
    // for them: empty texts in the JSON, whose members are found by key.
    std::map<QString, QString> withGaps = m_annotations;
    withGaps.insert_or_assign(crashTimeKey, QString());
    for (const auto &entry : m_coordinateSlots)
        withGaps.insert_or_assign(entry.first, QString());
    const QByteArray text = jsonDocumentFromStringMap(withGaps).toJson(QJsonDocument::Indented);
    std::vector<TValueGap> gaps { { valueOffsetOf(text, crashTimeKey), CrashTimeGap } };
    for (const auto &[key, slot] : m_coordinateSlots) {
        // The crash time has the last word, as over a text of that key.
        if (key != crashTimeKey)
            gaps.push_back({ valueOffsetOf(text, key), static_cast<int>(slot) });
    }
    std::sort(
        gaps.begin(), gaps.end(), [](const TValueGap &a, const TValueGap &b) { return a.offset < b.offset; });

    m_publishedAnnotations.publish([&text, &gaps](TSerialisedAnnotations &slot) {
        slot.text = text;
        slot.gaps = std::move(gaps);
    });
}

void TCrashHandler::publishCoordinatesLocked()
{
    m_publishedCoordinates.publish([this](TCoordinateValues &slot) { slot = m_coordinateValues; });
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
        m_publishedAnnotations.read([this, &path](const TSerialisedAnnotations &annotations) {
            struct timespec now { };
            ::clock_gettime(CLOCK_REALTIME, &now);
            const int fd = createFile(path);
            // A write that fails leaves the rest out: the file then is no valid
            // JSON and the report is offered with empty data.
            bool written = fd >= 0;
            int from = 0;
            for (const TValueGap &gap : annotations.gaps) {
                written = written &&
                    writeBytes(fd, annotations.text.constData() + from,
                        static_cast<std::size_t>(gap.offset - from)) &&
                    writeGap(fd, gap, now.tv_sec);
                from = gap.offset;
            }
            if (written)
                writeBytes(fd, annotations.text.constData() + from,
                    static_cast<std::size_t>(annotations.text.size() - from));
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

bool TCrashHandler::writeGap(int fileDescriptor, const TValueGap &gap, std::int64_t crashTime) const
{
    using namespace signalsafe;
    if (gap.coordinateSlot == CrashTimeGap)
        return writeSignedDecimal(fileDescriptor, crashTime);
    // Numbers that cannot be read leave the place empty, the file still whole.
    bool written = true;
    m_publishedCoordinates.read([fileDescriptor, &gap, &written](const TCoordinateValues &values) {
        const TCoordinateValue &value = values[static_cast<std::size_t>(gap.coordinateSlot)];
        written = writeText(fileDescriptor, "[") && writeSignedDecimal(fileDescriptor, value.x) &&
            writeText(fileDescriptor, ",") && writeSignedDecimal(fileDescriptor, value.y) &&
            writeText(fileDescriptor, ",") && writeSignedDecimal(fileDescriptor, value.z) &&
            writeText(fileDescriptor, "]");
    });
    return written;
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
