/*
 * Converts between scheme numbers and positions in the lists of translated names, for two tables
 * of three schemes each. Both directions translate the whole table again and match on the
 * resulting text, so a position follows the order of the table rows. The public functions pick the
 * table and hand over their own name, which ends up in the error text when nothing matches.
 */
#include "input/schemes/SchemeListModelIndex.h"

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

namespace dravo::input {
namespace {

struct TSchemeName {
    int scheme;
    const char *translationId;
};

// The row order is the list order. The numbers start at 1 but positions at 0, so scheme 3 sits at
// position 2.
constexpr std::array<TSchemeName, 3> ControlSchemes { {
    { 1, "optionsmenu_controlscheme_classic" },
    { 2, "optionsmenu_controlscheme_legacy" },
    { 3, "optionsmenu_controlscheme_leftsmartclick" },
} };

constexpr std::array<TSchemeName, 3> LootSchemes { {
    { 0, "optionsmenu_lootscheme_right" },
    { 1, "optionsmenu_lootscheme_shift_right" },
    { 2, "optionsmenu_lootscheme_left" },
} };

constexpr const char *UnknownName = "dummy_unknown";

// The comparisons run on translated texts, as the list model shows them.
template<std::size_t N>
QStringList translatedNames(const std::array<TSchemeName, N> &schemes)
{
    QStringList names;
    for (const TSchemeName &scheme : schemes)
        names.append(qtTrId(scheme.translationId));
    return names;
}

template<std::size_t N>
int listIndexOfScheme(const std::array<TSchemeName, N> &schemes, int scheme, const char *functionName)
{
    // A scheme that no row holds keeps this id, so the search runs for a name outside the table
    // and the -1 from indexOf leads to the throw.
    const char *id = UnknownName;
    for (const TSchemeName &entry : schemes) {
        if (entry.scheme == scheme)
            id = entry.translationId;
    }
    const int index = translatedNames(schemes).indexOf(qtTrId(id));
    if (index < 0)
        throw std::logic_error(std::string("bug: ") + functionName + ": end of loop");
    return index;
}

template<std::size_t N>
int schemeOfListIndex(const std::array<TSchemeName, N> &schemes, int index, const char *functionName)
{
    const QStringList names = translatedNames(schemes);
    // at() needs a valid position, so the range is checked first: in the control list 0 gives
    // scheme 1, while -1 and 3 fall through to the throw.
    if (index >= 0 && index < names.size()) {
        for (const TSchemeName &entry : schemes) {
            if (qtTrId(entry.translationId) == names.at(index))
                return entry.scheme;
        }
    }
    throw std::logic_error(std::string("bug: ") + functionName + ": end of loop");
}

} // namespace

int FindControlSchemeListModelIndex(int controlScheme)
{
    return listIndexOfScheme(ControlSchemes, controlScheme, "FindControlSchemeListModelIndex");
}

int FindControlSchemeForListModelIndex(int index)
{
    return schemeOfListIndex(ControlSchemes, index, "FindControlSchemeForListModelIndex");
}

int FindLootSchemeListModelIndex(int lootScheme)
{
    return listIndexOfScheme(LootSchemes, lootScheme, "FindLootSchemeListModelIndex");
}

int FindLootSchemeForListModelIndex(int index)
{
    return schemeOfListIndex(LootSchemes, index, "FindLootSchemeForListModelIndex");
}

QStringList getControlSchemeListModel()
{
    return translatedNames(ControlSchemes);
}

QStringList getLootSchemeListModel()
{
    return translatedNames(LootSchemes);
}

} // namespace dravo::input
