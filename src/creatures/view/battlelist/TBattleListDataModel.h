#pragma once

#include "creatures/battlelist/TBattleListDrawCommand.h"
#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"

#include <QVector>

namespace dravo::creatures {

struct TBattleListRowIdLess {
    bool operator()(
        const creatures::TBattleListDrawCommand &a, const creatures::TBattleListDrawCommand &b) const
    {
        return a.creatureID < b.creatureID;
    }
};

// Equal in every field; the outfit counts as the same instance or not.
struct TBattleListRowEqual {
    bool operator()(
        const creatures::TBattleListDrawCommand &a, const creatures::TBattleListDrawCommand &b) const;
};

// The rows of every creature in view, ascending by creature id, shared by all
// battle-list widgets. Each frame's rows are merged in by id: rows come and go
// one by one, and a row that stays reports only the roles that changed, so
// the widgets keep their delegates, scroll positions and hover states.
class TBattleListDataModel
    : public ::dravo::shared::TPartialUpdateVectorAbstractListModel<creatures::TBattleListDrawCommand,
          TBattleListRowIdLess, TBattleListRowEqual> {
    Q_OBJECT

public:
    enum ERole : int {
        CreatureIDRole = Qt::UserRole + 1,
        CreatureNameRole,
        HealthProgressbarPercentRole,
        HealthProgressbarColorRole,
        ManaProgressbarPercentRole,
        ShowManaRole,
        FrameColorsOuterToInnerRole,
        StatusIconsRole,
        CreatureOutfitIdRole,
        CreatureOutfitIsObjectRole,
        CreatureHeadColorRole,
        CreatureTorsoColorRole,
        CreatureLegsColorRole,
        CreatureDetailColorRole,
        CreatureFirstAddOnRole,
        CreatureSecondAddOnRole,
        TutorialMarkerIDRole,
        CreatureBecomesVisibleOrderRole,
        DistanceToPlayerRole,
        IsTemporarySelectedRole,
        IsInViewportRole,
        IsInSharedXPDistanceRole,
        IsFiendishMonsterRole,
        PlayerVocationRole,
    };

    explicit TBattleListDataModel(QObject *pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The roles whose value differs between two rows of one creature.
    static QVector<int> changedRoles(
        const creatures::TBattleListDrawCommand &before, const creatures::TBattleListDrawCommand &after);

protected:
    QVariant elementData(const creatures::TBattleListDrawCommand &row, int role) const override;
    void updateRow(std::size_t row, const creatures::TBattleListDrawCommand &item) override;
};

} // namespace dravo::creatures
