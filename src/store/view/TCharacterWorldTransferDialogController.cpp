/*
 * Prepares a world transfer dialog from one set of data and reports the world the player picks.
 * showDialog clears the previous dialog, copies the hindrances, builds the list objects and only
 * then creates the dialog item. That order matters because the properties are declared constant:
 * QML gets no signal for a value filled in later. The controller owns the list objects and hands
 * them to deferred deletion on closing.
 */
#include "store/view/TCharacterWorldTransferDialogController.h"

#include "shared/textformatting/DisplayNames.h"

#include <QUrl>

namespace dravo::store {

// Premium is tested first and covers the combined case, so a world that is both premium and locked
// gets one text for both limits. Passing all values to one arg call keeps a percent sign with a
// digit in a world name from being taken as a placeholder.
QString TQmlTargetWorld::detailedWorldName() const
{
    const QString pvp = shared::worldPvpTypeDisplayName(m_world.pvpType);
    if (m_world.premiumOnly)
        return qtTrId("characterworldtransfer_world_name_detail")
            .arg(m_world.name, pvp,
                qtTrId(m_world.lockedForTransfer
                        ? QT_TRID_NOOP("characterworldtransfer_world_premium_and_locked")
                        : QT_TRID_NOOP("characterworldtransfer_world_premium")));
    if (m_world.lockedForTransfer)
        return qtTrId("characterworldtransfer_world_name_detail")
            .arg(m_world.name, pvp, qtTrId("characterworldtransfer_world_locked"));
    return qtTrId("characterworldtransfer_world_name").arg(m_world.name, pvp);
}

TCharacterWorldTransferDialogController::TCharacterWorldTransferDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
{
    // Done in the constructor, so the types are known before anything can connect to this object.
    store::registerStoreServiceMetaTypes();
}

TCharacterWorldTransferDialogController::~TCharacterWorldTransferDialogController()
{
    if (dialogItem() != nullptr)
        closeDialog();
    // Finds empty lists after closeDialog; it matters when lists were filled but no dialog item
    // exists.
    deleteLists();
}

void TCharacterWorldTransferDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/CharacterWorldTransferDialog.qml")));
}

// One hindrance is enough to refuse: a house owner with no other flag set gets false. The express
// flag and the number of target worlds play no part.
bool TCharacterWorldTransferDialogController::canTransfer() const
{
    return !(m_HasRedSkull || m_HasBlackSkull || m_IsGuildLeader || m_IsHouseOwner || m_HasCoinOffers);
}

void TCharacterWorldTransferDialogController::showDialog(dravo::store::TOfferID OfferIDForWorldChange,
    QString CharacterName, dravo::store::TWorldTransferInformation WorldTransferInfo)
{
    closeDialog();
    m_OfferID = OfferIDForWorldChange;
    m_IsExpressWorldTransfer = WorldTransferInfo.isExpressWorldTransfer;
    m_HasRedSkull = WorldTransferInfo.hasRedSkull;
    m_HasBlackSkull = WorldTransferInfo.hasBlackSkull;
    m_IsGuildLeader = WorldTransferInfo.isGuildLeader;
    m_IsHouseOwner = WorldTransferInfo.isHouseOwner;
    m_HasCoinOffers = WorldTransferInfo.hasCoinOffers;
    m_CharacterName = std::move(CharacterName);

    // Holds both texts, so a condition is listed whether met or not. With hasRedSkull set, the
    // entry gets meetsCondition false and the red skull text. A new hindrance has to be added here
    // and in canTransfer.
    struct TCondition {
        bool hindered;
        const char *hinderedTextId;
        const char *metTextId;
    };
    const TCondition conditions[] = {
        { m_HasRedSkull, QT_TRID_NOOP("characterworldtransfer_redskull"),
            QT_TRID_NOOP("characterworldtransfer_no_redskull") },
        { m_HasBlackSkull, QT_TRID_NOOP("characterworldtransfer_blackskull"),
            QT_TRID_NOOP("characterworldtransfer_no_blackskull") },
        { m_IsGuildLeader, QT_TRID_NOOP("characterworldtransfer_guild_leader"),
            QT_TRID_NOOP("characterworldtransfer_not_guild_leader") },
        { m_IsHouseOwner, QT_TRID_NOOP("characterworldtransfer_house_owner"),
            QT_TRID_NOOP("characterworldtransfer_not_house_owner") },
        { m_HasCoinOffers, QT_TRID_NOOP("characterworldtransfer_coin_offers"),
            QT_TRID_NOOP("characterworldtransfer_no_coin_offers") },
    };
    for (const TCondition &condition : conditions)
        m_Conditions.append(new TQmlWorldTransferCondition(!condition.hindered,
            qtTrId(condition.hindered ? condition.hinderedTextId : condition.metTextId)));
    for (store::TWorldTransferTargetWorld &world : WorldTransferInfo.targetWorlds)
        m_WorldList.append(new TQmlTargetWorld(std::move(world)));
    if (dialogItem() == nullptr) {
        createDialog();
        gamewindow::TDialogControllerBase::showDialog();
    }
}

void TCharacterWorldTransferDialogController::closeDialog()
{
    gamewindow::TDialogControllerBase::closeDialog();
    deleteLists();
}

void TCharacterWorldTransferDialogController::requestClose()
{
    closeDialog();
}

// An empty name is ignored and the dialog stays open. TargetWorld is a copy, so it does not depend
// on the list entries that closing gives up.
void TCharacterWorldTransferDialogController::requestWorldTransfer(QString TargetWorld)
{
    if (TargetWorld.isEmpty())
        return;
    emit targetWorldConfirmed(m_OfferID, TargetWorld);
    closeDialog();
}

void TCharacterWorldTransferDialogController::deleteLists()
{
    // The closed dialog's item is deleted later and may still read them until then.
    for (QList<QObject *> *pList : { &m_Conditions, &m_WorldList }) {
        for (QObject *pObject : *pList)
            pObject->deleteLater();
        // Cleared at once, so no pointer remains to an object the event loop is about to delete,
        // and the next showDialog starts with empty lists.
        pList->clear();
    }
}

} // namespace dravo::store
