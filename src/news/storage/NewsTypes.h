#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace dravo::news {

// The category of a news entry; the cache and the web service write its
// string form.
enum class ENewsCategory : std::uint8_t {
    CLIENT_FEATURES = 0,
    USEFUL_INFO = 1,
    GAME_CONTENTS = 2,
    MAJOR_UPDATES = 3,
    SUPPORT = 4,
};

// The kind of player an entry addresses.
enum class ENewsType : std::uint8_t {
    REGULAR = 0,
    TUTORIAL = 1,
    NEW_CUSTOMER = 2,
    RETURNER = 3,
};

using TNewsEntryID = std::uint32_t;

// Throw std::invalid_argument for a value outside the enumeration.
QString newsCategoryToString(ENewsCategory category);
QString newsTypeToString(ENewsType type);
// Ignore case; a text that names no category is useful info, no type regular.
ENewsCategory newsCategoryFromString(const QString &text);
ENewsType newsTypeFromString(const QString &text);

} // namespace dravo::news

Q_DECLARE_METATYPE(dravo::news::ENewsType)
