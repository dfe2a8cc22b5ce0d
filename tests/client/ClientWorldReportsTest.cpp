// The real client's reports, screenshots, frame-rate statistics and survey
// invitation in the scripted village: a rule-violation report about the
// villager in view and a bug report reach the world byte for byte, and a
// second report comes too soon; the screenshot key and a level gained write
// their PNG files; the survey is declined without ending the login; the
// frame-rate history goes to the statistics recipient at logout.
#include "ClientWorldMapWindowFixture.h"
#include "httptestserver/THttpTestServer.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

constexpr quint8 ReportsRuleViolationOpcode = 242;
constexpr quint8 ReportsBugReportOpcode = 230;

// Tomas Ashdown stands three fields east and four south of the player.
constexpr int ReportedVillagerX = 24;
constexpr int ReportedVillagerY = 29;

class ClientWorldReportsTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldReportsTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
        // Where the village's player starts.
        m_playerX = 21;
        m_playerY = 25;
        ASSERT_TRUE(m_statistics.start());
        m_statistics.setReply(QStringLiteral("/clientservices/hardwarereceiver.php"),
            httptest::TScriptedReply::bytes("{}", "application/json"));
        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/fpsHistoryRecipient"),
            m_statistics.url(QStringLiteral("/clientservices/hardwarereceiver.php")).toString());
        config.setValue(QStringLiteral("FPSHISTORY/sampleRateMsec"), 100);

        TLoginServiceTestServer::TAccount account = m_service.account();
        account.session.insert(QStringLiteral("fpstracking"), true);
        account.survey = QJsonObject { { "id", 12 }, { "invitationtext", "<b>Tell us</b>" },
            { "invitationtoken", "t&k" }, { "endtimestamp", 1709640000 } };
        m_service.setAccount(account);

        // F6 reports a bug, F7 takes a screenshot; the backlog is kept.
        bindHotkeys(
            { { QKeySequence(Qt::Key_F6), "Bugreport" }, { QKeySequence(Qt::Key_F7), "TakeScreenshot" } });
        QJsonObject document = readOptions();
        QJsonObject flags = document.value(QStringLiteral("options")).toObject();
        flags.insert(QStringLiteral("screenshotsUseBacklog"), true);
        flags.insert(QStringLiteral("screenshotsAutoScreenshotsEnabled"), true);
        flags.insert(QStringLiteral("screenshotsLevelUpEnabled"), true);
        document.insert(QStringLiteral("options"), flags);
        writeOptions(document);
    }

    // Declines the survey, which the login shows before the characters.
    void enterDecliningTheSurvey()
    {
        startClientEnteringTheWorld(true);
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("surveyNoButton visible")) == "true";
        })) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click surveyNoButton 5 5")), QStringLiteral("ok"));
        expectInTheWorld();
        ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("mapWindowPane visible")) == "true"; }))
            << m_output.toStdString();
        measureTheMapWindow();
    }

    void chooseFromTheVillagersMenu(const QString &entry)
    {
        ASSERT_EQ(
            runDriverCommand(
                QStringLiteral("click mapWindow %1 right").arg(at(ReportedVillagerX, ReportedVillagerY))),
            "ok");
        ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("menu")).contains(entry); }))
            << runDriverCommand(QStringLiteral("menu")).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("choose ") + entry), "ok");
    }

    bool shown(const QString &objectName)
    {
        return property(objectName + QStringLiteral(" visible")) == "true";
    }

    // The complete screenshot files, by name.
    QStringList screenshots(const QString &reason)
    {
        const QDir directory(baseDirectory() + QStringLiteral("/screenshots"));
        QStringList complete;
        for (const QString &name : directory.entryList(
                 { QStringLiteral("*_") + reason + QStringLiteral("*.png") }, QDir::Files, QDir::Name)) {
            if (!QImage(directory.filePath(name)).isNull())
                complete.append(name);
        }
        return complete;
    }

    httptest::THttpTestServer m_statistics;
};

TEST_F(ClientWorldReportsTest, ReportsScreenshotsAndTheFrameRateReachTheirRecipients)
{
    useControlScheme(2);
    m_world.setConfirmsReports(false);
    enterDecliningTheSurvey();
    ASSERT_FALSE(HasFatalFailure());

    // A bot report about the villager: the rule, a comment, the check, send.
    chooseFromTheVillagersMenu(QStringLiteral("Report Bot/Macro"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("reportViolationReasons")); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click reportViolationReasons 5 5")), "ok");
    ASSERT_TRUE(
        waitUntil([this] { return property(QStringLiteral("reportViolationNext enabled")) == "true"; }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click reportViolationNext 5 5")), "ok");
    ASSERT_EQ(runDriverCommand(QStringLiteral("click reportViolationComment 5 5")), "ok");
    ASSERT_EQ(runDriverCommand(QStringLiteral("type reportViolationComment never speaks")), "ok");
    ASSERT_TRUE(
        waitUntil([this] { return property(QStringLiteral("reportViolationNext enabled")) == "true"; }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click reportViolationNext 5 5")), "ok");
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("reportViolationSend")); }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click reportViolationSend 5 5")), "ok");
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(ReportsRuleViolationOpcode).size() == 1; }))
        << worldsView();
    // A bot report carries no translation.
    // Kind 2, rule 13, then the name and the comment, each after its 16-bit length.
    const QString expectedReport = QStringLiteral("f2020d") + QStringLiteral("0d00") +
        QString::fromLatin1(QByteArray("Tomas Ashdown").toHex()) + QStringLiteral("0c00") +
        QString::fromLatin1(QByteArray("never speaks").toHex());
    EXPECT_EQ(
        messagesWithOpcode(ReportsRuleViolationOpcode).front().toStdString(), expectedReport.toStdString());

    // Unconfirmed, the next report within ten minutes is refused; the bug
    // report opened after it shows that the refusal has been handled.
    chooseFromTheVillagersMenu(QStringLiteral("Report Bot/Macro"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("key F6")), "ok");
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("bugReportComment")); }))
        << m_output.toStdString();
    EXPECT_FALSE(shown(QStringLiteral("reportViolationReasons")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click bugReportComment 5 5")), "ok");
    ASSERT_EQ(runDriverCommand(QStringLiteral("type bugReportComment the well is dry")), "ok");
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("bugReportSend enabled")) == "true"; }))
        << "the world allows bug reports";
    ASSERT_EQ(runDriverCommand(QStringLiteral("click bugReportSend 5 5")), "ok");
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(ReportsBugReportOpcode).size() == 1; }))
        << worldsView();
    // Category 3 (other) and the comment.
    const QString expectedBugReport =
        QStringLiteral("e6030f00") + QString::fromLatin1(QByteArray("the well is dry").toHex());
    EXPECT_EQ(
        messagesWithOpcode(ReportsBugReportOpcode).front().toStdString(), expectedBugReport.toStdString());
    EXPECT_EQ(messagesWithOpcode(ReportsRuleViolationOpcode).size(), 1);

    // The screenshot key writes a series once the backlog holds a frame.
    const QRegularExpression hotkeyName(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d_\d{9}_Mira Stonehand_Hotkey(_\d+)?\.png$)"));
    int series = 0;
    QStringList hotkeyFiles;
    while (series < 20 && hotkeyFiles.filter(QStringLiteral("_Hotkey_2.png")).isEmpty()) {
        const int before = static_cast<int>(screenshots(QStringLiteral("Hotkey")).size());
        ASSERT_EQ(runDriverCommand(QStringLiteral("key F7")), "ok");
        ASSERT_TRUE(waitUntil([&] { return screenshots(QStringLiteral("Hotkey")).size() > before; }));
        hotkeyFiles = screenshots(QStringLiteral("Hotkey"));
        ++series;
    }
    for (const QString &name : hotkeyFiles)
        EXPECT_TRUE(hotkeyName.match(name).hasMatch()) << name.toStdString();
    const QImage hotkeyImage(baseDirectory() + QStringLiteral("/screenshots/") + hotkeyFiles.last());
    EXPECT_EQ(hotkeyImage.text(QStringLiteral("Software")), QStringLiteral("Dravo Client"));

    // A level gained writes the backlog before its own frame.
    m_world.announceLevelUp();
    ASSERT_TRUE(waitUntil([this] { return screenshots(QStringLiteral("LevelUp")).size() >= 2; }))
        << m_output.toStdString();
    const QStringList levelUp = screenshots(QStringLiteral("LevelUp"));
    EXPECT_TRUE(levelUp.front().endsWith(QStringLiteral("_Mira Stonehand_LevelUp_1.png")));

    // The frame-rate samples go up at logout.
    endTheRun([this] { return !m_statistics.requests().isEmpty(); });
    ASSERT_FALSE(HasFatalFailure());
    const httptest::TRecordedRequest upload = m_statistics.requests().front();
    EXPECT_EQ(upload.header("Content-Disposition"), "form-data; name=\"metadata\"");
    const QJsonObject document = QJsonDocument::fromJson(upload.body).object();
    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 1);
    EXPECT_FALSE(document.value(QStringLiteral("FPSHistory")).toArray().isEmpty());
}

} // namespace
