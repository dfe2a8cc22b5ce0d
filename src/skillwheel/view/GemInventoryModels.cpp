/*
 * Presents the gems of the inventory to QML and filters them by text, domain, quality and lock.
 * setGemContext supplies what the rows depend on besides the gem: the wheel being shown, the
 * sockets known to the server, the item types and the mod grades. elementData derives each role
 * from the gem and this context when it is asked, so a context change is announced for all rows.
 * The proxy reads gems and context straight from the list model, and its text search uses the same
 * wording helpers as the rows.
 */
#include "skillwheel/view/GemInventoryModels.h"

#include "shared/paginationproxymodel/ModelRowToVariantMap.h"
#include "shared/textformatting/DisplayNames.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/texts/SkillWheelTexts.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"

#include <algorithm>
#include <stdexcept>

namespace skillwheel {

namespace {

// Returns the first item type whose quality and vocation both match, or nullptr. The pointer leads
// into the caller's vector and is valid just as long as that vector is not changed.
const dravo::appearances::TAppearanceType *findGemItem(
    const std::vector<dravo::appearances::TAppearanceType> &objectTypes, int quality, int vocation)
{
    const auto found = std::find_if(objectTypes.begin(), objectTypes.end(), [&](const auto &type) {
        return type.m_SkillWheelGem && static_cast<int>(type.m_SkillWheelGem->first) == quality &&
            static_cast<int>(type.m_SkillWheelGem->second) == vocation;
    });
    return found != objectTypes.end() ? &*found : nullptr;
}

// The server may send a gem whose basic mod the client does not know; it reads as unknown.
QString basicModText(std::int32_t basicMod, int vocation, int grade)
{
    // An empty stat list is what getBasicModText answers with the unknown text.
    static const TBasicModStatList Unknown;
    const bool known = basicMod >= 0 && basicMod < BasicModCount;
    return getBasicModText(known ? basicModStats(basicMod) : Unknown, vocation, grade);
}

// The lock is left out, since the server's sockets serve here to tell which gem ids are in use.
// Ids are compared besides the mods because two gems may carry the same mods. Testing has_value
// first ensures that b's socket is filled wherever a's is read.
bool sameSockets(const TSocketedGems &a, const TSocketedGems &b)
{
    for (std::size_t domain = 0; domain < a.size(); ++domain) {
        if (a[domain].has_value() != b[domain].has_value() ||
            (a[domain] && !a[domain]->hasSameModsAs(*b[domain])) ||
            (a[domain] && a[domain]->gemId != b[domain]->gemId))
            return false;
    }
    return true;
}

// Equal means the same ids in the same order. With both end iterators given, lists of different
// length are unequal and nothing is read past the shorter one.
bool sameTypes(const std::vector<dravo::appearances::TAppearanceType> &a,
    const std::vector<dravo::appearances::TAppearanceType> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const auto &typeA, const auto &typeB) { return typeA.m_ID == typeB.m_ID; });
}

} // namespace

TInventoryGemListModel::TInventoryGemListModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TInventoryGemListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TInventoryGemListModel::rowCountChanged);
}

// QML delegates bind to these names, so a renamed one breaks them. A new role needs an entry here
// and a case in elementData.
QHash<int, QByteArray> TInventoryGemListModel::roleNames() const
{
    return { { GemImageSourceRole, "gemImageSource" }, { DomainAffinitySourceRole, "domainAffinitySource" },
        { GemNameRole, "gemName" }, { Mod1IdRole, "mod1Id" }, { Mod1ImageSourceRole, "mod1ImageSource" },
        { Mod1EffectStringRole, "mod1EffectString" }, { Mod1ActiveRole, "mod1Active" },
        { Mod1GradeRole, "mod1Grade" }, { Mod1PotentialGradeRole, "mod1PotentialGrade" },
        { Mod2IdRole, "mod2Id" }, { Mod2ImageSourceRole, "mod2ImageSource" },
        { Mod2EffectStringRole, "mod2EffectString" }, { Mod2ActiveRole, "mod2Active" },
        { Mod2GradeRole, "mod2Grade" }, { Mod2PotentialGradeRole, "mod2PotentialGrade" },
        { Mod3IdRole, "mod3Id" }, { Mod3ImageSourceRole, "mod3ImageSource" },
        { Mod3EffectStringRole, "mod3EffectString" }, { Mod3ActiveRole, "mod3Active" },
        { Mod3GradeRole, "mod3Grade" }, { Mod3PotentialGradeRole, "mod3PotentialGrade" },
        { IsSocketedRole, "isSocketed" }, { GemIdRole, "gemId" }, { CanBeDismantledRole, "canBeDismantled" },
        { IsLastOfDomainAffinityRole, "isLastOfDomainAffinity" }, { IsLockedRole, "isLocked" } };
}

QVariantMap TInventoryGemListModel::rowData(const QModelIndex &Index) const
{
    return ::shared::modelRowToVariantMap(this, Index);
}

void TInventoryGemListModel::setGemContext(std::optional<TSkillWheelData> wheel,
    const TSocketedGems &serverSockets, std::vector<dravo::appearances::TAppearanceType> objectTypes,
    const TModGrades &grades)
{
    // The exchange returns the old flag, so the first call counts as a change even if everything
    // passed equals the defaults.
    bool changed = !std::exchange(m_HasContext, true);
    if (wheel != m_ContextWheel) {
        m_ContextWheel = std::move(wheel);
        changed = true;
    }
    if (!sameSockets(serverSockets, m_ServerSockets)) {
        m_ServerSockets = serverSockets;
        changed = true;
    }
    if (!sameTypes(objectTypes, m_ObjectTypes)) {
        m_ObjectTypes = std::move(objectTypes);
        changed = true;
    }
    if (grades != m_ModGrades) {
        m_ModGrades = grades;
        changed = true;
    }
    // Sent once, after all members are stored, so that views read the complete new context. No
    // roles are named, which means all of them. The row count is tested because an empty model has
    // no last row to point at.
    if (changed && rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QVariant TInventoryGemListModel::elementData(const gems::TInventoryGem &gem, int role) const
{
    // Without a wheel no role has a value, not even the gem id, so findGemRow finds nothing in
    // that state.
    if (!m_ContextWheel)
        return {};
    const int vocation = m_ContextWheel->vocation;
    const int domain = gem.domainAffinity;
    // A domain outside the wheel has no vessel; level 0 leaves all its mods inactive.
    const int vesselLevel = domain >= 0 && domain < DomainCount
        ? getVesselLevels(*m_ContextWheel)[static_cast<std::size_t>(domain)]
        : 0;
    // The first mod is shown at its own grade. The second and third get an effective grade worked
    // out from the gem's mods together, while their potential grade roles return the mod's own.
    const std::int32_t grade1 = getBasicModGrade(m_ModGrades, gem.basicMod1);
    const std::int32_t grade2 =
        gem.hasBasicMod2 ? getEffectiveGemGrade(m_ModGrades, gem.basicMod1, gem.basicMod2, std::nullopt) : 0;
    const std::int32_t grade3 = gem.hasSupremeMod ? getEffectiveGemGrade(m_ModGrades, gem) : 0;
    switch (role) {
    case GemImageSourceRole:
        // The image holds 12 frames per vocation, 3 for each of the 4 domains. A paladin gem (1)
        // of domain 2 with quality 1 is frame 12 + 6 + 1 = 19.
        return skillWheelFrameUrl(
            "icons-skillwheel-gemvariants", vocation * 12 + domain * 3 + gemQuality(gem));
    case DomainAffinitySourceRole:
        return skillWheelFrameUrl("icons-skillwheel-gem-domainaffinity", domain);
    case GemNameRole:
        return getGemItemName(m_ObjectTypes, gemQuality(gem), vocation);
    case Mod1IdRole:
        return gem.basicMod1;
    case Mod1ImageSourceRole:
        return skillWheelFrameUrl("icons-skillwheel-gem-basicmods", gem.basicMod1);
    case Mod1EffectStringRole:
        return basicModText(gem.basicMod1, vocation, grade1);
    case Mod1ActiveRole:
        // A mod becomes active with the vessel level of its position: level 2 activates the first
        // and second mod but not the third.
        return vesselLevel > 0;
    case Mod1GradeRole:
    case Mod1PotentialGradeRole:
        return grade1;
    case Mod2IdRole:
        // 0 is also a valid mod id, so a missing mod is better told by its empty image source and
        // effect text.
        return gem.hasBasicMod2 ? gem.basicMod2 : 0;
    case Mod2ImageSourceRole:
        return gem.hasBasicMod2 ? skillWheelFrameUrl("icons-skillwheel-gem-basicmods", gem.basicMod2)
                                : QUrl();
    case Mod2EffectStringRole:
        return gem.hasBasicMod2 ? basicModText(gem.basicMod2, vocation, grade2) : QString();
    case Mod2ActiveRole:
        return vesselLevel > 1;
    case Mod2GradeRole:
        return grade2;
    case Mod2PotentialGradeRole:
        return gem.hasBasicMod2 ? getBasicModGrade(m_ModGrades, gem.basicMod2) : 0;
    case Mod3IdRole:
        return gem.hasSupremeMod ? gem.supremeMod : 0;
    case Mod3ImageSourceRole:
        return gem.hasSupremeMod ? skillWheelFrameUrl("icons-skillwheel-gem-suprememods", gem.supremeMod)
                                 : QUrl();
    case Mod3EffectStringRole:
        return gem.hasSupremeMod ? supremeModEffectText(gem.supremeMod, grade3) : QString();
    case Mod3ActiveRole:
        return vesselLevel > 2;
    case Mod3GradeRole:
        return grade3;
    case Mod3PotentialGradeRole:
        return gem.hasSupremeMod ? getSupremeModGrade(m_ModGrades, gem.supremeMod) : 0;
    case IsSocketedRole: {
        const auto &socket = domain >= 0 && domain < DomainCount
            ? getSocket(m_ContextWheel->socketedGems, domain)
            : std::nullopt;
        return socket.has_value() && socket->gemId == gem.gemId;
    }
    case GemIdRole:
        return gem.gemId;
    case CanBeDismantledRole:
        // Asks the server's sockets, not the wheel shown: a gem taken out of the shown wheel alone
        // still counts as socketed here.
        return !isGemSocketed(m_ServerSockets, gem.gemId);
    case IsLastOfDomainAffinityRole:
        // The count includes this gem, so below 2 means that there is no other in its domain.
        // Filters of the proxy do not affect it.
        return std::count_if(elements().begin(), elements().end(),
                   [domain](const auto &other) { return other.domainAffinity == domain; }) < 2;
    case IsLockedRole:
        return gem.isLocked;
    default:
        return {};
    }
}

TInventoryGemSortFilterProxyModel::TInventoryGemSortFilterProxyModel(QObject *pParent)
    : TModTextFilterProxyModel(pParent)
{
}

void TInventoryGemSortFilterProxyModel::setGemListModel(TInventoryGemListModel *pModel)
{
    // Stored before the source model is set, because filtering can start with that call and
    // rejects rows while this pointer is null.
    m_pGemListModel = pModel;
    setSourceModel(pModel);
}

// -1 stands for no restriction. Refiltering waits until all the criteria are reset, so one pass is
// enough.
void TInventoryGemSortFilterProxyModel::clearFilters()
{
    clearModName();
    m_FilterDomainAffinity = -1;
    m_FilterGemQuality = -1;
    m_ShowLockedOnly = false;
    refilter();
}

bool TInventoryGemSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_pGemListModel)
        return false;
    const gems::TInventoryGem &gem = m_pGemListModel->elements().at(static_cast<std::size_t>(sourceRow));
    // The texts are built inside the callback, so the work is done just when matchesModName calls
    // it. Without a wheel the texts are those of vocation 0, the knight.
    const bool found = matchesModName([&] {
        const auto &wheel = m_pGemListModel->contextWheel();
        return gemSearchTexts(gem, wheel ? wheel->vocation : 0, m_pGemListModel->modGrades());
    });
    if (!found)
        return false;
    if (m_FilterDomainAffinity != -1 && m_FilterDomainAffinity != gem.domainAffinity)
        return false;
    if (m_FilterGemQuality != -1 && m_FilterGemQuality != gemQuality(gem))
        return false;
    return !m_ShowLockedOnly || gem.isLocked;
}

// Uses the same grades as the effect roles of the list, so a search finds the numbers the player
// sees.
QStringList gemSearchTexts(const gems::TInventoryGem &gem, int vocation, const TModGrades &grades)
{
    QStringList parts { basicModText(gem.basicMod1, vocation, getBasicModGrade(grades, gem.basicMod1)) };
    if (gem.hasBasicMod2) {
        parts << basicModText(gem.basicMod2, vocation,
            getEffectiveGemGrade(grades, gem.basicMod1, gem.basicMod2, std::nullopt));
    }
    if (gem.hasSupremeMod) {
        const QString name = getSupremeModName(gem.supremeMod, false, false);
        if (!name.isEmpty())
            parts << name;
        parts << getSupremeModText(gem.supremeMod, getEffectiveGemGrade(grades, gem));
    }
    // A basic mod with several stats has one line per stat; with spaces instead, a search phrase
    // can run across the line ends.
    for (QString &part : parts)
        part.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return parts;
}

QString supremeModEffectText(std::int32_t supremeMod, int grade)
{
    const QString text = getSupremeModText(supremeMod, grade);
    // An id the client does not know has no kind; its text says it is unknown.
    if (supremeMod < 0 || supremeMod >= SupremeModCount)
        return text;
    const auto kind = supremeModKind(supremeMod);
    // The text of these two kinds gets the name as a line above it. For the other kinds
    // getSupremeModText already includes the name.
    if (kind == ESupremeModKind::SpellAugmentation || kind == ESupremeModKind::RevelationMastery)
        return getSupremeModName(supremeMod, false, false) + QLatin1Char('\n') + text;
    return text;
}

// Works on the list model and on a proxy over it; the index returned belongs to the model passed
// in, and is invalid if no row has the id.
QModelIndex findGemRow(const QAbstractItemModel &model, std::uint16_t gemId)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The role delivers the 16 bit id as an int, so the id sought is widened to the same type
        // before comparing.
        if (model.data(index, TInventoryGemListModel::GemIdRole) == QVariant(static_cast<int>(gemId)))
            return index;
    }
    return {};
}

QString getGemItemName(
    const std::vector<dravo::appearances::TAppearanceType> &objectTypes, int quality, int vocation)
{
    const auto *pType = findGemItem(objectTypes, quality, vocation);
    return pType ? dravo::shared::capitalizeWords(pType->m_Name) : QString();
}

// 0 means that no item type matches the quality and vocation.
std::uint16_t getGemItemType(
    const std::vector<dravo::appearances::TAppearanceType> &objectTypes, int quality, int vocation)
{
    const auto *pType = findGemItem(objectTypes, quality, vocation);
    return pType ? pType->m_ID : 0;
}

} // namespace skillwheel
