#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::config {

// The client's read-mostly configuration ("config.ini", or the embedded default
// when the configuration directory has none). Every key is read where it is
// used, with its default in the reading code; a value outside its bound is
// replaced by the bound, which is also written back.
class TDravoConfig {
public:
    // The configuration directory's "config.ini", or the embedded default.
    explicit TDravoConfig(const shared::TDravoFileSystemHelper &fileSystemHelper);
    explicit TDravoConfig(std::shared_ptr<QSettings> settings);

    const std::shared_ptr<QSettings> &getSettings() const { return m_pSettings; }

    // The same reads on this configuration's settings.
    QUrl getUrl(const QString &key, const QUrl &defaultUrl) const;
    QUrl getClientWebServiceUrl() const;
    std::uint64_t getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    double getMinPercentageOfCurrentMovementBeforeSendNext() const;
    std::int64_t getInt64(const QString &group, const QString &key, std::int64_t defaultValue) const;
    std::uint32_t getUInt(const QString &group, const QString &key, std::uint32_t defaultValue) const;
    std::uint32_t getUIntAtLeast(
        const QString &group, const QString &key, std::uint32_t defaultValue, std::uint32_t minimum) const;

    // Typed reads: open the group, read the key with the default, close the group.
    static QUrl getUrl(QSettings &settings, const QString &key, const QUrl &defaultUrl);
    static QUrl getClientWebServiceUrl(QSettings &settings);
    static std::uint32_t getUnsigned(
        QSettings &settings, const QString &group, const QString &key, std::uint32_t defaultValue);
    static std::uint32_t getUnsignedAtLeast(QSettings &settings, const QString &group, const QString &key,
        std::uint32_t defaultValue, std::uint32_t minimum);
    static std::uint32_t getUnsignedAtMost(QSettings &settings, const QString &group, const QString &key,
        std::uint32_t defaultValue, std::uint32_t maximum);
    static std::int64_t getInt64(
        QSettings &settings, const QString &group, const QString &key, std::int64_t defaultValue);
    static std::int64_t getInt64AtLeast(QSettings &settings, const QString &group, const QString &key,
        std::int64_t defaultValue, std::int64_t minimum);
    static std::uint64_t getMaxMillisecondsToFinishCurrentMovement(QSettings &settings);
    static double getMinPercentageOfCurrentMovement(QSettings &settings);

    // The keys whose readers apply a bound or compute their default.
    static std::uint32_t getSpritesheetCacheSize(QSettings &settings);
    static std::uint32_t getQsgAtlasWidth(QSettings &settings);
    static std::uint32_t getQsgAtlasHeight(QSettings &settings);
    static std::uint32_t getMaximumNumberOfEffects(QSettings &settings);
    static std::int64_t getFpsHistorySampleRateMsec(QSettings &settings);
    static std::int64_t getFpsHistoryUploadRateSec(QSettings &settings);
    static std::uint32_t getMaxConcurrentDownloads(QSettings &settings);
    static std::uint32_t getMaxChatBacklogLength(QSettings &settings);
    static std::uint32_t getMaxChatInputHistoryLength(QSettings &settings);

    // The sprite-sheet cache size for the physical memory in bytes, when known.
    static std::uint32_t spritesheetCacheSizeForMemory(std::optional<std::uint64_t> physicalMemoryBytes);

private:
    std::shared_ptr<QSettings> m_pSettings;
};

} // namespace dravo::config
