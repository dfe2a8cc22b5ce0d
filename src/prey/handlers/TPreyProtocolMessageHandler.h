#pragma once

#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "proto/PlayerMessages.pb.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::prey {

// Turns the server's prey and hunting task messages into the storages.
class TPreyProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
        std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
        : m_pPreyStorage(std::move(pPreyStorage))
        , m_pPreyHuntingTaskStorage(std::move(pPreyHuntingTaskStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    {
    }

public slots:
    // Other handlers take the other kinds of the same message.
    void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message)
    {
        const auto amount = static_cast<std::uint32_t>(message.balance());
        if (message.resource_type() == PreyWildcardsResource)
            m_pPreyStorage->setPreyWildcardAmount(amount);
        else if (message.resource_type() == HuntingTaskTokensResource)
            m_pPreyHuntingTaskStorage->setPreyHuntingTaskTokensAmount(amount);
    }

private:
    static constexpr int PreyWildcardsResource = 10;
    static constexpr int HuntingTaskTokensResource = 50;

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace dravo::prey
