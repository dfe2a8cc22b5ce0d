#pragma once

#include "game/blessings/TBlessingDialogData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace dravo::game {

// The translated name of a blessing (its bit value), "dummy_unknown"'s text for
// one the client does not know.
QString getBlessingName(std::int32_t blessing);

// One blessing of the blessings dialog.
class TQmlBlessingWithCharges : public QObject {
    Q_OBJECT
    Q_PROPERTY(int blessingId READ getBlessingId CONSTANT FINAL)
    Q_PROPERTY(QString blessingName READ getBlessingName CONSTANT FINAL)
    Q_PROPERTY(QString blessingImage READ getBlessingImage CONSTANT FINAL)
    Q_PROPERTY(int blessingCharges READ getBlessingCharges CONSTANT FINAL)
    Q_PROPERTY(int blessingChargesFromStore READ getBlessingChargesFromStore CONSTANT FINAL)

public:
    explicit TQmlBlessingWithCharges(const TBlessingCount &count, QObject *pParent = nullptr);

    int getBlessingId() const;
    QString getBlessingName() const;
    QString getBlessingImage() const;
    int getBlessingCharges() const;
    int getBlessingChargesFromStore() const;

private:
    TBlessingCount m_Count;
};

// One line of the blessing history.
class TQmlBlessingHistoryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ getTimestamp CONSTANT FINAL)
    Q_PROPERTY(bool blessingWasGained READ getBlessingWasGained CONSTANT FINAL)
    Q_PROPERTY(QString description READ getDescription CONSTANT FINAL)

public:
    explicit TQmlBlessingHistoryEntry(const TBlessingHistoryEntry &entry, QObject *pParent = nullptr);

    // Local date and time of the event.
    QString getTimestamp() const;
    bool getBlessingWasGained() const;
    QString getDescription() const;

private:
    TBlessingHistoryEntry m_Entry;
};

// The whole blessings dialog for its view; the texts are composed when read,
// so a change of the premium flag changes them at once.
class TQmlBlessingDialogData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> blessingsWithCharges READ getBlessingsWithCharges CONSTANT FINAL)
    Q_PROPERTY(QList<QObject *> blessingHistory READ getBlessingHistory CONSTANT FINAL)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged FINAL)
    Q_PROPERTY(QString promotionLossReductionText READ getPromotionLossReductionText NOTIFY
            premiumStatusChanged FINAL)
    Q_PROPERTY(QStringList deathPenaltyText READ getDeathPenaltyText CONSTANT FINAL)

public:
    TQmlBlessingDialogData(const TBlessingDialogData &data, bool isPremium, QObject *pParent = nullptr);
    ~TQmlBlessingDialogData() override;

    QList<QObject *> getBlessingsWithCharges() const;
    QList<QObject *> getBlessingHistory() const;
    bool isPremium() const;
    void setPremium(bool isPremium);
    QString getPromotionLossReductionText() const;
    QStringList getDeathPenaltyText() const;

signals:
    void premiumStatusChanged();

private:
    TBlessingDialogData m_Data;
    QList<QObject *> m_BlessingsWithCharges;
    QList<QObject *> m_BlessingHistory;
    bool m_IsPremium;
};

} // namespace dravo::game
