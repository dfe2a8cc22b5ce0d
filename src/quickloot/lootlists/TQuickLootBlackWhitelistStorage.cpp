#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

#include <QJsonArray>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace dravo::quickloot {
namespace {

const QString ListTypeKey = QStringLiteral("listType");
const QString BlacklistTypesKey = QStringLiteral("blacklistTypes");
const QString WhitelistTypesKey = QStringLiteral("whitelistTypes");
const QString BlacklistName = QStringLiteral("blacklist");
const QString WhitelistName = QStringLiteral("whitelist");

QJsonArray typesToJson(const std::unordered_set<std::uint16_t> &types)
{
    QJsonArray array;
    for (const std::uint16_t type : types)
        array.append(static_cast<int>(type));
    return array;
}

void readTypes(const QJsonValue &value, std::unordered_set<std::uint16_t> &types)
{
    if (!value.isArray())
        return;
    for (const QJsonValue element : value.toArray()) {
        if (!element.isDouble() || types.size() >= TQuickLootBlackWhitelistStorage::MaximumListSize)
            continue;
        // A fractional number or one beyond int reads as 0; the id is its low 16 bits.
        const double number = element.toDouble();
        const bool whole = number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max() && std::trunc(number) == number;
        types.insert(static_cast<std::uint16_t>(whole ? static_cast<int>(number) : 0));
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
    emit configurationChangedFromUserInput();
    readTypes(configuration.value(BlacklistTypesKey), m_Blacklist);
    readTypes(configuration.value(WhitelistTypesKey), m_Whitelist);
}

bool TQuickLootBlackWhitelistStorage::isInCurrentList(std::uint16_t objectTypeID) const
{
    return getCurrentList().count(objectTypeID) != 0;
}

const std::unordered_set<std::uint16_t> &TQuickLootBlackWhitelistStorage::getCurrentList() const
{
    return m_ListType == Whitelist ? m_Whitelist : m_Blacklist;
}

} // namespace dravo::quickloot
