#pragma once

#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QSortFilterProxyModel>
#include <QTimer>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::cyclopedia {

// The members of the party's hunting session; `isLeader` follows the
// model's own leader id.
class TPartyHuntMembersListModel : public shared::TSimpleVectorAbstractListModel<TPartyMemberData> {
    Q_OBJECT

public:
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        IsInPartyRole,
        GainRole,
        WasteRole,
        BalanceRole,
        DamageRole,
        HealingRole,
        IsLeaderRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    std::uint32_t partyLeaderID() const { return m_PartyLeaderID; }
    // Announces the leader role of every row when the leader changed.
    void setPartyLeaderID(std::uint32_t partyLeaderID);

protected:
    QVariant elementData(const TPartyMemberData &element, int role) const override;

private:
    std::uint32_t m_PartyLeaderID = 0;
};

// The members by name, A to Z whatever the case; equal names keep the
// storage's order.
class TPartyHuntMembersListModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TPartyHuntMembersListModelSortFilterProxy(QObject *pParent = nullptr);

    TPartyHuntMembersListModel &membersModel() { return m_Members; }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    TPartyHuntMembersListModel m_Members;
};

// The party's hunting session as the server reports it: how long it runs,
// how loot is valued, the party's totals and one block per member. Its menu
// resets the session (for the whole party when the player leads it, else
// only here), chooses the loot prices and copies a summary.
class TPartyHuntWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString lootTypeString READ lootTypeString NOTIFY lootTypeChanged FINAL)
    Q_PROPERTY(qulonglong totalGain READ totalGain NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(qulonglong totalWaste READ totalWaste NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(QVariant partyMemberModel READ partyMemberModel CONSTANT FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/PartyHuntWidget.qml";
    static constexpr int SessionLengthRefreshMilliseconds = 7000;

    TPartyHuntWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TPartyHuntWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QString sessionLengthString() const;
    QString lootTypeString() const;
    qulonglong totalGain() const;
    qulonglong totalWaste() const;
    qlonglong totalBalance() const;
    QVariant partyMemberModel() { return QVariant::fromValue<QObject *>(&m_MembersProxy); }
    const QTimer &sessionLengthTimer() const { return m_SessionLengthTimer; }
    // The summary that the menu copies; empty without the party's data.
    QString buildClipboardText() const;

signals:
    void sessionLengthChanged();
    void partyHuntDataChanged();
    void lootTypeChanged();

public slots:
    void requestConfigurationContextMenu();
    void onPartyHuntDataChanged();
    void onPartyLeaderIDChanged();

private slots:
    void tryConnectToPlayerPartyStateSignal();
    void onPlayerPartyFlagChagned();

private:
    std::shared_ptr<creatures::TCreature> playerCreature() const;
    bool playerIsPartyMember() const;
    // Now while the player hunts in a party, else the moment the player's
    // party state last changed.
    std::int64_t sessionEnd() const;
    void resetLocally();

    QTimer m_SessionLengthTimer;
    TPartyHuntMembersListModelSortFilterProxy m_MembersProxy;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::uint32_t m_LeaveTimestamp = 0;
    QMetaObject::Connection m_PartyFlagConnection;
};

} // namespace dravo::cyclopedia
