/*
 * Holds the listed teams as a Qt model and puts a sorting and filtering proxy over it for the
 * page. Rows live in the source model, which serves them by role. The proxy owns that source and
 * is what QML binds to, so a control writes a property, the setter stores the value, and the
 * filter change is announced. Texts typed for level and sizes are turned into numbers on the way
 * in and back into texts on the way out. The start time filter is a separate object with its own
 * change signal.
 */
#pragma once

#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"
#include "teamfinder/values/TeamFinderRecords.h"
#include "teamfinder/view/TOwningSortProxyModel.h"
#include "teamfinder/view/TeamFinderListRules.h"
#include "teamfinder/view/settings/TTeamStartTimeManager.h"

#include <memory>

namespace dravo::teamfinder {

// A forward declaration is enough here because the model only holds a shared_ptr to it; code that
// creates or calls the resolver needs the full type.
class TTeamfinderActivityNameResolver;

// The teams others listed, one row per team id, as the join page shows them.
class TTeamsListModel : public shared::TPartialUpdateVectorAbstractListModel<TTeamData,
                            TLessByKey<&TTeamData::teamId>, TEqualRecords> {
    Q_OBJECT

public:
    // Values run on from Qt::UserRole + 1, so TeamIdRole is 257 and IsLeaderRole 274. A role
    // inserted in the middle shifts the numbers of those after it. A new role also needs a name in
    // roleNames() for QML and a value in elementData().
    enum Roles {
        TeamIdRole = Qt::UserRole + 1,
        ActivityTypeRole,
        TypeNameRole,
        NameRole,
        AliasRole,
        MinLevelRole,
        MaxLevelRole,
        LevelRangeRole,
        TeamSizeRole,
        TakenSlotsRole,
        TeamSizeStringRole,
        VocationStringRole,
        StartTimeRole,
        StartTimeStringRole,
        StartTimeDetailStringRole,
        LeaderNameRole,
        StatusRole,
        IsLeaderRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    // QML delegates address the roles by these names, so renaming one breaks its bindings without
    // a C++ compile error.
    QHash<int, QByteArray> roleNames() const override;
    const QString &ownCharacterName() const { return m_ownCharacterName; }
    // Marks the rows of the teams the character leads anew.
    void setOwnCharacterName(const QString &name);
    // The pointer is shared, so the resolver lives at least as long as this model holds it.
    void setResolver(std::shared_ptr<TTeamfinderActivityNameResolver> pResolver);
    // The row is a source row and must lie between 0 and rowCount() - 1; there is no range check,
    // and -1 would become a huge index. A row taken from the proxy has to be mapped to the source
    // first. The reference points into the model's storage, so do not keep it across a change of
    // the rows.
    const TTeamData &team(int row) const { return elements()[static_cast<std::size_t>(row)]; }
    // The texts the free-text filter searches, joined by blanks.
    QString searchText(const TTeamData &team) const;

protected:
    // Gets the element itself rather than an index, so the row lookup is already done when this
    // runs.
    QVariant elementData(const TTeamData &team, int role) const override;

private:
    QString ownCharacterNameOf() const;

    // Empty until setOwnCharacterName() is first called with a name.
    QString m_ownCharacterName;
    // Null until setResolver() is called, because the inherited constructors take no resolver.
    std::shared_ptr<TTeamfinderActivityNameResolver> m_pResolver;
};

// The teams list as the page's table shows it: sorted by the player's own
// status, activity, start and leader, and filtered by the page's controls.
class TTeamsListSortProxyModel : public TOwningSortProxyModel<TTeamsListModel> {
    Q_OBJECT
    Q_PROPERTY(int numberOfTeams READ numberOfTeams NOTIFY numberOfTeamsChagned)
    Q_PROPERTY(QString filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterChanged)
    Q_PROPERTY(QString minTeamSize READ minTeamSize WRITE setMinTeamSize NOTIFY filterChanged)
    Q_PROPERTY(QString maxTeamSize READ maxTeamSize WRITE setMaxTeamSize NOTIFY filterChanged)
    Q_PROPERTY(bool druidWanted READ druidWanted WRITE setDruidWanted NOTIFY filterChanged)
    Q_PROPERTY(bool knightWanted READ knightWanted WRITE setKnightWanted NOTIFY filterChanged)
    Q_PROPERTY(bool paladinWanted READ paladinWanted WRITE setPaladinWanted NOTIFY filterChanged)
    Q_PROPERTY(bool sorcererWanted READ sorcererWanted WRITE setSorcererWanted NOTIFY filterChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)
    Q_PROPERTY(uint jitterTime READ jitterTime WRITE setJitterTime NOTIFY filterChanged)
    Q_PROPERTY(QObject *startTimeManager READ startTimeManager CONSTANT)

public:
    // The source model comes from the base class and therefore exists before this constructor's
    // body runs.
    TTeamsListSortProxyModel();

    // Gives write access to the source, so rows are changed here and the proxy follows through the
    // model's signals.
    TTeamsListModel &teams() { return m_source; }
    // Counts the source rows, so it is the number of teams listed and not the number left after
    // filtering. With 12 teams of which 3 pass the filters it returns 12.
    int numberOfTeams() const { return m_source.rowCount(); }
    QString filterLevel() const { return getUIntFilterAsString(m_filterLevel); }
    // The level and both size setters hand their member by reference to the same parser, so the
    // three fields read typed text alike.
    void setFilterLevel(const QString &text) { setStringAsUIntFilter(text, m_filterLevel); }
    QString minTeamSize() const { return getUIntFilterAsString(m_minTeamSize); }
    void setMinTeamSize(const QString &text) { setStringAsUIntFilter(text, m_minTeamSize); }
    QString maxTeamSize() const { return getUIntFilterAsString(m_maxTeamSize); }
    void setMaxTeamSize(const QString &text) { setStringAsUIntFilter(text, m_maxTeamSize); }
    bool druidWanted() const { return m_druidWanted; }
    void setDruidWanted(bool wanted) { setFilter(m_druidWanted, wanted); }
    bool knightWanted() const { return m_knightWanted; }
    void setKnightWanted(bool wanted) { setFilter(m_knightWanted, wanted); }
    bool paladinWanted() const { return m_paladinWanted; }
    void setPaladinWanted(bool wanted) { setFilter(m_paladinWanted, wanted); }
    bool sorcererWanted() const { return m_sorcererWanted; }
    void setSorcererWanted(bool wanted) { setFilter(m_sorcererWanted, wanted); }
    QString nameFilter() const { return m_nameFilter; }
    // Does not fit the inline pattern of the other setters, since m_nameFilterWords has to be
    // renewed together with the text.
    void setNameFilter(const QString &text);
    bool showBosses() const { return m_shown.bosses; }
    void setShowBosses(bool show) { setFilter(m_shown.bosses, show); }
    bool showHunts() const { return m_shown.hunts; }
    void setShowHunts(bool show) { setFilter(m_shown.hunts, show); }
    bool showQuests() const { return m_shown.quests; }
    void setShowQuests(bool show) { setFilter(m_shown.quests, show); }
    bool showOther() const { return m_shown.other; }
    void setShowOther(bool show) { setFilter(m_shown.other, show); }
    uint jitterTime() const { return m_jitterTime; }
    void setJitterTime(uint minutes) { setFilter(m_jitterTime, minutes); }
    // Points to a member, so the proxy keeps ownership and nobody may delete it. The pointer stays
    // the same for the proxy's lifetime, which is why the property is CONSTANT; changes inside the
    // object are told by its own timeChanged signal.
    QObject *startTimeManager() { return &m_startTimeManager; }
    TTeamStartTimeManager &startTime() { return m_startTimeManager; }

    // Whether the filters were set from the player's level and vocation.
    bool hasPlayerDefaults() const { return m_playerDefaults; }
    // The player's level and only the player's vocation.
    void applyPlayerDefaults(std::uint16_t level, std::uint8_t vocation);
    // Every filter back to showing every team, the start time included.
    void resetFilters();

signals:
    // The numberOfTeams property names this signal in its NOTIFY clause, so both spellings must
    // stay identical for moc to accept them.
    void numberOfTeamsChagned();
    // Shared by the filter properties as their NOTIFY signal: one emission makes QML read each
    // bound filter again, whichever of them changed.
    void filterChanged();

public slots:
    void anouceFilterChanged();
    // setFilter() calls this once the new value is stored.
    void anouceFilterChangedAndEmitfilterchanged();
    QString getUIntFilterAsString(uint UIntMember) const;

protected:
    // Both indexes belong to the source model, as Qt defines for this hook, so they must not be
    // mapped again.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    // Qt calls this for source rows, including those hidden at the moment, so sourceRow can be
    // used with team() directly.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void setStringAsUIntFilter(const QString &NumberText, uint &UIntMember);
    // Both arguments must deduce the same T, so a value of another integer type than the member's
    // does not compile.
    template<typename T>
    void setFilter(T &member, T value)
    {
        // Writing the value already held ends here. That saves a needless filter run and stops a
        // QML control that writes back what it just read from going round in circles.
        if (member == value)
            return;
        // Stored before the announcement, because listeners read the getters and the filter reads
        // the members while it runs.
        member = value;
        anouceFilterChangedAndEmitfilterchanged();
    }

    // Default-constructed, so start immediately is off and no time is chosen at first.
    TTeamStartTimeManager m_startTimeManager;
    uint m_filterLevel = 0;
    uint m_minTeamSize = 0;
    uint m_maxTeamSize = 0;
    bool m_druidWanted = false;
    bool m_knightWanted = false;
    bool m_paladinWanted = false;
    bool m_sorcererWanted = false;
    // Kept as entered for the getter; filtering has the split words below.
    QString m_nameFilter;
    // The trimmed filter's words, kept so that rows are not split anew.
    QStringList m_nameFilterWords;
    // The four show properties are fields of this one struct, each changed through setFilter().
    TActivityTypeSwitches m_shown;
    uint m_jitterTime = 0;
    bool m_playerDefaults = false;
};

} // namespace dravo::teamfinder
