/*
 * Caches the texts of store offers by offer ID. requestDescription sends at most one request per
 * offer until clear is called, the protocol handler's signal brings the text into the cache, and
 * offerDescriptionLoaded then tells readers that findDescription has it.
 */
#include "store/handlers/TStoreDescriptionManager.h"

#include "store/handlers/TStoreProtocolMessageHandler.h"

namespace dravo::store {

void TStoreDescriptionManager::setStoreProtocolMessageHandler(
    std::shared_ptr<TStoreProtocolMessageHandler> pHandler)
{
    // Drops the old connection first, so a replaced handler can no longer fill the cache. Texts
    // and remembered requests outlive the switch.
    m_Connections.disconnectAll();
    m_pStoreProtocolMessageHandler = std::move(pHandler);
    if (m_pStoreProtocolMessageHandler)
        m_Connections.add(connect(m_pStoreProtocolMessageHandler.get(),
            &TStoreProtocolMessageHandler::storeOfferDescriptionReceived, this,
            &TStoreDescriptionManager::onOfferDescriptionReceived));
}

const QString *TStoreDescriptionManager::findDescription(TOfferID OfferID) const
{
    const auto found = m_DescriptionCache.constFind(OfferID);
    return found == m_DescriptionCache.constEnd() ? nullptr : &found.value();
}

void TStoreDescriptionManager::requestDescription(TOfferID OfferID)
{
    // QML reads a description several times while it lays an offer out; one
    // request per offer and opening is enough.
    if (!m_pStoreProtocolMessageHandler || m_RequestedDescriptions.contains(OfferID))
        return;
    // Marked only when a handler exists, so a call made while detached can be repeated later.
    m_RequestedDescriptions.insert(OfferID);
    m_pStoreProtocolMessageHandler->requestOfferDescription(OfferID);
}

void TStoreDescriptionManager::clear()
{
    m_DescriptionCache.clear();
    m_RequestedDescriptions.clear();
}

void TStoreDescriptionManager::onOfferDescriptionReceived(
    dravo::store::TOfferID OfferID, dravo::store::TStoreOfferDescription Description)
{
    // Stored before the signal, so a slot already finds the text.
    m_DescriptionCache.insert(OfferID, std::move(Description));
    emit offerDescriptionLoaded(OfferID);
}

} // namespace dravo::store
