#pragma once

#include "appearances/types/TAppearanceType.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "skillwheel/view/TModTextFilterProxyModel.h"

#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <vector>

namespace skillwheel {

// The character's gems as the gem atelier lists them. What a row shows
// depends on the wheel being edited, the server's sockets, the gem items and
// the mod grades, which the page hands over as the model's context.
class TInventoryGemListModel : public dravo::shared::TSimpleVectorAbstractListModel<gems::TInventoryGem> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        GemImageSourceRole = 257,
        DomainAffinitySourceRole,
        GemNameRole,
        Mod1IdRole,
        Mod1ImageSourceRole,
        Mod1EffectStringRole,
        Mod1ActiveRole,
        Mod1GradeRole,
        Mod1PotentialGradeRole,
        Mod2IdRole,
        Mod2ImageSourceRole,
        Mod2EffectStringRole,
        Mod2ActiveRole,
        Mod2GradeRole,
        Mod2PotentialGradeRole,
        Mod3IdRole,
        Mod3ImageSourceRole,
        Mod3EffectStringRole,
        Mod3ActiveRole,
        Mod3GradeRole,
        Mod3PotentialGradeRole,
        IsSocketedRole,
        GemIdRole,
        CanBeDismantledRole,
        IsLastOfDomainAffinityRole,
        IsLockedRole,
    };

    explicit TInventoryGemListModel(QObject *pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariantMap rowData(const QModelIndex &Index) const;

    // Takes over what differs and then reports every row as changed; the
    // first context always does.
    void setGemContext(std::optional<TSkillWheelData> wheel, const TSocketedGems &serverSockets,
        std::vector<dravo::appearances::TAppearanceType> objectTypes, const TModGrades &grades);
    const std::optional<TSkillWheelData> &contextWheel() const { return m_ContextWheel; }
    const TModGrades &modGrades() const { return m_ModGrades; }

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const gems::TInventoryGem &gem, int role) const override;

private:
    bool m_HasContext = false;
    std::optional<TSkillWheelData> m_ContextWheel;
    TSocketedGems m_ServerSockets;
    std::vector<dravo::appearances::TAppearanceType> m_ObjectTypes;
    TModGrades m_ModGrades;
};

// The gem list filtered by a mod text, a domain, a quality and the lock.
class TInventoryGemSortFilterProxyModel : public TModTextFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(
        int filterDomainAffinity READ filterDomainAffinity WRITE setFilterDomainAffinity NOTIFY filterChanged)
    Q_PROPERTY(int filterGemQuality READ filterGemQuality WRITE setFilterGemQuality NOTIFY filterChanged)
    Q_PROPERTY(bool showLockedOnly READ showLockedOnly WRITE setShowLockedOnly NOTIFY filterChanged)

public:
    explicit TInventoryGemSortFilterProxyModel(QObject *pParent = nullptr);

    void setGemListModel(TInventoryGemListModel *pModel);

    int filterDomainAffinity() const { return m_FilterDomainAffinity; }
    void setFilterDomainAffinity(int domain) { changeFilter(m_FilterDomainAffinity, domain); }
    int filterGemQuality() const { return m_FilterGemQuality; }
    void setFilterGemQuality(int quality) { changeFilter(m_FilterGemQuality, quality); }
    bool showLockedOnly() const { return m_ShowLockedOnly; }
    void setShowLockedOnly(bool lockedOnly) { changeFilter(m_ShowLockedOnly, lockedOnly); }
    // All four filters back to showing every gem, with one change and one re-filter.
    void clearFilters();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TInventoryGemListModel *m_pGemListModel = nullptr;
    int m_FilterDomainAffinity = -1;
    int m_FilterGemQuality = -1;
    bool m_ShowLockedOnly = false;
};
// The first row whose gem has the id; an invalid index when none has.
QModelIndex findGemRow(const QAbstractItemModel &model, std::uint16_t gemId);
// The capitalised name of the first gem item of the quality and vocation;
// empty when there is none.
QString getGemItemName(
    const std::vector<dravo::appearances::TAppearanceType> &objectTypes, int quality, int vocation);
// The object type of that item; 0 when there is none.
std::uint16_t getGemItemType(
    const std::vector<dravo::appearances::TAppearanceType> &objectTypes, int quality, int vocation);
// The texts a gem is found by: its mods' texts and its supreme mod's name.
QStringList gemSearchTexts(const gems::TInventoryGem &gem, int vocation, const TModGrades &grades);
// A supreme mod's effect at a grade; a spell augmentation or a revelation
// mastery is named on a line of its own first.
QString supremeModEffectText(std::int32_t supremeMod, int grade);

} // namespace skillwheel
