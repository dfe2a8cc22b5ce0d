#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps the warnings written while it lives, so tests can see what a
// handler dropped and why.
class TLogCapture {
public:
    TLogCapture()
    {
        lines().clear();
        m_Previous = qInstallMessageHandler(&TLogCapture::capture);
    }
    ~TLogCapture() { qInstallMessageHandler(m_Previous); }

    QStringList warnings() const { return lines(); }

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            lines().append(message);
    }

    QtMessageHandler m_Previous;
};
