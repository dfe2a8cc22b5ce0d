#include "client/application/StartupCrashAnnotations.h"
#include "client/buildidentity/BuildIdentity.h"
#include "client/gameclient/TGameClient.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "httptestserver/THttpTestServer.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/crashhandler/TCrashReportData.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/TestText.h"
#include "support/ThreadNotingFiles.h"

#include <QDateTime>
#include <QFile>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using httptest::TScriptedReply;

// A client on a temporary installation whose crash-dump directory holds what
// earlier runs left, and the crash-report receiver on 127.0.0.1.
class CrashReportTest : public ::testing::Test {
protected:
    CrashReportTest()
        : m_pFileSystemHelper(
              std::make_shared<dravo::shared::TDravoFileSystemHelper>(QDir(m_base.path()), m_pDisk))
        , m_pSettings(std::make_shared<QSettings>(
              m_base.filePath(QStringLiteral("config.ini")), QSettings::IniFormat))
    {
        m_server.start();
        m_pSettings->setValue(
            QStringLiteral("URLS/crashReportUrl"), m_server.url(QStringLiteral("/crashreport")));
        m_pClient = std::make_unique<dravo::client::TGameClient>(&m_engine, m_pFileSystemHelper,
            std::make_shared<dravo::config::TClientOptions>(),
            std::make_shared<dravo::config::TDravoConfig>(m_pSettings), nullptr, nullptr);
    }

    void storeDump(const QString &name, qint64 ageSeconds, const QByteArray &annotations)
    {
        const QDir directory = m_pFileSystemHelper->getCrashDumpDirectory();
        for (const QString &file : QStringList { name + ".dmp", name + ".dmp.json", name + ".dmp.session" }) {
            QFile out(directory.filePath(file));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.endsWith(".json") ? annotations : ("bytes of " + file).toUtf8());
            out.flush();
            ASSERT_TRUE(out.setFileTime(
                QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        }
    }

    QStringList storedFiles() const
    {
        return m_pFileSystemHelper->getCrashDumpDirectory().entryList(QDir::Files, QDir::Name);
    }

    // Notes the threads the client looks through the crash dumps on.
    const std::shared_ptr<dravo::test::TThreadNotingFiles> m_pDisk =
        std::make_shared<dravo::test::TThreadNotingFiles>();
    QTemporaryDir m_base;
    QQmlEngine m_engine;
    httptest::THttpTestServer m_server;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<QSettings> m_pSettings;
    std::unique_ptr<dravo::client::TGameClient> m_pClient;
};

TEST_F(CrashReportTest, WithoutADumpNothingIsOfferedOrSent)
{
    m_pClient->prepareCrashReport();
    EXPECT_EQ(m_pClient->getPendingCrashReportData(), nullptr);
    m_pClient->onSendCrashReportRequested(true);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(CrashReportTest, OldestDumpIsOfferedAndSentToTheConfiguredReceiver)
{
    storeDump(QStringLiteral("newer"), 10, R"({"Version":"13.40.new"})");
    storeDump(QStringLiteral("older"), 100, R"({"Version":"13.40.old"})");
    m_server.setReply(QStringLiteral("/crashreport"), TScriptedReply::html(QStringLiteral("ok")));

    // The folder is listed and the annotations read off the GUI thread.
    m_pDisk->watch();
    m_pClient->prepareCrashReport();
    EXPECT_EVENTUALLY(m_pClient->getPendingCrashReportData() != nullptr);
    const dravo::test::TThreadNotingFiles::TNoted noted = m_pDisk->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << dravo::test::text(noted.onGuiThread.join(' '));
    EXPECT_GE(noted.all, 2);
    ASSERT_NE(m_pClient->getPendingCrashReportData(), nullptr);
    EXPECT_EQ(m_pClient->getPendingCrashReportData()->annotations.at(QStringLiteral("Version")),
        QStringLiteral("13.40.old"));

    m_pClient->onSendCrashReportRequested(true);
    EXPECT_EVENTUALLY_EQ(m_server.requests().size(), 1);
    EXPECT_TRUE(m_server.requests().at(0).body.contains("bytes of older.dmp"));
    // Once the receiver has it, every stored dump is gone.
    EXPECT_EVENTUALLY(storedFiles().isEmpty());
}

TEST_F(CrashReportTest, RefusedUploadKeepsTheDumpsForTheNextStart)
{
    storeDump(QStringLiteral("only"), 10, "{}");
    m_server.setReply(QStringLiteral("/crashreport"), TScriptedReply::html(QStringLiteral("busy"), 503));

    m_pClient->prepareCrashReport();
    // A request while one is running is ignored, so a second one arriving
    // means the refusal of the first has been handled.
    EXPECT_EVENTUALLY((m_pClient->onSendCrashReportRequested(false), m_server.requests().size() == 2));
    EXPECT_EQ(storedFiles(), (QStringList { "only.dmp", "only.dmp.json", "only.dmp.session" }));
}

TEST(StartupCrashAnnotationsTest, RunIsDescribedWithoutTheLoginServicesCredentials)
{
    QTemporaryDir directory;
    auto pSettings =
        std::make_shared<QSettings>(directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    pSettings->setValue(QStringLiteral("URLS/loginWebService"),
        QStringLiteral("https://player:secret@login.example:7171/login.php"));
    shared::TCrashHandler crashHandler([] { return qint64 { 1000 }; });

    dravo::client::setStartupCrashAnnotations(crashHandler, dravo::config::TDravoConfig(pSettings), 3);

    const std::map<QString, QString> annotations = crashHandler.annotations();
    EXPECT_EQ(annotations.at(QStringLiteral("ProductName")), QStringLiteral("Dravo Client"));
    EXPECT_EQ(
        annotations.at(QStringLiteral("Version")), QStringLiteral("13.40.") + dravo::client::kBuildRevision);
    EXPECT_EQ(annotations.at(QStringLiteral("EngineID")), QStringLiteral("3"));
    EXPECT_EQ(annotations.at(QStringLiteral("LoginHost")), QStringLiteral("login.example"));
    EXPECT_EQ(annotations.at(QStringLiteral("HardwareID")).size(), 40);
    for (const auto &entry : annotations)
        EXPECT_FALSE(entry.second.contains(QStringLiteral("secret"))) << entry.first.toStdString();
}

} // namespace
