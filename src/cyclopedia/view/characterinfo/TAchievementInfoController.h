/*
 * Declares the model behind an achievements page: a row type with fixed values and a controller
 * that owns the rows. The controller needs connectToGameSession() first and updateAchievements()
 * whenever the data changes; setting a sorting or filter criterion rebuilds the rows by itself.
 * Rows are replaced as a whole and never edited, so pointers from achievementList() last only
 * until the next rebuild or reset. Grade and unlock counts are cached between updates, while the
 * secret total and the points are read from the storage at each call.
 */
#pragma once

#include "cyclopedia/storage/TAchievementEntry.h"

#include <QList>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace dravo::game {
// Held only through a shared_ptr, so the header does not need the full type.
class IGameSession;
}

namespace dravo::cyclopedia {

// One achievement as the achievements page lists it.
class TQmlAchievement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int grade READ grade CONSTANT)
    Q_PROPERTY(bool secret READ secret CONSTANT)
    Q_PROPERTY(QString unlockDateString READ unlockDateString CONSTANT)

public:
    // Copies what it needs, so the row does not depend on the entry afterwards.
    explicit TQmlAchievement(const TAchievementEntry &entry);

    QString name() const { return m_Name; }
    QString description() const { return m_Description; }
    int grade() const { return m_Grade; }
    bool secret() const { return m_Secret; }
    // Empty for an achievement not unlocked.
    QString unlockDateString() const { return m_UnlockDateString; }

private:
    QString m_Name;
    QString m_Description;
    int m_Grade;
    bool m_Secret;
    // Formatted once in the constructor, as the property is CONSTANT.
    QString m_UnlockDateString;
};

// The achievements page: the character's achievements, the locked ones of the
// game or both, in the order the player chose, with the counts beside them.
class TAchievementInfoController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int totalSecretAchievements READ totalSecretAchievements NOTIFY achievementsChanged)
    Q_PROPERTY(int achievementPointsSum READ achievementPointsSum NOTIFY achievementsChanged)
    Q_PROPERTY(QList<QObject *> achievementList READ achievementList NOTIFY achievementListChanged)
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriterion READ sortingCriterion WRITE setSortingCriterion
            NOTIFY sortingCriterionChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriterion READ filterCriterion WRITE setFilterCriterion NOTIFY
            filterCriterionChanged)
    Q_PROPERTY(
        int totalRegularAchievements READ totalRegularAchievements NOTIFY totalRegularAchievementsChanged)
    Q_PROPERTY(int unlockedRegularAchievements READ unlockedRegularAchievements NOTIFY
            unlockedRegularAchievementsChanged)
    Q_PROPERTY(int unlockedSecretAchievements READ unlockedSecretAchievements NOTIFY
            unlockedSecretAchievementsChanged)
    Q_PROPERTY(int unlockedGrade1Achievements READ unlockedGrade1Achievements NOTIFY
            unlockedGrade1AchievementsChanged)
    Q_PROPERTY(int unlockedGrade2Achievements READ unlockedGrade2Achievements NOTIFY
            unlockedGrade2AchievementsChanged)
    Q_PROPERTY(int unlockedGrade3Achievements READ unlockedGrade3Achievements NOTIFY
            unlockedGrade3AchievementsChanged)
    Q_PROPERTY(int unlockedGrade4Achievements READ unlockedGrade4Achievements NOTIFY
            unlockedGrade4AchievementsChanged)

public:
    // Unscoped, so the enumerators are used without a prefix inside the class, and no other member
    // can be called Name or Grade.
    enum EAchievmentSortingCriteria { Name = 0, UnlockDate = 1, Grade = 2 };
    // Registers the enum with the meta-object system, which lets QML use its values by name once
    // the class is registered there.
    Q_ENUM(EAchievmentSortingCriteria)
    enum EAchievmentFilterCriteria { All = 0, Locked = 1, Discovered = 2 };
    Q_ENUM(EAchievmentFilterCriteria)

    TAchievementInfoController() = default;
    // Deletes the rows still in the list, since they have no parent to do it.
    ~TAchievementInfoController() override;

    // May be given null, after which the storage totals read as 0 and the next rebuild gives an
    // empty list.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Not cached: QML reads it again when achievementsChanged is emitted, as it does for the
    // points.
    int totalSecretAchievements() const;
    int achievementPointsSum() const;
    QList<QObject *> achievementList() const { return m_Achievements; }
    EAchievmentSortingCriteria sortingCriterion() const { return m_SortingCriterion; }
    // Setting the current value again does nothing: there is no rebuild and no signal. The filter
    // setter behaves the same way.
    void setSortingCriterion(EAchievmentSortingCriteria criterion);
    EAchievmentFilterCriteria filterCriterion() const { return m_FilterCriterion; }
    void setFilterCriterion(EAchievmentFilterCriteria criterion);
    // This and the counts below hold the result of the last updateAchievements(); sorting and
    // filtering do not change them.
    int totalRegularAchievements() const { return m_TotalRegular; }
    int unlockedRegularAchievements() const { return m_UnlockedRegular; }
    int unlockedSecretAchievements() const { return m_UnlockedSecret; }
    // The slot is the grade minus one.
    int unlockedGrade1Achievements() const { return m_UnlockedByGrade[0]; }
    int unlockedGrade2Achievements() const { return m_UnlockedByGrade[1]; }
    int unlockedGrade3Achievements() const { return m_UnlockedByGrade[2]; }
    int unlockedGrade4Achievements() const { return m_UnlockedByGrade[3]; }

    // The character's achievements arrived: the list and the counts follow them.
    void updateAchievements();
    // Empties the list and returns to the first view of the page.
    void reset();

signals:
    // Emitted last in updateAchievements(), when the list and all counts are already new.
    void achievementsChanged();
    // Emitted on each replacement of the list, also when its content happens to be the same.
    void achievementListChanged();
    void sortingCriterionChanged();
    void filterCriterionChanged();
    void totalRegularAchievementsChanged();
    void unlockedRegularAchievementsChanged();
    void unlockedSecretAchievementsChanged();
    void unlockedGrade1AchievementsChanged();
    void unlockedGrade2AchievementsChanged();
    void unlockedGrade3AchievementsChanged();
    void unlockedGrade4AchievementsChanged();

private:
    void rebuildList();
    // The one place that changes m_Achievements, which keeps the signal and the deletion of old
    // rows together.
    void replaceList(QList<QObject *> achievements);
    std::vector<TAchievementEntry> filteredEntries() const;

    // Null until a session is connected.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Both start values are repeated in reset(), so change them in both places.
    EAchievmentSortingCriteria m_SortingCriterion = Name;
    EAchievmentFilterCriteria m_FilterCriterion = Discovered;
    // Owned by the controller; each row is a TQmlAchievement.
    QList<QObject *> m_Achievements;
    // The size of the static achievement list, whichever filter is active.
    int m_TotalRegular = 0;
    int m_UnlockedRegular = 0;
    int m_UnlockedSecret = 0;
    // One count for each grade from 1 to 4; a further grade needs a larger array, a higher
    // HighestGrade and its own property and signal.
    std::array<int, 4> m_UnlockedByGrade {};
};

} // namespace dravo::cyclopedia
