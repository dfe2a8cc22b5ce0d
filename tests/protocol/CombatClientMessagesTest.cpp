#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

void outfit(pp::Outfit *pOutfit)
{
    pOutfit->set_look_type(0x0180);
    pOutfit->mutable_colors()->set_head(1);
    pOutfit->mutable_colors()->set_body(2);
    pOutfit->mutable_colors()->set_legs(3);
    pOutfit->mutable_colors()->set_feet(4);
    pOutfit->set_addons(3);
}

void podiumTarget(pp::ShowOffSocketTarget *pTarget)
{
    setCoordinate(pTarget->mutable_position(), 0x7D00, 0x7918, 7);
    pTarget->set_value_2(2);
    pTarget->set_value_3(0x0BB8);
}

INSTANTIATE_TEST_SUITE_P(
    CombatPartyOutfits, WriterTableTest,
    ::testing::Values(
        WriterRow { "SetTactics", make(pp::gameclient_set_tactics, [](auto *p) {
                        p->set_combat_mode(2);
                        p->set_chase_mode(true);
                        p->set_secure_mode(false);
                        p->set_pvp_mode(0);
                    }),
                    "a0 02 01 00 00" },
        WriterRow { "AttackSendsTheCreatureTwice", make(pp::gameclient_attack, [](auto *p) {
                        p->set_creature_id(0x10000001);
                        p->set_value_2(0x10000001);
                    }),
                    "a1 01000010 01000010" },
        WriterRow { "StopAttacking", make(pp::gameclient_attack), "a1 00000000 00000000" },
        WriterRow { "Follow", make(pp::gameclient_follow, [](auto *p) {
                        p->set_creature_id(7);
                        p->set_value_2(7);
                    }),
                    "a2 07000000 07000000" },
        WriterRow { "JoinAggression", make(pp::gameclient_join_aggression, [](auto *p) { p->set_creature_id(0x11223344); }),
                    "8e 44332211" },
        WriterRow { "InviteToParty", make(pp::gameclient_invite_to_party, [](auto *p) { p->set_creature_id(1); }),
                    "a3 01000000" },
        WriterRow { "JoinParty", make(pp::gameclient_join_party, [](auto *p) { p->set_creature_id(2); }), "a4 02000000" },
        WriterRow { "RevokeInvitation", make(pp::gameclient_revoke_invitation, [](auto *p) { p->set_creature_id(3); }),
                    "a5 03000000" },
        WriterRow { "PassLeadership", make(pp::gameclient_pass_leadership, [](auto *p) { p->set_creature_id(4); }),
                    "a6 04000000" },
        WriterRow { "LeaveParty", make(pp::gameclient_leave_party), "a7" },
        WriterRow { "ShareExperience", make(pp::gameclient_share_experience, [](auto *p) { p->set_enabled(true); }),
                    "a8 01" },
        WriterRow { "BlessingsDialog", make(pp::gameclient_blessings_dialog), "cf" },
        WriterRow { "Mount", make(pp::gameclient_mount, [](auto *p) { p->set_mounted(true); }), "d4 01" },
        WriterRow { "GetOutfitOfKindZeroIsTheKindAlone",
                    make(pp::gameclient_get_outfit, [](auto *p) { p->set_value_2(9); }), "d2 00" },
        WriterRow { "GetOutfitWithAShortValue", make(pp::gameclient_get_outfit, [](auto *p) {
                        p->set_kind(3);
                        p->set_value_2(0x10203);
                    }),
                    "d2 03 0302" },
        WriterRow { "GetOutfitWithALongValue", make(pp::gameclient_get_outfit, [](auto *p) {
                        p->set_kind(2);
                        p->set_value_3(0x01020304);
                    }),
                    "d2 02 04030201" },
        WriterRow { "SetOutfitWithMount", make(pp::gameclient_set_outfit, [](auto *p) {
                        p->set_kind(0);
                        outfit(p->mutable_outfit());
                        auto *pMount = p->mutable_mount_and_summon();
                        pMount->set_mount_look_type(0x0170);
                        pMount->mutable_mount_colors()->set_head(5);
                        pMount->mutable_mount_colors()->set_feet(8);
                        pMount->set_flag_6(true);
                        pMount->set_value_4(0x0201);
                        pMount->set_flag_5(false);
                    }),
                    "d3 00 8001 01020304 03  7001 05000008 01 0102 00" },
        WriterRow { "SetOutfitOfKindOneWithoutValueWritesZero", make(pp::gameclient_set_outfit, [](auto *p) {
                        p->set_kind(1);
                        outfit(p->mutable_outfit());
                    }),
                    "d3 01 8001 01020304 03 00000000" },
        WriterRow { "SetOutfitOfKindOneIgnoresAnotherMember", make(pp::gameclient_set_outfit, [](auto *p) {
                        p->set_kind(1);
                        p->mutable_mount_and_summon()->set_mount_look_type(9);
                    }),
                    "d3 01 0000 00000000 00 00000000" },
        WriterRow { "SetOutfitOnAPodium", make(pp::gameclient_set_outfit, [](auto *p) {
                        p->set_kind(2);
                        outfit(p->mutable_outfit());
                        auto *pPodium = p->mutable_show_off_socket_data();
                        podiumTarget(pPodium->mutable_target());
                        pPodium->set_mount_look_type(0x0170);
                        pPodium->set_mode(3);
                        pPodium->set_flag_5(true);
                    }),
                    "d3 02 8001 01020304 03  007d 1879 07 b80b 02  7001 00000000 03 01" },
        WriterRow { "SetOutfitOfAnUnknownKindEndsAfterTheAddons", make(pp::gameclient_set_outfit, [](auto *p) {
                        p->set_kind(3);
                        outfit(p->mutable_outfit());
                        p->set_value_4(5);
                    }),
                    "d3 03 8001 01020304 03" },
        WriterRow { "SetCreaturePodiumConfiguration", make(pp::gameclient_set_creature_podium_configuration, [](auto *p) {
                        p->set_value_1(0x01020304);
                        podiumTarget(p->mutable_show_off_socket()->mutable_target());
                        p->mutable_show_off_socket()->set_mode(1);
                        p->mutable_show_off_socket()->set_flag_2(true);
                        p->mutable_show_off_socket()->set_flag_3(false);
                    }),
                    "9f 04030201 007d 1879 07 b80b 02 01 01 00" },
        WriterRow { "SetHirelingName", make(pp::gameclient_set_hireling_name, [](auto *p) {
                        p->set_name("Bob");
                        p->set_value_2(1);
                        p->set_value_3(2);
                    }),
                    "ec 0300 426f62 01000000 02000000" }),
    RowName());

} // namespace
} // namespace clientwriter
