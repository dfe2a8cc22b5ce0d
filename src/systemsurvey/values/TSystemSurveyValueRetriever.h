#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace systemsurvey {

struct TScreenInformation {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool primary = false;
    std::uint64_t refreshRate = 0;
};

struct TProcessorCounts {
    // Left at 0 on this platform.
    std::uint64_t unusedCount = 0;
    std::uint64_t packages = 0;
    std::uint64_t coresPerPackage = 0;
    std::uint64_t logicalProcessors = 0;
};

struct TProcessorInformation {
    QString vendorName;
    QString brand;
    bool is64Bit = false;
    bool sse = false;
    bool sse2 = false;
    TProcessorCounts counts;
    double maximumFrequencyMHz = 0;
};

struct TOpenGLInformation {
    QString version;
    std::int32_t maximumTextureSize = 0;
};

struct TOperatingSystemInformation {
    QString name;
    QString description;
    QString version;
    QString architecture;
    QString unknownText;
    std::int32_t unknownNumber = 0;
};

struct TAdditionalRecord {
    QString text;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    QString secondText;
};

// The vendor name of a processor's twelve identification characters;
// "Unknown Manufacturer" for one not known.
QString getProcessorVendorName(const QByteArray &identification);
// The processor's 48 brand bytes, up to the first zero, with whitespace
// simplified.
QString makeProcessorBrand(const QByteArray &brandBytes);
// The counts of a /proc/cpuinfo text.
TProcessorCounts parseProcessorCounts(const QByteArray &cpuInfo);
// The largest "cpu MHz" of a /proc/cpuinfo text, 0 without one.
double parseMaximumProcessorFrequency(const QByteArray &cpuInfo);
// The running system's version numbers as text; a negative number is left out.
QString makeSystemVersionText(int major, int minor, int micro);

// Facts about the machine. The distribution's program may be missing or hang:
// it is given a timeout of its own, and the operating system is best asked
// once, away from the main thread.
class TSystemSurveyValueRetriever {
public:
    static constexpr int DefaultProgramTimeoutMilliseconds = 2000;

    explicit TSystemSurveyValueRetriever(int programTimeoutMilliseconds = DefaultProgramTimeoutMilliseconds,
        QStringList lsbReleasePrograms = { QStringLiteral("lsb_release"), QStringLiteral("lsb-release") },
        QString cpuInfoPath = QStringLiteral("/proc/cpuinfo"));
    virtual ~TSystemSurveyValueRetriever();

    // On the GUI thread.
    virtual std::vector<TScreenInformation> getScreens() const;
    virtual TProcessorInformation getProcessorInformation() const;
    // On the GUI thread.
    virtual TOpenGLInformation getOpenGLInformation() const;
    virtual TOperatingSystemInformation getOperatingSystem() const;
    // Bytes; 0 when unknown.
    virtual std::int64_t getPhysicalMemory() const;
    virtual void getProcessorCounts(std::uint64_t &unusedCount, std::uint64_t &packages,
        std::uint64_t &coresPerPackage, std::uint64_t &logicalProcessors) const;
    virtual double getMaximumProcessorFrequency() const;
    virtual std::vector<TAdditionalRecord> getAdditionalRecords() const;

    // The simplified output of the distribution program with "-s" and the
    // option; empty when it is missing, fails or does not finish in time.
    QString runLsbRelease(const QString &option) const;

private:
    QByteArray readCpuInfo() const;

    int m_ProgramTimeoutMilliseconds;
    QStringList m_LsbReleasePrograms;
    QString m_CpuInfoPath;
};

// Reads the version and the largest texture size of a context of its own.
class TOpenGLValueRetriever {
public:
    static TOpenGLInformation getOpenGLInformation();
};

} // namespace systemsurvey
