#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps the warnings written while it lives, so tests can see what a
// handler dropped and why; every other message is kept apart, for tests of
// what must never be written at all. Qt's own threads write too (the QML
// picture reader, for one), so the lists are only touched under a lock.
class TLogCapture {
public:
    TLogCapture()
    {
        {
            QMutexLocker locker(&mutex());
            lines().clear();
            allLines().clear();
        }
        m_Previous = qInstallMessageHandler(&TLogCapture::capture);
    }
    ~TLogCapture() { qInstallMessageHandler(m_Previous); }

    QStringList warnings() const
    {
        QMutexLocker locker(&mutex());
        return lines();
    }
    // Every message, of any type.
    QStringList messages() const
    {
        QMutexLocker locker(&mutex());
        return allLines();
    }

private:
    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static QStringList &allLines()
    {
        static QStringList captured;
        return captured;
    }
    static void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker locker(&mutex());
        allLines().append(message);
        if (type == QtWarningMsg)
            lines().append(message);
    }

    QtMessageHandler m_Previous;
};
