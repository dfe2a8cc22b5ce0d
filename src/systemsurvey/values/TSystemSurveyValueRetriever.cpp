/*
 * Gathers facts about the machine from cpuid, a cpuinfo text, sysconf, Qt and a distribution
 * program. The free functions parse bytes or text handed to them, while the class methods fetch
 * that input. getProcessorInformation joins both paths: registers give vendor, brand and feature
 * bits, and the virtual methods for counts and frequency each read the cpuinfo file anew. A source
 * that cannot be read shows up as zeros, empty text or a fixed phrase rather than as an exception.
 * Nothing is cached, so a repeated call does its work again.
 */
#include "systemsurvey/values/TSystemSurveyValueRetriever.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cstring>
#include <unistd.h>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace systemsurvey {

namespace {

struct TVendorRow {
    const char *identification;
    const char *name;
};

// Compared byte for byte, so padding spaces inside an identification are part of the key. Some
// rows name hypervisors, which report an identification of their own in place of the processor's.
const TVendorRow VendorRows[] = {
    { "AMDisbetter!", "AMD" },
    { "AuthenticAMD", "AMD" },
    { "CentaurHauls", "Centaur" },
    { "CyrixInstead", "Cyrix" },
    { "GenuineIntel", "Intel" },
    { "TransmetaCPU", "Transmeta" },
    { "GenuineTMx86", "Transmeta" },
    { "Geode by NSC", "National Semiconductor" },
    { "NexGenDriven", "NexGen" },
    { "RiseRiseRise", "Rise" },
    { "SiS SiS SiS ", "SiS" },
    { "UMC UMC UMC ", "UMC" },
    { "VIA VIA VIA ", "VIA" },
    { "Vortex86 SoC", " Vortex" },
    { "  Shanghai  ", " Zhaoxin" },
    { "HygonGenuine", "Hygon" },
    { "E2K MACHINE", "MCST Elbrus" },
    { "MiSTer AO486", "ao486 CPU" },
    { "bhyve bhyve ", "bhyve" },
    { " KVMKVMKVM  ", "KVM" },
    { "TCGTCGTCGTCG", "QEMU" },
    { "Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC" },
    { " lrpepyh  vr", "Parallels" },
    { "VMwareVMware", "VMware" },
    { "XenVMMXenVMM", " Xen HVM" },
    { "ACRNACRNACRN", "Project ACRN" },
    { "QNXQVMBSQG", "QNX Hypervisor" },
};

// Asked for this leaf, cpuid returns the highest extended leaf it supports in eax. That number has
// to reach LastBrandLeaf before the brand leaves may be read.
constexpr std::uint32_t HighestExtendedLeafLeaf = 0x80000000;
constexpr std::uint32_t LastBrandLeaf = 0x80000004;

struct TRegisters {
    std::uint32_t eax = 0;
    std::uint32_t ebx = 0;
    std::uint32_t ecx = 0;
    std::uint32_t edx = 0;
};

// Off x86 the registers stay zero, which the caller turns into the unknown vendor, the unsupported
// brand text and false feature flags. Whether the leaf exists is not checked here.
TRegisters cpuid(std::uint32_t leaf)
{
    TRegisters registers;
#if defined(__x86_64__) || defined(__i386__)
    __cpuid(leaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
#else
    Q_UNUSED(leaf)
#endif
    return registers;
}

// Copies the register in memory order. x86 is little-endian, so the lowest byte comes first, which
// is how cpuid packs its characters.
void appendRegister(QByteArray &bytes, std::uint32_t value)
{
    char text[sizeof(value)];
    std::memcpy(text, &value, sizeof(value));
    bytes.append(text, sizeof(value));
}

// Collapses tabs and runs of spaces first, so a "cpu cores" line becomes the words cpu, cores, a
// colon and 8, with the value at index 3.
QList<QByteArray> wordsOf(const QByteArray &line)
{
    return line.simplified().split(' ');
}

} // namespace

QString getProcessorVendorName(const QByteArray &identification)
{
    const auto it = std::find_if(std::begin(VendorRows), std::end(VendorRows),
        [&identification](const TVendorRow &row) { return identification == row.identification; });
    return QString::fromLatin1(it != std::end(VendorRows) ? it->name : "Unknown Manufacturer");
}

QString makeProcessorBrand(const QByteArray &brandBytes)
{
    // A short brand is padded with zero bytes, which would otherwise end up in the text. Without
    // any zero byte the whole array is used.
    const int end = brandBytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? brandBytes : brandBytes.left(end)).simplified();
}

// Takes each line by the first key it contains. Four logical processors on one package with two
// cores give logicalProcessors 4, packages 1 and coresPerPackage 2. An empty text leaves the
// counts at 0.
TProcessorCounts parseProcessorCounts(const QByteArray &cpuInfo)
{
    TProcessorCounts counts;
    // The line is repeated for each logical processor, so the set keeps distinct ones: ids 0, 0,
    // 1, 1 count as 2 packages.
    QSet<QByteArray> packageLines;
    for (const QByteArray &line : cpuInfo.split('\n')) {
        if (line.contains("processor")) {
            ++counts.logicalProcessors;
        } else if (line.contains("physical id")) {
            packageLines.insert(line);
        } else if (line.contains("cpu cores")) {
            const QList<QByteArray> words = wordsOf(line);
            bool ok = false;
            const std::uint64_t cores = words.size() > 3 ? words.at(3).toULongLong(&ok) : 0;
            // A number that does not parse leaves the earlier value in place; otherwise the last
            // such line wins.
            if (ok)
                counts.coresPerPackage = cores;
        }
    }
    counts.packages = static_cast<std::uint64_t>(packageLines.size());
    return counts;
}

double parseMaximumProcessorFrequency(const QByteArray &cpuInfo)
{
    double maximum = 0;
    for (const QByteArray &line : cpuInfo.split('\n')) {
        if (!line.contains("cpu MHz"))
            continue;
        const QList<QByteArray> words = wordsOf(line);
        bool ok = false;
        const double frequency = words.size() > 3 ? words.at(3).toDouble(&ok) : 0;
        if (ok)
            maximum = std::max(maximum, frequency);
    }
    return maximum;
}

// For example, 22, 4 and -1 give "22.4", 12, -1 and -1 give "12", and three negative numbers give
// an empty string.
QString makeSystemVersionText(int major, int minor, int micro)
{
    const bool withMinor = minor >= 0 || micro >= 0;
    if (major < 0 && !withMinor)
        return {};
    QString text = QString::number(major);
    if (withMinor)
        text += QLatin1Char('.') + QString::number(minor);
    if (micro >= 0)
        text += QLatin1Char('.') + QString::number(micro);
    return text;
}

TSystemSurveyValueRetriever::TSystemSurveyValueRetriever(
    int programTimeoutMilliseconds, QStringList lsbReleasePrograms, QString cpuInfoPath)
    : m_ProgramTimeoutMilliseconds(programTimeoutMilliseconds)
    , m_LsbReleasePrograms(std::move(lsbReleasePrograms))
    , m_CpuInfoPath(std::move(cpuInfoPath))
{
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

std::vector<TScreenInformation> TSystemSurveyValueRetriever::getScreens() const
{
    std::vector<TScreenInformation> screens;
    const QScreen *pPrimary = QGuiApplication::primaryScreen();
    for (const QScreen *pScreen : QGuiApplication::screens()) {
        // Qt reports the geometry in device-independent pixels, so with display scaling the
        // numbers can be smaller than the panel's resolution.
        const QRect geometry = pScreen->geometry();
        // The rate is cut to whole hertz, so 59.94 becomes 59. A negative rate is raised to 0
        // first, as it has no unsigned counterpart.
        screens.push_back({ geometry.width(), geometry.height(), pScreen == pPrimary,
            static_cast<std::uint64_t>(std::max(0.0, pScreen->refreshRate())) });
    }
    return screens;
}

TProcessorInformation TSystemSurveyValueRetriever::getProcessorInformation() const
{
    TProcessorInformation information;
    const TRegisters vendor = cpuid(0);
    QByteArray identification;
    // Leaf 0 spreads the identification over ebx, edx and ecx in this order, for example "Genu",
    // "ineI" and "ntel". Register order would scramble it.
    for (const std::uint32_t value : { vendor.ebx, vendor.edx, vendor.ecx })
        appendRegister(identification, value);
    information.vendorName = getProcessorVendorName(identification);

    // Asked before any other extended leaf, because an unsupported leaf can return unrelated data
    // instead of zeros.
    const std::uint32_t highestExtendedLeaf = cpuid(HighestExtendedLeafLeaf).eax;
    if (highestExtendedLeaf < LastBrandLeaf) {
        information.brand = QStringLiteral("Acquiring Brand Name not supported");
    } else {
        QByteArray brand;
        // Three leaves of four registers with 4 bytes each make the 3 * 4 * 4 = 48 brand bytes.
        for (std::uint32_t leaf = 0x80000002; leaf <= LastBrandLeaf; ++leaf) {
            const TRegisters registers = cpuid(leaf);
            for (const std::uint32_t value : { registers.eax, registers.ebx, registers.ecx, registers.edx })
                appendRegister(brand, value);
        }
        information.brand = makeProcessorBrand(brand);
    }
    // The flag sits in leaf 0x80000001, hence the check that the highest leaf lies above
    // 0x80000000. It describes the processor, not whether the running system is 64-bit.
    information.is64Bit =
        highestExtendedLeaf > HighestExtendedLeafLeaf && (cpuid(0x80000001).edx & (1u << 29)) != 0;
    const std::uint32_t features = cpuid(1).edx;
    information.sse = (features & (1u << 25)) != 0;
    information.sse2 = (features & (1u << 26)) != 0;
    // The first argument is left untouched and so keeps its default of 0.
    getProcessorCounts(information.counts.unusedCount, information.counts.packages,
        information.counts.coresPerPackage, information.counts.logicalProcessors);
    information.maximumFrequencyMHz = getMaximumProcessorFrequency();
    return information;
}

TOpenGLInformation TSystemSurveyValueRetriever::getOpenGLInformation() const
{
    return TOpenGLValueRetriever::getOpenGLInformation();
}

TOperatingSystemInformation TSystemSurveyValueRetriever::getOperatingSystem() const
{
    TOperatingSystemInformation information;
    information.name = QStringLiteral("linux");
    // Blocks until the program ends or times out; the description below runs it a second time.
    const QString release = runLsbRelease(QStringLiteral("-r"));
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    const QString systemVersion =
        makeSystemVersionText(current.majorVersion(), current.minorVersion(), current.microVersion());
    // The longer text wins: "22.04" with 5 characters beats "22.4" with 4. On equal length the
    // system's own version stays, so an empty release is never chosen.
    information.version = systemVersion.size() < release.size() ? release : systemVersion;
    information.description = runLsbRelease(QStringLiteral("-i")) + QLatin1Char(' ') + information.version;
    information.architecture = QSysInfo::currentCpuArchitecture();
    information.unknownText = QStringLiteral("unknown");
    return information;
}

std::int64_t TSystemSurveyValueRetriever::getPhysicalMemory() const
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it cannot tell.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // The cast widens before the multiplication, which matters where long has 32 bits: 2097152
    // pages of 4096 bytes are 8589934592 bytes.
    return static_cast<std::int64_t>(pages) * pageSize;
}

void TSystemSurveyValueRetriever::getProcessorCounts(std::uint64_t &unusedCount, std::uint64_t &packages,
    std::uint64_t &coresPerPackage, std::uint64_t &logicalProcessors) const
{
    Q_UNUSED(unusedCount)
    const TProcessorCounts counts = parseProcessorCounts(readCpuInfo());
    packages = counts.packages;
    coresPerPackage = counts.coresPerPackage;
    logicalProcessors = counts.logicalProcessors;
}

double TSystemSurveyValueRetriever::getMaximumProcessorFrequency() const
{
    return parseMaximumProcessorFrequency(readCpuInfo());
}

std::vector<TAdditionalRecord> TSystemSurveyValueRetriever::getAdditionalRecords() const
{
    return { TAdditionalRecord { QStringLiteral("not implemented"), 0, 0, QString() } };
}

// Can wait three times for one program: for its start, its end and its end after a kill. With the
// default of 2000 ms that is about 6 seconds.
QString TSystemSurveyValueRetriever::runLsbRelease(const QString &option) const
{
    const QStringList arguments { QStringLiteral("-s"), option };
    for (const QString &program : m_LsbReleasePrograms) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted(m_ProgramTimeoutMilliseconds)) {
            // Only a program that cannot be started, such as one not installed, passes the turn to
            // the next name. A start that times out ends the search.
            if (process.error() == QProcess::FailedToStart)
                continue;
            return {};
        }
        if (!process.waitForFinished(m_ProgramTimeoutMilliseconds)) {
            process.kill();
            // kill does not wait for the program to end; this does, so that the QProcess is not
            // destroyed while it still runs.
            process.waitForFinished(m_ProgramTimeoutMilliseconds);
            return {};
        }
        const QByteArray output = process.readAllStandardOutput();
        const int end = output.indexOf('\0');
        return QString::fromUtf8(end < 0 ? output : output.left(end)).simplified();
    }
    return {};
}

QByteArray TSystemSurveyValueRetriever::readCpuInfo() const
{
    QFile file(m_CpuInfoPath);
    // A file that cannot be opened becomes an empty text, from which the parsers make zeros.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TOpenGLInformation TOpenGLValueRetriever::getOpenGLInformation()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    const bool created = context.create();
    // The surface takes the format the context really got, since makeCurrent needs the two to be
    // compatible. The context is therefore created first.
    surface.setFormat(context.format());
    surface.create();
    if (!created || !context.makeCurrent(&surface)) {
        qCritical() << "TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context.";
        return {};
    }
    TOpenGLInformation information;
    QOpenGLFunctions *pFunctions = context.functions();
    const auto *pVersion = reinterpret_cast<const char *>(pFunctions->glGetString(GL_VERSION));
    information.version = pVersion != nullptr ? QString::fromLatin1(pVersion) : QString();
    GLint textureSize = 0;
    pFunctions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSize);
    information.maximumTextureSize = textureSize;
    // Leaves no context current on this thread, so a caller that had its own current must make it
    // current again.
    context.doneCurrent();
    return information;
}

} // namespace systemsurvey
