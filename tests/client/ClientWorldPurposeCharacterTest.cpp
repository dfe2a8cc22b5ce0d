// What the views of the character's own doings are for, played to their end
// in the village through the real client: the social dialog's pages, prey,
// the quest log and its tracker, the news, the reports, the inspection of a
// player, the skill wheel's pages and the imbuing shrine with its tracker.
// Each row names the view as the gallery does, what a player opens it to do,
// the steps that do it, where the player looks afterwards, and what must still
// hold after a logout and login and after a restart of the client.
#include "ClientWorldPurposeFixture.h"

namespace {

using clienttest::TPurposeRow;

// The prey dialog, the quest log, the tracker and the news, from the bar.
const std::vector<TPurposeRow> HuntAndQuestViews {
    // The wolf, first of the second slot's list.
    { "prey", "chooses the wolf as the prey of her second slot",
        { "bar buttonBarButton9", "await preySlotCaption_0 text Rat", "click preySlotMonster_1_0 5 5",
            "await preySlotConfirm_1 enabled true", "click preySlotConfirm_1 5 5" },
        { "sent 235", "await preySlotCaption_1 text Wolf", "click preyDialogClose 5 5", "gone preyDialog" },
        { "bar buttonBarButton9", "await preySlotCaption_1 text Wolf", "click preyDialogClose 5 5",
            "gone preyDialog" } },
    { "prey-widget", "sees her preys at a glance and opens the prey dialog from them",
        { "bar buttonBarButton10", "await preyWidgetPreyName_1 text Wolf", "click preyWidgetPrey_0 5 5" },
        { "await preySlotCaption_0 text Rat", "click preyDialogClose 5 5", "gone preyDialog" },
        { "await preyWidgetPreyName_1 text Wolf" } },
    // The watch on the bridge, last by name; its mission under way first.
    { "quest-log", "follows the count of the wolves in the quest tracker",
        { "bar buttonBarButton6", "await questLineRow_2 visible true", "doubleclick questLineRow_2 20 8",
            "await questLineNameLabel text The Bridge Watch", "click questPartRow_0 20 8",
            "await questTrackCheckBox enabled true", "click questTrackCheckBox 10 10" },
        { "sent 208", "await questTrackCheckBox checked true",
            "await questPartDescription text One of two wolves counted. (in progress)" },
        { "bar buttonBarButton6", "await questLineRow_2 visible true", "doubleclick questLineRow_2 20 8",
            "click questPartRow_0 20 8", "await questTrackCheckBox checked true",
            "click questLogCloseButton 5 5", "click questLogCloseButton 5 5", "gone questLogDialog" } },
    { "quest-tracker", "reads how far the wolves are counted without opening the log",
        { "click questLogOpenTracker 5 5", "await sidebarWidget10 visible true",
            "click questLogCloseButton 5 5", "click questLogCloseButton 5 5", "gone questLogDialog" },
        { "await questTrackerText_0 text One of two wolves counted. (in progress)" },
        // The tracker stays where she left it.
        { "await sidebarWidget10 visible true",
            "await questTrackerText_0 text One of two wolves counted. (in progress)" } },
    { "news", "reads the newest news of the village",
        { "bar buttonBarButton13", "await newsHeadline1 visible true",
            "await newsUnfoldButton1 highlighted true", "click newsUnfoldButton1 5 5" },
        { "sent 224", "shows newsEntryList Rats and wolves roam the fields", "click newsCloseButton 5 5",
            "gone newsEntryList" },
        // Read once, it stays read.
        { "bar buttonBarButton13", "await newsHeadline1 visible true",
            "await newsUnfoldButton1 highlighted false", "click newsCloseButton 5 5",
            "gone newsEntryList" } },
};

// Tomas Ashdown, who stands south-east of the square, the bug report's key,
// and the imbuing shrine south of the field east of the square.
const std::vector<TPurposeRow> ReportsInspectionAndImbuingViews {
    { "inspect-player", "sees what Tomas Ashdown wears",
        { "goto 32021 32025", "menu creature Tomas_Ashdown Ask Tomas Ashdown to be Inspected",
            "menu creature Tomas_Ashdown Inspect Tomas Ashdown", "await inspectPlayerDialog visible true" },
        { "shows inspectPlayerDialog Level: / 20 / Vocation: / Druid", "click inspectedSlot_0 5 5",
            "shows inspectPlayerDialog Inspecting: leather helmet", "click inspectPlayerCloseButton 5 5",
            "gone inspectPlayerDialog" },
        {}, "nothing is kept: what he wears is his" },
    { "report-name", "reports a character's name as offensive",
        { "menu field 3 4 Report Name", "await reportViolationReasons visible true",
            "click reportViolationReasons 5 5", "await reportViolationNext enabled true",
            "click reportViolationNext 5 5", "type reportViolationComment calls himself a rude word",
            "click reportViolationNext 5 5", "click reportViolationSend 5 5" },
        { "sent 242", "gone reportViolationReasons", "click chatTab1 10 5",
            "shows mainChatOutput Your report has been received." },
        {}, "nothing is kept: the report is the staff's" },
    { "bug-report", "tells the makers that the well is dry",
        { "key Ctrl+Z", "await bugReportComment visible true", "type bugReportComment the well is dry",
            "await bugReportSend enabled true", "click bugReportSend 5 5" },
        { "sent 230", "gone bugReportComment", "click chatTab1 10 5",
            "shows mainChatOutput Your bug report has been received. Thank you." },
        {}, "nothing is kept: the report is the makers'" },
    // With the protection charm, which makes it succeed for sure.
    { "imbuing", "imbues her leather armour with vampirism",
        { "goto 32025 32026", "menu field 0 1 context_use", "await imbuingDialog visible true",
            "click imbuingProtectionButton 5 5", "await imbuingSuccessRate text 100%",
            "await imbuingImbueButton enabled true", "click imbuingImbueButton 5 5", "key Return" },
        { "sent 213", "await messageText text Your leather armor is imbued with Basic Vampirism.",
            "key Return", "await imbuingSlotCaption_0 text Basic Vampirism", "click imbuingCloseButton 5 5",
            "gone imbuingDialog" },
        {}, "the world keeps the imbuement: imbuement-tracker shows it after the login" },
    // The armour's imbuement has 20 hours left and its second slot is empty.
    { "imbuement-tracker", "lists only what is about to run out",
        { "bar buttonBarButton19", "await sidebarWidget23 visible true",
            "await imbuementTrackerEntry_0_1 name Basic Vampirism",
            "click sidebarWidgetContextMenuButton@0 5 5",
            "choose Show imbuements with more than 3 hours left",
            "click sidebarWidgetContextMenuButton@0 5 5", "choose Show items with empty imbuement slots" },
        { "gone imbuementTrackerItem_0" },
        // Still so, until the long ones are shown again.
        { "await sidebarWidget23 visible true", "gone imbuementTrackerItem_0",
            "click sidebarWidgetContextMenuButton@0 5 5",
            "choose Show imbuements with more than 3 hours left",
            "await imbuementTrackerEntry_0_1 name Basic Vampirism",
            "click sidebarWidgetContextMenuButton@0 5 5",
            "choose Show imbuements with more than 3 hours left", "gone imbuementTrackerItem_0" } },
};

// The social dialog from the bar, its pages one after another; a row of a
// list is chosen by a click beside its name, which would search the account.
// Each page asks the world for its list as it shows, with the message its
// changes take too: what the world answers tells that a change reached it.
const std::vector<TPurposeRow> SocialViews {
    { "social-friends", "moves Ansgar among her close friends",
        { "bar buttonBarButton21", "await socialDialog visible true", "click socialTab_1 5 5",
            "await friendRow_Ansgar visible true", "click friendRow_Ansgar 540 33",
            "click friendEdit_Ansgar 5 5", "choose friends_changefriendgroup_close_friends" },
        { "state friends Mira:3|bertram:2|Ansgar:3|Odo:2", "shows friendRow_Ansgar Close Friend" },
        { "bar buttonBarButton21", "await socialDialog visible true", "click socialTab_1 5 5",
            "shows friendRow_Ansgar Close Friend" } },
    { "social-invites", "accepts Hella's invitation as a friend",
        { "click socialTab_2 5 5", "await inviteRow_Hella visible true", "click inviteRow_Hella 400 12",
            "click inviteEdit_Hella 5 5", "choose friends_accept_invite_friend" },
        { "state friends Mira:3|bertram:2|Ansgar:3|Odo:2|Hella:2", "lacks invitesTable Hella",
            "click socialTab_1 5 5", "await friendRow_Hella visible true" },
        { "await friendRow_Hella visible true" } },
    { "social-account-search", "finds Tomas Ashdown's account and invites him",
        { "click socialTab_3 5 5", "type accountSearchField Tomas Ashdown", "key Return",
            "shows accountSearchResult Tomas Ashdown", "await accountSearchInvite enabled true",
            "click accountSearchInvite 5 5" },
        { "click socialTab_2 5 5", "click invitesList_1 5 5", "shows invitesTable Tomas Ashdown" },
        { "click socialTab_2 5 5", "click invitesList_1 5 5", "shows invitesTable Tomas Ashdown" } },
    // The explorer's badge, earned but hidden.
    { "social-badges", "shows her explorer's badge to others",
        { "click socialTab_4 5 5", "await badgeVisible_2 checked false", "click badgeVisible_2 5 5" },
        { "await badgeVisible_2 checked true" },
        { "click socialTab_4 5 5", "await badgeVisible_2 checked true" } },
    // The contacts' first box is their view of her character information.
    { "social-friends-configuration", "lets her contacts see her character's information",
        { "click socialTab_5 5 5", "await friendSetting_1_0 checked false", "click friendSetting_1_0 5 5" },
        { "state contacts-see-character true", "await friendSetting_1_0 checked true" },
        { "click socialTab_5 5 5", "await friendSetting_1_0 checked true" } },
    // Brenna's hunt for the warden, below the team she applied to before.
    { "social-team-join", "applies to Brenna Ashdown's team",
        { "click socialTab_6 5 5", "await teamJoinRow_1 visible true", "shows teamJoinRow_1 Brenna Ashdown",
            "click teamJoinRow_1 40 10", "click teamJoinEdit_1 5 5", "choose temfinder_join" },
        { "shows socialDialog You applied to join the team of Brenna Ashdown.",
            "shows teamJoinRow_0 Brenna Ashdown" },
        // A team she applied to stands first.
        { "click socialTab_6 5 5", "shows teamJoinRow_0 Brenna Ashdown" } },
    // A hunt for any boss, for knights and druids of levels 30 to 80, five
    // of them with three slots free, at once.
    { "social-team-assemble", "lists a team of her own for a boss",
        { "click socialTab_7 5 5", "click teamAssembleShow_showHunts 5 5",
            "click teamAssembleShow_showQuests 5 5", "click teamAssembleShow_showOther 5 5",
            "click teamAssembleActivity_0 40 10", "click teamAssembleMinLevel 5 5", "key Ctrl+A",
            "type teamAssembleMinLevel 30", "click teamAssembleMaxLevel 5 5", "key Ctrl+A",
            "type teamAssembleMaxLevel 80", "click teamAssembleTeamSize 5 5", "key Ctrl+A",
            "type teamAssembleTeamSize 5", "click teamAssembleFreeSlots 5 5", "key Ctrl+A",
            "type teamAssembleFreeSlots 3", "tick teamAssembleKnight", "tick teamAssembleDruid",
            "click teamAssembleStartImmediately 5 5", "click teamAssembleStart 5 5" },
        { "await teamAssembleUnlist visible true", "shows teamAssembleMembers Skeld Grimm" },
        { "click socialTab_7 5 5", "await teamAssembleUnlist visible true" } },
    { "social-team-assemble-listed", "takes Skeld Grimm, who applied, into her team",
        { "shows teamAssembleTeam 0x Druid, 1x Knight", "row teamAssembleMember_ Skeld Grimm",
            "click teamAssembleEdit_0 5 5", "choose accept" },
        { "shows teamAssembleTeam 1x Druid, 1x Knight", "click socialClose 5 5", "gone socialDialog" },
        { "shows teamAssembleTeam 1x Druid, 1x Knight", "click socialClose 5 5", "gone socialDialog" } },
};

// The skill wheel from the bar, each of its pages. Tile 21, of hit points,
// hangs on the full tiles of the world's wheel, which leaves 36 points to
// spend; the top-left vessel holds the world's greater gem, the atelier's
// second gem is its lesser one, whose second mod is of ice resistance.
const QStringList OpenTheWheel { "bar buttonBarButton5", "await skillWheelDialog visible true" };
const QStringList CloseTheWheel { "click skillWheelClose 5 5", "gone skillWheelDialog" };
// From the atelier's lesser gem to its ice resistance in the fragment workshop.
const QStringList ToTheIceResistance { "click skillWheelAtelierGem_1 5 5",
    "click skillWheelAtelierGemMod_1 5 5", "await skillWheelFragmentWorkshopPage visible true" };
const std::vector<TPurposeRow> SkillWheelViews {
    { "skill-wheel", "spends the points she has left on a tile of hit points",
        OpenTheWheel +
            QStringList { "click skillWheelTile_21 5 5", "await skillWheelTilePoints text 0 / 50",
                "click skillWheelFillButton 5 5", "await skillWheelTilePoints text 36 / 50",
                "await skillWheelApply enabled true", "click skillWheelApply 5 5" },
        { "sent 98", "await skillWheelApply enabled false" },
        OpenTheWheel +
            QStringList { "click skillWheelTile_21 5 5", "await skillWheelTilePoints text 36 / 50" } },
    { "skill-wheel-tile", "reads what a full tile gives her", { "click skillWheelTile_13 5 5" },
        { "await skillWheelTilePoints text 75 / 75", "shows skillWheelDialog Small Perk|+75 Mana" }, {},
        "nothing is kept: the tile only tells" },
    { "skill-wheel-vessel", "sees which gem her vessel holds", { "click skillWheelCorner_0 37 37" },
        { "await skillWheelVesselGemName text Greater Gem" }, {}, "nothing is kept: the gem is the world's" },
    { "skill-wheel-full-summary", "reads everything her wheel gives",
        { "click skillWheelShowFullSummary 5 5" },
        { "await skillWheelFullSummary visible true", "shows skillWheelFullSummary Hit Points",
            "click skillWheelSummaryTab 5 5", "gone skillWheelFullSummary" },
        {}, "nothing is kept: the summary only tells" },
    { "skill-wheel-presets", "sees her presets and the points each leaves her",
        { "click skillWheelPresetsTab 5 5" },
        { "shows skillWheelPresets Default-Preset", "shows skillWheelPresets (0)" }, {},
        "nothing is kept: the tab only shows them" },
    // A copy of the wheel she applied, which leaves nothing to apply.
    { "skill-wheel-new-preset", "keeps her wheel as a preset named Hunt",
        { "click skillWheelPresetsTab 5 5", "click skillWheelPresetNew 5 5",
            "await skillWheelPresetDialog visible true", "click skillWheelPresetCopyChoice 5 5",
            "type skillWheelPresetNameField Hunt", "await skillWheelPresetOk enabled true",
            "click skillWheelPresetOk 5 5", "gone skillWheelPresetDialog" },
        { "shows skillWheelPresets Hunt", "await skillWheelCurrentPreset text Preset: Hunt",
            "await skillWheelApply enabled false" },
        { "click skillWheelPresetsTab 5 5", "shows skillWheelPresets Hunt" } },
    { "skill-wheel-gem-atelier", "locks her greater gem against dismantling",
        { "click skillWheelTab_2 5 5", "await skillWheelGemAtelierPage visible true",
            "await skillWheelAtelierGemLock_0 checked false", "click skillWheelAtelierGemLock_0 5 5" },
        // The lock is no change of the wheel's to apply.
        { "sent 231", "state locked-gems 1 2", "await skillWheelAtelierGemLock_0 checked true",
            "await skillWheelApply enabled false" },
        { "click skillWheelTab_2 5 5", "await skillWheelAtelierGemLock_0 checked true" } },
    // A mod's first grade costs 2,000,000 gold by the client's own table of
    // prices, which no world can lower, and her 1,080 gold stand far below
    // it: she sees the workshop refuse for want of gold. The world then
    // deposits the price in her bank, as a sale in the market would, and the
    // wheel opened again asks for the balances and lets her raise the grade.
    { "skill-wheel-fragment-workshop", "raises the grade of her lesser gem's ice resistance",
        QStringList { "click skillWheelTab_2 5 5" } + ToTheIceResistance +
            QStringList { "await skillWheelFragmentWorkshopPage grade 0",
                "await skillWheelWorkshopGoldCostAmount text 2,000,000",
                "await skillWheelWorkshopEnhance enabled false", "world save-for-a-mod" } +
            CloseTheWheel + OpenTheWheel + QStringList { "click skillWheelTab_2 5 5" } + ToTheIceResistance +
            QStringList { "await skillWheelFragmentWorkshopPage grade 0",
                "await skillWheelWorkshopEnhance enabled true", "click skillWheelWorkshopEnhance 5 5" },
        QStringList {
            "sent 231", "state ice-resistance-grade 1", "await skillWheelFragmentWorkshopPage grade 1" } +
            CloseTheWheel,
        ToTheIceResistance + QStringList { "await skillWheelFragmentWorkshopPage grade 1" } + CloseTheWheel },
};

class ClientWorldPurposeCharacterTest : public clienttest::ClientWorldPurposeFixture {
protected:
    // What the world keeps of the friend system: the friends with their
    // groups ("<name>:<group>", "|" between them), and whether her contacts
    // may see her character's information.
    void addFriendQueries()
    {
        addWorldQuery(QStringLiteral("friends"), [](const TScriptedWorld &world) {
            QStringList friends;
            for (const auto &entry : world.friends())
                friends << QStringLiteral("%1:%2").arg(entry.character.name).arg(entry.group);
            return friends.join(QLatin1Char('|'));
        });
        addWorldQuery(QStringLiteral("contacts-see-character"), [](const TScriptedWorld &world) {
            const auto &settings = world.friendVisibility();
            return QString::fromLatin1(std::any_of(settings.cbegin(), settings.cend(),
                                           [](const auto &setting) {
                                               return setting.group == ContactGroup &&
                                                   setting.showCharacterInfo;
                                           })
                    ? "true"
                    : "false");
        });
    }
    static constexpr quint8 ContactGroup = 1;

    // What the world keeps of her skill wheel: the ids of her locked gems,
    // and the grade of the ice resistance, a basic mod.
    void addSkillWheelQueries()
    {
        addWorldQuery(QStringLiteral("locked-gems"), [](const TScriptedWorld &world) {
            QStringList locked;
            for (const auto &gem : world.savedSkillWheel().gems) {
                if (gem.locked)
                    locked << QString::number(gem.id);
            }
            return locked.join(QLatin1Char(' '));
        });
        addWorldQuery(QStringLiteral("ice-resistance-grade"), [](const TScriptedWorld &world) {
            const auto &grades = world.savedSkillWheel().basicModGrades;
            const auto found = std::find_if(grades.cbegin(), grades.cend(),
                [](const auto &grade) { return grade.first == IceResistanceMod; });
            return QString::number(found == grades.cend() ? 0 : found->second);
        });
        // A bank deposit the client hears of when it next asks for the balances.
        addWorldAction(QStringLiteral("save-for-a-mod"),
            [](TScriptedWorld &world) { world.setBankGold(FirstModGradeGold); });
    }
    static constexpr quint8 IceResistanceMod = 5;
    static constexpr quint64 FirstModGradeGold = 2000000;
};

TEST_F(ClientWorldPurposeCharacterTest, ThePreyTheQuestsAndTheNewsKeepWhatThePlayerChose)
{
    enableButtonBarButtons({ QStringLiteral("preyDialog"), QStringLiteral("preyWidget") });
    playTheTable(HuntAndQuestViews);
}

TEST_F(ClientWorldPurposeCharacterTest, TheSocialDialogsPagesDoWhatTheySay)
{
    enableButtonBarButtons({ QStringLiteral("friendsDialog") });
    addFriendQueries();
    playTheTable(SocialViews);
}

TEST_F(ClientWorldPurposeCharacterTest, TheSkillWheelsPagesKeepWhatThePlayerMade)
{
    enableButtonBarButtons({ QStringLiteral("skillWheelDialog") });
    addSkillWheelQueries();
    playTheTable(SkillWheelViews);
}

TEST_F(ClientWorldPurposeCharacterTest, TheReportsTheInspectionAndTheImbuingReachTheirEnd)
{
    enableButtonBarButtons({ QStringLiteral("imbuementTrackerWidget") });
    playTheTable(ReportsInspectionAndImbuingViews);
}

} // namespace
