/*
 * Converts the status bar settings to a JSON object and back. Position and style are stored as
 * texts whose place in a list equals the enum value, and the flags as booleans. Both directions
 * walk the same table of keys and member pointers, so a flag is written and read under one key.
 */
#include "game/statusbar/TStatusbarStorage.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace {

// The order must follow the enum: RIGHT is 4 and "right" stands at index 4. These texts are what
// gets saved, so after renaming one, configurations that hold the old text load as the first
// value.
const QStringList PositionNames { QStringLiteral("off"), QStringLiteral("top"), QStringLiteral("bottom"),
    QStringLiteral("left"), QStringLiteral("right") };
const QStringList StyleNames { QStringLiteral("default"), QStringLiteral("compact"), QStringLiteral("large"),
    QStringLiteral("parallel") };

// The flags by key, in the order they are written and read.
std::array<std::pair<QString, bool TStatusbarStorage::*>, 9> flagKeys()
{
    // A new flag needs an entry here and a larger array size; saving and loading then pick it up
    // without further changes.
    return { { { QStringLiteral("showExperience"), &TStatusbarStorage::m_ShowExperience },
        { QStringLiteral("showMagicLevel"), &TStatusbarStorage::m_ShowMagicLevel },
        { QStringLiteral("showAxeFighting"), &TStatusbarStorage::m_ShowAxeFighting },
        { QStringLiteral("showClubFighting"), &TStatusbarStorage::m_ShowClubFighting },
        { QStringLiteral("showFistFighting"), &TStatusbarStorage::m_ShowFistFighting },
        { QStringLiteral("showSwordFighting"), &TStatusbarStorage::m_ShowSwordFighting },
        { QStringLiteral("showShielding"), &TStatusbarStorage::m_ShowShielding },
        { QStringLiteral("showDistanceFighting"), &TStatusbarStorage::m_ShowDistanceFighting },
        { QStringLiteral("showFishing"), &TStatusbarStorage::m_ShowFishing } } };
}

QString nameOf(const QStringList &names, std::int32_t value)
{
    // The fields are public and can hold a number outside the enum. With five position names, 0 to
    // 4 pass and 5 throws.
    if (value < 0 || value >= names.size())
        throw std::runtime_error("Unhandled enum value");
    return names.at(value);
}

// Texts that name no value give the first one.
std::int32_t valueOf(const QStringList &names, const QString &name)
{
    // indexOf gives -1 for a text not in the list, which max raises to 0: "off" for a position,
    // "default" for a style. The match is case-sensitive, so "Top" also gives 0.
    return std::max(0, static_cast<std::int32_t>(names.indexOf(name)));
}

} // namespace

QString TStatusbarStorage::getConfigurationName() const
{
    return QStringLiteral("statusBarData");
}

QJsonObject TStatusbarStorage::saveConfiguration() const
{
    QJsonObject configuration;
    configuration.insert(QStringLiteral("position"), nameOf(PositionNames, m_Position));
    configuration.insert(QStringLiteral("style"), nameOf(StyleNames, m_Style));
    for (const auto &[key, flag] : flagKeys())
        configuration.insert(key, this->*flag);
    return configuration;
}

void TStatusbarStorage::loadConfiguration(const QJsonObject &configuration)
{
    // A missing key yields an undefined value, which is no string, so the field keeps what it had
    // before.
    const QJsonValue position = configuration.value(QStringLiteral("position"));
    if (position.isString()) {
        m_Position = static_cast<EStatusbarPosition>(valueOf(PositionNames, position.toString()));
    }
    const QJsonValue style = configuration.value(QStringLiteral("style"));
    if (style.isString()) {
        m_Style = static_cast<EStatusbarStyle>(valueOf(StyleNames, style.toString()));
    }
    for (const auto &[key, flag] : flagKeys()) {
        const QJsonValue value = configuration.value(key);
        // Other types are not converted: a stored 1 or "true" leaves the flag as it was.
        if (value.isBool())
            this->*flag = value.toBool();
    }
}

} // namespace dravo::game
