#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

// The client leaves its "FORCE_PATCH" marker beside the program's directory,
// which all tests of one test program share; ctest runs them side by side.
// A test that makes the marker holds this guard for its whole life, so that
// no other such test removes or finds the marker meanwhile, and leaves no
// marker behind.
class ForcePatchMarkerGuard {
public:
    ForcePatchMarkerGuard()
        : m_lock(markerPath() + QStringLiteral(".lock"))
    {
        m_lock.setStaleLockTime(0);
        m_lock.lock();
        QFile::remove(markerPath());
    }

    ~ForcePatchMarkerGuard() { QFile::remove(markerPath()); }

    ForcePatchMarkerGuard(const ForcePatchMarkerGuard &) = delete;
    ForcePatchMarkerGuard &operator=(const ForcePatchMarkerGuard &) = delete;

    static QString markerPath()
    {
        return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
            .absoluteFilePath(QStringLiteral("FORCE_PATCH"));
    }

private:
    QLockFile m_lock;
};
