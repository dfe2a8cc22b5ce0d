#pragma once

#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/TModTextFilterProxyModel.h"

#include <QVariantMap>

#include <optional>

namespace skillwheel {

// The fragment workshop's mods, supreme mods first. Their texts follow the
// server's wheel (its vocation) and the grades, which the page hands over as
// the model's context.
class TModListModel : public dravo::shared::TSimpleVectorAbstractListModel<TMod> {
    Q_OBJECT

public:
    enum ERole {
        ModImageSourceRole = 257,
        ModIdRole,
        IsBasicModRole,
        IsSocketedRole,
        GradeRole,
        AmountOnGemsInAtelierRole,
        ModNameRole,
        AugmentNameRole,
        Grade1BonusRole,
        Grade2BonusRole,
        Grade3BonusRole,
        Grade4BonusRole,
    };

    explicit TModListModel(QObject *pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariantMap rowData(const QModelIndex &Index) const;

    // Takes over what differs and then reports every row as changed.
    void updateModContext(const TModGrades &grades, const TSkillWheelData &wheel);
    const TModGrades &modGrades() const { return m_ModGrades; }
    // The context wheel's vocation; 0 without one.
    int vocation() const;

protected:
    QVariant elementData(const TMod &mod, int role) const override;

private:
    std::optional<TSkillWheelData> m_ContextWheel;
    TModGrades m_ModGrades;
};

// The mod list filtered by a text and a TSkillWheelEnums::EFragmentWorkshopFilter, in the
// list's own order.
class TModListSortFilterProxyModel : public TModTextFilterProxyModel {
    Q_OBJECT

public:
    explicit TModListSortFilterProxyModel(QObject *pParent = nullptr);

    void setModListModel(TModListModel *pModel);

    int modFilter() const { return m_ModFilter; }
    void setModFilter(int filter) { changeFilter(m_ModFilter, filter); }
    // No text and every mod, with one change and one re-filter whatever was set.
    void clearFilters();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TModListModel *m_pModListModel = nullptr;
    int m_ModFilter = TSkillWheelEnums::All;
};
// The texts a mod is found by at its grade: a basic mod's bonus text, a
// supreme mod's name and effect text.
QStringList modSearchTexts(const TMod &mod, int vocation, const TModGrades &grades);

} // namespace skillwheel
