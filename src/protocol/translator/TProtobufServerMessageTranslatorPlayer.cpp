// The player's own character: data, skills, states, cooldowns, tactics,
// blessings, premium triggers, presets and resource balances.
#include "proto/PlayerMessages.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/valuetypes/EResourceType.h"
#include "shared/valuetypes/EVocation.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Bits 0 to 28 of the state mask are reported; bits 29 to 31 are ignored.
constexpr int kHighestStateBit = 28;
// Added to the extra state byte, so the values 1 to 9 become the states 103 to 111. That keeps
// them apart from the states 0 to 28 taken from the mask.
constexpr int kExtraStateBase = 102;
constexpr int kHighestExtraState = 9;
// A marker and not a percentage: setPercentagePair replaces it with 100.
constexpr quint8 kFullPercentage = 255;

// The order in which the blessings are listed, which is not their bit order.
constexpr std::array<quint16, 9> kBlessingOrder { 1, 32, 64, 16, 4, 8, 2, 128, 256 };

// Converts a value sent in hundredths: 1234 becomes 12.34, and the largest input, 65535, becomes
// 655.35. The division is done in double and narrowed afterwards.
float hundredths(quint16 value)
{
    return static_cast<float>(value / 100.0);
}

// Stores one wire byte in two fields. The setters are passed as member pointers so that the same
// rule serves both pairs of the blessings dialog. A byte of 57 gives 57 and, by integer division,
// 5; the marker 255 gives 100 in both fields.
void setPercentagePair(quint8 value, pp::GameserverMessageBlessingsDialog &message,
    void (pp::GameserverMessageBlessingsDialog::*setPercent)(std::uint32_t),
    void (pp::GameserverMessageBlessingsDialog::*setTenth)(std::uint32_t))
{
    (message.*setPercent)(value == kFullPercentage ? 100 : value);
    (message.*setTenth)(value == kFullPercentage ? 100 : value / 10);
}

} // namespace

// Four 16-bit values, 8 bytes per skill. Three are stored as sent, and just the percentage is
// scaled.
void TProtobufServerMessageTranslator::readSkillInfo(pp::SkillInfo &skill)
{
    skill.set_value(m_pDeviceReader->readUInt16());
    skill.set_base_value(m_pDeviceReader->readUInt16());
    skill.set_loyalty_value(m_pDeviceReader->readUInt16());
    skill.set_percent(hundredths(m_pDeviceReader->readUInt16()));
}

// The short form has 4 bytes instead of 8, so the other two fields are filled in here and not
// read. The loyalty value repeats the base value, which therefore has to be stored first.
void TProtobufServerMessageTranslator::readShortSkillInfo(pp::SkillInfo &skill)
{
    skill.set_value(m_pDeviceReader->readUInt16());
    skill.set_base_value(m_pDeviceReader->readUInt16());
    skill.set_loyalty_value(skill.base_value());
    skill.set_percent(0.0F);
}

// Unlike in readSkillInfo, the value and the base value themselves are sent in hundredths.
void TProtobufServerMessageTranslator::readPercentSkillInfo(pp::PercentSkillInfo &skill)
{
    skill.set_value(hundredths(m_pDeviceReader->readUInt16()));
    skill.set_base_value(hundredths(m_pDeviceReader->readUInt16()));
}

void TProtobufServerMessageTranslator::readPlayerDataBasic(pp::GameserverMessagePlayerDataBasic &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_premium(reader.readBool());
    message.set_premium_until(reader.readUInt32());
    // Kept in a local because two fields are derived from this one byte. The raw byte itself is
    // not stored.
    const quint8 vocation = reader.readUInt8();
    message.set_vocation(::shared::baseVocationOfWireByte(vocation));
    message.set_vocation_above_9(::shared::isPromotedWireByte(vocation));
    message.set_flag_4(reader.readBool());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        message.add_id_list(reader.readUInt16());
    }
    message.set_flag_7(reader.readBool());
}

// A fixed layout without counts or branches. The widths vary between neighbours, for example 64
// bits for the experience, 16 for the level and 8 for the soulpoints, so each read has to keep its
// exact type.
void TProtobufServerMessageTranslator::readPlayerDataCurrent(pp::GameserverMessagePlayerDataCurrent &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_hitpoints(reader.readUInt32());
    message.set_max_hitpoints(reader.readUInt32());
    message.set_capacity(reader.readUInt32());
    message.set_experience(reader.readUInt64());
    message.set_level(reader.readUInt16());
    message.set_value_6(reader.readUInt8());
    message.set_value_7(reader.readUInt16());
    message.set_value_8(reader.readUInt16());
    message.set_value_9(reader.readUInt16());
    message.set_value_10(reader.readUInt16());
    message.set_mana(reader.readUInt32());
    message.set_max_mana(reader.readUInt32());
    message.set_soulpoints(reader.readUInt8());
    message.set_value_14(reader.readUInt16());
    message.set_value_15(reader.readUInt16());
    message.set_value_16(reader.readUInt16());
    message.set_value_17(reader.readUInt16());
    message.set_value_18(reader.readUInt16());
    message.set_flag_19(reader.readBool());
    message.set_value_20(reader.readUInt32());
    message.set_value_21(reader.readUInt32());
}

// The wire order is not the order of the field numbers. Skills 1 to 8 are followed by the percent
// skills 9, 10, 12 and 14, then the boosts, then 16 to 19, and pair 15 comes last.
void TProtobufServerMessageTranslator::readPlayerSkills(pp::GameserverMessagePlayerSkills &message)
{
    for (pp::SkillInfo *pSkill : { message.mutable_skill_1(), message.mutable_skill_2(),
             message.mutable_skill_3(), message.mutable_skill_4(), message.mutable_skill_5(),
             message.mutable_skill_6(), message.mutable_skill_7(), message.mutable_skill_8() }) {
        readSkillInfo(*pSkill);
    }
    for (pp::PercentSkillInfo *pSkill :
        { message.mutable_percent_skill_9(), message.mutable_percent_skill_10(),
            message.mutable_percent_skill_12(), message.mutable_percent_skill_14() }) {
        readPercentSkillInfo(*pSkill);
    }
    const quint8 boostCount = m_pDeviceReader->readUInt8();
    for (int i = 0; i < boostCount; ++i) {
        pp::CharacterInfoMagicSkillBoost *pBoost = message.add_magic_skill_boosts();
        pBoost->set_damage_type(m_pDeviceReader->readUInt8());
        // Signed, so a negative boost keeps its sign.
        pBoost->set_value(m_pDeviceReader->readInt16());
    }
    for (pp::PercentSkillInfo *pSkill :
        { message.mutable_percent_skill_16(), message.mutable_percent_skill_17(),
            message.mutable_percent_skill_18(), message.mutable_percent_skill_19() }) {
        readPercentSkillInfo(*pSkill);
    }
    // The same kind of value and base value as above, but sent as whole 32-bit numbers, so
    // readPercentSkillInfo with its 16-bit hundredths does not fit.
    message.mutable_pair_15()->set_value(m_pDeviceReader->readUInt32());
    message.mutable_pair_15()->set_base_value(m_pDeviceReader->readUInt32());
}

// Turns the bit mask into a list of state numbers in ascending order: a mask of 5 adds the states
// 0 and 2. One extra state from a separate byte may follow.
void TProtobufServerMessageTranslator::readPlayerState(pp::GameserverMessagePlayerState &message)
{
    const quint32 mask = m_pDeviceReader->readUInt32();
    for (int bit = 0; bit <= kHighestStateBit; ++bit) {
        // The shifted 1 is unsigned to match the mask.
        if (mask & (quint32(1) << bit)) {
            message.add_states(bit);
        }
    }
    const quint8 extra = m_pDeviceReader->readUInt8();
    // 0 adds no state, and neither do values from 10 upwards. A byte of 3 adds the state 105.
    if (extra >= 1 && extra <= kHighestExtraState) {
        message.add_states(kExtraStateBase + extra);
    }
}

void TProtobufServerMessageTranslator::readSpellDelay(pp::GameserverMessageSpellDelay &message)
{
    message.set_spell_id(m_pDeviceReader->readUInt16());
    message.set_delay(m_pDeviceReader->readUInt32());
}

// The group is a single byte, whereas the id in readSpellDelay has 16 bits; the delay has 32 bits
// in both.
void TProtobufServerMessageTranslator::readSpellGroupDelay(pp::GameserverMessageSpellGroupDelay &message)
{
    message.set_spell_group(m_pDeviceReader->readUInt8());
    message.set_delay(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readMultiUseDelay(pp::GameserverMessageMultiUseDelay &message)
{
    message.set_delay(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readSetTactics(pp::GameserverMessageSetTactics &message)
{
    message.set_combat_mode(m_pDeviceReader->readUInt8());
    message.set_chase_mode(m_pDeviceReader->readBool());
    message.set_secure_mode(m_pDeviceReader->readBool());
    message.set_pvp_mode(m_pDeviceReader->readUInt8());
}

// Both values are signed 64-bit numbers, so negative ones come through unchanged.
void TProtobufServerMessageTranslator::readXpChanged(pp::GameserverMessageXpChanged &message)
{
    message.set_xp_value_1(m_pDeviceReader->readInt64());
    message.set_xp_value_2(m_pDeviceReader->readInt64());
}

void TProtobufServerMessageTranslator::readSpellDataModification(
    pp::GameserverMessageSpellDataModification &message)
{
    const quint16 count = m_pDeviceReader->readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::SpellDataModification *pModification = message.add_modifications();
        pModification->set_spell_id(m_pDeviceReader->readUInt16());
        pModification->set_modification_kind(m_pDeviceReader->readUInt8());
        // Signed with 32 bits, and read the same way whatever the modification kind is.
        pModification->set_value(m_pDeviceReader->readInt32());
    }
}

// The second byte selects the layout: kind 0 brings two 32-bit values and a flag, kind 1 two
// single bytes. The fields of the other kind stay unset, so a receiver has to look at the kind
// first.
void TProtobufServerMessageTranslator::readPassiveAbilityData(
    pp::GameserverMessagePassiveAbilityData &message)
{
    message.set_ability(m_pDeviceReader->readUInt8());
    const quint8 kind = m_pDeviceReader->readUInt8();
    message.set_data_kind(kind);
    switch (kind) {
    case 0:
        message.set_value_3(m_pDeviceReader->readUInt32());
        message.set_value_4(m_pDeviceReader->readUInt32());
        message.set_flag_5(m_pDeviceReader->readBool());
        break;
    case 1:
        message.set_value_6(m_pDeviceReader->readUInt8());
        message.set_value_7(m_pDeviceReader->readUInt8());
        break;
    default:
        // The length of an unknown kind's data cannot be told, so decoding stops here.
        throw std::runtime_error(
            QStringLiteral("unknown passive ability data kind %1").arg(kind).toStdString());
    }
}

// The blessings are added in the order of kBlessingOrder and not by bit value: a mask of 7 gives
// 1, 4, 2. Bits above 256 have no entry in that table and are dropped.
void TProtobufServerMessageTranslator::readBlessings(pp::GameserverMessageBlessings &message)
{
    const quint16 mask = m_pDeviceReader->readUInt16();
    for (quint16 blessing : kBlessingOrder) {
        if ((mask & blessing) == blessing) {
            message.add_blessings(blessing);
        }
    }
    message.set_blessing_state(m_pDeviceReader->readUInt8());
}

// A fixed block of flags and values stands between two lists, the blessing counts and the history,
// so its position depends on the length of the first list.
void TProtobufServerMessageTranslator::readBlessingsDialog(pp::GameserverMessageBlessingsDialog &message)
{
    auto &reader = *m_pDeviceReader;
    const quint8 countCount = reader.readUInt8();
    for (int i = 0; i < countCount; ++i) {
        pp::BlessingCount *pCount = message.add_blessing_counts();
        pCount->set_blessing(reader.readUInt16());
        pCount->set_count_a(reader.readUInt8());
        pCount->set_count_b(reader.readUInt8());
    }
    message.set_flag_2(reader.readBool());
    message.set_value_3(reader.readUInt8());
    message.set_value_4(reader.readUInt8());
    message.set_value_5(reader.readUInt8());
    message.set_value_6(reader.readUInt8());
    // Each call consumes one byte and fills two fields: the first byte goes to fields 7 and 9, the
    // second to 8 and 10.
    setPercentagePair(reader.readUInt8(), message, &pp::GameserverMessageBlessingsDialog::set_percent_7,
        &pp::GameserverMessageBlessingsDialog::set_percent_tenth_9);
    setPercentagePair(reader.readUInt8(), message, &pp::GameserverMessageBlessingsDialog::set_percent_8,
        &pp::GameserverMessageBlessingsDialog::set_percent_tenth_10);
    message.set_flag_11(reader.readBool());
    message.set_flag_12(reader.readBool());
    const quint8 historyCount = reader.readUInt8();
    for (int i = 0; i < historyCount; ++i) {
        pp::BlessingHistoryEntry *pEntry = message.add_history();
        pEntry->set_value_1(reader.readUInt32());
        pEntry->set_kind(reader.readUInt8());
        pEntry->set_text(readText());
    }
}

void TProtobufServerMessageTranslator::readPremiumTrigger(pp::GameserverMessagePremiumTrigger &message)
{
    const quint8 count = m_pDeviceReader->readUInt8();
    for (int i = 0; i < count; ++i) {
        message.add_triggers(m_pDeviceReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readSwitchPreset(pp::GameserverMessageSwitchPreset &message)
{
    // The 32 bits are read as unsigned and reinterpreted as signed, so 0xFFFFFFFF is stored as -1.
    message.set_preset(static_cast<std::int32_t>(m_pDeviceReader->readUInt32()));
}

void TProtobufServerMessageTranslator::readResourceBalance(pp::GameserverMessageResourceBalance &message)
{
    // The type decides both the width and the target field: 4 bytes go to the signed balance, 8
    // bytes to the plain one. The other field stays unset. If another resource travels as signed,
    // it has to join the condition below, or 8 bytes would be read where 4 were sent.
    const quint8 type = m_pDeviceReader->readUInt8();
    message.set_resource_type(type);
    // Only these balances can go below zero; they travel as signed 32 bits.
    if (type == shared::ResourceBonusPoints || type == shared::ResourceQuestFlagCurrency ||
        type == shared::ResourceUnspentSkillPoints) {
        message.set_signed_balance(m_pDeviceReader->readInt32());
    } else {
        message.set_balance(m_pDeviceReader->readUInt64());
    }
}

} // namespace dravo::protocol
