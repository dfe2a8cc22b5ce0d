/*
 * Turns battle-list draw commands into the roles that QML delegates read, and works out which
 * roles a new version of a row has changed. A table pairs a comparison with the roles it stands
 * for; changedRoles runs through it, and updateRow uses the result to store the new row and signal
 * no more than needed. TBattleListRowEqual is the stricter test that the base class is given as
 * its row comparison. A new role therefore needs an entry in the enum, in roleNames, in
 * elementData and in the table of checks.
 */
#include "creatures/view/battlelist/TBattleListDataModel.h"

#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/textformatting/ShortenedText.h"

#include <cmath>
#include <tuple>

namespace dravo::creatures {

namespace {

using creatures::TBattleListDrawCommand;
using qmlcomponents::TAppearanceInstanceInfoQmlType;
using qmlcomponents::TOutfitAppearanceInstanceQmlType;
using TRow = TBattleListDrawCommand;

// NaN never equals itself, so a NaN ratio always counts as changed.
bool ratioDiffers(float a, float b)
{
    return a != b || std::isnan(a) || std::isnan(b);
}

bool isObjectOutfit(const TRow &row)
{
    // The cast of a null pointer gives null, so a row without an outfit counts as not being an
    // object.
    return std::dynamic_pointer_cast<appearances::TObjectOutfitAppearanceInstance>(row.pOutfit) != nullptr;
}

bool statusDiffers(const TRow &a, const TRow &b)
{
    // The tuples made by std::tie hold references, so no field is copied, and the comparison stops
    // at the first difference. These are the plain values; the finished statusIcons are compared
    // in TBattleListRowEqual.
    return std::tie(a.summonType, a.guildFlag, a.partyFlag, a.playerKillerMark, a.icons) !=
        std::tie(b.summonType, b.guildFlag, b.partyFlag, b.playerKillerMark, b.icons);
}

// The outfit roles read the instance through the QML accessors.
template<typename TValue>
using TOutfitReader = TValue (*)(const std::shared_ptr<appearances::TAppearanceInstance> &);

template<typename TValue>
bool outfitDiffers(const TRow &a, const TRow &b, TOutfitReader<TValue> read)
{
    // Compares the values read, not the instances. If a new outfit instance has the same head
    // color but other legs, the head check stays silent and the legs check reports.
    return read(a.pOutfit) != read(b.pOutfit);
}

// The checks in the order their roles are reported.
struct TRoleCheck {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*differs)(const TRow &, const TRow &);
    std::vector<int> roles;
};

using M = TBattleListDataModel;

const std::vector<TRoleCheck> &roleChecks()
{
    // Built on the first call and shared from then on. CreatureIDRole has no entry because the two
    // rows compared belong to the same creature, so their id cannot differ.
    static const std::vector<TRoleCheck> checks {
        { [](const TRow &a, const TRow &b) { return a.creatureName != b.creatureName; },
            { M::CreatureNameRole } },
        { [](const TRow &a, const TRow &b) { return a.isTemporarySelected != b.isTemporarySelected; },
            { M::IsTemporarySelectedRole } },
        { [](const TRow &a, const TRow &b) {
             // One comparison reports two roles, so the length and the color of the health bar are
             // refreshed together.
             return ratioDiffers(a.healthProgressbarPercent, b.healthProgressbarPercent);
         },
            { M::HealthProgressbarPercentRole, M::HealthProgressbarColorRole } },
        { [](const TRow &a, const TRow &b) { return ratioDiffers(a.manaRatio, b.manaRatio); },
            { M::ManaProgressbarPercentRole } },
        { [](const TRow &a, const TRow &b) { return a.showMana != b.showMana; }, { M::ShowManaRole } },
        { [](const TRow &a, const TRow &b) { return a.frameColors != b.frameColors; },
            { M::FrameColorsOuterToInnerRole } },
        { statusDiffers, { M::StatusIconsRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<std::uint16_t>(a, b, TAppearanceInstanceInfoQmlType::getQmlTypeID);
         },
            { M::CreatureOutfitIdRole } },
        { [](const TRow &a, const TRow &b) { return isObjectOutfit(a) != isObjectOutfit(b); },
            { M::CreatureOutfitIsObjectRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<QColor>(a, b, TOutfitAppearanceInstanceQmlType::getQmlHeadColor);
         },
            { M::CreatureHeadColorRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<QColor>(a, b, TOutfitAppearanceInstanceQmlType::getQmlTorsoColor);
         },
            { M::CreatureTorsoColorRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<QColor>(a, b, TOutfitAppearanceInstanceQmlType::getQmlLegsColor);
         },
            { M::CreatureLegsColorRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<QColor>(a, b, TOutfitAppearanceInstanceQmlType::getQmlDetailColor);
         },
            { M::CreatureDetailColorRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<bool>(a, b, TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn);
         },
            { M::CreatureFirstAddOnRole } },
        { [](const TRow &a, const TRow &b) {
             return outfitDiffers<bool>(a, b, TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn);
         },
            { M::CreatureSecondAddOnRole } },
        { [](const TRow &a, const TRow &b) { return a.tutorialMarkerID != b.tutorialMarkerID; },
            { M::TutorialMarkerIDRole } },
        { [](const TRow &a, const TRow &b) {
             return a.creatureBecomesVisibleOrder != b.creatureBecomesVisibleOrder;
         },
            { M::CreatureBecomesVisibleOrderRole } },
        { [](const TRow &a, const TRow &b) { return a.distanceToPlayer != b.distanceToPlayer; },
            { M::DistanceToPlayerRole } },
        { [](const TRow &a, const TRow &b) { return a.isInViewport != b.isInViewport; },
            { M::IsInViewportRole } },
        { [](const TRow &a, const TRow &b) { return a.isInSharedXPDistance != b.isInSharedXPDistance; },
            { M::IsInSharedXPDistanceRole } },
        { [](const TRow &a, const TRow &b) { return a.isFiendishMonster != b.isFiendishMonster; },
            { M::IsFiendishMonsterRole } },
        { [](const TRow &a, const TRow &b) { return a.playerVocation != b.playerVocation; },
            { M::PlayerVocationRole } },
    };
    return checks;
}

} // namespace

// Stricter than changedRoles: the outfit is compared by pointer, so two instances that look the
// same still make the rows unequal. Such a pair may then yield no changed role at all, which
// updateRow allows for. A row with a NaN health or mana ratio is unequal even to itself.
bool TBattleListRowEqual::operator()(const TRow &a, const TRow &b) const
{
    return a.creatureID == b.creatureID && a.pOutfit == b.pOutfit && a.healthColor == b.healthColor &&
        a.frameColorNames == b.frameColorNames && a.statusIcons == b.statusIcons &&
        !ratioDiffers(a.healthProgressbarPercent, b.healthProgressbarPercent) &&
        !ratioDiffers(a.manaRatio, b.manaRatio) && a.creatureName == b.creatureName &&
        a.frameColors == b.frameColors && !statusDiffers(a, b) && a.tutorialMarkerID == b.tutorialMarkerID &&
        a.creatureBecomesVisibleOrder == b.creatureBecomesVisibleOrder &&
        a.distanceToPlayer == b.distanceToPlayer && a.isTemporarySelected == b.isTemporarySelected &&
        a.showMana == b.showMana && a.isInSharedXPDistance == b.isInSharedXPDistance &&
        a.isInViewport == b.isInViewport && a.playerVocation == b.playerVocation &&
        a.isFiendishMonster == b.isFiendishMonster;
}

TBattleListDataModel::TBattleListDataModel(QObject *pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    // These names are the properties that QML delegates bind to, so renaming one here breaks the
    // bindings that use it. The hash is implicitly shared, so returning it by value does not copy
    // the entries.
    static const QHash<int, QByteArray> names {
        { CreatureIDRole, "creatureID" },
        { CreatureNameRole, "creatureName" },
        { HealthProgressbarPercentRole, "healthProgressbarPercent" },
        { HealthProgressbarColorRole, "healthProgressbarColor" },
        { ManaProgressbarPercentRole, "manaProgressbarPercent" },
        { ShowManaRole, "showMana" },
        { FrameColorsOuterToInnerRole, "frameColorsOuterToInner" },
        { StatusIconsRole, "statusIcons" },
        { CreatureOutfitIdRole, "creatureOutfitId" },
        { CreatureOutfitIsObjectRole, "creatureOutfitIsObject" },
        { CreatureHeadColorRole, "creatureHeadColor" },
        { CreatureTorsoColorRole, "creatureTorsoColor" },
        { CreatureLegsColorRole, "creatureLegsColor" },
        { CreatureDetailColorRole, "creatureDetailColor" },
        { CreatureFirstAddOnRole, "creatureFirstAddOn" },
        { CreatureSecondAddOnRole, "creatureSecondAddOn" },
        { TutorialMarkerIDRole, "tutorialMarkerID" },
        { CreatureBecomesVisibleOrderRole, "creatureBecomesVisibleOrder" },
        { DistanceToPlayerRole, "distanceToPlayer" },
        { IsTemporarySelectedRole, "isTemporarySelected" },
        { IsInViewportRole, "isInViewport" },
        { IsInSharedXPDistanceRole, "isInSharedXPDistance" },
        { IsFiendishMonsterRole, "isFiendishMonster" },
        { PlayerVocationRole, "playerVocation" },
    };
    return names;
}

// Roles come out in table order. If health falls from 1.0 to 0.5 and the distance goes from 3 to
// 4, the result is the health percent, the health color and then the distance.
QVector<int> TBattleListDataModel::changedRoles(const TRow &before, const TRow &after)
{
    QVector<int> roles;
    for (const TRoleCheck &check : roleChecks()) {
        if (check.differs(before, after)) {
            for (const int role : check.roles)
                roles.append(role);
        }
    }
    return roles;
}

void TBattleListDataModel::updateRow(std::size_t row, const TRow &item)
{
    // Must be worked out before the next line overwrites the old row, or there would be nothing
    // left to compare with.
    const QVector<int> roles = changedRoles(elements()[row], item);
    // Stored even when no role changed, so that the model takes over a new outfit instance that
    // looks like the old one.
    mutableElements()[row] = item;
    // The check matters because Qt reads an empty role list in dataChanged as a change of every
    // role, which would refresh the whole delegate for nothing.
    if (!roles.isEmpty()) {
        const QModelIndex changed = index(static_cast<int>(row));
        // Emitted after the row is stored, since directly connected views and proxies may read the
        // new values back during the signal.
        emit dataChanged(changed, changed, roles);
    }
}

// Gives one value per role. The narrow integer fields are widened to int or uint, types that
// QVariant and QML handle as ordinary numbers and that the sort proxy can read with toUInt.
QVariant TBattleListDataModel::elementData(const TRow &row, int role) const
{
    switch (role) {
    case CreatureIDRole:
        return static_cast<uint>(row.creatureID);
    // The sort proxy reads this role as well, so sorting by name goes by the shortened text, while
    // changedRoles compares the full name.
    case CreatureNameRole:
        // The row and its tooltip show the name; the server may send one far
        // longer than either can hold.
        return shared::shortenedText(row.creatureName);
    case HealthProgressbarPercentRole:
        return row.healthProgressbarPercent;
    case HealthProgressbarColorRole:
        return row.healthColor;
    case ManaProgressbarPercentRole:
        // The role is called a percent, but the value handed out is the row's mana ratio as it
        // stands.
        return row.manaRatio;
    case ShowManaRole:
        return row.showMana;
    case FrameColorsOuterToInnerRole:
        // Hands out the names, whereas changedRoles decides by frameColors whether this role has
        // changed.
        return row.frameColorNames;
    case StatusIconsRole:
        return row.statusIcons;
    case CreatureOutfitIdRole:
        // The outfit roles from here on are read from the instance at each request, through the
        // same accessors that the change checks use, so a reported change and the value read
        // afterwards agree.
        return static_cast<uint>(TAppearanceInstanceInfoQmlType::getQmlTypeID(row.pOutfit));
    case CreatureOutfitIsObjectRole:
        return isObjectOutfit(row);
    case CreatureHeadColorRole:
        return TOutfitAppearanceInstanceQmlType::getQmlHeadColor(row.pOutfit);
    case CreatureTorsoColorRole:
        return TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(row.pOutfit);
    case CreatureLegsColorRole:
        return TOutfitAppearanceInstanceQmlType::getQmlLegsColor(row.pOutfit);
    case CreatureDetailColorRole:
        return TOutfitAppearanceInstanceQmlType::getQmlDetailColor(row.pOutfit);
    case CreatureFirstAddOnRole:
        return TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(row.pOutfit);
    case CreatureSecondAddOnRole:
        return TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(row.pOutfit);
    case TutorialMarkerIDRole:
        return static_cast<int>(row.tutorialMarkerID);
    case CreatureBecomesVisibleOrderRole:
        return static_cast<uint>(row.creatureBecomesVisibleOrder);
    case DistanceToPlayerRole:
        return static_cast<uint>(row.distanceToPlayer);
    case IsTemporarySelectedRole:
        return row.isTemporarySelected;
    case IsInViewportRole:
        return row.isInViewport;
    case IsInSharedXPDistanceRole:
        return row.isInSharedXPDistance;
    case IsFiendishMonsterRole:
        return row.isFiendishMonster;
    case PlayerVocationRole:
        return static_cast<uint>(row.playerVocation);
    default:
        // Qt also asks models for its built-in roles; an invalid QVariant tells it that there is
        // nothing to show for them.
        return QVariant();
    }
}

} // namespace dravo::creatures
