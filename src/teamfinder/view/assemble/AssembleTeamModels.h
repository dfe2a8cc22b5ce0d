/*
 * Backs the two lists of the own team's page: the activities a team can be formed for, and the
 * members and applicants of the team. Each list is a source model holding the rows, plus a proxy
 * that sorts them and gives QML its properties. The page controller puts new rows into the source
 * through activities() or members() and then calls invalidate() on the proxy, so that order and
 * filter follow the new rows. Row numbers taken by the source models are source rows; a row from
 * the view has to go through mapToSource() first.
 */
#pragma once

#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "teamfinder/values/TeamFinderRecords.h"
#include "teamfinder/view/TOwningSortProxyModel.h"
#include "teamfinder/view/TeamFinderListRules.h"

namespace dravo::teamfinder {

// One activity a team can be formed for, with its texts worked out once.
struct TActivity {
    TTeamActivity activity;
    QString typeName;
    QString name;
    QString alias;

    // Compares the texts as well as the activity, so the same activity under another name counts
    // as a different row.
    bool operator==(const TActivity &other) const
    {
        return activity == other.activity && typeName == other.typeName && name == other.name &&
            alias == other.alias;
    }
};

class TActivitiesModel : public shared::TSimpleVectorAbstractListModel<TActivity> {
    Q_OBJECT

public:
    enum Roles {
        // Custom roles start above Qt::UserRole, because Qt keeps the lower numbers for its own
        // roles.
        TypeRole = Qt::UserRole + 1,
        TypeNameRole,
        NameRole,
        AliasRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // The row's text the search looks in: type name, name and alias.
    const QString &searchText(int row) const { return m_searchTexts[static_cast<std::size_t>(row)]; }
    void setActivities(std::vector<TActivity> activities);

protected:
    QVariant elementData(const TActivity &activity, int role) const override;

private:
    // Holds one text per row in row order, because searchText() indexes it with the row number.
    // Anything that replaces, adds or reorders rows has to rebuild it in the same step.
    std::vector<QString> m_searchTexts;
};

// The activities sorted by type name and name, filtered by kind and search words.
class TActivitiesSortProxyModel : public TOwningSortProxyModel<TActivitiesModel> {
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)

public:
    TActivitiesModel &activities() { return m_source; }
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString &text);
    bool showBosses() const { return m_shown.bosses; }
    // This and the other kind setters hand setFilter() a reference to their own flag, so a change
    // of any switch takes the same route.
    void setShowBosses(bool show) { setFilter(m_shown.bosses, show); }
    bool showHunts() const { return m_shown.hunts; }
    void setShowHunts(bool show) { setFilter(m_shown.hunts, show); }
    bool showQuests() const { return m_shown.quests; }
    void setShowQuests(bool show) { setFilter(m_shown.quests, show); }
    bool showOther() const { return m_shown.other; }
    void setShowOther(bool show) { setFilter(m_shown.other, show); }

signals:
    // Shared by the five filter properties: after one of them changes, QML reads all of them
    // again.
    void filterChanged();

protected:
    // Both indexes belong to the source model, as Qt passes them before any mapping, so their rows
    // can be used on m_source directly.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void setFilter(bool &member, bool value);
    void refilter();

    QString m_nameFilter;
    QStringList m_nameFilterWords;
    TActivityTypeSwitches m_shown;
};

// The own team's members and applicants, with the counts the page shows.
class TTeamMembersModel : public shared::TPartialUpdateVectorAbstractListModel<TTeamMember,
                              TLessByKey<&TTeamMember::characterId>, TEqualRecords> {
    Q_OBJECT

public:
    enum Roles {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        LevelRole,
        VocationRole,
        VocationStringRole,
        StatusRole,
        IsLeaderRole,
    };
    // Two independent groupings: four counts by status and four by vocation. A fresh one is all
    // zeros, which is also what the page shows before the first setMembers().
    struct TCounts {
        std::uint32_t accepted = 0;
        std::uint32_t invited = 0;
        std::uint32_t rejected = 0;
        std::uint32_t pending = 0;
        std::uint32_t druids = 0;
        std::uint32_t knights = 0;
        std::uint32_t paladins = 0;
        std::uint32_t sorcerers = 0;
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // Rows by character id, then the counts anew.
    void setMembers(std::vector<TTeamMember> members);
    const TCounts &counts() const { return m_counts; }
    const QString &leaderName() const { return m_leaderName; }
    void setLeaderName(const QString &name);
    // The row must be in range, as it is not checked. The reference points into the model's own
    // elements, so don't keep it past the next setMembers().
    const TTeamMember &member(int row) const { return elements()[static_cast<std::size_t>(row)]; }

protected:
    QVariant elementData(const TTeamMember &member, int role) const override;

private:
    QString m_leaderName;
    TCounts m_counts;
};

// The members sorted by status (applicants first) and name, with the counts.
class TTeamMembersSortProxyModel : public TOwningSortProxyModel<TTeamMembersModel> {
    Q_OBJECT
    Q_PROPERTY(uint countAccepted READ countAccepted NOTIFY countChanged)
    Q_PROPERTY(uint countInvited READ countInvited NOTIFY countChanged)
    Q_PROPERTY(uint countRejected READ countRejected NOTIFY countChanged)
    Q_PROPERTY(uint countPending READ countPending NOTIFY countChanged)
    Q_PROPERTY(uint countDruid READ countDruid NOTIFY countChanged)
    Q_PROPERTY(uint countKnight READ countKnight NOTIFY countChanged)
    Q_PROPERTY(uint countPaladin READ countPaladin NOTIFY countChanged)
    Q_PROPERTY(uint countSorcerer READ countSorcerer NOTIFY countChanged)

public:
    TTeamMembersModel &members() { return m_source; }
    // The count getters read the source at the moment of the call and store nothing here, so they
    // can't differ from the rows the source last counted.
    uint countAccepted() const { return m_source.counts().accepted; }
    uint countInvited() const { return m_source.counts().invited; }
    uint countRejected() const { return m_source.counts().rejected; }
    uint countPending() const { return m_source.counts().pending; }
    uint countDruid() const { return m_source.counts().druids; }
    uint countKnight() const { return m_source.counts().knights; }
    uint countPaladin() const { return m_source.counts().paladins; }
    uint countSorcerer() const { return m_source.counts().sorcerers; }

signals:
    // Emitted from outside, by the page after it has set new members. Without it the QML bindings
    // would go on showing the old counts.
    void countChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace dravo::teamfinder
