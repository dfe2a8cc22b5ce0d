#pragma once

#include <QColor>

#include <cstdint>

namespace dravo::chat {

// The message mode every text of the server carries: where the text goes,
// its colour and whether it gets a speech bubble. Valid are 0..40, 42..44
// and 48..54; only the modes the client treats apart are named.
enum class EChatmessageMode : std::uint8_t {
    Say = 1,
    Whisper = 2,
    Yell = 3,
    PrivateFrom = 4,
    Spell = 9,
    NpcFrom = 10,
    NpcFromStartBlock = 11,
    GamemasterBroadcast = 13,
    GamemasterChannel = 14,
    GamemasterPrivateFrom = 15,
    MonsterSay = 36,
    MonsterYell = 37,
    Potion = 52,
    MonsterSayToLocalChat = 53,
};

// How loud a speaker was; picks the header of the bubble.
enum class ESpeechVolume : std::int32_t {
    Whisper = 0,
    Say = 1,
    Yell = 2,
    Headerless = 3,
    Cast = 4,
};

// Throws std::runtime_error for a number that is no mode, negatives included.
EChatmessageMode convertTalkModeToChatmessageMode(std::int32_t talkMode);
// The colour of the mode's texts on the map; throws for a mode without one.
QColor getTextOverlayColor(EChatmessageMode mode);
// Throws for a mode that gives no speech bubble.
ESpeechVolume convertChatmessageModeToSpeechVolume(EChatmessageMode mode);

} // namespace dravo::chat
