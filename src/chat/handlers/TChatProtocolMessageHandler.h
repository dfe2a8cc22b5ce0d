#pragma once

#include "chat/modes/ChatmessageMode.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "input/gameactions/IGameAction.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::protobuf::protocol {
class GameserverMessageChannelEvent;
class GameserverMessageChannels;
class GameserverMessageCloseChannel;
class GameserverMessageMessage;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessagePrivateChannel;
class GameserverMessageTalk;
} // namespace dravo::protobuf::protocol

namespace dravo::config {
class TClientOptions;
}

namespace dravo::creatures {
class TCreature;
}

namespace dravo::cyclopedia {
class TItemPriceStorage;
}

namespace dravo::effects {
class TEffectStorage;
}

namespace dravo::shared {
class TDravoUrlTools;
}

namespace shared {
class IClockService;
}

namespace dravo::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// Turns the server's chat messages of one session into channel entries, texts
// and speech bubbles over the map, numbers over fields and the list of
// channels the player may open. A mode or event that is no mode or event
// throws std::runtime_error before anything changes; the session's boundary
// logs it and drops the message. Talk of a speaker the white and black list
// ignores is dropped.
class TChatProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<TTextStorage> pTextStorage, std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<shared::TDravoUrlTools> pUrlTools,
        std::weak_ptr<creatures::TCreature> pPlayerCreature);
    ~TChatProtocolMessageHandler() override;

    // Until the session hands the list over, nothing is filtered.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);
    const std::shared_ptr<TWhiteBlacklist> &getWhiteBlacklist() const { return m_pWhiteBlacklist; }
    // The player's name in lower case; empty until the player is known.
    const QString &getPlayerName() const { return m_PlayerName; }

signals:
    void currentlyAvailableChannels(dravo::chat::TChatChannelIdentifierList ChannelList);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleTalkMessage(const dravo::protobuf::protocol::GameserverMessageTalk &TalkMessage);
    void handleMessageMessage(const dravo::protobuf::protocol::GameserverMessageMessage &MessageMessage);
    void handleOpenChannelMessage(
        const dravo::protobuf::protocol::GameserverMessageOpenChannel &OpenChannelMessage);
    void handleOpenOwnChannelMessage(
        const dravo::protobuf::protocol::GameserverMessageOpenOwnChannel &OpenChannelMessage);
    // The channel id is a 16-bit one carried in a wider field.
    void handleCloseChannelMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseChannel &CloseChannelMessage);
    void handleChannelsMessage(const dravo::protobuf::protocol::GameserverMessageChannels &ChannelsMessage);
    void handlePrivateChannelMessage(
        const dravo::protobuf::protocol::GameserverMessagePrivateChannel &PrivateChannel);
    void handleChannelEventMessage(
        const dravo::protobuf::protocol::GameserverMessageChannelEvent &ChannelEvent);
    void onChatProtocolMessageHandlerOptionsChanged();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);

private:
    // The player's options this handler follows, copied as they change.
    struct TDisplayFlags {
        bool showTextualEffects = true;
        bool showOwnSpells = true;
        bool showOthersSpells = true;
        bool showMessages = true;
        bool showPrivateMessages = true;
        bool showBoostedCreatureMessages = true;
        bool showOfflineTrainingMessages = true;
        bool showStoreMessages = true;
        bool showPotionMessages = true;
        bool showHotkeyUsageMessages = true;
        bool showLootMessages = true;
        bool consoleInfoMessages = true;
        bool consoleEventMessages = true;
        bool consoleOwnStatusMessages = true;
        bool consoleOthersStatusMessages = true;
        bool openPrivateMessagesInNewTab = false;
        bool consoleJoinLeaveMessages = true;
        // 0: loot names plain; otherwise coloured by their value.
        int lootColorStyle = 1;
    };

    bool isSpeakerIgnored(const QString &speaker, EChatmessageMode mode) const;
    bool isPlayer(const QString &speaker) const;
    bool showsSpellOf(const QString &speaker) const;
    void addTalkToLocalChat(EChatmessageMode mode, const QString &text, const QString &speaker,
        const dravo::protobuf::protocol::GameserverMessageTalk &TalkMessage);
    void addSpeechBubble(EChatmessageMode mode, const QString &speaker, const QString &text,
        const worldmap::TWorldMapCoordinate &position);
    void handlePrivateMessage(const QString &speaker, const QString &text,
        const dravo::protobuf::protocol::GameserverMessageTalk &TalkMessage);
    // Whether the mode's on-map text may show, by its own option and the one of all messages.
    bool showsOnMap(int mode) const;
    bool isLoggedToServerLog(int mode) const;
    void addInvitationText(EChatmessageMode mode, const QString &text,
        const dravo::protobuf::protocol::GameserverMessageMessage &message);
    void addNumericalEffect(
        const worldmap::TWorldMapCoordinate &position, std::int64_t value, std::uint32_t colorIndex);
    void handleLootMessageForChannelAndStatusMessage(const QString &text) const;
    // Both open messages carry the same fields; the own one opens the player's channel.
    template<typename TOpenChannelMessage>
    void openServerChannel(const TOpenChannelMessage &message, bool own);
    QString expandObjectLinks(const QString &text) const;
    QDateTime now() const;

    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TDisplayFlags m_Flags;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<shared::TDravoUrlTools> m_pUrlTools;
    QString m_PlayerName;
};

} // namespace dravo::chat
