/*
 * Keeps two sets of object type ids and a switch that says which is in force, and converts all
 * three to and from JSON. Membership tests and edits reach the set through currentList or
 * activeList, which choose by the same condition and so agree. Edits change the state first and
 * then emit one shared signal. Both sets are saved and loaded, whichever is in force.
 */
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace dravo::quickloot {
namespace {

Q_LOGGING_CATEGORY(lootListCategory, "quickloot.lists", QtInfoMsg)

const QString ListTypeKey = QStringLiteral("listType");
// Keys in the saved file: with a key renamed, the list in an existing file would read as missing
// and come up empty.
const QString BlacklistTypesKey = QStringLiteral("blacklistTypes");
const QString WhitelistTypesKey = QStringLiteral("whitelistTypes");
const QString BlacklistName = QStringLiteral("blacklist");
const QString WhitelistName = QStringLiteral("whitelist");

// In ascending order: the set's own order depends on the order the types came
// in, and equal lists must give equal files.
QJsonArray typesToJson(const TQuickLootBlackWhitelistStorage::TObjectTypes &types)
{
    std::vector<std::uint16_t> ordered(types.begin(), types.end());
    // For example, the types 300, 7 and 45 are written as 7, 45, 300.
    std::sort(ordered.begin(), ordered.end());
    QJsonArray array;
    for (const std::uint16_t type : ordered)
        array.append(static_cast<int>(type));
    return array;
}

// Only whole numbers that are object type ids are taken; anything else in the
// file is no type the player put on the list.
void readTypes(
    const QJsonValue &value, const QString &key, TQuickLootBlackWhitelistStorage::TObjectTypes &types)
{
    // A missing key gives an undefined value, which is no array, so the set stays as the caller
    // left it.
    if (!value.isArray())
        return;
    for (const QJsonValue element : value.toArray()) {
        // Counts the types kept, not the elements read: duplicates and skipped entries use up no
        // room. Once 500 are held, the rest is dropped without a warning.
        if (types.size() >= TQuickLootBlackWhitelistStorage::MaximumListSize)
            return;
        const double number = element.toDouble(-1.0);
        // The range must be tested before the cast below, as converting an out-of-range double is
        // undefined. 0 and 65535 pass; -3, 12.5, 65536 and the string "12" are skipped.
        if (!element.isDouble() || number < 0 || number > std::numeric_limits<std::uint16_t>::max() ||
            std::trunc(number) != number) {
            qCWarning(lootListCategory)
                << "Skipped an entry of" << key << "that is no object type id:" << element;
            continue;
        }
        types.insert(static_cast<std::uint16_t>(number));
    }
}

} // namespace

QString TQuickLootBlackWhitelistStorage::getConfigurationName() const
{
    return QStringLiteral("lootBlackWhitelist");
}

QJsonObject TQuickLootBlackWhitelistStorage::saveConfiguration() const
{
    QJsonObject configuration;
    switch (m_ListType) {
    case Blacklist:
        configuration.insert(ListTypeKey, BlacklistName);
        break;
    case Whitelist:
        configuration.insert(ListTypeKey, WhitelistName);
        break;
    default:
        throw std::runtime_error("Unhandled enum value");
    }
    configuration.insert(BlacklistTypesKey, typesToJson(m_Blacklist));
    configuration.insert(WhitelistTypesKey, typesToJson(m_Whitelist));
    return configuration;
}

void TQuickLootBlackWhitelistStorage::loadConfiguration(const QJsonObject &configuration)
{
    if (configuration.contains(ListTypeKey))
        m_ListType = configuration.value(ListTypeKey).toString() == WhitelistName ? Whitelist : Blacklist;
    // Both lists start again: loaded for another character, the storage keeps
    // nothing of the one before.
    m_Blacklist.clear();
    m_Whitelist.clear();
    // readTypes adds to the set it is given, so the clearing must come first, or leftovers would
    // count toward the limit. Each list has a limit of its own.
    readTypes(configuration.value(BlacklistTypesKey), BlacklistTypesKey, m_Blacklist);
    readTypes(configuration.value(WhitelistTypesKey), WhitelistTypesKey, m_Whitelist);
}

bool TQuickLootBlackWhitelistStorage::isInCurrentList(std::uint16_t objectTypeID) const
{
    return currentList().count(objectTypeID) != 0;
}

void TQuickLootBlackWhitelistStorage::addObjectType(std::uint16_t objectTypeID)
{
    // A type already held changes nothing but is announced all the same.
    activeList().insert(objectTypeID);
    emit configurationChangedFromUserInput();
}

void TQuickLootBlackWhitelistStorage::removeObjectType(std::uint16_t objectTypeID)
{
    if (activeList().erase(objectTypeID) != 0)
        emit configurationChangedFromUserInput();
}

void TQuickLootBlackWhitelistStorage::clearCurrentList()
{
    // Empties only the list in force, and announces it even if it was empty already.
    activeList().clear();
    emit configurationChangedFromUserInput();
}

void TQuickLootBlackWhitelistStorage::setListType(EQuickLootListType listType)
{
    if (listType == m_ListType)
        return;
    // Set before the signal, because a directly connected slot reads the type and the current list
    // at once.
    m_ListType = listType;
    emit configurationChangedFromUserInput();
}

const TQuickLootBlackWhitelistStorage::TObjectTypes &TQuickLootBlackWhitelistStorage::currentList() const
{
    return m_ListType != Blacklist ? m_Whitelist : m_Blacklist;
}

// The writable twin of currentList: the two conditions must stay alike, or edits would land in the
// list not in force.
TQuickLootBlackWhitelistStorage::TObjectTypes &TQuickLootBlackWhitelistStorage::activeList()
{
    return m_ListType != Blacklist ? m_Whitelist : m_Blacklist;
}

} // namespace dravo::quickloot
