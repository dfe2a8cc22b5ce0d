/*
 * Drives the crash report dialog's controller with hand-made annotations. The fixture hands the
 * controller a shared report and keeps a pointer to it, so a test can read what sending or
 * discarding did to the annotations, while a signal spy records the requests to send.
 */
#include "reporting/view/TCrashReportDialogController.h"
#include "shared/crashhandler/TCrashReportData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::reporting::TCrashReportDialogController;

class CrashReportDialogTest : public testing::Test {
protected:
    std::shared_ptr<shared::TCrashReportData> show(std::map<QString, QString> annotations)
    {
        auto pData = std::make_shared<shared::TCrashReportData>();
        pData->annotations = std::move(annotations);
        m_Controller.showDialog(pData);
        return pData;
    }

    TCrashReportDialogController m_Controller { nullptr, nullptr };
    // Declared after m_Controller, because the spy connects to it as it is constructed.
    QSignalSpy m_Requests { &m_Controller, &TCrashReportDialogController::requestSendCrashReport };
};

TEST_F(CrashReportDialogTest, AMinimalReportDropsTheLogMessagesAndKeepsTheRest)
{
    const auto pData = show({ { "LogMessages", "[]" }, { "Server", "Alpha" }, { "Comment", "old" } });
    // Annotations are listed in key order, without LogMessages.
    EXPECT_EQ(m_Controller.submittedInformation(), "Comment: old\nServer: Alpha");
    EXPECT_EQ(m_Controller.logMessages(), "");

    m_Controller.sendReport(QStringLiteral("it froze"), false);
    // The typed comment replaces "old", ReportType is added and LogMessages is gone.
    const std::map<QString, QString> expected { { "Comment", "it froze" }, { "ReportType", "Minimal" },
        { "Server", "Alpha" } };
    EXPECT_EQ(pData->annotations, expected);
    ASSERT_EQ(m_Requests.count(), 1);
    EXPECT_FALSE(m_Requests.at(0).at(0).toBool());
}

TEST_F(CrashReportDialogTest, AFullReportKeepsTheLogMessagesWhichAreShownOneALine)
{
    const QString log =
        QStringLiteral(R"([{"Timestamp": 0, "Message": "started"}, {"Message": "<b>x</b>"}])");
    const auto pData = show({ { "LogMessages", log }, { "server", "b" }, { "Character", "a" } });
    // Capitals sort before small letters, so "Character" precedes "server".
    EXPECT_EQ(m_Controller.submittedInformation(), "Character: a\nserver: b") << "QString order";
    const QStringList lines = m_Controller.logMessages().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // Only the line ends are compared, which leaves the time in front open. The second entry has
    // no Timestamp and still gives a line, its markup unchanged.
    EXPECT_TRUE(lines.at(0).endsWith(": started"));
    EXPECT_TRUE(lines.at(1).endsWith(": <b>x</b>"));

    m_Controller.sendReport(QString(), true);
    EXPECT_EQ(pData->annotations.at("LogMessages"), log);
    EXPECT_EQ(pData->annotations.at("ReportType"), "Full");
    ASSERT_EQ(m_Requests.count(), 1);
    EXPECT_TRUE(m_Requests.at(0).at(0).toBool());
}

TEST_F(CrashReportDialogTest, BrokenOrMissingLogMessagesAndCancellingSendNothingOdd)
{
    show({ { "LogMessages", "not json" } });
    EXPECT_EQ(m_Controller.logMessages(), "");
    // A missing key gives a caption, whereas unreadable JSON gives an empty text.
    const auto pData = show({ { "Server", "Alpha" } });
    EXPECT_EQ(m_Controller.logMessages(), "crashreport_dialog_no_log_messages");

    m_Controller.discardReport();
    EXPECT_EQ(m_Requests.count(), 0);
    // Discarding adds neither a Comment nor a ReportType.
    EXPECT_EQ(pData->annotations.size(), 1u);
}

} // namespace
