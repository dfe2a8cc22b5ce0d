#include "httptestserver/THttpTestServer.h"
#include "shared/crashhandler/TCrashReportData.h"
#include "shared/crashreportsender/TCrashReportSender.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TestText.h"
#include "support/ThreadNotingFiles.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::shared::TDravoFileSystemHelper;
using httptest::THttpTestServer;
using httptest::TScriptedReply;
using shared::TCrashReportData;
using shared::TCrashReportSender;

// Only an upper limit: a wait ends as soon as the signal arrives.
constexpr int waitMs = 10000;

// A crash-dump directory with stored reports, and the receiver on 127.0.0.1.
class CrashReportFixture {
protected:
    CrashReportFixture()
        : m_pFileSystemHelper(std::make_shared<TDravoFileSystemHelper>(QDir(m_base.path()), m_pDisk))
    {
        m_server.start();
    }

    // Stores dump `name` (with its side files) as written `ageSeconds` ago.
    void storeDump(
        const QString &name, qint64 ageSeconds, const QByteArray &annotations, bool withSession = true)
    {
        const QDir directory = m_pFileSystemHelper->getCrashDumpDirectory();
        // The age becomes a modification time in the past, which lets a test choose the oldest
        // dump without waiting.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-ageSeconds);
        QStringList files { name + ".dmp", name + ".dmp.json" };
        if (withSession)
            files << name + ".dmp.session";
        for (const QString &file : files) {
            QFile out(directory.filePath(file));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            // Each dump and session file contains its own name, so its bytes can be recognised in
            // the request.
            out.write(file.endsWith(".json") ? annotations : ("bytes of " + file).toUtf8());
            // The bytes must reach the file before its time is set. A later write, at the latest
            // on closing, would set the modification time back to now.
            out.flush();
            ASSERT_TRUE(out.setFileTime(written, QFileDevice::FileModificationTime));
        }
    }

    // Finds the oldest stored report as the start-up does.
    std::unique_ptr<TCrashReportSender> senderForOldestDump()
    {
        const QString dumpPath = m_pFileSystemHelper->getOldestCrashDumpFilePath();
        // Kept so that a test can check which of several dumps was picked.
        m_offeredDump = QFileInfo(dumpPath).fileName();
        const auto pData =
            TCrashReportData::fromAnnotationFile(m_pFileSystemHelper->readCrashDumpAnnotations(dumpPath));
        const QString sessionPath = m_pFileSystemHelper->getCrashDumpDirectory().filePath(
            m_pFileSystemHelper->getCrashDumpSessionFileName(dumpPath));
        return std::make_unique<TCrashReportSender>(m_pFileSystemHelper, dumpPath, sessionPath, pData);
    }

    // Sends and waits for the outcome; the recorded request body, or nothing.
    QByteArray sendAndWait(TCrashReportSender &sender, bool fullReport, bool *pSucceeded = nullptr)
    {
        // The spy has to exist before the sending starts, because a refused address is reported
        // while sendCrashReport is still running.
        QSignalSpy finished(&sender, &TCrashReportSender::crashReportSendingFinished);
        sender.sendCrashReport(fullReport, m_server.url("/crashreport"));
        // An empty result stands for a timeout, for more than one finished signal and for any
        // number of requests other than one. Callers therefore only have to check that the body is
        // not empty.
        if (!finished.wait(waitMs) || finished.size() != 1 || m_server.requests().size() != 1)
            return QByteArray();
        if (pSucceeded)
            *pSucceeded = finished.at(0).at(0).toBool();
        return m_server.requests().at(0).body;
    }

    QStringList storedFiles() const
    {
        return m_pFileSystemHelper->getCrashDumpDirectory().entryList(QDir::Files, QDir::Name);
    }

    // Notes the threads the sender reads and deletes the dumps on.
    const std::shared_ptr<dravo::test::TThreadNotingFiles> m_pDisk =
        std::make_shared<dravo::test::TThreadNotingFiles>();
    QTemporaryDir m_base;
    // Must stay below m_pDisk and m_base: members are initialised in the order of their
    // declaration, and this one is built from both.
    std::shared_ptr<TDravoFileSystemHelper> m_pFileSystemHelper;
    THttpTestServer m_server;
    QString m_offeredDump;
};

// Three entries, among them a letter outside ASCII and a key with a space and quotes, which test
// the encoding of values and of part names.
const QByteArray annotations =
    R"({"ProductName": "Dravo Client", "Character": "J\u00e4ger", "my \"key\"": "x"})";

class CrashReportUploadTest : public CrashReportFixture, public ::testing::Test { };

TEST_F(CrashReportUploadTest, SendsOldestDumpWithSessionAndAnnotations)
{
    // The ages are 100, 300 and 200 seconds. The oldest dump is stored neither first nor last, so
    // the order of storing can't select it.
    storeDump("00000002-0000-0000-00000000-00000000", 100, "{}");
    storeDump("00000001-0000-0000-00000000-00000000", 300, annotations);
    storeDump("00000003-0000-0000-00000000-00000000", 200, "{}");
    m_server.setReply("/crashreport", TScriptedReply::html("ok"));
    // Built before the watching starts, so that looking for the dump and reading its annotations
    // here are not noted.
    auto pSender = senderForOldestDump();

    // The dumps, some megabytes in a real crash, are read and deleted off the GUI thread.
    m_pDisk->watch();
    const QByteArray body = sendAndWait(*pSender, true);
    const dravo::test::TThreadNotingFiles::TNoted noted = m_pDisk->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << dravo::test::text(noted.onGuiThread.join(' '));
    // Guards the check above, which would also pass if no file access had been noted at all.
    EXPECT_GE(noted.all, 3);

    EXPECT_EQ(m_offeredDump, "00000001-0000-0000-00000000-00000000.dmp");
    ASSERT_FALSE(body.isEmpty());
    EXPECT_TRUE(m_server.requests().at(0).header("Content-Type").startsWith("multipart/form-data"));
    const QList<QByteArray> inOrder {
        R"(form-data; name="minidump"; filename="00000001-0000-0000-00000000-00000000.dmp")",
        "bytes of 00000001-0000-0000-00000000-00000000.dmp",
        R"(form-data; name="sessiondump"; filename="00000001-0000-0000-00000000-00000000.dmp.session")",
        "bytes of 00000001-0000-0000-00000000-00000000.dmp.session",
        R"(form-data; name="Character")",
        "J\xC3\xA4ger",
        R"(form-data; name="ProductName")",
        R"(form-data; name="my%20%22key%22")",
    };
    int position = 0;
    for (const QByteArray &expected : inOrder) {
        // Each search starts behind the previous match, so a part in the wrong place is not found.
        const int found = body.indexOf(expected, position);
        ASSERT_GE(found, 0) << expected.toStdString() << "\n" << body.toStdString();
        position = found + expected.size();
    }
    // One text part for each annotation. The dump and the session must not be sent as text.
    EXPECT_EQ(body.count("text/plain; charset=utf-8"), 3);
    // The other two dumps are gone as well, although only the oldest was sent.
    EXPECT_TRUE(storedFiles().isEmpty()) << storedFiles().join(' ').toStdString();
}

TEST_F(CrashReportUploadTest, AnnotationsOnlyWithoutFullReport)
{
    storeDump("00000001-0000-0000-00000000-00000000", 100, annotations);
    m_server.setReply("/crashreport", TScriptedReply::html("ok"));
    auto pSender = senderForOldestDump();

    // Without the full report only the annotations go out, even though the dump and the session
    // lie ready.
    const QByteArray body = sendAndWait(*pSender, false);

    ASSERT_FALSE(body.isEmpty());
    EXPECT_FALSE(body.contains("name=\"minidump\""));
    EXPECT_FALSE(body.contains("name=\"sessiondump\""));
    EXPECT_TRUE(body.contains("form-data; name=\"ProductName\""));
}

TEST_F(CrashReportUploadTest, UnreadableAnnotationsAndNoSessionStillSendDump)
{
    // Annotations that can't be parsed count as none: no text part is sent, and the dump goes out
    // alone.
    storeDump("00000001-0000-0000-00000000-00000000", 100, "not json", false);
    m_server.setReply("/crashreport", TScriptedReply::html("ok"));
    auto pSender = senderForOldestDump();

    const QByteArray body = sendAndWait(*pSender, true);

    ASSERT_FALSE(body.isEmpty());
    EXPECT_TRUE(body.contains("form-data; name=\"minidump\""));
    EXPECT_FALSE(body.contains("name=\"sessiondump\""));
    EXPECT_FALSE(body.contains("text/plain"));
}

struct OutcomeCase {
    const char *name;
    int status;
    bool accepted;
};

void PrintTo(const OutcomeCase &c, std::ostream *os)
{
    *os << c.name;
}

class CrashReportOutcomeTest : public CrashReportFixture, public ::testing::TestWithParam<OutcomeCase> { };

TEST_P(CrashReportOutcomeTest, DeletesStoredReportsOnlyWhenAccepted)
{
    storeDump("00000001-0000-0000-00000000-00000000", 200, annotations);
    storeDump("00000002-0000-0000-00000000-00000000", 100, annotations);
    m_server.setReply("/crashreport", TScriptedReply::html("reply", GetParam().status));
    auto pSender = senderForOldestDump();
    // Starts as the opposite of what is expected, so the check below fails if the outcome was
    // never reported.
    bool succeeded = !GetParam().accepted;

    ASSERT_FALSE(sendAndWait(*pSender, true, &succeeded).isEmpty());

    EXPECT_EQ(succeeded, GetParam().accepted);
    // Two dumps with two side files each make six files, which stay or go together.
    EXPECT_EQ(storedFiles().size(), GetParam().accepted ? 0 : 6);
}

// A redirect counts as a failure like the error codes, so the reports stay stored.
INSTANTIATE_TEST_SUITE_P(Statuses, CrashReportOutcomeTest,
    ::testing::Values(OutcomeCase { "Ok", 200, true }, OutcomeCase { "NoContent", 204, true },
        OutcomeCase { "Redirect", 302, false }, OutcomeCase { "NotFound", 404, false },
        OutcomeCase { "ServerError", 500, false }),
    [](const ::testing::TestParamInfo<OutcomeCase> &info) { return std::string(info.param.name); });

// Global because a Qt message handler is a plain function and can't carry any state. Each use has
// to clear it first.
QStringList s_criticalMessages;

void collectCriticalMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg)
        s_criticalMessages << message;
}

TEST_F(CrashReportUploadTest, KeepsReportsAndLogsWhenReceiverIsUnreachable)
{
    s_criticalMessages.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(&collectCriticalMessages);
    storeDump("00000001-0000-0000-00000000-00000000", 100, annotations);
    auto pSender = senderForOldestDump();
    // Taken while the server still listens. After close() nothing answers at this address and the
    // connection is refused.
    const QUrl url = m_server.url("/crashreport");
    m_server.close();
    // sendAndWait can't be used here, as it expects the server to have seen one request.
    QSignalSpy finished(pSender.get(), &TCrashReportSender::crashReportSendingFinished);

    pSender->sendCrashReport(true, url);

    // The result is kept until the previous message handler is back. An assertion in between would
    // leave the test with the collecting handler still installed.
    const bool finishedInTime = finished.wait(waitMs);
    qInstallMessageHandler(previousHandler);
    ASSERT_TRUE(finishedInTime);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(storedFiles().size(), 3);
    ASSERT_EQ(s_criticalMessages.size(), 1);
    EXPECT_TRUE(s_criticalMessages.at(0).startsWith("Uploading crash report failed: Connection refused"))
        << s_criticalMessages.at(0).toStdString();
}

// The report carries the dump, the session's traffic and the machine's id: an
// address that is neither https nor on this machine gets nothing, the failure
// is logged and the dumps stay for the next start.
TEST_F(CrashReportUploadTest, RefusesAddressesThatAreNeitherHttpsNorLoopback)
{
    storeDump("00000001-0000-0000-00000000-00000000", 100, annotations);
    // The ftp address does point to this machine, but its scheme alone rules it out. All three
    // rounds use the same dump, as a refusal deletes nothing.
    for (const char *address : { "http://crash.example.org/report", "ftp://127.0.0.1/report", "" }) {
        s_criticalMessages.clear();
        const QtMessageHandler previousHandler = qInstallMessageHandler(&collectCriticalMessages);
        auto pSender = senderForOldestDump();
        QSignalSpy finished(pSender.get(), &TCrashReportSender::crashReportSendingFinished);

        pSender->sendCrashReport(true, QUrl(QString::fromLatin1(address)));

        qInstallMessageHandler(previousHandler);
        // There is no waiting here: the refusal must be signalled before sendCrashReport returns.
        ASSERT_EQ(finished.size(), 1) << address;
        EXPECT_FALSE(finished.at(0).at(0).toBool()) << address;
        EXPECT_EQ(storedFiles().size(), 3) << address;
        ASSERT_EQ(s_criticalMessages.size(), 1) << address;
        EXPECT_TRUE(s_criticalMessages.at(0).startsWith("Uploading crash report failed: the address"))
            << s_criticalMessages.at(0).toStdString();
    }
    // Covers all three rounds, so not even the ftp address on this machine led to a request.
    EXPECT_TRUE(m_server.requests().isEmpty());
}

} // namespace
