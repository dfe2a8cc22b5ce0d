/*
 * Describes worlds, each with two address and port pairs, in a map ordered by an integer key; the
 * map type is registered so that QVariant and queued signals can carry it.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <map>

namespace dravo::authentication {

struct TWorldListEntry {
    std::int32_t id = 0;
    QString name;
    QString externalAddressUnprotected;
    QString externalAddressProtected;
    std::int32_t externalPortUnprotected = 0;
    std::int32_t externalPortProtected = 0;
    QString location;
    std::int32_t previewState = 0;
    std::int32_t pvpType = 0;
};

using TWorldList = std::map<std::int32_t, TWorldListEntry>;

} // namespace dravo::authentication

Q_DECLARE_METATYPE(dravo::authentication::TWorldList)
