#pragma once

#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <vector>

namespace skillwheel {

// One row of a bonus summary; a separator row only parts two sections.
struct TEffectInfo {
    QString label;
    QString effect;
    QString additionalInfo;
    QUrl imageSource;
    bool isSeparator = false;

    bool operator==(const TEffectInfo &other) const
    {
        return label == other.label && effect == other.effect && additionalInfo == other.additionalInfo &&
            imageSource == other.imageSource && isSeparator == other.isSeparator;
    }
};

using TEffectInfoList = std::vector<TEffectInfo>;

class TPerkInfoModel : public dravo::shared::TSimpleVectorAbstractListModel<TEffectInfo> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole { LabelRole = 257, EffectRole, AdditionalInfoRole, IsSeparatorRole, ImageSourceRole };

    explicit TPerkInfoModel(QObject *pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TEffectInfo &element, int role) const override;
};

struct TPresetInfo {
    QString name;
    TSkillWheelData wheel;

    bool operator==(const TPresetInfo &other) const { return name == other.name && wheel == other.wheel; }
};

// The presets with the points each leaves of the total.
class TPresetInfoModel : public dravo::shared::TSimpleVectorAbstractListModel<TPresetInfo> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(int nameEnumValue READ nameEnumValue CONSTANT FINAL)

public:
    enum ERole { NameRole = 257, AvailablePointsRole };

    explicit TPresetInfoModel(QObject *pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int nameEnumValue() const { return NameRole; }
    void setTotalSkillPoints(std::int32_t points);

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TPresetInfo &element, int role) const override;

private:
    std::int32_t m_TotalSkillPoints = 0;
};

// One row per quarter, 0 to 3: the large perk's name, level and description.
TEffectInfoList buildLargePerkSummaryRows(const TSkillWheelData &wheel, const TModGrades &grades);
// One row per unlocked passive conviction perk.
TEffectInfoList buildPassivePerkSummaryRows(const TSkillWheelData &wheel);
// One row per unlocked vessel resonance, domains 0 to 3.
TEffectInfoList buildVesselSummaryRows(const TSkillWheelData &wheel);
// A conviction perk's row: name, effect on the wheel, description lines.
TEffectInfo buildConvictionPerkRow(const TSkillWheelData &wheel, int convictionPerk, QStringList lines);
// Appends the section, parted from rows already there by a separator row.
void appendSummarySection(TEffectInfoList &rows, TEffectInfoList section);
// Hit points, mana, capacity and mitigation first, then by label.
void sortByStatRank(TEffectInfoList &rows);
void sortByLabel(TEffectInfoList &rows);
// By name, numbers by value and case aside, as the default locale sorts.
void sortPresets(std::vector<TPresetInfo> &presets);

} // namespace skillwheel
