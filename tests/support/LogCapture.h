#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps the warnings written while it lives, so tests can see what a
// handler dropped and why; every other message is kept apart, for tests of
// what must never be written at all.
class TLogCapture {
public:
    TLogCapture()
    {
        lines().clear();
        allLines().clear();
        m_Previous = qInstallMessageHandler(&TLogCapture::capture);
    }
    ~TLogCapture() { qInstallMessageHandler(m_Previous); }

    QStringList warnings() const { return lines(); }
    // Every message, of any type.
    QStringList messages() const { return allLines(); }

private:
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
        allLines().append(message);
        if (type == QtWarningMsg)
            lines().append(message);
    }

    QtMessageHandler m_Previous;
};
