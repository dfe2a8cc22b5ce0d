/*
 * Declares the objects the imbuing dialog's QML binds to, which TImbuingDialogController creates
 * from the storage's records. TQmlImbuementSlots is written again on each refresh and tells QML
 * so. The other three have constant properties, so new values need a new object and a signal from
 * the controller. A TQmlImbuementData owns its TQmlAstralSource children, so they go when it goes;
 * the controller deletes the rest.
 */
#pragma once

#include "imbuing/storage/ImbuingRecords.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace dravo::imbuing {

// A price as English writes it, "," between groups of three digits.
QString formatGoldAmount(std::uint64_t amount);

// One slot button of the imbuing dialog. The controller keeps these for as
// long as the dialog is open and rewrites them on every refresh.
class TQmlImbuementSlots : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint slotId READ slotId WRITE setSlotId NOTIFY changed)
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi WRITE setIsActiveInUi NOTIFY changed)
    Q_PROPERTY(bool isAvailableForImbuement READ isAvailableForImbuement WRITE setIsAvailableForImbuement
            NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY changed)
    // The name of the imbuement the slot holds; empty while it holds none.
    Q_PROPERTY(QString imbuementName READ imbuementName WRITE setImbuementName NOTIFY changed)

public:
    // Starts unavailable and unselected until the controller fills it in.
    TQmlImbuementSlots() = default;

    // Counted from 0, as in the storage's slot list and in the messages to the server.
    uint slotId() const { return m_SlotId; }
    bool isActiveInUi() const { return m_IsActiveInUi; }
    // False for a button beyond the slots the item has; with two slots, the button with id 2 is
    // unavailable.
    bool isAvailableForImbuement() const { return m_IsAvailableForImbuement; }
    // The picture of a locked or an empty slot, or the icon of the imbuement it holds.
    QString imageSource() const { return m_ImageSource; }
    QString imbuementName() const { return m_ImbuementName; }
    // Each writes only a new value, and then says so once.
    void setSlotId(uint slotId);
    void setIsActiveInUi(bool active);
    void setIsAvailableForImbuement(bool available);
    void setImageSource(const QString &source);
    void setImbuementName(const QString &name);

signals:
    // Shared by all five properties, so QML reads all of them again after one change.
    void changed();

private:
    // The definition is in the source file, which works as long as the setters there are its sole
    // users.
    template<typename T>
    void write(T &field, const T &value);

    uint m_SlotId = 0;
    bool m_IsActiveInUi = false;
    bool m_IsAvailableForImbuement = false;
    QString m_ImageSource;
    QString m_ImbuementName;
};

// One required astral source of the imbuement shown, with what the player
// holds of it; a placeholder without source has no name and counts 0.
class TQmlAstralSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ
            liquidType CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(QString resourceString READ resourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)

public:
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // The instance describes the object to draw and is null for a placeholder; the two counts are
    // independent of it.
    TQmlAstralSource(QString name, std::shared_ptr<appearances::TAppearanceInstance> pInstance,
        std::uint32_t requiredCount, std::uint32_t availableCount);

    QString name() const { return m_Name; }
    uint objectID() const;
    // Taken from the instance, not from the required or held count.
    uint objectCount() const;
    ELiquidType liquidType() const;
    EHookDirection hookDirection() const;
    QString resourceString() const;
    // Exactly the required count is enough, and a placeholder with 0 of 0 passes as well.
    bool hasEnoughToImbue() const { return m_AvailableCount >= m_RequiredCount; }

private:
    QString m_Name;
    std::shared_ptr<appearances::TAppearanceInstance> m_pInstance;
    std::uint32_t m_RequiredCount = 0;
    std::uint32_t m_AvailableCount = 0;
};

// The imbuement the dialog shows, with exactly three source objects, which
// it owns.
class TQmlImbuementData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(double successRate READ successRate CONSTANT)
    Q_PROPERTY(QString successRateString READ successRateString CONSTANT)
    Q_PROPERTY(int goldCost READ goldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ goldCostString CONSTANT)
    Q_PROPERTY(int protectionGoldCost READ protectionGoldCost CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ protectionGoldCostString CONSTANT)
    Q_PROPERTY(int goldPlusProtectionGoldCost READ goldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ goldPlusProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QList<QObject *> astralSources READ astralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ enoughAstralSourcesForImbuement CONSTANT)
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)

public:
    // Takes the three sources as its children.
    TQmlImbuementData(TImbuementInformation imbuement, const QList<TQmlAstralSource *> &astralSources,
        bool enoughAstralSources, bool isDummy);

    QString name() const { return m_Imbuement.name; }
    QString description() const { return m_Imbuement.description; }
    bool premiumOnly() const { return m_Imbuement.premiumOnly; }
    // A fraction, where 0.9 means 90 percent; successRateString has the percent.
    double successRate() const { return m_Imbuement.successRate; }
    QString successRateString() const;
    // Like the other int prices, at most 2147483647; the string getters give the full amount.
    int goldCost() const;
    QString goldCostString() const;
    int protectionGoldCost() const;
    QString protectionGoldCostString() const;
    int goldPlusProtectionGoldCost() const;
    QString goldPlusProtectionGoldCostString() const;
    QList<QObject *> astralSources() const { return m_AstralSources; }
    // Decided by the controller over all sources the imbuement needs, not over the three shown.
    bool enoughAstralSourcesForImbuement() const { return m_EnoughAstralSources; }
    // True when name and category are both the controller's mark for nothing available.
    bool isDummyWhenNoImbuementAvailable() const { return m_IsDummy; }

private:
    // A copy, so it stays readable after the storage has been refilled.
    TImbuementInformation m_Imbuement;
    // Held as QObject pointers because the QML property has that type; the parent relation, not
    // the list, owns them.
    QList<QObject *> m_AstralSources;
    bool m_EnoughAstralSources = false;
    bool m_IsDummy = false;
};

// The imbuement already in the selected slot.
class TQmlExistingImbuement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ remainingDuration CONSTANT)
    Q_PROPERTY(double remainingDurationPercentage READ remainingDurationPercentage CONSTANT)
    Q_PROPERTY(int clearingGoldCost READ clearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ clearingGoldCostString CONSTANT)

public:
    // The controller has already clipped the cost to the signed range and formatted the duration.
    TQmlExistingImbuement(std::int32_t clearingGoldCost, QString remainingDuration, double percentage);

    QString remainingDuration() const { return m_RemainingDuration; }
    // A share despite its name: half the time left is 0.5, and 0.0 also stands for a full duration
    // of 0.
    double remainingDurationPercentage() const { return m_RemainingDurationPercentage; }
    int clearingGoldCost() const { return m_ClearingGoldCost; }
    QString clearingGoldCostString() const;

private:
    std::int32_t m_ClearingGoldCost = 0;
    QString m_RemainingDuration;
    double m_RemainingDurationPercentage = 0.0;
};

} // namespace dravo::imbuing
