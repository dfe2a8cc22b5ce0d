#pragma once

#include <QProcess>
#include <QString>

#include <memory>

namespace testsupport {

// An X server of a test's own, so that the OpenGL scene graph runs on Mesa's
// software rasteriser whatever display the machine has. The server picks a
// free display itself and writes its number once it accepts clients: tests
// run in parallel, and two of them choosing a number by looking for free
// sockets could end up on one server that the first to finish shuts down.
// Null when no server starts; the display (":<number>") is given otherwise.
// The screen is "<width>x<height>x<depth>".
inline std::unique_ptr<QProcess> startXvfb(
    QString *pDisplay, const QString &screen = QStringLiteral("640x480x24"))
{
    auto pServer = std::make_unique<QProcess>();
    pServer->setProgram(QStringLiteral("Xvfb"));
    pServer->setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
        QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    pServer->setProcessChannelMode(QProcess::SeparateChannels);
    pServer->setStandardErrorFile(QProcess::nullDevice());
    pServer->start();
    if (!pServer->waitForStarted(5000))
        return nullptr;
    while (!pServer->canReadLine()) {
        if (pServer->state() != QProcess::Running || !pServer->waitForReadyRead(10000)) {
            pServer->kill();
            pServer->waitForFinished();
            return nullptr;
        }
    }
    bool isNumber = false;
    const int display = pServer->readLine().trimmed().toInt(&isNumber);
    if (!isNumber) {
        pServer->kill();
        pServer->waitForFinished();
        return nullptr;
    }
    *pDisplay = QStringLiteral(":%1").arg(display);
    return pServer;
}

} // namespace testsupport
