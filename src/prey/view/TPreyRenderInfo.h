/*
 * Declares the view objects that carry prey slots into QML: two list models for what a slot
 * offers, the object that exposes one slot as properties, and the list that owns those objects as
 * rows. The properties are read-only and fall into groups that share a notify signal, so one
 * emission makes QML read a whole group of getters again. Clicks go the other way: QML calls the
 * public slots, and request signals, which carry the slot's id, are there for an owner to connect
 * to. Slot data and clock are shared with the creator, while both offer models belong to the slot
 * object alone.
 */
#pragma once

#include "input/gameactions/IGameAction.h"
#include "prey/storage/PreyTypes.h"
#include "prey/view/TPreyRaceSortProxyModel.h"
#include "shared/listmodel/TOwningObjectListModel.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::prey {

// A forward declaration is enough here, as a shared_ptr and a reference work with an incomplete
// type. A source file that reads the slot's data has to include the storage header itself.
class TPreyData;

// The monsters a slot offers in its grid. A new offer of as many monsters
// reports only the rows whose monster differs.
class TPreyMonsterListModel : public shared::TSimpleVectorAbstractListModel<TPreyMonsterInformation> {
    Q_OBJECT

public:
    enum ERoles {
        // Qt keeps the roles below Qt::UserRole for itself, so these start just above it, at 257,
        // and count up by one. A new role belongs at the end, or the numbers after it shift.
        MonsterNameRole = Qt::UserRole + 1,
        MonsterOutfitIdRole,
        MonsterHeadColorRole,
        MonsterTorsoColorRole,
        MonsterLegsColorRole,
        MonsterDetailColorRole,
        MonsterFirstAddOnRole,
        MonsterSecondAddOnRole,
    };

    explicit TPreyMonsterListModel(QObject *pParent = nullptr);

    // Taken by value, so a caller that no longer needs its list can move it in.
    void setMonsters(std::vector<TPreyMonsterInformation> monsters);
    QHash<int, QByteArray> roleNames() const override;

protected:
    // Receives the monster itself and not a row or index, so an override only has to choose the
    // value for the role.
    QVariant elementData(const TPreyMonsterInformation &element, int role) const override;
};

// One race a slot offers to choose for prey wildcards.
struct TBestiarySelectionInfo {
    TMonsterRaceID raceId = 0;
    QString name;
    // A running hunting task hunts it.
    bool isHuntingTaskSelected = false;

    // Compares every field, so a new field must be added here too, or two entries that differ only
    // in it would count as equal. When a task starts on a race, id and name stay the same and the
    // flag alone makes the entries differ.
    bool operator==(const TBestiarySelectionInfo &other) const
    {
        return raceId == other.raceId && name == other.name &&
            isHuntingTaskSelected == other.isHuntingTaskSelected;
    }
};

class TPreyBestiarySelectionModel : public shared::TSimpleVectorAbstractListModel<TBestiarySelectionInfo> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERoles {
        IdRole = Qt::UserRole + 1,
        NameRole,
        IsHuntingTaskSelectedRole,
        // An alias and not a further role: both names stand for 259. The race model of the hunting
        // tasks defines the same name, so both models handed to TPreyRaceList offer their flag
        // under it.
        FirstFlagRole = IsHuntingTaskSelectedRole
    };

    explicit TPreyBestiarySelectionModel(QObject *pParent = nullptr);

    // Wraps rowCount() because a QML binding needs a property with a notify signal, which the
    // plain model method doesn't offer.
    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    // QAbstractItemModel has no such signal of its own, so the count property depends on this
    // class to emit it whenever the number of rows changes.
    void rowCountChanged();

protected:
    QVariant elementData(const TBestiarySelectionInfo &element, int role) const override;
};

// The races hunted by a task first.
using TPreyBestiarySelectionSortProxyModel = TPreyRaceList<TPreyBestiarySelectionModel>;

// What QML shows of one prey slot: its state, monster, bonus and times, the
// monsters and races it offers, and what its buttons ask for. It follows the
// slot's own signals and never writes the storage.
class TPreyRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint preyId READ preyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isGridSelecting READ isGridSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isBestiarySelecting READ isBestiarySelecting NOTIFY stateChanged)
    Q_PROPERTY(dravo::prey::EPreyUnlockOption unlockOption READ unlockOption NOTIFY stateChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ timeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ bonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ bonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ bonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ bonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ maximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ bonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ bonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ preyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ monsterName NOTIFY monsterChanged)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY
            timeUntilFreeListRerollChanged)
    // The model stays; its signal tells the slot's view that a new list came.
    Q_PROPERTY(QObject *listRerollData READ listRerollData NOTIFY listRerollDataChanged)
    Q_PROPERTY(dravo::prey::EPreyAutomaticExtendType automaticPreyExtendType READ automaticPreyExtendType
            NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(QString automaticExtendTypeText READ automaticExtendTypeText NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(
        QObject *bestiarySelectionModel READ bestiarySelectionModel NOTIFY bestiarySelectionDataChanged)

public:
    // QML reads this as maximumBonusGrade, so a grade of 7 can be shown as 7 of 10 without the
    // number being repeated there.
    static constexpr int MaximumBonusGrade = 10;

    // Throws std::invalid_argument without prey data.
    TPreyRenderInfo(std::shared_ptr<TPreyData> pPreyData, std::shared_ptr<::shared::IClockService> pClock);
    ~TPreyRenderInfo() override;

    // Returns a reference to the member, so a caller that needs the data for longer than this
    // object lives must copy the pointer.
    const std::shared_ptr<TPreyData> &preyData() const { return m_pPreyData; }

    // The long and the short text joined by U+009C: free, less than a
    // minute, or hours and minutes.
    static QString formatTimeUntilFreeListReroll(std::int64_t seconds);

    uint preyId() const;
    bool isLocked() const;
    bool isInactive() const;
    bool isActive() const;
    bool isSelecting() const;
    bool isGridSelecting() const;
    bool isBestiarySelecting() const;
    EPreyUnlockOption unlockOption() const;
    QString timeLeft() const;
    double timeLeftProgress() const;
    QString bonusIcon() const;
    QString bonusIconSmall() const;
    QString bonusValueText() const;
    uint bonusGrade() const;
    // Returns the constant, so the notify signal it shares with the other bonus properties never
    // brings a new value here.
    uint maximumBonusGrade() const { return MaximumBonusGrade; }
    QString bonusGradeText() const;
    QString bonusTypeText() const;
    QString preyDescription() const;
    QString monsterName() const;
    uint monsterOutfitId() const;
    QColor monsterHeadColor() const;
    QColor monsterTorsoColor() const;
    QColor monsterLegsColor() const;
    QColor monsterDetailColor() const;
    bool monsterFirstAddOn() const;
    bool monsterSecondAddOn() const;
    bool hasFreeListReroll() const;
    QString timeToFreeListReroll() const;
    double timeToFreeListRerollProgress() const;
    // The pointer is borrowed: the model stays with this object and dies with it, so a receiver
    // must not delete it.
    TPreyMonsterListModel *listRerollData() const { return m_pListRerollData.get(); }
    EPreyAutomaticExtendType automaticPreyExtendType() const;
    QString automaticExtendTypeText() const;
    QObject *bestiarySelectionModel() const;

signals:
    // Refreshes the unlock option along with the state flags, so a change of the option alone must
    // also come with this signal for QML bindings to follow.
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    // Refreshes preyDescription as well, so whatever alters that text has to be followed by this
    // signal.
    void bonusChanged();
    void monsterChanged();
    void listRerollDataChanged();
    void bestiarySelectionDataChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The argument types are spelled with their namespaces because moc records them as text, and a
    // shortened name may not match where QML or a string-based connect looks it up.
    void requestBonusReroll(dravo::prey::TPreyId PreyId);
    void requestListReroll(dravo::prey::TPreyId PreyId);
    void requestChoosePrey(dravo::prey::TPreyId PreyId);
    void requestChangeAutoExtendType(
        dravo::prey::TPreyId PreyId, dravo::prey::EPreyAutomaticExtendType AutoExtendType);

public slots:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    void choosePreyClicked();
    void confirmGridPreyCreatureClicked(int Index);
    // Takes a race id and not a row, since the rows of a filtered and sorted list move whenever
    // the filter text changes.
    void confirmBestiaryPreyCreatureClicked(int MonsterRaceID);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();
    void autoExtendPreydClicked(dravo::prey::EPreyAutomaticExtendType AutoExtendType);
    void setMonsterRacesFilter(const QString &NameFilter);

private slots:
    void onMonsterListChanged();
    void onMonsterRaceListChanged();

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TPreyData> m_pPreyData;
    // The widget controller passes the storage's own clock service, so the slot object and the
    // storage go by the same time.
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Lives as long as the slot object. listRerollData() hands out its bare address, so putting
    // another model in its place would leave holders of the old pointer with a deleted object.
    std::unique_ptr<TPreyMonsterListModel> m_pListRerollData;
    std::unique_ptr<TPreyBestiarySelectionSortProxyModel> m_pBestiarySelection;
    QString m_RaceNameFilter;
};

// The prey slots, one row each under the role "prey"; a row changes with its
// slot's state, bonus or monster.
class TPreySlotModel : public shared::TOwningObjectListModel<TPreyRenderInfo> {
public:
    // The constructor is all this class adds, with no signals, slots or properties, so it does
    // without Q_OBJECT. Owning and replacing the rows is the work of the base class.
    explicit TPreySlotModel(QObject *pParent = nullptr);
};

} // namespace dravo::prey
