#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "store/values/StoreServiceTypes.h"

#include <QList>
#include <QString>

namespace dravo::store {

// One condition of a world transfer and whether the character meets it.
class TQmlWorldTransferCondition : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool meetsCondition READ meetsCondition CONSTANT)
    Q_PROPERTY(QString conditionText READ conditionText CONSTANT)

public:
    TQmlWorldTransferCondition(bool meetsCondition, QString conditionText)
        : m_meetsCondition(meetsCondition)
        , m_conditionText(std::move(conditionText))
    {
    }

    bool meetsCondition() const { return m_meetsCondition; }
    const QString &conditionText() const { return m_conditionText; }

private:
    bool m_meetsCondition;
    QString m_conditionText;
};

// A world the character may move to.
class TQmlTargetWorld : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString detailedWorldName READ detailedWorldName CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(bool lockedForTransfer READ lockedForTransfer CONSTANT)

public:
    explicit TQmlTargetWorld(store::TWorldTransferTargetWorld world)
        : m_world(std::move(world))
    {
    }

    const QString &worldName() const { return m_world.name; }
    // The name with its kind of PvP and what limits a transfer there.
    QString detailedWorldName() const;
    bool premiumOnly() const { return m_world.premiumOnly; }
    bool lockedForTransfer() const { return m_world.lockedForTransfer; }

private:
    store::TWorldTransferTargetWorld m_world;
};

// The two pages of a world transfer bought in the store: what stands in the
// way, the target world, and the consequences to confirm. The store goes on
// with the purchase once a world is confirmed; nothing is sent from here.
class TCharacterWorldTransferDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(bool isExpressWorldTransfer READ isExpressWorldTransfer CONSTANT)
    Q_PROPERTY(QList<QObject *> conditions READ conditions CONSTANT)
    Q_PROPERTY(QList<QObject *> worlds READ worlds CONSTANT)
    Q_PROPERTY(bool canTransfer READ canTransfer CONSTANT)

public:
    TCharacterWorldTransferDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TCharacterWorldTransferDialogController() override;

    void createDialog() override;
    // The frame's own show operation stays reachable beside the slot that fills the dialog.
    using gamewindow::TDialogControllerBase::showDialog;

    const QString &characterName() const { return m_CharacterName; }
    bool isExpressWorldTransfer() const { return m_IsExpressWorldTransfer; }
    const QList<QObject *> &conditions() const { return m_Conditions; }
    const QList<QObject *> &worlds() const { return m_WorldList; }
    bool canTransfer() const;

signals:
    void targetWorldConfirmed(dravo::store::TOfferID OfferIDForWorldChange, QString WorldName);

public slots:
    void showDialog(dravo::store::TOfferID OfferIDForWorldChange, QString CharacterName,
        dravo::store::TWorldTransferInformation WorldTransferInfo);
    void closeDialog() override;
    void requestClose();
    void requestWorldTransfer(QString TargetWorld);

private:
    void deleteLists();

    store::TOfferID m_OfferID = 0;
    bool m_IsExpressWorldTransfer = false;
    bool m_HasRedSkull = false;
    bool m_HasBlackSkull = false;
    bool m_IsGuildLeader = false;
    bool m_IsHouseOwner = false;
    bool m_HasCoinOffers = false;
    QString m_CharacterName;
    QList<QObject *> m_Conditions;
    QList<QObject *> m_WorldList;
};

} // namespace dravo::store
