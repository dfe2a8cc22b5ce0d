/*
 * Converts single sections of the options document to typed structs and back. The readers do not
 * report errors: a missing member gets a default, and what they return is a complete struct. Each
 * reader has a writer that uses the same member names, so a renamed key has to change in both.
 * Only the button bar reader adds content of its own, to give each control button a place.
 */
#include "config/clientoptions/ClientOptionsSections.h"

#include "shared/json/JsonReaders.h"
#include "shared/json/TJsonObjectValidator.h"

#include <algorithm>
#include <limits>

namespace dravo::config {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Takes a 64-bit sum of two ints, which cannot overflow, and limits it to what an int holds.
int clampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, IntMin, IntMax));
}

// Keeps one entry per element: an element that is not a string becomes an empty string instead of
// being skipped.
std::vector<QString> stringsFromJson(const QJsonArray &array)
{
    std::vector<QString> strings;
    for (const QJsonValue &element : array)
        strings.push_back(element.toString());
    return strings;
}

QJsonArray stringsToJson(const std::vector<QString> &strings)
{
    QJsonArray array;
    for (const QString &string : strings)
        array.append(string);
    return array;
}

// A member that does not validate as an array yields an empty list, which
// appendMissingControlButtons then makes up for.
std::vector<EControlButton> buttonsOf(const QJsonObject &section, const QString &key)
{
    ::shared::TJsonObjectValidator validator(section);
    if (!validator.getArray(key).isValid())
        return {};
    return controlButtonsFromJson(section.value(key).toArray());
}

} // namespace

// Builds the rectangle from position and size, each 0 when missing. Only the maximized and
// borderless flags fall back to the current options; the screen name and the rectangle do not.
TClientWindowOptions clientWindowOptionsFromJson(
    const QJsonObject &section, const TClientWindowOptions &current)
{
    const int x =
        ::shared::getJsonIntClamped(section, QStringLiteral("clientWindowPositionX"), IntMin, IntMax, 0);
    const int y =
        ::shared::getJsonIntClamped(section, QStringLiteral("clientWindowPositionY"), IntMin, IntMax, 0);
    const int width = ::shared::getClampedJsonInt(section, QStringLiteral("clientWindowWidth"), IntMax, 0);
    const int height = ::shared::getClampedJsonInt(section, QStringLiteral("clientWindowHeight"), IntMax, 0);

    TClientWindowOptions options;
    options.screenName = ::shared::getJsonString(section, QStringLiteral("clientWindowScreenName"));
    // A far corner beyond the integer range is kept at its edge.
    options.rectangle = QRect(
        QPoint(x, y), QPoint(clampToInt(qint64 { x } + width - 1), clampToInt(qint64 { y } + height - 1)));
    options.maximized =
        ::shared::getJsonBool(section, QStringLiteral("clientWindowIsMaximized"), current.maximized);
    options.borderless =
        ::shared::getJsonBool(section, QStringLiteral("clientWindowIsBorderless"), current.borderless);
    return options;
}

// QRect stores the inclusive far corner, so the size is right minus left plus 1. Position 100 with
// width 800 is read as right edge 899 and written as 899 - 100 + 1 = 800. The 64-bit arithmetic
// keeps a rectangle that spans the integer range from overflowing.
QJsonObject clientWindowOptionsToJson(const TClientWindowOptions &options)
{
    const QRect &rectangle = options.rectangle;
    return QJsonObject {
        { QStringLiteral("clientWindowScreenName"), options.screenName },
        { QStringLiteral("clientWindowPositionX"), rectangle.left() },
        { QStringLiteral("clientWindowPositionY"), rectangle.top() },
        { QStringLiteral("clientWindowWidth"), qint64 { rectangle.right() } - rectangle.left() + 1 },
        { QStringLiteral("clientWindowHeight"), qint64 { rectangle.bottom() } - rectangle.top() + 1 },
        { QStringLiteral("clientWindowIsMaximized"), options.maximized },
        { QStringLiteral("clientWindowIsBorderless"), options.borderless },
    };
}

// Afterwards each button is in at least one of the lists. This needs the button values to run from
// 0 to NumberOfControlButtons - 1 without gaps. A button in both lists is left in both.
void appendMissingControlButtons(TButtonBarOptions &options)
{
    for (int value = 0; value < NumberOfControlButtons; ++value) {
        const auto button = static_cast<EControlButton>(value);
        const auto in = [button](const std::vector<EControlButton> &list) {
            return std::find(list.begin(), list.end(), button) != list.end();
        };
        // Missing buttons are added as enabled, in ascending value after the stored ones, so a
        // button unknown to an older file shows up at the end.
        if (!in(options.enabledButtons) && !in(options.disabledButtons))
            options.enabledButtons.push_back(button);
    }
}

TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject &section)
{
    TButtonBarOptions options;
    options.enabledButtons = buttonsOf(section, QStringLiteral("enabledButtons"));
    options.disabledButtons = buttonsOf(section, QStringLiteral("disabledButtons"));
    // Has to come after both lists are read; otherwise a button stored as disabled would count as
    // missing and be enabled as well. An empty section therefore enables all buttons.
    appendMissingControlButtons(options);
    return options;
}

QJsonObject buttonBarOptionsToJson(const TButtonBarOptions &options)
{
    return QJsonObject {
        { QStringLiteral("enabledButtons"), controlButtonsToJson(options.enabledButtons) },
        { QStringLiteral("disabledButtons"), controlButtonsToJson(options.disabledButtons) },
    };
}

TChatOptions chatOptionsFromJson(const QJsonObject &section)
{
    TChatOptions options;
    // An element that is not a number is kept as channel 0 rather than dropped, and the order of
    // the channels is preserved.
    for (const QJsonValue &channel : ::shared::getJsonArray(section, QStringLiteral("openChannels")))
        options.openChannels.push_back(static_cast<std::uint16_t>(channel.toInt(0)));
    // Chat mode starts switched on when the member is missing, while the loot channel starts
    // closed.
    options.chatModeOn = ::shared::getJsonBool(section, QStringLiteral("chatModeOn"), true);
    options.lootChannelOpen = ::shared::getJsonBoolOrFalse(section, QStringLiteral("lootChannelOpen"));
    return options;
}

QJsonObject chatOptionsToJson(const TChatOptions &options)
{
    QJsonArray channels;
    for (const std::uint16_t channel : options.openChannels)
        channels.append(channel);
    return QJsonObject {
        { QStringLiteral("openChannels"), channels },
        { QStringLiteral("chatModeOn"), options.chatModeOn },
        { QStringLiteral("lootChannelOpen"), options.lootChannelOpen },
    };
}

TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject &section)
{
    TWhiteBlacklistOptions options;
    options.blacklistedNames =
        stringsFromJson(::shared::getJsonArray(section, QStringLiteral("blacklistedNames")));
    options.whitelistedNames =
        stringsFromJson(::shared::getJsonArray(section, QStringLiteral("whitelistedNames")));
    // Files written before the switches were kept lack them: those start as a new list does.
    options.blacklistActive = ::shared::getJsonBool(section, QStringLiteral("blacklistActive"), true);
    options.whitelistActive = ::shared::getJsonBool(section, QStringLiteral("whitelistActive"), true);
    // Unlike the two list switches, these start as false when missing.
    options.ignoreYelling = ::shared::getJsonBoolOrFalse(section, QStringLiteral("ignoreYelling"));
    options.ignorePrivateMessages =
        ::shared::getJsonBoolOrFalse(section, QStringLiteral("ignorePrivateMessages"));
    options.allowVips = ::shared::getJsonBoolOrFalse(section, QStringLiteral("allowVips"));
    return options;
}

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions &options)
{
    return QJsonObject {
        { QStringLiteral("blacklistedNames"), stringsToJson(options.blacklistedNames) },
        { QStringLiteral("whitelistedNames"), stringsToJson(options.whitelistedNames) },
        { QStringLiteral("blacklistActive"), options.blacklistActive },
        { QStringLiteral("whitelistActive"), options.whitelistActive },
        { QStringLiteral("ignoreYelling"), options.ignoreYelling },
        { QStringLiteral("ignorePrivateMessages"), options.ignorePrivateMessages },
        { QStringLiteral("allowVips"), options.allowVips },
    };
}

TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject &section)
{
    TSurveyInvitationOptions options;
    // Read as a double because an id can exceed the int range; 4294967295 is the largest 32-bit
    // unsigned value, and a double holds all of them exactly.
    options.id = static_cast<std::uint32_t>(
        ::shared::getJsonDoubleClamped(section, QStringLiteral("id"), 0.0, 4294967295.0, 0.0));
    options.status = ::shared::getClampedJsonInt(section, QStringLiteral("status"), 2, 0);
    return options;
}

// The id is widened to a signed 64-bit number, so one such as 3000000000 is written as a positive
// value.
QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions &options)
{
    return QJsonObject {
        { QStringLiteral("id"), static_cast<qint64>(options.id) },
        { QStringLiteral("status"), options.status },
    };
}

// Decodes hexadecimal text to raw bytes. The set merges duplicates after decoding, so "0A" and
// "0a" count as one character.
std::set<QByteArray> pinnedCharactersFromJson(const QJsonArray &section)
{
    std::set<QByteArray> pinnedCharacters;
    for (const QJsonValue &element : section)
        pinnedCharacters.insert(QByteArray::fromHex(element.toString().toLatin1()));
    return pinnedCharacters;
}

// Hexadecimal text is used because raw bytes need not form a valid JSON string. The output is
// lower case and in the byte order of the set, not in the order of the loaded array.
QJsonArray pinnedCharactersToJson(const std::set<QByteArray> &pinnedCharacters)
{
    QJsonArray array;
    for (const QByteArray &character : pinnedCharacters)
        array.append(QString::fromLatin1(character.toHex()));
    return array;
}

} // namespace dravo::config
