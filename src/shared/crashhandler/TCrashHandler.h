#pragma once

#include "shared/crashhandler/TSignalSafePublisher.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QJsonDocument;

namespace shared {

class TExceptionHandler;
class TMinidumpDescriptor;

// The process's crash handling: the annotations written beside a crash dump
// (product, machine, session, recent log), kept ready as JSON text at every
// change so that the crash itself only has to write bytes.
class TCrashHandler {
public:
    using SecondsClock = std::function<qint64()>;

    // `secondsSinceEpoch` is the clock of the log entries and the crash time.
    explicit TCrashHandler(SecondsClock secondsSinceEpoch = SecondsClock());
    virtual ~TCrashHandler();

    static TCrashHandler &instance();

    // Replaces any earlier exception handler by one that writes its dumps to
    // `crashDumpDirectoryPath` (an absolute path).
    void installExceptionHandler(const QString &crashDumpDirectoryPath);

    void setAnnotation(const QString &key, const QString &value);
    void removeAnnotation(const QString &key);
    std::map<QString, QString> annotations() const;

    // The hook of the program's message handler; called on any thread.
    void addLogMessage(const QString &text);
    // Drops the log entries older than 60 seconds (and any from the future).
    void pruneRecentEntries();

    // While start-up is pending, a crash is passed on to the handlers installed before.
    void setStartupPending(bool pending);
    bool isStartupPending() const;

    // Writes the running session dump to the open file descriptor. It is
    // called in the crash handler, so it may only write(2) bytes prepared
    // ahead: no allocation, no lock, nothing of a session that has ended. A
    // writer that is replaced may still be called by a crash that began before.
    using SessionDataWriter = std::function<bool(int fileDescriptor)>;
    void setSessionDataWriter(SessionDataWriter writer);
    // A writer of the bytes the provider hands out, which must be a buffer
    // prepared ahead (an implicitly shared copy, no allocation).
    void setSessionDataProvider(std::function<QByteArray()> provider);

    // Writes the annotations and the session dump beside a written dump;
    // `context` is the installing handler. Runs in the signal handler.
    static bool onMinidumpWritten(const TMinidumpDescriptor &descriptor, void *context, bool succeeded);

private:
    struct TLogEntry {
        qint32 time;
        QString text;
    };

    // The annotation file's text around the crash time, which alone is filled in at the crash.
    struct TSerialisedAnnotations {
        QByteArray beforeTimestamp;
        QByteArray afterTimestamp;
    };

    void pruneRecentEntriesLocked();
    void publishAnnotationsLocked();
    void writeSideFiles(const TMinidumpDescriptor &descriptor) const;

    SecondsClock m_secondsSinceEpoch;
    mutable std::mutex m_mutex;
    std::unique_ptr<TExceptionHandler> m_pExceptionHandler;
    std::map<QString, QString> m_annotations;
    std::vector<TLogEntry> m_recentLogMessages;
    std::atomic<bool> m_bStartupPending { true };
    // Both are read by the crash handler without locking, while any thread may
    // be changing them; changes are made under m_mutex.
    TSignalSafePublisher<TSerialisedAnnotations> m_publishedAnnotations;
    TSignalSafePublisher<SessionDataWriter> m_sessionDataWriter;
};

// One JSON object holding every key with its value as a string.
QJsonDocument jsonDocumentFromStringMap(const std::map<QString, QString> &map);

// A SHA-1 over a fixed salt and the hardware addresses of the network
// interfaces, as 40 hexadecimal digits; computed once per process.
QString computeMachineIdentifier();

// 1 Windows, 2 macOS, 3 Linux, 0 anything else.
int operatingSystemName();

} // namespace shared
