#pragma once

#include "config/clientoptions/ClientOptionList.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <unordered_set>

namespace dravo::config {

#define DRAVO_OPTION_ENUMERATOR(name, ...) name,
#define DRAVO_TEXT_ENUMERATOR(name) name,
enum class EClientOption : int {
    DRAVO_CLIENT_OPTIONS(
        DRAVO_OPTION_ENUMERATOR, DRAVO_OPTION_ENUMERATOR, DRAVO_OPTION_ENUMERATOR, DRAVO_TEXT_ENUMERATOR)
};
#undef DRAVO_OPTION_ENUMERATOR
#undef DRAVO_TEXT_ENUMERATOR

enum class EClientOptionKind { Flag, Integer, Real, Text, Timestamp };

constexpr int NumberOfClientOptions = 180;
constexpr int NumberOfOptionGroups = 21;

using TClientOptionGroup = std::unordered_set<EClientOption>;

// Fills the name table and the consumer groups; later calls change nothing.
void initializeClientOptionNames();

// The option's key in the options file.
const QString &getClientOptionName(EClientOption option);

// The options whose changes are announced together by one group signal, in the
// order of the store's group signals.
const std::array<TClientOptionGroup, NumberOfOptionGroups> &getClientOptionGroups();

} // namespace dravo::config

Q_DECLARE_METATYPE(dravo::config::EClientOption)
