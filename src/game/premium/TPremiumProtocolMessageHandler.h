#pragma once

#include "game/premium/TPremiumMessage.h"

#include <QMetaType>
#include <QObject>

#include <memory>
#include <vector>

namespace dravo::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
class GameserverMessagePremiumTrigger;
} // namespace dravo::protobuf::protocol

namespace dravo::game {

class TPremiumTimeStorage;

// Keeps the premium time storage up to date from the basic player data and
// tells the premium panel which premium features a free account just met.
class TPremiumProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPremiumProtocolMessageHandler();
    ~TPremiumProtocolMessageHandler() override;

    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);

signals:
    void newPremiumFeatureList(std::vector<dravo::game::EPremiumFeature> PremiumFeatureList);

public slots:
    virtual void handlePremiumTriggerMessage(
        const dravo::protobuf::protocol::GameserverMessagePremiumTrigger &PremiumTriggerMessage);
    virtual void handlePlayerDataBasicMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerDataBasic &PlayerDataBasicMessage);

private:
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace dravo::game

Q_DECLARE_METATYPE(std::vector<dravo::game::EPremiumFeature>)
