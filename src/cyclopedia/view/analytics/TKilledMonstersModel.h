#pragma once

#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"

#include <QString>

#include <cstdint>
#include <map>

namespace dravo::cyclopedia {

// The kills of one creature name in the hunting session.
struct TKilledMonster {
    QString name;
    std::int32_t count = 0;
};

struct TKilledMonsterNameLess {
    bool operator()(const TKilledMonster &left, const TKilledMonster &right) const
    {
        return left.name < right.name;
    }
};

struct TKilledMonsterUnchanged {
    bool operator()(const TKilledMonster &left, const TKilledMonster &right) const
    {
        return left.name == right.name && left.count == right.count;
    }
};

// The line the widget and its export show for the kills of a name.
QString killedMonsterLine(const QString &name, std::int32_t count);

// The hunting session's kills by name, in the storage's order: a kill
// changes the row of its name alone, and a name killed first inserts its
// row, so that the widget redraws one line a kill.
class TKilledMonstersModel : public shared::TPartialUpdateVectorAbstractListModel<TKilledMonster,
                                 TKilledMonsterNameLess, TKilledMonsterUnchanged> {
public:
    enum ERoles { NameRole = Qt::UserRole + 1, CountRole, LineRole };

    void setKills(const std::map<QString, std::int32_t> &kills);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TKilledMonster &element, int role) const override;
};

} // namespace dravo::cyclopedia
