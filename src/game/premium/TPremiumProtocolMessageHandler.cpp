/*
 * Checks premium trigger numbers and announces them as one feature list, and hands the premium
 * part of the basic player data to a time storage that is set separately.
 */
#include "game/premium/TPremiumProtocolMessageHandler.h"

#include "game/premium/TPremiumTimeStorage.h"
#include "proto/PlayerMessages.pb.h"

#include <stdexcept>
#include <utility>

namespace dravo::game {

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler()
{
    // Qt needs the list type registered under a name to copy it through a queued connection.
    qRegisterMetaType<std::vector<EPremiumFeature>>("std::vector<dravo::game::EPremiumFeature>");
}

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(
    std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const protobuf::protocol::GameserverMessagePremiumTrigger &PremiumTriggerMessage)
{
    std::vector<EPremiumFeature> features;
    for (const std::int32_t value : PremiumTriggerMessage.triggers()) {
        // One bad number, such as -1 or PremiumFeatureCount itself, throws before the emit, so
        // none of the message's features are announced.
        if (value < 0 || value >= PremiumFeatureCount)
            throw std::runtime_error(
                QStringLiteral("EPremiumFeature %1 couldn't be converted").arg(value).toStdString());
        features.push_back(static_cast<EPremiumFeature>(value));
    }
    emit newPremiumFeatureList(features);
}

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    const protobuf::protocol::GameserverMessagePlayerDataBasic &PlayerDataBasicMessage)
{
    // Until a storage is set, the data is dropped, not kept for later.
    if (m_pPremiumTimeStorage)
        m_pPremiumTimeStorage->setPremiumData(
            PlayerDataBasicMessage.premium(), PlayerDataBasicMessage.premium_until());
}

} // namespace dravo::game
