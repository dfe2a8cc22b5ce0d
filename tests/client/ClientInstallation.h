#pragma once

// An installation of the real client program in a temporary directory, and
// the program started from it with its output collected.
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextDecoder>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>

namespace clienttest {

inline const QString BuildDirectory = QStringLiteral(DRAVO_CLIENT_BUILD_DIR);

// The object name of the calendar's cell for today. The calendar keeps the
// world's days, in Berlin time, which is a day ahead of UTC for an hour or two
// each night: at the end of a month, in another month.
inline QString calendarTodaysCell()
{
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin")).date();
    return QStringLiteral("calendarDay") + today.toString(QStringLiteral("yyyy-MM-dd"));
}

// An installation: <base>/bin holds the program, its sound module and the
// files beside it.
class ClientInstallation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(binDirectory()));
        ASSERT_TRUE(QDir().mkpath(baseDirectory() + QStringLiteral("/conf")));
        for (const char *file :
            { "client", DRAVO_SOUND_MODULE_FILE_NAME, "graphics_resources.rcc", "client.en.qm" }) {
            const QString name = QString::fromLatin1(file);
            ASSERT_TRUE(QFile::copy(
                BuildDirectory + QLatin1Char('/') + name, binDirectory() + QLatin1Char('/') + name))
                << file;
        }
        // The offscreen platform has no OpenGL: draw with the software scene graph.
        writeOptions(QJsonObject { { QStringLiteral("clientOptionsVersion"), 8 },
            { QStringLiteral("options"), QJsonObject { { QStringLiteral("rendererIndex"), 3 } } } });
    }

    QString baseDirectory() const { return m_root.filePath(QStringLiteral("installation")); }
    QString binDirectory() const { return baseDirectory() + QStringLiteral("/bin"); }
    QString optionsPath() const { return baseDirectory() + QStringLiteral("/conf/clientoptions.json"); }
    QString logPath() const { return baseDirectory() + QStringLiteral("/log/client.log"); }
    QString launcherRecordPath() const { return m_root.filePath(QStringLiteral("launcher-record.txt")); }

    void writeOptions(const QJsonObject &options) const
    {
        QFile file(optionsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(options).toJson());
    }

    QJsonObject readOptions() const
    {
        QFile file(optionsPath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    static QString readText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void createForcePatchMarker() const
    {
        QFile marker(baseDirectory() + QStringLiteral("/FORCE_PATCH"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // A launcher that records its arguments, working directory and library path.
    void installLauncher(const QString &directory) const
    {
        const QString path = directory + QStringLiteral("/Dravo");
        QFile launcher(path);
        ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
        launcher.write(QStringLiteral(
            "#!/bin/sh\n"
            "{ printf '%s\\n' \"$@\"; echo \"cwd=$(pwd)\"; echo \"lib=$LD_LIBRARY_PATH\"; } > '%1.part'\n"
            "mv '%1.part' '%1'\n")
                           .arg(launcherRecordPath())
                           .toUtf8());
        launcher.close();
        launcher.setPermissions(launcher.permissions() | QFileDevice::ExeOwner);
    }

    bool waitForLauncherRecord() const
    {
        if (QFile::exists(launcherRecordPath()))
            return true;
        // The launcher runs detached; give it its moment.
        QProcess wait;
        wait.start(QStringLiteral("sh"),
            { QStringLiteral("-c"),
                QStringLiteral("for i in $(seq 100); do [ -f '%1' ] && exit 0; sleep 0.1; done")
                    .arg(launcherRecordPath()) });
        wait.waitForFinished();
        return QFile::exists(launcherRecordPath());
    }

    void startClient(const QStringList &arguments = {}, const QString &workingDirectory = {},
        const QMap<QString, QString> &extraEnvironment = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral("/client-library-path"));
        // A test that needs a real display names its platform here.
        for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
            environment.insert(it.key(), it.value());
        m_client.setProcessEnvironment(environment);
        m_client.setProcessChannelMode(QProcess::MergedChannels);
        m_client.setWorkingDirectory(workingDirectory.isEmpty() ? m_root.path() : workingDirectory);
        m_client.start(binDirectory() + QStringLiteral("/client"), arguments);
        ASSERT_TRUE(m_client.waitForStarted());
    }

    void waitForExit()
    {
        ASSERT_TRUE(m_client.waitForFinished(30000)) << m_output.toStdString();
        readOutput();
    }

    // Reads the client's output until it holds the text; the client keeps
    // running. Events go on meanwhile, so that servers of the test can answer.
    bool waitForOutput(const QString &text)
    {
        QDeadlineTimer deadline(30000);
        while (!m_output.contains(text)) {
            if (m_client.state() != QProcess::Running || deadline.hasExpired()) {
                readOutput();
                return m_output.contains(text);
            }
            m_client.waitForReadyRead(20);
            readOutput();
            QCoreApplication::processEvents();
        }
        return true;
    }

    // Takes what the client wrote since the last read; a character whose
    // bytes are split between two reads is decoded whole.
    void readOutput() { m_output += m_outputDecoder->toUnicode(m_client.readAll()); }

    void TearDown() override
    {
        if (m_client.state() == QProcess::Running) {
            m_client.kill();
            m_client.waitForFinished();
        }
    }

    QTemporaryDir m_root;
    QProcess m_client;
    QString m_output;
    std::unique_ptr<QTextDecoder> m_outputDecoder { QTextCodec::codecForLocale()->makeDecoder() };
};

} // namespace clienttest
