// The thread sanitizer's annotations of Qt (scripts/tsan.sh) tell it of the
// edges Qt's locks and queued events make, which it cannot see inside Qt. An
// edge too many hides a race of ours, one too few reports a race that is
// none: a planted program hands a value between threads through queued
// events and is run with the annotations, each way once.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct TRaceCase {
    // How the planted program hands the value over.
    const char *pPlace;
    // Whether the hand-over leaves the read unordered after the write.
    bool races;
};

void PrintTo(const TRaceCase &race, std::ostream *pOut)
{
    *pOut << race.pPlace;
}

class RaceReportsTest : public ::testing::TestWithParam<TRaceCase> { };

TEST_P(RaceReportsTest, ARaceOfOursIsReportedAndAnOrderedHandOverIsNot)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_TSAN_ANNOTATIONS));
    // The report goes to the standard error here, not among the run's: the
    // run's options are replaced, log_path with them.
    environment.insert(QStringLiteral("TSAN_OPTIONS"),
        QStringLiteral("halt_on_error=0 suppressions=%1").arg(QStringLiteral(DRAVO_TSAN_SUPPRESSIONS)));
    QProcess planted;
    planted.setProcessEnvironment(environment);
    planted.setProcessChannelMode(QProcess::MergedChannels);
    planted.start(QStringLiteral(DRAVO_PLANTED_RACE), { QString::fromLatin1(GetParam().pPlace) });
    ASSERT_TRUE(planted.waitForFinished(120000));
    const QString report = QString::fromLocal8Bit(planted.readAll());

    ASSERT_EQ(planted.exitStatus(), QProcess::NormalExit) << report.toStdString();
    if (!GetParam().races) {
        EXPECT_FALSE(report.contains(QStringLiteral("WARNING: ThreadSanitizer"))) << report.toStdString();
        EXPECT_EQ(planted.exitCode(), 0) << report.toStdString();
        return;
    }
    EXPECT_TRUE(report.contains(QStringLiteral("WARNING: ThreadSanitizer: data race")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("plantedWrite"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("plantedRead"))) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(HandOvers, RaceReportsTest,
    ::testing::Values(TRaceCase { "otherqueuesignal", true }, TRaceCase { "otherqueuecall", true },
        TRaceCase { "samequeuesignal", false }, TRaceCase { "poolrun", false },
        TRaceCase { "slotobject", false }),
    [](const ::testing::TestParamInfo<TRaceCase> &info) { return std::string(info.param.pPlace); });

} // namespace
