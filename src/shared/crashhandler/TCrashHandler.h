#pragma once

#include "shared/crashhandler/TSignalSafePublisher.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QJsonDocument;

namespace shared {

class TCoordinate;
class TExceptionHandler;
class TMinidumpDescriptor;

// The process's crash handling: the annotations written beside a crash dump
// (product, machine, session, recent log), kept ready as JSON text at every
// change so that the crash itself only has to write bytes and a few numbers.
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
    // An annotation whose value is a place, "[x,y,z]" with the numbers in
    // decimal. It may change at every step, so only the numbers are kept
    // until the annotations are read or written at a crash. Beyond a few such
    // keys a place is kept as its text.
    void setCoordinateAnnotation(const QString &key, const TCoordinate &coordinate);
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

    static constexpr std::size_t CoordinateSlotCount = 4;
    static constexpr int CrashTimeGap = -1;

    struct TCoordinateValue {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
    };
    using TCoordinateValues = std::array<TCoordinateValue, CoordinateSlotCount>;

    // A place in the annotation file's text where a value goes that is
    // written only at the crash: the crash time or the coordinate of a slot.
    struct TValueGap {
        int offset = 0;
        int coordinateSlot = CrashTimeGap;
    };
    struct TSerialisedAnnotations {
        QByteArray text;
        // In the order of their offsets.
        std::vector<TValueGap> gaps;
    };

    void pruneRecentEntriesLocked();
    void publishAnnotationsLocked();
    void publishCoordinatesLocked();
    bool writeGap(int fileDescriptor, const TValueGap &gap, std::int64_t crashTime) const;
    void writeSideFiles(const TMinidumpDescriptor &descriptor) const;

    SecondsClock m_secondsSinceEpoch;
    mutable std::mutex m_mutex;
    std::unique_ptr<TExceptionHandler> m_pExceptionHandler;
    std::map<QString, QString> m_annotations;
    // The coordinate annotations by key, each with its slot in m_coordinateValues.
    std::map<QString, std::size_t> m_coordinateSlots;
    TCoordinateValues m_coordinateValues {};
    std::vector<TLogEntry> m_recentLogMessages;
    std::atomic<bool> m_bStartupPending { true };
    // These are read by the crash handler without locking, while any thread
    // may be changing them; changes are made under m_mutex.
    TSignalSafePublisher<TSerialisedAnnotations> m_publishedAnnotations;
    TSignalSafePublisher<TCoordinateValues> m_publishedCoordinates;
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
