#pragma once

#include "cyclopedia/storage/THousesStorage.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace dravo::cyclopedia {

// The form of one action on the chosen house: which action is open, what the
// player fills in for it and whether what is filled in may be sent. The view
// shows the form while an action is open and hands its fields in as written.
class THouseActionForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(int action READ action NOTIFY actionChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY actionChanged)
    Q_PROPERTY(bool needsDate READ needsDate NOTIFY actionChanged)
    Q_PROPERTY(bool needsTransferTerms READ needsTransferTerms NOTIFY actionChanged)
    Q_PROPERTY(bool showsPendingMoveOut READ showsPendingMoveOut NOTIFY actionChanged)
    Q_PROPERTY(bool showsPendingTransfer READ showsPendingTransfer NOTIFY actionChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY actionChanged)
    Q_PROPERTY(QString actionName READ actionName NOTIFY actionChanged)
    Q_PROPERTY(QString information READ information NOTIFY actionChanged)

public:
    // The actions under the storage's names, for QML to name them.
    enum EAction {
        None = HouseActionNone,
        Bid = HouseActionBid,
        MoveOut = HouseActionMoveOut,
        Transfer = HouseActionTransfer,
        CancelMoveOut = HouseActionCancelMoveOut,
        CancelTransfer = HouseActionCancelTransfer,
        AcceptTransfer = HouseActionAcceptTransfer,
        RejectTransfer = HouseActionRejectTransfer,
    };
    Q_ENUM(EAction)

    using QObject::QObject;

    int action() const { return m_action; }
    bool isOpen() const { return m_action != HouseActionNone; }
    // A move-out or a transfer happens at a server save the player chooses.
    bool needsDate() const;
    // A transfer names the new owner and the price (and, for a guild hall,
    // that the player has read its rules).
    bool needsTransferTerms() const;
    bool showsPendingMoveOut() const;
    bool showsPendingTransfer() const;
    QString caption() const;
    QString actionName() const;
    QString information() const;

    // An unknown action closes the form.
    Q_INVOKABLE void openAction(int action);
    Q_INVOKABLE void close();

    // The day a date field names ("yyyy-MM-dd"); invalid for any other text.
    static QDate dayOf(const QString &dayText);
    // A move or transfer lies after the last server save and at most 30 days on.
    static bool isPossibleDay(const QDate &day);
    // Why the written day cannot be chosen; empty for a possible day and for
    // a field not filled in yet.
    Q_INVOKABLE QString dayProblem(const QString &dayText) const;
    // Whether the form may be sent: a bid the player's balances cover; for a
    // move-out or transfer a possible day; for a transfer a new owner, a price
    // and, for a guild hall, its rules read. The other actions need nothing.
    Q_INVOKABLE bool maySend(bool bidCovered, const QString &dayText, const QString &newOwner,
        const QString &price, bool isGuildHall, bool guildHallRulesRead) const;

signals:
    void actionChanged();

private:
    EHouseAction m_action = HouseActionNone;
};

} // namespace dravo::cyclopedia
