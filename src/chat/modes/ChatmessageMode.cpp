/*
 * Checks and converts the mode numbers that chat texts carry, and finds a colour or a speech
 * volume for a mode. The two talk-mode converters share one range check and the two colour getters
 * share one table search. Whatever has no answer ends in throwFor, which puts the number into the
 * message. Passing the range check does not promise a colour: mode 0 is valid, yet it stands in
 * neither table.
 */
#include "chat/modes/ChatmessageMode.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace dravo::chat {

namespace {

// The list does not own its numbers, so an entry is usable only while the braces it was written in
// are alive, which here means during the call to colorOf.
struct TModeColor {
    QRgb color;
    std::initializer_list<int> modes;
};

[[noreturn]] void throwFor(const char *format, long long number)
{
    throw std::runtime_error(QString::fromLatin1(format).arg(number).toStdString());
}

bool isValidMode(long long number)
{
    return (number >= 0 && number <= 40) || (number >= 42 && number <= 44) || (number >= 48 && number <= 54);
}

// The first entry that lists the mode wins, so a mode belongs in one entry per table. No return is
// needed at the end because throwFor never comes back.
QColor colorOf(int mode, std::initializer_list<TModeColor> table, const char *missing)
{
    for (const TModeColor &entry : table) {
        if (std::find(entry.modes.begin(), entry.modes.end(), mode) != entry.modes.end())
            return QColor::fromRgb(entry.color);
    }
    throwFor(missing, mode);
}

} // namespace

EChatmessageMode convertTalkModeToChatmessageMode(std::int32_t talkMode)
{
    // Checked before the cast, because the enum holds only 8 bits: 257 would otherwise turn into
    // 1, which is Say.
    if (!isValidMode(talkMode))
        throwFor("EChatmessageMode %1 couldn't be converted", talkMode);
    return static_cast<EChatmessageMode>(talkMode);
}

std::int32_t convertChatmessageModeToTalkMode(EChatmessageMode mode)
{
    const int number = static_cast<int>(mode);
    if (!isValidMode(number))
        throwFor("EChatmessageMode %1 couldn't be converted", number);
    return number;
}

QColor getChatChannelColor(EChatmessageMode mode)
{
    return colorOf(static_cast<int>(mode),
        {
            { qRgb(0xf0, 0xf0, 0x00), { 1, 2, 3, 7, 9 } },
            { qRgb(0x60, 0xf8, 0xf8), { 4, 10, 11 } },
            { qRgb(0xa0, 0xa0, 0xff), { 5, 12, 16 } },
            { qRgb(0x00, 0xf0, 0x00), { 6, 22, 31, 32, 34, 39 } },
            { qRgb(0xf0, 0xb4, 0x00), { 8 } },
            { qRgb(0xf8, 0x60, 0x60), { 13, 14, 15, 18, 20 } },
            { qRgb(0xf0, 0xf0, 0xf0),
                { 17, 19, 23, 24, 25, 26, 27, 28, 29, 30, 33, 35, 38, 43, 44, 48, 49, 50, 51 } },
            { qRgb(0xff, 0x66, 0x00), { 53 } },
        },
        "No chat channel color selected for EChatmessageMode %1!");
}

// Covers another set of modes than getChatChannelColor: 21 has a colour only here and 5 only
// there, so a caller must ask the table that fits the place of the text.
QColor getTextOverlayColor(EChatmessageMode mode)
{
    return colorOf(static_cast<int>(mode),
        {
            { qRgb(0xf0, 0xf0, 0x00), { 1, 2, 3, 9 } },
            { qRgb(0x60, 0xf8, 0xf8), { 4, 10, 11 } },
            { qRgb(0xf8, 0x60, 0x60), { 13, 15, 18, 20 } },
            { qRgb(0xf0, 0xf0, 0xf0), { 17, 19, 21, 30, 38, 44, 49, 50, 51, 54 } },
            { qRgb(0x00, 0xf0, 0x00), { 22, 31, 32, 34, 39 } },
            { qRgb(0xff, 0x66, 0x00), { 36, 37, 52, 53 } },
        },
        "No text overlay color selected for EChatmessageMode %1!");
}

ESpeechVolume convertChatmessageModeToSpeechVolume(EChatmessageMode mode)
{
    switch (mode) {
    case EChatmessageMode::Say:
        return ESpeechVolume::Say;
    case EChatmessageMode::Whisper:
        return ESpeechVolume::Whisper;
    case EChatmessageMode::Yell:
        return ESpeechVolume::Yell;
    case EChatmessageMode::Spell:
        return ESpeechVolume::Cast;
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
    case EChatmessageMode::Potion:
    case EChatmessageMode::MonsterSayToLocalChat:
        return ESpeechVolume::Headerless;
    default:
        throwFor("EChatmessageMode %1 has no speech volume!", static_cast<int>(mode));
    }
}

// Reverses the function above only for whisper, say and yell; 3 and 4 are refused. The two enums
// number them differently: volume 0 gives Whisper, which is mode 2.
EChatmessageMode convertSpeechVolumeToChatmessageMode(std::int32_t volume)
{
    // Compared unsigned, so that a negative volume is refused as well.
    switch (static_cast<std::uint32_t>(volume)) {
    case 0:
        return EChatmessageMode::Whisper;
    case 1:
        return EChatmessageMode::Say;
    case 2:
        return EChatmessageMode::Yell;
    default:
        throwFor("ESpeechVolume %1 should not be converted to EChatmessageMode!", volume);
    }
}

} // namespace dravo::chat
