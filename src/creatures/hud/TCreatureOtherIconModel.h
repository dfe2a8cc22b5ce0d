/*
 * Offers the icon entries to QML as a list whose roles match the entry's fields.
 */
#pragma once

#include "creatures/hud/TQmlCreatureOtherIconEntry.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <vector>

namespace dravo::creatures {

// The state icons of one creature for its QML overlay.
class TCreatureOtherIconModel : public shared::TSimpleVectorAbstractListModel<TQmlCreatureOtherIconEntry> {
    Q_OBJECT

public:
    // Qt keeps the roles below Qt::UserRole for itself. A new role also needs its name in
    // roleNames and its case in elementData.
    enum ERole {
        ImageRole = Qt::UserRole + 1,
        ValueRole,
        ShowValueRole,
    };

    explicit TCreatureOtherIconModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TQmlCreatureOtherIconEntry &element, int role) const override;
};

} // namespace dravo::creatures
