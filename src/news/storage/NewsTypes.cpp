/*
 * Converts news categories and types to their texts and back. One table per enumeration serves
 * both directions through linear searches, strict when writing a text and lenient when reading
 * one.
 */
#include "news/storage/NewsTypes.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace dravo::news {
namespace {

const char *const MissingCaseText = "Implement me: missing case statement!";

// In the order the texts are compared when they are read.
const std::array<std::pair<const char *, ENewsCategory>, 5> CategoryNames { {
    { "MAJOR UPDATES", ENewsCategory::MAJOR_UPDATES },
    { "GAME CONTENTS", ENewsCategory::GAME_CONTENTS },
    { "CLIENT FEATURES", ENewsCategory::CLIENT_FEATURES },
    { "USEFUL INFO", ENewsCategory::USEFUL_INFO },
    { "SUPPORT", ENewsCategory::SUPPORT },
} };

// A new enumerator needs a row here and a larger array size; without the row toString throws for
// it and its text is read as REGULAR.
const std::array<std::pair<const char *, ENewsType>, 4> TypeNames { {
    { "NEW CUSTOMER", ENewsType::NEW_CUSTOMER },
    { "REGULAR", ENewsType::REGULAR },
    { "RETURNER", ENewsType::RETURNER },
    { "TUTORIAL", ENewsType::TUTORIAL },
} };

template<typename TEnum, std::size_t N>
QString toString(const std::array<std::pair<const char *, TEnum>, N> &names, TEnum value)
{
    for (const auto &[name, candidate] : names) {
        if (candidate == value)
            return QString::fromLatin1(name);
    }
    throw std::invalid_argument(MissingCaseText);
}

// Compares the whole text and takes the first match: "support" gives SUPPORT, while "SUPPORT" with
// a trailing space matches nothing and gives the fallback.
template<typename TEnum, std::size_t N>
TEnum fromString(
    const std::array<std::pair<const char *, TEnum>, N> &names, const QString &text, TEnum fallback)
{
    for (const auto &[name, value] : names) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    }
    return fallback;
}

} // namespace

QString newsCategoryToString(ENewsCategory category)
{
    return toString(CategoryNames, category);
}

QString newsTypeToString(ENewsType type)
{
    return toString(TypeNames, type);
}

ENewsCategory newsCategoryFromString(const QString &text)
{
    return fromString(CategoryNames, text, ENewsCategory::USEFUL_INFO);
}

ENewsType newsTypeFromString(const QString &text)
{
    return fromString(TypeNames, text, ENewsType::REGULAR);
}

} // namespace dravo::news
