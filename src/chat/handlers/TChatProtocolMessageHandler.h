#pragma once

#include "chat/modes/ChatmessageMode.h"
#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ChatMessages.pb.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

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

// Turns the server's chat messages into channel entries and speech texts.
class TChatProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TChatProtocolMessageHandler(
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
        std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<shared::TDravoUrlTools> pUrlTools,
        std::weak_ptr<creatures::TCreature> pPlayerCreature)
        : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pEffectStorage(std::move(pEffectStorage))
        , m_pTextStorage(std::move(pTextStorage))
        , m_pChatChannelStorage(std::move(pChatChannelStorage))
        , m_pItemPriceStorage(std::move(pItemPriceStorage))
        , m_pClockService(std::move(pClockService))
        , m_pClientOptions(std::move(pClientOptions))
        , m_pUrlTools(std::move(pUrlTools))
        , m_pPlayerCreature(std::move(pPlayerCreature))
    {
        onChatProtocolMessageHandlerOptionsChanged();
    }

    std::weak_ptr<creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
    {
        m_pWhiteBlacklist = std::move(pWhiteBlacklist);
    }
    const std::shared_ptr<TWhiteBlacklist> &getWhiteBlacklist() const { return m_pWhiteBlacklist; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Talk of a creature or a non-player character; so far it becomes the
    // texts over the map. A mode that is no mode throws before anything
    // changes; talk of an ignored speaker is dropped.
    virtual void handleTalkMessage(const dravo::protobuf::protocol::GameserverMessageTalk &TalkMessage);
    // A message of the server; so far its part over the map: the status
    // line, the messages in and beneath the middle, the numbers over fields.
    virtual void handleMessageMessage(
        const dravo::protobuf::protocol::GameserverMessageMessage &MessageMessage);
    // The server closed a channel; its id is a 16-bit one carried in a wider field.
    virtual void handleCloseChannelMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseChannel &CloseChannelMessage);
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer)
    {
        m_pPlayerCreature = std::move(pPlayer);
    }
    void onChatProtocolMessageHandlerOptionsChanged();

private:
    bool isSpeakerIgnored(const QString &speaker, EChatmessageMode mode) const;
    bool isOwnName(const QString &speaker) const;
    // The option of the message's kind and the one of all messages allow it.
    bool showsMapMessage(int mode) const;
    bool showsSpellOf(const QString &speaker) const;
    void addSpeechBubble(const QString &speaker, EChatmessageMode mode, const QString &text,
        const dravo::protobuf::protocol::GameserverMessageTalk &TalkMessage);
    void addNumericalEffect(
        const worldmap::TWorldMapCoordinate &position, std::int64_t value, std::uint32_t colorIndex);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TDravoUrlTools> m_pUrlTools;
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    // Copies of the player's options, as the options announce their changes.
    bool m_ShowMessages = true;
    bool m_ShowOwnSpells = true;
    bool m_ShowOthersSpells = true;
    bool m_ShowPotionMessages = true;
    bool m_ShowTextualEffects = true;
    bool m_ShowPrivateMessages = true;
    bool m_ShowBoostedCreatureMessages = true;
    bool m_ShowOfflineTrainingMessages = true;
    bool m_ShowStoreMessages = true;
    bool m_ShowHotkeyUsageMessages = true;
};

} // namespace dravo::chat
