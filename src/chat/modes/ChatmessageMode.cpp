#include "chat/modes/ChatmessageMode.h"

#include <QString>

#include <initializer_list>
#include <stdexcept>

namespace dravo::chat {

namespace {

bool isOneOf(int mode, std::initializer_list<int> modes)
{
    for (const int candidate : modes) {
        if (candidate == mode)
            return true;
    }
    return false;
}

struct TOverlayColor {
    QRgb color;
    std::initializer_list<int> modes;
};

[[noreturn]] void throwFor(const char *format, int number)
{
    throw std::runtime_error(QString::fromLatin1(format).arg(number).toStdString());
}

} // namespace

EChatmessageMode convertTalkModeToChatmessageMode(std::int32_t talkMode)
{
    const bool valid = (talkMode >= 0 && talkMode <= 40) || (talkMode >= 42 && talkMode <= 44) ||
        (talkMode >= 48 && talkMode <= 54);
    if (!valid)
        throwFor("EChatmessageMode %1 couldn't be converted", talkMode);
    return static_cast<EChatmessageMode>(talkMode);
}

QColor getTextOverlayColor(EChatmessageMode mode)
{
    static const TOverlayColor colors[] = {
        { qRgb(0xf0, 0xf0, 0x00), { 1, 2, 3, 9 } },
        { qRgb(0x60, 0xf8, 0xf8), { 4, 10, 11 } },
        { qRgb(0xf8, 0x60, 0x60), { 13, 15, 18, 20 } },
        { qRgb(0xf0, 0xf0, 0xf0), { 17, 19, 21, 30, 38, 44, 49, 50, 51, 54 } },
        { qRgb(0x00, 0xf0, 0x00), { 22, 31, 32, 34, 39 } },
        { qRgb(0xff, 0x66, 0x00), { 36, 37, 52, 53 } },
    };
    const int number = static_cast<int>(mode);
    for (const TOverlayColor &entry : colors) {
        if (isOneOf(number, entry.modes))
            return QColor::fromRgb(entry.color);
    }
    throwFor("No text overlay color selected for EChatmessageMode %1!", number);
}

ESpeechVolume convertChatmessageModeToSpeechVolume(EChatmessageMode mode)
{
    const int number = static_cast<int>(mode);
    if (number == 1)
        return ESpeechVolume::Say;
    if (number == 2)
        return ESpeechVolume::Whisper;
    if (number == 3)
        return ESpeechVolume::Yell;
    if (number == 9)
        return ESpeechVolume::Cast;
    if (isOneOf(number, { 36, 37, 52, 53 }))
        return ESpeechVolume::Headerless;
    throwFor("EChatmessageMode %1 has no speech volume!", number);
}

} // namespace dravo::chat
