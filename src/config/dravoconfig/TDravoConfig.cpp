/*
 * Reads typed settings from a QSettings store, with a default for each missing key and, for some,
 * a lower or upper bound. The member getters pass the held store to static functions that take a
 * QSettings reference, so both routes give the same result. Reads end in readValue; the bounded
 * ones then compare the value and, when it is out of range, store the bound through writeBack.
 * Such a getter therefore changes the settings although it looks like a plain read.
 */
#include "config/dravoconfig/TDravoConfig.h"

#include "config/ConfigResources.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QSettings>

#include <unistd.h>

namespace dravo::config {
namespace {

const QString GraphicsGroup = QStringLiteral("GRAPHICS");

// Leaves the store's group as it found it: beginGroup and endGroup must stay paired, since a group
// left open would prefix every later key used on the same object.
QVariant readValue(
    QSettings &settings, const QString &group, const QString &key, const QVariant &defaultValue)
{
    settings.beginGroup(group);
    const QVariant value = settings.value(key, defaultValue);
    settings.endGroup();
    return value;
}

// Replaces the stored value and returns the bound, so a caller can correct and answer in one
// expression.
template<typename T>
T writeBack(QSettings &settings, const QString &group, const QString &key, T bound)
{
    settings.beginGroup(group);
    settings.setValue(key, QVariant::fromValue(bound));
    settings.endGroup();
    return bound;
}

// Empty when sysconf cannot tell either figure, which it reports as -1.
std::optional<std::uint64_t> physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    // Both factors are widened first, because the product can exceed a 32-bit long: 1048576 pages
    // of 4096 bytes are already 4 GiB.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

} // namespace

// The comma operator makes initializeConfigResources run before the settings are created, still
// inside the initializer.
TDravoConfig::TDravoConfig(const shared::TDravoFileSystemHelper &fileSystemHelper)
    : m_pSettings((initializeConfigResources(), fileSystemHelper.createConfigurationSettings()))
{
}

// Shares the caller's store, which must not be null: the member getters dereference it unchecked.
TDravoConfig::TDravoConfig(std::shared_ptr<QSettings> settings)
    : m_pSettings(std::move(settings))
{
}

QUrl TDravoConfig::getUrl(const QString &key, const QUrl &defaultUrl) const
{
    return getUrl(*m_pSettings, key, defaultUrl);
}

QUrl TDravoConfig::getClientWebServiceUrl() const
{
    return getClientWebServiceUrl(*m_pSettings);
}

std::uint64_t TDravoConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return getMaxMillisecondsToFinishCurrentMovement(*m_pSettings);
}

double TDravoConfig::getMinPercentageOfCurrentMovementBeforeSendNext() const
{
    return getMinPercentageOfCurrentMovement(*m_pSettings);
}

std::int64_t TDravoConfig::getInt64(const QString &group, const QString &key, std::int64_t defaultValue) const
{
    return getInt64(*m_pSettings, group, key, defaultValue);
}

std::uint32_t TDravoConfig::getUInt(
    const QString &group, const QString &key, std::uint32_t defaultValue) const
{
    return getUnsigned(*m_pSettings, group, key, defaultValue);
}

// Const, yet it can write: constness does not reach through the shared pointer to the QSettings.
std::uint32_t TDravoConfig::getUIntAtLeast(
    const QString &group, const QString &key, std::uint32_t defaultValue, std::uint32_t minimum) const
{
    return getUnsignedAtLeast(*m_pSettings, group, key, defaultValue, minimum);
}

QUrl TDravoConfig::getUrl(QSettings &settings, const QString &key, const QUrl &defaultUrl)
{
    return readValue(settings, QStringLiteral("URLS"), key, defaultUrl).toUrl();
}

QUrl TDravoConfig::getClientWebServiceUrl(QSettings &settings)
{
    return getUrl(settings, QStringLiteral("clientWebService"), QUrl());
}

// The default covers only a missing key. Stored text that is not a number converts to 0.
std::uint32_t TDravoConfig::getUnsigned(
    QSettings &settings, const QString &group, const QString &key, std::uint32_t defaultValue)
{
    return readValue(settings, group, key, defaultValue).toUInt();
}

// Unreadable text, read as 0, ends at the minimum and not at the default: for a default of 2048
// and a minimum of 512, "abc" gives 512 and is overwritten with it. A missing key stays missing
// unless the default itself is below the minimum.
std::uint32_t TDravoConfig::getUnsignedAtLeast(QSettings &settings, const QString &group, const QString &key,
    std::uint32_t defaultValue, std::uint32_t minimum)
{
    const std::uint32_t value = getUnsigned(settings, group, key, defaultValue);
    return value < minimum ? writeBack(settings, group, key, minimum) : value;
}

std::uint32_t TDravoConfig::getUnsignedAtMost(QSettings &settings, const QString &group, const QString &key,
    std::uint32_t defaultValue, std::uint32_t maximum)
{
    const std::uint32_t value = getUnsigned(settings, group, key, defaultValue);
    return value > maximum ? writeBack(settings, group, key, maximum) : value;
}

std::int64_t TDravoConfig::getInt64(
    QSettings &settings, const QString &group, const QString &key, std::int64_t defaultValue)
{
    // Where std::int64_t is long, QVariant has no exact constructor and the conversion would be
    // ambiguous, hence qlonglong.
    return readValue(settings, group, key, static_cast<qlonglong>(defaultValue)).toLongLong();
}

std::int64_t TDravoConfig::getInt64AtLeast(QSettings &settings, const QString &group, const QString &key,
    std::int64_t defaultValue, std::int64_t minimum)
{
    const std::int64_t value = getInt64(settings, group, key, defaultValue);
    return value < minimum ? writeBack(settings, group, key, static_cast<qlonglong>(minimum)) : value;
}

std::uint64_t TDravoConfig::getMaxMillisecondsToFinishCurrentMovement(QSettings &settings)
{
    return readValue(settings, QStringLiteral("MOVEMENT"),
        QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext"), 0)
        .toULongLong();
}

// Not bounded; unreadable text gives 0, not the default of 1.0.
double TDravoConfig::getMinPercentageOfCurrentMovement(QSettings &settings)
{
    return readValue(settings, QStringLiteral("MOVEMENT"),
        QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext"), 1.0)
        .toDouble();
}

std::uint32_t TDravoConfig::spritesheetCacheSizeForMemory(std::optional<std::uint64_t> physicalMemoryBytes)
{
    constexpr std::uint64_t OneGiB = 1073741824;
    // One byte less than 351 sheets (351 * 589824 = 207028224), so the division takes over exactly
    // where it first exceeds Smallest.
    constexpr std::uint64_t HalfMemoryThreshold = 207028223;
    constexpr std::uint64_t BytesPerSheet = 589824;
    constexpr std::uint32_t Smallest = 350;
    if (!physicalMemoryBytes)
        return Smallest;
    // The cap continues the division below it: half of 1 GiB holds 910 whole sheets.
    if (*physicalMemoryBytes >= OneGiB)
        return 910;
    // Half of the memory is budgeted for sheets: 800000000 bytes leave 400000000, which gives 678.
    const std::uint64_t half = *physicalMemoryBytes / 2;
    return half > HalfMemoryThreshold ? static_cast<std::uint32_t>(half / BytesPerSheet) : Smallest;
}

// The memory-based size is only the default. A stored value wins, however large, and is merely
// raised to 2; the computed size is not stored, so it follows the machine's memory.
std::uint32_t TDravoConfig::getSpritesheetCacheSize(QSettings &settings)
{
    return getUnsignedAtLeast(settings, GraphicsGroup, QStringLiteral("spritesheetCacheSize"),
        spritesheetCacheSizeForMemory(physicalMemoryBytes()), 2);
}

std::uint32_t TDravoConfig::getQsgAtlasWidth(QSettings &settings)
{
    return getUnsignedAtLeast(settings, GraphicsGroup, QStringLiteral("qsgAtlasWidth"), 2048, 512);
}

std::uint32_t TDravoConfig::getQsgAtlasHeight(QSettings &settings)
{
    return getUnsignedAtLeast(settings, GraphicsGroup, QStringLiteral("qsgAtlasHeight"), 2048, 512);
}

// Bounded above only: a stored 1000 becomes 800, while 0 is kept.
std::uint32_t TDravoConfig::getMaximumNumberOfEffects(QSettings &settings)
{
    return getUnsignedAtMost(settings, GraphicsGroup, QStringLiteral("maximumNumberOfEffects"), 400, 800);
}

std::int64_t TDravoConfig::getFpsHistorySampleRateMsec(QSettings &settings)
{
    return getInt64AtLeast(
        settings, QStringLiteral("FPSHISTORY"), QStringLiteral("sampleRateMsec"), 1000, 100);
}

std::int64_t TDravoConfig::getFpsHistoryUploadRateSec(QSettings &settings)
{
    return getInt64AtLeast(settings, QStringLiteral("FPSHISTORY"), QStringLiteral("uploadRateSec"), 60, 1);
}

std::uint32_t TDravoConfig::getMaxConcurrentDownloads(QSettings &settings)
{
    return getUnsignedAtLeast(
        settings, QStringLiteral("NETWORK"), QStringLiteral("maxConcurrentDownloads"), 5, 1);
}

std::uint32_t TDravoConfig::getMaxChatBacklogLength(QSettings &settings)
{
    return getUnsignedAtLeast(
        settings, QStringLiteral("CHAT"), QStringLiteral("maxChatBacklogLength"), 1000, 5);
}

std::uint32_t TDravoConfig::getMaxChatInputHistoryLength(QSettings &settings)
{
    return getUnsignedAtLeast(
        settings, QStringLiteral("CHAT"), QStringLiteral("maxChatInputHistoryLength"), 1000, 1);
}

} // namespace dravo::config
