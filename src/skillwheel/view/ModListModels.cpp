/*
 * Presents the workshop's mods to QML and narrows them by text and by category. The page hands the
 * model a wheel and a set of grades; the model keeps both and works out its texts when a role is
 * read, so a new context needs a change signal but no new rows. The proxy reads the mod records
 * straight from the model instead of through roles, and takes vocation and grades from it for the
 * text search. Grades count from 0 here.
 */
#include "skillwheel/view/ModListModels.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "shared/paginationproxymodel/ModelRowToVariantMap.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/texts/SkillWheelTexts.h"
#include "skillwheel/view/GemInventoryModels.h"

#include <QUrl>

namespace skillwheel {

namespace {

// A basic mod's bonus text or a supreme mod's effect text at a grade.
QString modBonusText(const TMod &mod, int vocation, int grade)
{
    return mod.isBasicMod ? getBasicModText(basicModStats(mod.modId), vocation, grade)
                          : getSupremeModText(mod.modId, grade);
}

} // namespace

TModListModel::TModListModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TModListModel::roleNames() const
{
    return { { ModImageSourceRole, "modImageSource" }, { ModIdRole, "modID" },
        { IsBasicModRole, "isBasicMod" }, { IsSocketedRole, "isSocketed" }, { GradeRole, "grade" },
        { AmountOnGemsInAtelierRole, "amountOnGemsInAtelier" }, { ModNameRole, "modName" },
        { AugmentNameRole, "augmentName" }, { Grade1BonusRole, "grade1Bonus" },
        { Grade2BonusRole, "grade2Bonus" }, { Grade3BonusRole, "grade3Bonus" },
        { Grade4BonusRole, "grade4Bonus" } };
}

QVariantMap TModListModel::rowData(const QModelIndex &Index) const
{
    return ::shared::modelRowToVariantMap(this, Index);
}

int TModListModel::vocation() const
{
    return m_ContextWheel ? m_ContextWheel->vocation : 0;
}

void TModListModel::updateModContext(const TModGrades &grades, const TSkillWheelData &wheel)
{
    // An unset context wheel never equals the one passed in, so the first call always gets as far
    // as the signal. Later calls with an equal wheel and equal grades return early and spare the
    // views a refresh.
    const bool sameWheel = m_ContextWheel && *m_ContextWheel == wheel;
    if (!sameWheel)
        m_ContextWheel = wheel;
    if (sameWheel && grades == m_ModGrades)
        return;
    m_ModGrades = grades;
    // An empty model has no last row to report; rowCount() - 1 would be -1.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QVariant TModListModel::elementData(const TMod &mod, int role) const
{
    switch (role) {
    case ModImageSourceRole:
        return QUrl(mod.isBasicMod ? dravo::appearances::getSkillWheelGemBasicModIconUrl(mod.modId)
                                   : dravo::appearances::getSkillWheelGemSupremeModIconUrl(mod.modId));
    case ModIdRole:
        return mod.modId;
    case IsBasicModRole:
        return mod.isBasicMod;
    case IsSocketedRole:
        return mod.isSocketed;
    case GradeRole:
        return mod.grade;
    case AmountOnGemsInAtelierRole:
        return mod.gemCount;
    // For a supreme mod this text can start with a line naming the spell or mastery, which the
    // grade bonus roles below leave out.
    case ModNameRole:
        return mod.isBasicMod ? modBonusText(mod, vocation(), mod.grade)
                              : supremeModEffectText(mod.modId, mod.grade);
    case AugmentNameRole:
        return mod.isBasicMod ? QString() : getSupremeModName(mod.modId, false, false);
    case Grade1BonusRole:
    case Grade2BonusRole:
    case Grade3BonusRole:
    case Grade4BonusRole:
        // The four bonus roles must stay consecutive in ERole, as the distance from the first is
        // the grade: Grade3BonusRole gives 267 - 265 = 2, the third grade.
        return modBonusText(mod, vocation(), role - Grade1BonusRole);
    default:
        return {};
    }
}

TModListSortFilterProxyModel::TModListSortFilterProxyModel(QObject *pParent)
    : TModTextFilterProxyModel(pParent)
{
}

void TModListSortFilterProxyModel::setModListModel(TModListModel *pModel)
{
    // Set before the source model is attached, because filterAcceptsRow rejects every row while
    // this pointer is null.
    m_pModListModel = pModel;
    setSourceModel(pModel);
}

void TModListSortFilterProxyModel::clearFilters()
{
    clearModName();
    // Assigned directly instead of through setModFilter, so that the one refilter() below covers
    // the text and the category together.
    m_ModFilter = TSkillWheelEnums::All;
    refilter();
}

bool TModListSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_pModListModel)
        return false;
    const TMod &mod = m_pModListModel->elements().at(static_cast<std::size_t>(sourceRow));
    // The texts are passed as a callable, which leaves it to matchesModName whether they have to
    // be built for this row.
    if (!matchesModName(
            [&] { return modSearchTexts(mod, m_pModListModel->vocation(), m_pModListModel->modGrades()); }))
        return false;
    switch (m_ModFilter) {
    case TSkillWheelEnums::BasicMods:
        return mod.isBasicMod;
    case TSkillWheelEnums::SupremeMods:
        return !mod.isBasicMod;
    case TSkillWheelEnums::SocketedMods:
        return mod.isSocketed;
    case TSkillWheelEnums::Grade1:
    case TSkillWheelEnums::Grade2:
    case TSkillWheelEnums::Grade3:
    case TSkillWheelEnums::Grade4:
        // Grade1 stands for grade 0, so the grade filters need consecutive values.
        return mod.grade == m_ModFilter - TSkillWheelEnums::Grade1;
    default:
        return true;
    }
}

QStringList modSearchTexts(const TMod &mod, int vocation, const TModGrades &grades)
{
    // The grade comes from the grades passed in, not from mod.grade.
    if (mod.isBasicMod)
        return { modBonusText(mod, vocation, getBasicModGrade(grades, mod.modId)) };
    QStringList texts;
    const QString name = getSupremeModName(mod.modId, false, false);
    // A supreme mod without a name is found by its effect text alone.
    if (!name.isEmpty())
        texts << name;
    texts << modBonusText(mod, vocation, getSupremeModGrade(grades, mod.modId));
    return texts;
}

} // namespace skillwheel
