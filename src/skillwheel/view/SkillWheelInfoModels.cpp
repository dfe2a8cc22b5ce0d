/*
 * Supplies the rows of the wheel's bonus summaries and the list of saved presets. Free functions
 * turn a wheel into summary rows, join sections and sort them; the finished rows are shown through
 * a plain list model. The preset model stores whole wheels and works out the remaining points when
 * they are read, so changing the total touches no preset. Preset names are sorted by a comparison
 * of their own that treats digits as numbers.
 */
#include "skillwheel/view/SkillWheelInfoModels.h"

#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/texts/PerkDescriptions.h"
#include "skillwheel/texts/SkillWheelTexts.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace skillwheel {

TPerkInfoModel::TPerkInfoModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property reads rowCount, so inserted and removed rows have to be passed on as its
    // notify signal, or QML bindings to count would keep the old number.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPerkInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPerkInfoModel::rowCountChanged);
}

QHash<int, QByteArray> TPerkInfoModel::roleNames() const
{
    // QML delegates read the values by exactly these names, so a changed spelling has to be
    // changed in the views as well.
    return { { LabelRole, "lable" }, { EffectRole, "effekt" }, { AdditionalInfoRole, "additionalInfo" },
        { IsSeparatorRole, "isSeparator" }, { ImageSourceRole, "imageSource" } };
}

QVariant TPerkInfoModel::elementData(const TEffectInfo &element, int role) const
{
    switch (role) {
    case LabelRole:
        return element.label;
    case EffectRole:
        return element.effect;
    case AdditionalInfoRole:
        return element.additionalInfo;
    case IsSeparatorRole:
        return element.isSeparator;
    case ImageSourceRole:
        return element.imageSource;
    default:
        return {};
    }
}

TPresetInfoModel::TPresetInfoModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPresetInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPresetInfoModel::rowCountChanged);
}

QHash<int, QByteArray> TPresetInfoModel::roleNames() const
{
    return { { NameRole, "name" }, { AvailablePointsRole, "availablePoints" } };
}

void TPresetInfoModel::setTotalSkillPoints(std::int32_t points)
{
    if (points == m_TotalSkillPoints)
        return;
    m_TotalSkillPoints = points;
    // The total enters the available points of each row, so the whole range is reported as
    // changed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QVariant TPresetInfoModel::elementData(const TPresetInfo &element, int role) const
{
    switch (role) {
    case NameRole:
        return element.name;
    case AvailablePointsRole: {
        // Summing starts from a 64-bit zero, so that adding up many 32-bit slot values cannot
        // overflow an int on the way.
        const std::int64_t spent = std::accumulate(
            element.wheel.slotPoints.begin(), element.wheel.slotPoints.end(), std::int64_t { 0 });
        // A preset that needs more than the total gives a negative number: with 1000 points in
        // total and 1200 spent it is -200. The clamp only guards the narrowing to int.
        return static_cast<int>(std::clamp<std::int64_t>(
            m_TotalSkillPoints - spent, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    default:
        return {};
    }
}

TEffectInfoList buildLargePerkSummaryRows(const TSkillWheelData &wheel, const TModGrades &grades)
{
    TEffectInfoList rows;
    rows.reserve(DomainCount);
    for (int quarter = 0; quarter < DomainCount; ++quarter) {
        // The wheel must have its gridConfiguration set; it is dereferenced without a check.
        const std::int32_t perk = wheel.gridConfiguration->getDomainRevelationPerk(quarter, wheel.vocation);
        const std::int32_t level = getDomainRevelationStage(wheel, quarter, grades);
        rows.push_back({ getRevelationPerkName(perk), getPerkLevelName(level),
            buildRevelationPerkDescription(perk, level), {}, false });
    }
    return rows;
}

TEffectInfo buildConvictionPerkRow(const TSkillWheelData &wheel, int convictionPerk, QStringList lines)
{
    // The description lines are joined with a markup line break, so whatever shows them has to
    // render styled text.
    return { getConvictionPerkName(convictionPerk), formatConvictionPerkValue(convictionPerk, wheel),
        lines.join(QStringLiteral("<br>")), {}, false };
}

namespace {

TEffectInfoList buildUnlockedPerkRows(const TSkillWheelData &wheel, std::initializer_list<int> perks)
{
    TEffectInfoList rows;
    for (const int perk : perks) {
        // One full slot is enough to unlock a perk. Perks without one get no row, and the others
        // keep the order of the list passed in.
        if (countFullSlotsWithConvictionPerk(wheel, perk) > 0)
            rows.push_back(buildConvictionPerkRow(wheel, perk, buildConvictionPerkDescription(perk)));
    }
    return rows;
}

} // namespace

TEffectInfoList buildPassivePerkSummaryRows(const TSkillWheelData &wheel)
{
    return buildUnlockedPerkRows(wheel, { 7, 8, 9, 15, 16, 17, 28, 34, 35, 23 });
}

TEffectInfoList buildVesselSummaryRows(const TSkillWheelData &wheel)
{
    return buildUnlockedPerkRows(wheel, { 37, 38, 39, 40 });
}

void appendSummarySection(TEffectInfoList &rows, TEffectInfoList section)
{
    // Leaving early on an empty section prevents a separator with nothing below it. Appending
    // three rows to an empty list gives three rows; appending two more then gives six, with the
    // separator as the fourth.
    if (section.empty())
        return;
    if (!rows.empty())
        rows.push_back({ {}, {}, {}, {}, true });
    rows.insert(rows.end(), std::make_move_iterator(section.begin()), std::make_move_iterator(section.end()));
}

void sortByStatRank(TEffectInfoList &rows)
{
    // std::sort is not stable, so rows that compare equal may end up in either order.
    std::sort(rows.begin(), rows.end(),
        [](const TEffectInfo &a, const TEffectInfo &b) { return isBonusNameBefore(a.label, b.label); });
}

void sortByLabel(TEffectInfoList &rows)
{
    // QString's operator< compares character codes, not by locale: "Z" comes before "a".
    std::sort(rows.begin(), rows.end(),
        [](const TEffectInfo &a, const TEffectInfo &b) { return a.label < b.label; });
}

namespace {

// Compares runs of digits by their value and the text between them as the
// collator does; the collator's own numeric mode needs ICU, which not every
// Qt build has.
int compareNatural(const QCollator &collator, const QString &a, const QString &b)
{
    // Both names are walked in step, one run of digits or of other characters at a time, and the
    // first differing run decides. "Preset 9" and "Preset 10" tie on "Preset ", then 9 sorts
    // before 10. A run is never empty, so each pass moves forward.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = a.at(i).isDigit();
        const bool digitB = b.at(j).isDigit();
        int endA = i;
        while (endA < a.size() && a.at(endA).isDigit() == digitA)
            ++endA;
        int endB = j;
        while (endB < b.size() && b.at(endB).isDigit() == digitB)
            ++endB;
        const QStringRef runA = a.midRef(i, endA - i);
        const QStringRef runB = b.midRef(j, endB - j);
        int order = 0;
        if (digitA && digitB) {
            // Drops leading zeros but keeps the last digit, so "000" becomes "0" and not an empty
            // run.
            const auto significant = [](const QStringRef &run) {
                int start = 0;
                while (start < run.size() - 1 && run.at(start) == QLatin1Char('0'))
                    ++start;
                return run.mid(start);
            };
            const QStringRef valueA = significant(runA);
            const QStringRef valueB = significant(runB);
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare digit by digit. No conversion to an integer is needed, so long digit runs
            // cannot overflow.
            order = valueA.size() != valueB.size() ? (valueA.size() < valueB.size() ? -1 : 1)
                                                   : valueA.compare(valueB);
        } else {
            order = collator.compare(runA.toString(), runB.toString());
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // All compared runs were equal, so the name with less text left comes first: "Knight" before
    // "Knight 2". "Set 07" and "Set 7" have nothing left and tie.
    return (a.size() - i) - (b.size() - j);
}

} // namespace

void sortPresets(std::vector<TPresetInfo> &presets)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(presets.begin(), presets.end(), [&collator](const TPresetInfo &a, const TPresetInfo &b) {
        return compareNatural(collator, a.name, b.name) < 0;
    });
}

} // namespace skillwheel
