#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "store/values/StoreRecords.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

namespace dravo::store {

class TStoreProtocolMessageHandler;

// Keeps the offer descriptions the server sent while the store is open, so
// that each is asked for once, and tells the offers when one arrives.
class TStoreDescriptionManager : public QObject {
    Q_OBJECT

public:
    TStoreDescriptionManager() = default;

    // Follows this session's store handler; an empty one detaches.
    void setStoreProtocolMessageHandler(std::shared_ptr<TStoreProtocolMessageHandler> pHandler);
    const std::shared_ptr<TStoreProtocolMessageHandler> &getStoreProtocolMessageHandler() const
    {
        return m_pStoreProtocolMessageHandler;
    }

    // The description of the offer, or none while it has not arrived.
    const QString *findDescription(TOfferID OfferID) const;
    // Asks the server for the offer's description unless it was asked for
    // since the cache was last cleared.
    void requestDescription(TOfferID OfferID);
    // The store closed: forget the texts and the requests.
    void clear();

signals:
    void offerDescriptionLoaded(dravo::store::TOfferID OfferID);

private slots:
    void onOfferDescriptionReceived(
        dravo::store::TOfferID OfferID, dravo::store::TStoreOfferDescription Description);

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    QHash<TOfferID, QString> m_DescriptionCache;
    QSet<TOfferID> m_RequestedDescriptions;
};

} // namespace dravo::store
