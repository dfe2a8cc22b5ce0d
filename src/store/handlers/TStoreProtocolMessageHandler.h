#pragma once

#include <QObject>

#include <memory>

namespace dravo::store {

class TStoreStorage;

// Turns the server's store messages into the store storage.
class TStoreProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage)
        : m_pStoreStorage(std::move(pStoreStorage))
    {
    }

private:
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
};

} // namespace dravo::store
