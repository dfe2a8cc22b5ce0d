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
    PrivateTo = 5,
    ChannelManagement = 6,
    Channel = 7,
    ChannelHighlight = 8,
    Spell = 9,
    NpcFrom = 10,
    NpcFromStartBlock = 11,
    NpcTo = 12,
    GamemasterBroadcast = 13,
    GamemasterChannel = 14,
    GamemasterPrivateFrom = 15,
    GamemasterPrivateTo = 16,
    MessageBeneathMiddle = 19,
    Loot = 31,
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

// Each throws std::runtime_error for a number that is no mode or a mode
// without what is asked for; the texts name the number.

// The talk mode of a server message; negatives included.
EChatmessageMode convertTalkModeToChatmessageMode(std::int32_t talkMode);
// The talk mode of a client message.
std::int32_t convertChatmessageModeToTalkMode(EChatmessageMode mode);
// The colour of the mode's lines in the chat console.
QColor getChatChannelColor(EChatmessageMode mode);
// The colour of the mode's texts on the map.
QColor getTextOverlayColor(EChatmessageMode mode);
ESpeechVolume convertChatmessageModeToSpeechVolume(EChatmessageMode mode);
// The mode the player talks with at a volume: whisper, say or yell.
EChatmessageMode convertSpeechVolumeToChatmessageMode(std::int32_t volume);

} // namespace dravo::chat
