// The facts the client gathers about the machine, from texts and programs the
// tests make themselves.
#include "systemsurvey/values/TSystemSurveyValueRetriever.h"

#include <QFile>
#include <QOperatingSystemVersion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using systemsurvey::TSystemSurveyValueRetriever;

TEST(SystemSurveyValuesTest, ProcessorVendorsAreNamedByTheirIdentification)
{
    // Names are compared exactly, so the blank in front of Xen HVM and Zhaoxin belongs to the
    // result. The blanks around Shanghai belong to its twelve-character identification too. An
    // identification outside the known ones gives the fallback text instead of an empty name.
    const std::pair<const char *, const char *> rows[] = {
        { "GenuineIntel", "Intel" },
        { "AuthenticAMD", "AMD" },
        { "XenVMMXenVMM", " Xen HVM" },
        { "  Shanghai  ", " Zhaoxin" },
        { "SomethingNew", "Unknown Manufacturer" },
    };
    for (const auto &[identification, name] : rows)
        EXPECT_EQ(systemsurvey::getProcessorVendorName(identification), QString::fromLatin1(name))
            << identification;

    // Runs of blanks must shrink to one and the blanks at the ends must go.
    QByteArray brand("  Intel(R)  Core(TM)   i7 CPU  ");
    // Appending the zero as a single character keeps it as data in the array, whereas a literal
    // with a zero inside would end there. The brand has to stop at that zero, so nothing of the
    // word behind it may show up.
    brand.append('\0').append("garbage");
    EXPECT_EQ(systemsurvey::makeProcessorBrand(brand), "Intel(R) Core(TM) i7 CPU");
}

TEST(SystemSurveyValuesTest, ProcessorCountsAndTheHighestClockComeFromCpuInfo)
{
    // Eight blocks share physical id 0 and four cores, which makes 8 logical processors in 1
    // package. Only block 3 runs at 3400, so taking the clock of the first or the last block would
    // give 800.
    QByteArray cpuInfo;
    for (int processor = 0; processor < 8; ++processor)
        cpuInfo += "processor\t: " + QByteArray::number(processor) +
            "\nphysical id\t: 0\ncpu MHz\t\t: " + (processor == 3 ? "3400.000" : "800.000") +
            "\ncpu cores\t: 4\n";
    const systemsurvey::TProcessorCounts counts = systemsurvey::parseProcessorCounts(cpuInfo);
    EXPECT_EQ(counts.unusedCount, 0u);
    EXPECT_EQ(counts.packages, 1u);
    EXPECT_EQ(counts.coresPerPackage, 4u);
    EXPECT_EQ(counts.logicalProcessors, 8u);
    EXPECT_DOUBLE_EQ(systemsurvey::parseMaximumProcessorFrequency(cpuInfo), 3400);
    // A clock line without a number counts as 0 and is no failure.
    EXPECT_EQ(systemsurvey::parseMaximumProcessorFrequency("cpu MHz :\n"), 0);

    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("cpuinfo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cpuInfo);
    // Closing writes out what QFile still buffers; the retriever opens the file by its path and
    // would otherwise find it incomplete.
    file.close();
    // The same text now takes the way through the file named by the third argument. It holds no
    // vendor line, so the vendor name is only required not to be empty.
    const systemsurvey::TProcessorInformation information =
        TSystemSurveyValueRetriever(100, {}, path).getProcessorInformation();
    EXPECT_EQ(information.counts.logicalProcessors, 8u);
    EXPECT_DOUBLE_EQ(information.maximumFrequencyMHz, 3400);
    EXPECT_FALSE(information.vendorName.isEmpty());

    // Starting at 7 shows which outputs are written: an unreadable file sets the last three to 0
    // and leaves the first as it was.
    std::uint64_t unused = 7, packages = 7, cores = 7, logical = 7;
    TSystemSurveyValueRetriever(100, {}, directory.filePath(QStringLiteral("missing")))
        .getProcessorCounts(unused, packages, cores, logical);
    EXPECT_EQ(std::make_tuple(unused, packages, cores, logical), std::make_tuple(7u, 0u, 0u, 0u));
}

TEST(SystemSurveyValuesTest, TheSystemVersionLeavesOutNegativeNumbers)
{
    // A zero is a real part of the version and stays, while a negative part disappears together
    // with its dot. QOperatingSystemVersion uses -1 for a part it does not know.
    EXPECT_EQ(systemsurvey::makeSystemVersionText(6, 1, 0), "6.1.0");
    EXPECT_EQ(systemsurvey::makeSystemVersionText(6, 1, -1), "6.1");
    EXPECT_EQ(systemsurvey::makeSystemVersionText(6, -1, -1), "6");
    EXPECT_EQ(systemsurvey::makeSystemVersionText(-1, -1, -1), "");
}

// Programs standing in for the distribution's.
class LsbReleaseTest : public testing::Test {
protected:
    // Writes a shell script that its owner may run and returns its full path. The file is closed
    // before use because Linux refuses to run a file that is still open for writing. EXPECT is
    // used since ASSERT cannot stand in a function that returns a value.
    QString makeProgram(const QString &name, const QByteArray &script)
    {
        const QString path = m_directory.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The directory is fresh for each test and no script gets this name, so starting it fails.
    QString missing() const { return m_directory.filePath(QStringLiteral("missing")); }

    QTemporaryDir m_directory;
};

TEST_F(LsbReleaseTest, TheOutputIsSimplifiedAndTheSecondNameServesWhenTheFirstIsMissing)
{
    // The script gives the distributor only when its first two arguments are -s and -i, so the
    // answer Debian also proves that -s is put in front of the option asked for.
    const QString program = makeProgram(QStringLiteral("lsb"),
        "if [ \"$1 $2\" = \"-s -i\" ]; then printf '  Debian\\n'; else printf '12.5\\n'; fi\n");
    const TSystemSurveyValueRetriever retriever(5000, { missing(), program });
    EXPECT_EQ(retriever.runLsbRelease(QStringLiteral("-i")), "Debian");
    const systemsurvey::TOperatingSystemInformation system = retriever.getOperatingSystem();
    EXPECT_EQ(system.name, "linux");
    EXPECT_TRUE(system.description.startsWith("Debian ")) << system.description.toStdString();
    EXPECT_EQ(system.unknownText, "unknown");
    EXPECT_FALSE(system.architecture.isEmpty());
}

TEST_F(LsbReleaseTest, AMissingOrHangingProgramGivesEmptyValues)
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    const QString systemVersion = systemsurvey::makeSystemVersionText(
        current.majorVersion(), current.minorVersion(), current.microVersion());
    const systemsurvey::TOperatingSystemInformation system =
        TSystemSurveyValueRetriever(5000, { missing() }).getOperatingSystem();
    EXPECT_EQ(system.version, systemVersion);
    // With no program to ask, the distributor is empty and only the joining blank is left in front
    // of Qt's own version.
    EXPECT_EQ(system.description, QLatin1Char(' ') + systemVersion);

    // With exec the sleep takes the place of the shell, so there is one process and no child. The
    // limit of 50 has to end the wait long before the 30 seconds are over.
    const QString hanging = makeProgram(QStringLiteral("hanging"), "exec sleep 30\n");
    EXPECT_EQ(TSystemSurveyValueRetriever(50, { hanging }).runLsbRelease(QStringLiteral("-r")), "");
}

TEST(SystemSurveyValuesTest, TheRemainingFactsAreWhatThisPlatformGives)
{
    const TSystemSurveyValueRetriever retriever;
    EXPECT_GT(retriever.getPhysicalMemory(), 0);
    const std::vector<systemsurvey::TAdditionalRecord> records = retriever.getAdditionalRecords();
    // Stops here on an empty list, because front() needs an element.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().text, "not implemented");
    // A machine without screens passes, as the loop then has nothing to check.
    for (const systemsurvey::TScreenInformation &screen : retriever.getScreens())
        EXPECT_GT(screen.width, 0);
    const systemsurvey::TOpenGLInformation openGL = retriever.getOpenGLInformation();
    // Version and texture size are either both there or both absent, which holds with and without
    // OpenGL.
    EXPECT_EQ(openGL.version.isEmpty(), openGL.maximumTextureSize == 0);
}

} // namespace
