/*
 * Translates between protocol buffers messages and the forge's own data. Requests are built as
 * local messages and handed out by signal, so the actual sending is up to whatever is connected.
 * On the way in, numbers are narrowed to the widths the forge's data uses, lists are converted,
 * and the storage announces what changed through its own signals. Results, closing and message
 * texts bypass the storage and travel as game actions alone.
 */
#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"

#include "exaltation/storage/TExaltationResultInfo.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/ImbuingMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EResourceType.h"

#include <QLoggingCategory>

#include <limits>

namespace dravo::exaltation {
namespace {

Q_LOGGING_CATEGORY(exaltationLog, "dravo.exaltation")

namespace pp = dravo::protobuf::protocol;

constexpr int ForgeMessageDialog = 50;
// These numbers travel in the message's action field, so they are part of the protocol, and
// renumbering one would request a different action. Convergence has no number of its own: flag_7
// marks it on a fusion or a transfer.
constexpr int FusionAction = 0, TransferAction = 1, DustToSliversAction = 2, SliversToCoreAction = 3,
              RaiseDustLimitAction = 4;
constexpr int FusionResult = 0;

// The forge's balances are 16 bits wide: a larger amount shows as the most
// that fits rather than as its low bits.
std::uint16_t boundedBalance(int resourceType, std::uint64_t amount)
{
    // The limit itself, 65535, passes without a warning. An amount of 70000 comes back as 65535,
    // where a plain cast would leave 4464.
    if (amount <= std::numeric_limits<std::uint16_t>::max())
        return static_cast<std::uint16_t>(amount);
    qCWarning(exaltationLog) << "The forge balance" << resourceType << "of" << amount
                             << "is beyond what the forge shows; it is kept as"
                             << std::numeric_limits<std::uint16_t>::max();
    return std::numeric_limits<std::uint16_t>::max();
}

TExaltationStorage::TGroupObject groupObject(const pp::UpgradeableAppearanceTypeAndCount &item)
{
    return { static_cast<std::uint16_t>(item.object().type_id()),
        static_cast<std::uint8_t>(item.object().tier()), static_cast<std::int32_t>(item.count()) };
}

// Keeps groups and items in the order received, and keeps an empty group as an empty entry. The
// storage compares whole lists, so the same items in another order count as a change.
template<typename TGroups>
std::vector<TExaltationStorage::TGroup> fusionGroups(const TGroups &groups)
{
    std::vector<TExaltationStorage::TGroup> converted;
    for (const pp::ExaltationFusionGroup &group : groups) {
        TExaltationStorage::TGroup objects;
        for (const pp::UpgradeableAppearanceTypeAndCount &item : group.items())
            objects.push_back(groupObject(item));
        converted.push_back(std::move(objects));
    }
    return converted;
}

// Each group has two sides that must not be mixed up: items_1 become the sources, items_2 the
// targets.
template<typename TGroups>
std::vector<TExaltationStorage::TTransferGroup> transferGroups(const TGroups &groups)
{
    std::vector<TExaltationStorage::TTransferGroup> converted;
    for (const pp::ExaltationTransferGroup &group : groups) {
        TExaltationStorage::TTransferGroup transfer;
        for (const pp::UpgradeableAppearanceTypeAndCount &item : group.items_1())
            transfer.sources.push_back(groupObject(item));
        for (const pp::AppearanceTypeAndCount &item : group.items_2()) {
            // These items are read without a tier, so a target is stored with tier 0, while a
            // source keeps the tier it came with.
            transfer.targets.push_back(
                { static_cast<std::uint16_t>(item.type_id()), 0, static_cast<std::int32_t>(item.count()) });
        }
        converted.push_back(std::move(transfer));
    }
    return converted;
}

QString historyAction(std::uint32_t kind)
{
    // The position in this table is the kind the server sends, so the order must stay: kind 3
    // gives the convergence fusion caption. A new kind can only be added at the end.
    static const char *const Actions[] { "exaltation_forge_fusion_tab_caption",
        "exaltation_forge_transfer_tab_caption", "exaltation_forge_conversion_tab_caption",
        "exaltation_forge_convergence_fusion_action_history_caption",
        "exaltation_forge_convergence_transfer_action_history_caption" };
    // Kinds 0 to 4 have a caption; 5 and above get the unknown text instead of reading past the
    // table. The kind is unsigned, so there is no negative case to catch.
    return kind < std::size(Actions) ? qtTrId(Actions[kind]) : qtTrId("dummy_unknown");
}

EFusionBonusEffect fusionBonus(std::int32_t value)
{
    // Both bounds are included: 9 passes, while 10, the value of _FusionBonusEffect_AfterLast, is
    // already refused.
    return shared::checkedEnum(value, FusionBonusEffectNone, FusionBonusEffectBackfillDust);
}

// Fills in the action number and nothing else. The two conversions and the dust limit request send
// the message just so, while fusion and transfer add their fields to it.
pp::GameclientMessageExaltationAction action(int type)
{
    pp::GameclientMessageExaltationAction message;
    message.set_action(type);
    return message;
}

} // namespace

TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(
    std::shared_ptr<TExaltationStorage> pExaltationStorage)
    : m_pExaltationStorage(std::move(pExaltationStorage))
{
}

void TExaltationProtocolMessageHandler::sendConvertDustToSlivers()
{
    emit sendExaltationAction(action(DustToSliversAction));
}

void TExaltationProtocolMessageHandler::sendConvertSliversToCore()
{
    emit sendExaltationAction(action(SliversToCoreAction));
}

void TExaltationProtocolMessageHandler::sendIncreaseDustLimit()
{
    emit sendExaltationAction(action(RaiseDustLimitAction));
}

void TExaltationProtocolMessageHandler::sendFusion(std::uint16_t typeID, std::uint8_t tier,
    std::uint16_t resourceTypeID, bool successChanceRaised, bool tierLossLowered)
{
    pp::GameclientMessageExaltationAction message = action(FusionAction);
    message.set_value_2(typeID);
    message.set_value_3(tier);
    message.set_value_4(resourceTypeID);
    message.set_flag_5(successChanceRaised);
    message.set_flag_6(tierLossLowered);
    // A plain fusion and a convergence fusion both send action 0; this flag is what separates
    // them.
    message.set_flag_7(false);
    emit sendExaltationAction(message);
}

// Goes out as a fusion with flag_7 raised. The two options of a plain fusion, flag_5 and flag_6,
// are left unset, as this request has no arguments for them.
void TExaltationProtocolMessageHandler::sendConvergenceFusion(
    std::uint16_t typeID, std::uint8_t tier, std::uint16_t resourceTypeID)
{
    pp::GameclientMessageExaltationAction message = action(FusionAction);
    message.set_value_2(typeID);
    message.set_value_3(tier);
    message.set_value_4(resourceTypeID);
    message.set_flag_7(true);
    emit sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::sendTransfer(
    std::uint16_t sourceTypeID, std::uint8_t sourceTier, std::uint16_t targetTypeID, bool convergence)
{
    pp::GameclientMessageExaltationAction message = action(TransferAction);
    message.set_value_2(sourceTypeID);
    message.set_value_3(sourceTier);
    message.set_value_4(targetTypeID);
    // Both kinds of transfer share action 1 and the same three values, so this flag alone tells
    // them apart.
    message.set_flag_7(convergence);
    emit sendExaltationAction(message);
}

// The page is counted from 0. Nothing is stored here: the storage takes on the new page when the
// answer reaches handleExaltationHistoryMessage().
void TExaltationProtocolMessageHandler::sendOpenHistoryPage(std::uint16_t page)
{
    pp::GameclientMessageOpenExaltationHistory message;
    message.set_value_1(page);
    message.set_value_2(HistoryEntriesPerPage);
    emit sendOpenExaltationHistory(message);
}

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &Message)
{
    switch (Message.resource_type()) {
    case shared::ResourceForgeDust:
        // The resource type is passed along just for the warning; it has no influence on the
        // bounded amount.
        m_pExaltationStorage->setDustBalance(boundedBalance(shared::ResourceForgeDust, Message.balance()));
        break;
    case shared::ResourceForgeSlivers:
        m_pExaltationStorage->setSliverBalance(
            boundedBalance(shared::ResourceForgeSlivers, Message.balance()));
        break;
    case shared::ResourceForgeExaltedCores:
        m_pExaltationStorage->setExaltedCoreBalance(
            boundedBalance(shared::ResourceForgeExaltedCores, Message.balance()));
        break;
    default:
        break;
    }
}

// Copies the numbered fields into the storage's base data. value_6, the current dust limit, is
// left out of the struct, because setBaseData() ignores the limit it is given; it is stored by a
// call of its own at the end.
void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(
    const pp::GameserverMessageExaltationBaseData &Message)
{
    TExaltationStorage::TBaseData data;
    data.dustPerSliver = static_cast<std::uint8_t>(Message.value_2());
    data.sliversPerDustConversion = static_cast<std::uint8_t>(Message.value_3());
    data.sliversPerCore = static_cast<std::uint8_t>(Message.value_4());
    data.dustLimitCostBase = static_cast<std::uint16_t>(Message.value_5());
    data.maximumDustLimit = static_cast<std::uint16_t>(Message.value_7());
    data.fusionDustCost = static_cast<std::uint8_t>(Message.value_8());
    data.convergenceFusionDustCost = static_cast<std::uint8_t>(Message.value_9());
    data.transferDustCost = static_cast<std::uint8_t>(Message.value_10());
    data.convergenceTransferDustCost = static_cast<std::uint8_t>(Message.value_11());
    data.fusionSuccessChance = static_cast<std::uint8_t>(Message.value_12());
    data.successChanceBonus = static_cast<std::uint8_t>(Message.value_13());
    data.improvedTierLossChance = static_cast<std::uint8_t>(Message.value_14());
    for (const pp::ExaltationActionGoldCost &cost : Message.action_gold_costs()) {
        // The order is classification, tier, gold, just as setBaseData() takes the entries apart.
        // The first two are both 8 bits wide, so the compiler would not notice a swap.
        data.fusionGoldCosts.emplace_back(
            static_cast<std::uint8_t>(cost.group()), static_cast<std::uint8_t>(cost.value_2()), cost.gold());
    }
    for (const pp::ExaltationTransferCoreCost &cost : Message.transfer_core_costs()) {
        data.transferCoreCosts.emplace_back(
            static_cast<std::uint8_t>(cost.value_1()), static_cast<std::uint16_t>(cost.value_2()));
    }
    for (const pp::ExaltationConvergenceActionGoldCost &cost : Message.convergence_costs_16())
        data.convergenceFusionGoldCosts.emplace_back(static_cast<std::uint8_t>(cost.value_1()), cost.gold());
    for (const pp::ExaltationConvergenceActionGoldCost &cost : Message.convergence_costs_17())
        data.convergenceTransferGoldCosts.emplace_back(
            static_cast<std::uint8_t>(cost.value_1()), cost.gold());
    m_pExaltationStorage->setBaseData(data);
    // Following setBaseData(), this means baseDataChanged is emitted while the former limit is
    // still stored. A limit that differs then announces itself with currentDustLimitChanged.
    m_pExaltationStorage->setCurrentDustLimit(static_cast<std::uint16_t>(Message.value_6()));
}

void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(
    const pp::GameserverMessageCloseExaltationDialog &)
{
    // Asks for the dialog to be closed and leaves the storage alone. Its dialog data is reset when
    // an ExaltationForgeClosed action reaches TExaltationGameActionHandler.
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::CloseExaltationForge));
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    const pp::GameserverMessageExaltationDialogRefresh &Message)
{
    // The four lists and the limit are stored before the refresh action is published, so whoever
    // receives that action reads the new offers. A list equal to the stored one emits no signal,
    // but the refresh action goes out regardless.
    m_pExaltationStorage->setFusionGroups(fusionGroups(Message.fusion_groups_1()));
    m_pExaltationStorage->setConvergenceFusionGroups(fusionGroups(Message.fusion_groups_4()));
    m_pExaltationStorage->setTransferGroups(transferGroups(Message.transfer_groups_2()));
    m_pExaltationStorage->setConvergenceTransferGroups(transferGroups(Message.transfer_groups_5()));
    m_pExaltationStorage->setCurrentDustLimit(static_cast<std::uint16_t>(Message.value_3()));
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::RefreshExaltationForge));
}

void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(
    const pp::GameserverMessageExaltationHistory &Message)
{
    std::vector<TExaltationStorage::THistoryEntry> entries;
    for (const pp::HistoryEntry &entry : Message.entries()) {
        // The kind is turned into translated text at this point, so a stored entry stays in the
        // language that was active when the answer arrived.
        entries.push_back({ entry.timestamp(), historyAction(entry.kind()),
            QString::fromStdString(entry.text()), entry.flag() });
    }
    // value_1 is the page and value_2 the number of pages, the two figures that paging compares.
    // An answer identical to the stored history changes nothing and emits nothing.
    m_pExaltationStorage->setHistory(static_cast<std::uint16_t>(Message.value_1()),
        static_cast<std::uint16_t>(Message.value_2()), std::move(entries));
}

void TExaltationProtocolMessageHandler::handleExaltationResultMessage(
    const pp::GameserverMessageExaltationResult &Message)
{
    TExaltationResultInfo result;
    // Any value but 0 counts as a transfer.
    result.isFusion = Message.value_1() == FusionResult;
    result.isConvergence = Message.flag_8();
    result.wasSuccessful = Message.flag_2();
    result.inputObjectTypeID = static_cast<std::uint16_t>(Message.type_3().type_id());
    result.inputObjectTier = static_cast<std::uint8_t>(Message.type_3().tier());
    result.resultObjectTypeID = static_cast<std::uint16_t>(Message.type_4().type_id());
    result.resultObjectTier = static_cast<std::uint8_t>(Message.type_4().tier());
    // A value out of range throws here, before the action is published, so no result dialog is
    // requested for such a message.
    result.fusionBonus = fusionBonus(Message.value_5());
    result.amount = static_cast<std::uint16_t>(Message.value_6());
    result.bonusObjectTypeID = static_cast<std::uint16_t>(Message.type_7().type_id());
    result.bonusObjectTier = static_cast<std::uint8_t>(Message.type_7().tier());
    emit publishGameAction(std::make_shared<input::TGameActionShowExaltationResultDialog>(result));
}

void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog &Message)
{
    // Other dialog kinds are passed over without a log line, and their text is not looked at.
    if (Message.dialog_kind() == ForgeMessageDialog) {
        emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
            input::EGameActionType::ShowExaltationMessageDialog, QString::fromStdString(Message.text())));
    }
}

} // namespace dravo::exaltation
