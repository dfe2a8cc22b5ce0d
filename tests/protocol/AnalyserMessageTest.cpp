/*
 * Lists analyser messages as rows, each pairing the hex text of a server message with a function
 * that fills the matching protobuf message. The value-parameterised suites at the end of each
 * table run once per row. Numbers of several bytes stand in the hex with the lowest byte first, so
 * 60 is written 3c000000. When a row changes, the hex and its function have to be changed
 * together.
 */
#include "ServerMessageRows.h"
#include "proto/AnalyserMessages.pb.h"
#include "proto/PreyMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// Sets the part both party rows share: 60, 7 and 1 appear as 3c000000, 07000000 and 01. The
// returned reference points into the given message, so the caller can add to it while that message
// lives.
pp::GameserverMessagePartyHuntAnalyser &party(pp::GameserverMessage &m)
{
    auto *p = m.MutableExtension(pp::gameserver_party_hunt_analyser);
    p->set_session_seconds(60);
    p->set_party_leader_id(7);
    p->set_loot_type(1);
    return *p;
}

const TMessageRow kAnalyserRows[] = {
    { "PartyWithoutMembersOrNames",
        "2b"
        "3c000000"
        "07000000"
        "01"
        "00"
        "00",
        [](pp::GameserverMessage &m) { party(m); } },
    { "PartyWithMemberAndName",
        "2b"
        "3c000000"
        "07000000"
        "01"
        "01"
        "07000000"
        "01"
        "0100000000000000"
        "0200000000000000"
        "0300000000000000"
        "ffffffffffffffff"
        "01"
        "01"
        "07000000" +
            text16("Lea"),
        [](pp::GameserverMessage &m) {
            auto &p = party(m);
            auto *pStats = p.add_member_stats();
            pStats->set_character_id(7);
            pStats->set_is_in_party(true);
            pStats->set_gain(1);
            pStats->set_waste(2);
            pStats->set_damage(3);
            // All 64 bits set, written as sixteen f. A field narrower or signed on the way would
            // not keep this value.
            pStats->set_healing(~0ULL);
            // Names form a list of their own and repeat the character's id. Two bytes of 01
            // precede the first name, where the row without names has a single 00.
            auto *pName = p.add_member_names();
            pName->set_character_id(7);
            pName->set_name("Lea");
        } },
    { "HealingHasNoDamageTypeOrSource",
        "cc"
        "00"
        "ffffffff",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_impact_tracking);
            // Kind 0 ends after the amount, so neither damage type nor source is set.
            p->set_impact_kind(0);
            p->set_amount(0xFFFFFFFF);
        } },
    { "DamageDealt",
        "cc"
        "01"
        "0a000000"
        "03",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_impact_tracking);
            // Kind 1 adds one byte for the damage type but still has no source.
            p->set_impact_kind(1);
            p->set_amount(10);
            p->set_damage_type(3);
        } },
    { "DamageReceivedFromNoOne",
        "cc"
        "02"
        "0a000000"
        "0b"
        "0000",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_impact_tracking);
            p->set_impact_kind(2);
            p->set_amount(10);
            p->set_damage_type(11);
            // Kind 2 brings a source even when it is empty, as the length 0000. Setting the empty
            // name marks the field as present, which differs from leaving it out.
            p->set_source_name("");
        } },
    { "ItemWasted",
        "ce"
        "0b01",
        [](pp::GameserverMessage &m) {
            // 0b01 read from the low byte is 0x010b, which is 267.
            m.MutableExtension(pp::gameserver_item_wasted)->set_appearance_type_id(267);
        } },
    // A stackable object brings its count before the name.
    { "StackableItemLooted",
        "cf"
        "6400"
        "03" +
            text16("Gold"),
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_item_looted);
            p->mutable_object()->set_type_id(100);
            p->mutable_object()->MutableExtension(pp::cumulative_object)->set_count(3);
            p->set_name("Gold");
        } },
    { "KillWithoutLoot",
        "d1" + text16("Rat") +
            "1500"
            "00000000"
            "00"
            "00",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_kill_tracking);
            p->mutable_creature()->set_name("Rat");
            // Of the six zero bytes after the look type, only the last is the loot count; the
            // other five set nothing in the message.
            p->mutable_creature()->mutable_outfit()->set_look_type(21);
        } },
    { "KillWithLoot",
        "d1" + text16("Rat") +
            "0000"
            "c800"
            "02"
            "6500"
            "04"
            "c900",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_kill_tracking);
            p->mutable_creature()->set_name("Rat");
            // A look type of 0 is followed by the object look type instead, here c800 for 200.
            p->mutable_creature()->mutable_outfit()->set_object_look_type(200);
            auto *pLiquid = p->add_loot();
            pLiquid->set_type_id(101);
            // The liquid's extra byte follows its type id; the second item has none, so its id
            // comes last.
            pLiquid->MutableExtension(pp::liquid_object)->set_liquid_type(4);
            p->add_loot()->set_type_id(201);
        } },
};

INSTANTIATE_TEST_SUITE_P(Analysers, ServerMessageBodyTest, ::testing::ValuesIn(kAnalyserRows));

// Apart from the kind these are the bytes of the dealt damage, so only the 3 can cause the error.
// The expected text has to name that value.
const TFailureRow kAnalyserFailures[] = {
    { "ImpactKind",
        "cc"
        "03"
        "0a000000"
        "03",
        "unknown impact kind 3" },
};

INSTANTIATE_TEST_SUITE_P(Analysers, ServerMessageFailureTest, ::testing::ValuesIn(kAnalyserFailures));

} // namespace
