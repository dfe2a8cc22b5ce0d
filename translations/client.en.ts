<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="battlelist_can_not_open_more">
        <source>battlelist_can_not_open_more</source>
        <translation>You cannot open any more battle lists.</translation>
    </message>
    <message id="battlelist_caption">
        <source>battlelist_caption</source>
        <translation>Battle List</translation>
    </message>
    <message id="battlelist_configure_menuentry_druids">
        <source>battlelist_configure_menuentry_druids</source>
        <translation>Druids</translation>
    </message>
    <message id="battlelist_configure_menuentry_knights">
        <source>battlelist_configure_menuentry_knights</source>
        <translation>Knights</translation>
    </message>
    <message id="battlelist_configure_menuentry_monsters">
        <source>battlelist_configure_menuentry_monsters</source>
        <translation>Monsters</translation>
    </message>
    <message id="battlelist_configure_menuentry_non_skulled_players">
        <source>battlelist_configure_menuentry_non_skulled_players</source>
        <translation>Non-Skulled Players</translation>
    </message>
    <message id="battlelist_configure_menuentry_npcs">
        <source>battlelist_configure_menuentry_npcs</source>
        <translation>NPCs</translation>
    </message>
    <message id="battlelist_configure_menuentry_own_guild">
        <source>battlelist_configure_menuentry_own_guild</source>
        <translation>Members of Own Guild</translation>
    </message>
    <message id="battlelist_configure_menuentry_paladins">
        <source>battlelist_configure_menuentry_paladins</source>
        <translation>Paladins</translation>
    </message>
    <message id="battlelist_configure_menuentry_party_members">
        <source>battlelist_configure_menuentry_party_members</source>
        <translation>Party Members</translation>
    </message>
    <message id="battlelist_configure_menuentry_player_summons">
        <source>battlelist_configure_menuentry_player_summons</source>
        <translation>Player Summons</translation>
    </message>
    <message id="battlelist_configure_menuentry_players">
        <source>battlelist_configure_menuentry_players</source>
        <translation>Players</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_hide">
        <source>battlelist_configure_menuentry_prefix_hide</source>
        <translation>Hide %1</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_show">
        <source>battlelist_configure_menuentry_prefix_show</source>
        <translation>Show %1</translation>
    </message>
    <message id="battlelist_configure_menuentry_sorcerers">
        <source>battlelist_configure_menuentry_sorcerers</source>
        <translation>Sorcerers</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_ascending">
        <source>battlelist_configure_menuentry_sortby_age_ascending</source>
        <translation>Sort by Display Time Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_descending">
        <source>battlelist_configure_menuentry_sortby_age_descending</source>
        <translation>Sort by Display Time Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_ascending">
        <source>battlelist_configure_menuentry_sortby_distance_ascending</source>
        <translation>Sort by Distance Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_descending">
        <source>battlelist_configure_menuentry_sortby_distance_descending</source>
        <translation>Sort by Distance Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_ascending">
        <source>battlelist_configure_menuentry_sortby_hitpoints_ascending</source>
        <translation>Sort by Hit Points Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_descending">
        <source>battlelist_configure_menuentry_sortby_hitpoints_descending</source>
        <translation>Sort by Hit Points Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_ascending">
        <source>battlelist_configure_menuentry_sortby_name_ascending</source>
        <translation>Sort by Name Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_descending">
        <source>battlelist_configure_menuentry_sortby_name_descending</source>
        <translation>Sort by Name Descending</translation>
    </message>
    <message id="battlelist_configure_tooltip">
        <source>battlelist_configure_tooltip</source>
        <translation>Configure this battle list</translation>
    </message>
    <message id="battlelist_make_primary">
        <source>battlelist_make_primary</source>
        <translation>Make Primary Battle List</translation>
    </message>
    <message id="battlelist_open_secondary">
        <source>battlelist_open_secondary</source>
        <translation>Open Secondary Battle List</translation>
    </message>
    <message id="battlelist_party_can_not_open_more">
        <source>battlelist_party_can_not_open_more</source>
        <translation>You cannot open another party list.</translation>
    </message>
    <message id="battlelist_party_caption">
        <source>battlelist_party_caption</source>
        <translation>Party List</translation>
    </message>
    <message id="battlelist_rename">
        <source>battlelist_rename</source>
        <translation>Rename Battle List</translation>
    </message>
    <message id="battlelist_rename_text">
        <source>battlelist_rename_text</source>
        <translation>Enter a name for this battle list:</translation>
    </message>
    <message id="all_trader">
        <source>all_trader</source>
        <translation>All traders</translation>
    </message>
    <message id="bestiary_tracker_add_creature_tooltip">
        <source>bestiary_tracker_add_creature_tooltip</source>
        <translation>Track a monster from the bestiary</translation>
    </message>
    <message id="bestiary_tracker_caption">
        <source>bestiary_tracker_caption</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="bestiary_tracker_options_tooltip">
        <source>bestiary_tracker_options_tooltip</source>
        <translation>Sort the tracked creatures</translation>
    </message>
    <message id="bestiary_tracker_sort_ascending">
        <source>bestiary_tracker_sort_ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="bestiary_tracker_sort_descending">
        <source>bestiary_tracker_sort_descending</source>
        <translation>Descending</translation>
    </message>
    <message id="bestiary_tracker_sort_name">
        <source>bestiary_tracker_sort_name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="bestiary_tracker_sort_percentage">
        <source>bestiary_tracker_sort_percentage</source>
        <translation>Sort by Completion</translation>
    </message>
    <message id="bestiary_tracker_sort_remaining">
        <source>bestiary_tracker_sort_remaining</source>
        <translation>Sort by Remaining Kills</translation>
    </message>
    <message id="bestiary_tracker_stop_tracking">
        <source>bestiary_tracker_stop_tracking</source>
        <translation>Stop Tracking %1</translation>
    </message>
    <message id="bestiary_tracker_widget_lenshelp">
        <source>bestiary_tracker_widget_lenshelp</source>
        <translation>The creatures you track, with the kills they still need for each stage of the bestiary. Click a creature to open its page; right-click it to stop tracking it.</translation>
    </message>
    <message id="bestiary_tracker_widget_lenshelp_caption">
        <source>bestiary_tracker_widget_lenshelp_caption</source>
        <translation>Tracked Creatures</translation>
    </message>
    <message id="bosscodex_archfoe">
        <source>bosscodex_archfoe</source>
        <translation>Archfoe</translation>
    </message>
    <message id="bosscodex_bane">
        <source>bosscodex_bane</source>
        <translation>Bane</translation>
    </message>
    <message id="bosscodex_bosspoints_boosted_boss_text">
        <source>bosscodex_bosspoints_boosted_boss_text</source>
        <translation>Boosted boss: %1</translation>
    </message>
    <message id="bosscodex_bosspoints_current_killbonus_text">
        <source>bosscodex_bosspoints_current_killbonus_text</source>
        <translation>Kill bonus: %1%</translation>
    </message>
    <message id="bosscodex_bosspoints_current_lootbonus_text">
        <source>bosscodex_bosspoints_current_lootbonus_text</source>
        <translation>Loot bonus: %1%</translation>
    </message>
    <message id="bosscodex_bosspoints_progress_caption">
        <source>bosscodex_bosspoints_progress_caption</source>
        <translation>Boss Points</translation>
    </message>
    <message id="bosscodex_bosspoints_text">
        <source>bosscodex_bosspoints_text</source>
        <translation>Boss points collected:</translation>
    </message>
    <message id="bosscodex_bosspoints_unlock_lootbonus_text">
        <source>bosscodex_bosspoints_unlock_lootbonus_text</source>
        <translation>Loot bonus %1%, next %2%</translation>
    </message>
    <message id="bosscodex_bosspoints_unlock_lootbonus_tooltip">
        <source>bosscodex_bosspoints_unlock_lootbonus_tooltip</source>
        <translation>More boss points raise the loot bonus of the bosses in your slots.</translation>
    </message>
    <message id="bosscodex_caption_configured_slot">
        <source>bosscodex_caption_configured_slot</source>
        <translation>Slot %1: %2</translation>
    </message>
    <message id="bosscodex_caption_selection_button">
        <source>bosscodex_caption_selection_button</source>
        <translation>Select</translation>
    </message>
    <message id="bosscodex_caption_selection_slot">
        <source>bosscodex_caption_selection_slot</source>
        <translation>Slot %1: choose a boss</translation>
    </message>
    <message id="bosscodex_caption_slot_not_active">
        <source>bosscodex_caption_slot_not_active</source>
        <translation>Slot %1: locked</translation>
    </message>
    <message id="bosscodex_configured_slot_boosted">
        <source>bosscodex_configured_slot_boosted</source>
        <translation>This boss is boosted today.</translation>
    </message>
    <message id="bosscodex_configured_slot_clear_button">
        <source>bosscodex_configured_slot_clear_button</source>
        <translation>Remove</translation>
    </message>
    <message id="bosscodex_configured_slot_clear_button_tooltip">
        <source>bosscodex_configured_slot_clear_button_tooltip</source>
        <translation>Remove the boss from this slot for %1 gold</translation>
    </message>
    <message id="bosscodex_configured_slot_clear_price">
        <source>bosscodex_configured_slot_clear_price</source>
        <translation>Price:</translation>
    </message>
    <message id="bosscodex_configured_slot_lootbonus_text">
        <source>bosscodex_configured_slot_lootbonus_text</source>
        <translation>Loot bonus: %1%</translation>
    </message>
    <message id="bosscodex_expertise">
        <source>bosscodex_expertise</source>
        <translation>Expertise</translation>
    </message>
    <message id="bosscodex_expertise_explanation_tooltip">
        <source>bosscodex_expertise_explanation_tooltip</source>
        <translation>Reached with the kills the boss's category needs for expertise.</translation>
    </message>
    <message id="bosscodex_few_kills">
        <source>bosscodex_few_kills</source>
        <translation>Few Kills</translation>
    </message>
    <message id="bosscodex_filter_header">
        <source>bosscodex_filter_header</source>
        <translation>Filter</translation>
    </message>
    <message id="bosscodex_free_podium_received">
        <source>bosscodex_free_podium_received</source>
        <translation>Podium Received</translation>
    </message>
    <message id="bosscodex_mastery">
        <source>bosscodex_mastery</source>
        <translation>Mastery</translation>
    </message>
    <message id="bosscodex_mastery_explanation_tooltip">
        <source>bosscodex_mastery_explanation_tooltip</source>
        <translation>Reached with the kills the boss's category needs for mastery.</translation>
    </message>
    <message id="bosscodex_nemesis">
        <source>bosscodex_nemesis</source>
        <translation>Nemesis</translation>
    </message>
    <message id="bosscodex_no_kills">
        <source>bosscodex_no_kills</source>
        <translation>No Kills</translation>
    </message>
    <message id="bosscodex_prowess">
        <source>bosscodex_prowess</source>
        <translation>Prowess</translation>
    </message>
    <message id="bosscodex_prowess_explanation_tooltip">
        <source>bosscodex_prowess_explanation_tooltip</source>
        <translation>Reached with the kills the boss's category needs for prowess.</translation>
    </message>
    <message id="bosscodex_rarity_tooltip">
        <source>bosscodex_rarity_tooltip</source>
        <translation>%1: %2, %3 and %4 boss points</translation>
    </message>
    <message id="bosscodex_slot_not_active_text">
        <source>bosscodex_slot_not_active_text</source>
        <translation>Collect %1 boss points to unlock this slot.</translation>
    </message>
    <message id="bosscodex_slot_not_active_text_first_slot">
        <source>bosscodex_slot_not_active_text_first_slot</source>
        <translation>Collect boss points to unlock this slot.</translation>
    </message>
    <message id="bosscodex_total_kills">
        <source>bosscodex_total_kills</source>
        <translation>Total kills:</translation>
    </message>
    <message id="bosscodex_track_boss_checkbox">
        <source>bosscodex_track_boss_checkbox</source>
        <translation>Track</translation>
    </message>
    <message id="bosscodex_track_boss_tooltip">
        <source>bosscodex_track_boss_tooltip</source>
        <translation>Track this boss in the boss tracker</translation>
    </message>
    <message id="bosscodex_tracker_add_creature_tooltip">
        <source>bosscodex_tracker_add_creature_tooltip</source>
        <translation>Track a boss from the bosscodex</translation>
    </message>
    <message id="bosscodex_tracker_caption">
        <source>bosscodex_tracker_caption</source>
        <translation>Bosscodex Tracker</translation>
    </message>
    <message id="bosscodex_unknown_boss_name">
        <source>bosscodex_unknown_boss_name</source>
        <translation>Unknown Boss</translation>
    </message>
    <message id="bosscodex_untrack_boss_tooltip">
        <source>bosscodex_untrack_boss_tooltip</source>
        <translation>Stop tracking this boss</translation>
    </message>
    <message id="bosstracker_caption">
        <source>bosstracker_caption</source>
        <translation>Boss Tracker</translation>
    </message>
    <message id="bosstracker_lenshelp">
        <source>bosstracker_lenshelp</source>
        <translation>The bosses you track and when each can be fought again. Click a boss to open its bosscodex entry.</translation>
    </message>
    <message id="bosstracker_lenshelp_caption">
        <source>bosstracker_lenshelp_caption</source>
        <translation>Boss Tracker</translation>
    </message>
    <message id="bosstracker_no_cooldown">
        <source>bosstracker_no_cooldown</source>
        <translation>No cooldown</translation>
    </message>
    <message id="bosstracker_no_unlocked_bosses">
        <source>bosstracker_no_unlocked_bosses</source>
        <translation>You do not track any boss yet.</translation>
    </message>
    <message id="bosstracker_options_tooltip">
        <source>bosstracker_options_tooltip</source>
        <translation>Sort the tracked bosses</translation>
    </message>
    <message id="bosstracker_sort_name">
        <source>bosstracker_sort_name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="bosstracker_sort_remaining_cooldown">
        <source>bosstracker_sort_remaining_cooldown</source>
        <translation>Sort by Remaining Cooldown</translation>
    </message>
    <message id="bought_by">
        <source>bought_by</source>
        <translation>Bought by</translation>
    </message>
    <message id="clear_search_tooltip">
        <source>clear_search_tooltip</source>
        <translation>Clear the search</translation>
    </message>
    <message id="managecontainer_caption">
        <source>managecontainer_caption</source>
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="managecontainer_use_main_backpack_as_fallback">
        <source>managecontainer_use_main_backpack_as_fallback</source>
        <translation>Use main backpack as fallback</translation>
    </message>
    <message id="managecontainer_use_main_backpack_as_fallback_tooltip">
        <source>managecontainer_use_main_backpack_as_fallback_tooltip</source>
        <translation>Loot and obtained objects of a category without a container go into your main backpack.</translation>
    </message>
    <message id="managecontainer_group_loot">
        <source>managecontainer_group_loot</source>
        <translation>Loot</translation>
    </message>
    <message id="managecontainer_group_obtain">
        <source>managecontainer_group_obtain</source>
        <translation>Obtain</translation>
    </message>
    <message id="managecontainer_only_premium_category_tooltip">
        <source>managecontainer_only_premium_category_tooltip</source>
        <translation>Only premium players can set a container for this category.</translation>
    </message>
    <message id="managecontainer_clear_button_tooltip">
        <source>managecontainer_clear_button_tooltip</source>
        <translation>Clear the container of %1</translation>
    </message>
    <message id="managecontainer_select_button_tooltip">
        <source>managecontainer_select_button_tooltip</source>
        <translation>Select a container</translation>
    </message>
    <message id="managecontainer_blacklist_whitelist_caption">
        <source>managecontainer_blacklist_whitelist_caption</source>
        <translation>Quick loot filter</translation>
    </message>
    <message id="managecontainer_blacklist">
        <source>managecontainer_blacklist</source>
        <translation>Skipped loot</translation>
    </message>
    <message id="managecontainer_whitelist">
        <source>managecontainer_whitelist</source>
        <translation>Accepted loot</translation>
    </message>
    <message id="managecontainer_delete_loot_whitelist">
        <source>managecontainer_delete_loot_whitelist</source>
        <translation>Clear accepted loot</translation>
    </message>
    <message id="managecontainer_delete_loot_blacklist">
        <source>managecontainer_delete_loot_blacklist</source>
        <translation>Clear skipped loot</translation>
    </message>
    <message id="managecontainer_add_to_loot_whitelist">
        <source>managecontainer_add_to_loot_whitelist</source>
        <translation>Add to accepted loot</translation>
    </message>
    <message id="managecontainer_add_to_loot_blacklist">
        <source>managecontainer_add_to_loot_blacklist</source>
        <translation>Add to skipped loot</translation>
    </message>
    <message id="managecontainer_remove_from_loot_whitelist_button_tooltip">
        <source>managecontainer_remove_from_loot_whitelist_button_tooltip</source>
        <translation>Remove from accepted loot</translation>
    </message>
    <message id="managecontainer_remove_from_loot_blacklist_button_tooltip">
        <source>managecontainer_remove_from_loot_blacklist_button_tooltip</source>
        <translation>Remove from skipped loot</translation>
    </message>
    <message id="managecontainer_loot_container_for_premium">
        <source>managecontainer_loot_container_for_premium</source>
        <translation>You can set a loot container for every category.</translation>
    </message>
    <message id="managecontainer_loot_container_for_free">
        <source>managecontainer_loot_container_for_free</source>
        <translation>Free players can set a loot container for the default category only.</translation>
    </message>
    <message id="managecontainer_filter_options_for_premium">
        <source>managecontainer_filter_options_for_premium</source>
        <translation>You can filter your quick loot by &lt;b&gt;skipped&lt;/b&gt; or &lt;b&gt;accepted&lt;/b&gt; objects.</translation>
    </message>
    <message id="managecontainer_filter_options_for_free">
        <source>managecontainer_filter_options_for_free</source>
        <translation>Premium players can filter their quick loot by &lt;b&gt;skipped&lt;/b&gt; or &lt;b&gt;accepted&lt;/b&gt; objects.</translation>
    </message>
    <message id="managecontainer_invalid_container_caption">
        <source>managecontainer_invalid_container_caption</source>
        <translation>Invalid container</translation>
    </message>
    <message id="managecontainer_invalid_container_text">
        <source>managecontainer_invalid_container_text</source>
        <translation>Choose a container that you carry or that stands in your depot.</translation>
    </message>
    <message id="managecontainer_confirm_clear_whitelist_caption">
        <source>managecontainer_confirm_clear_whitelist_caption</source>
        <translation>Clear accepted loot</translation>
    </message>
    <message id="managecontainer_confirm_clear_whitelist_text">
        <source>managecontainer_confirm_clear_whitelist_text</source>
        <translation>Do you want to remove every object from your accepted loot?</translation>
    </message>
    <message id="managecontainer_confirm_clear_blacklist_caption">
        <source>managecontainer_confirm_clear_blacklist_caption</source>
        <translation>Clear skipped loot</translation>
    </message>
    <message id="managecontainer_confirm_clear_blacklist_text">
        <source>managecontainer_confirm_clear_blacklist_text</source>
        <translation>Do you want to remove every object from your skipped loot?</translation>
    </message>
    <message id="monsters_fully_unlocked">
        <source>monsters_fully_unlocked</source>
        <translation> (fully unlocked)</translation>
    </message>
    <message id="optionsmenu_allow_all_to_inspect_player_help">
        <source>optionsmenu_allow_all_to_inspect_player_help</source>
        <translation>Lets every player inspect your character and its equipment, not only your friends and party members.</translation>
    </message>
    <message id="optionsmenu_allow_tooltip_help">
        <source>optionsmenu_allow_tooltip_help</source>
        <translation>Shows what an action button does while the mouse rests on it.</translation>
    </message>
    <message id="optionsmenu_animated_mouse_cursor_help">
        <source>optionsmenu_animated_mouse_cursor_help</source>
        <translation>Animates the mouse cursor while an action waits for a target.</translation>
    </message>
    <message id="optionsmenu_ask_before_buying_help">
        <source>optionsmenu_ask_before_buying_help</source>
        <translation>Asks for a confirmation before a product of the store is bought.</translation>
    </message>
    <message id="optionsmenu_ask_before_move_container_content_to_managed_containers_recursive_help">
        <source>optionsmenu_ask_before_move_container_content_to_managed_containers_recursive_help</source>
        <translation>Asks before the contents of a container and of the containers inside it are moved to your managed containers.</translation>
    </message>
    <message id="optionsmenu_ask_before_sort_container_recursive_help">
        <source>optionsmenu_ask_before_sort_container_recursive_help</source>
        <translation>Asks before a container and the containers inside it are sorted.</translation>
    </message>
    <message id="optionsmenu_ask_before_stow_container_content_help">
        <source>optionsmenu_ask_before_stow_container_content_help</source>
        <translation>Asks before the contents of a container are stowed in your stash.</translation>
    </message>
    <message id="optionsmenu_auto_chase_off_help">
        <source>optionsmenu_auto_chase_off_help</source>
        <translation>Your character stays where it is when you attack, instead of following the target.</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_enabled_help">
        <source>optionsmenu_auto_screenshots_enabled_help</source>
        <translation>Takes a screenshot by itself when one of the events chosen below happens.</translation>
    </message>
    <message id="optionsmenu_big_mouse_cursor_help">
        <source>optionsmenu_big_mouse_cursor_help</source>
        <translation>Draws the mouse cursor at twice its size.</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_analytics">
        <source>optionsmenu_buttonbar_button_analytics</source>
        <translation>Analytics</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_battle">
        <source>optionsmenu_buttonbar_button_battle</source>
        <translation>Battle List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bestiarytracker">
        <source>optionsmenu_buttonbar_button_bestiarytracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bosscodex_dialog">
        <source>optionsmenu_buttonbar_button_bosscodex_dialog</source>
        <translation>Bosstiary</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bosscodextracker">
        <source>optionsmenu_buttonbar_button_bosscodextracker</source>
        <translation>Bosstiary Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bossslots_dialog">
        <source>optionsmenu_buttonbar_button_bossslots_dialog</source>
        <translation>Boss Slots</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_compendium">
        <source>optionsmenu_buttonbar_button_compendium</source>
        <translation>News</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_cyclopedia">
        <source>optionsmenu_buttonbar_button_cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_dailyreward">
        <source>optionsmenu_buttonbar_button_dailyreward</source>
        <translation>Daily Reward</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_exaltation_forge_dialog">
        <source>optionsmenu_buttonbar_button_exaltation_forge_dialog</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_highscores">
        <source>optionsmenu_buttonbar_button_highscores</source>
        <translation>Highscores</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_imbuement_tracker_widget">
        <source>optionsmenu_buttonbar_button_imbuement_tracker_widget</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_lenshelp">
        <source>optionsmenu_buttonbar_button_lenshelp</source>
        <translation>Lens Help</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_party">
        <source>optionsmenu_buttonbar_button_party</source>
        <translation>Party</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_prey">
        <source>optionsmenu_buttonbar_button_prey</source>
        <translation>Prey Dialog</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_preywidget">
        <source>optionsmenu_buttonbar_button_preywidget</source>
        <translation>Prey Widget</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_quests">
        <source>optionsmenu_buttonbar_button_quests</source>
        <translation>Quest Log</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_questtracker">
        <source>optionsmenu_buttonbar_button_questtracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skill_wheel_dialog">
        <source>optionsmenu_buttonbar_button_skill_wheel_dialog</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skills">
        <source>optionsmenu_buttonbar_button_skills</source>
        <translation>Skills</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_social">
        <source>optionsmenu_buttonbar_button_social</source>
        <translation>Social</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_spells">
        <source>optionsmenu_buttonbar_button_spells</source>
        <translation>Spell List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_unjustified">
        <source>optionsmenu_buttonbar_button_unjustified</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_vip">
        <source>optionsmenu_buttonbar_button_vip</source>
        <translation>VIP List</translation>
    </message>
    <message id="search">
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message id="stash_caption">
        <source>stash_caption</source>
        <translation>Supply Stash</translation>
    </message>
    <message id="stash_free_slots">
        <source>stash_free_slots</source>
        <translation>Free slots: %1</translation>
    </message>
    <message id="stash_no_trader_filter">
        <source>stash_no_trader_filter</source>
        <translation>No trader filter</translation>
    </message>
    <message id="type_to_search_placeholder">
        <source>type_to_search_placeholder</source>
        <translation>Type to search</translation>
    </message>
    <message id="container_not_found">
        <source>container_not_found</source>
        <translation>Container not found</translation>
    </message>
    <message id="container_caption">
        <source>container_caption</source>
        <translation>Container</translation>
    </message>
    <message id="depot_search_caption">
        <source>depot_search_caption</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_lenshelp">
        <source>depot_search_lenshelp</source>
        <translation>Finds your objects in depot, supply stash and inbox. Choose a category or type a name, pick an object and search for it; the result shows where its objects lie, and you can retrieve them from there.</translation>
    </message>
    <message id="depot_search_lenshelp_caption">
        <source>depot_search_lenshelp_caption</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_refresh_tooltip">
        <source>depot_search_refresh_tooltip</source>
        <translation>Refresh the depot's counts</translation>
    </message>
    <message id="depot_search_search_tooltip">
        <source>depot_search_search_tooltip</source>
        <translation>Search the depot for the selected object</translation>
    </message>
    <message id="depot_search_locker_only">
        <source>depot_search_locker_only</source>
        <translation>In depot only</translation>
    </message>
    <message id="depot_search_storage_location_tooltip">
        <source>depot_search_storage_location_tooltip</source>
        <translation>Show the objects in your %1</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip">
        <source>depot_search_storage_location_count_tooltip</source>
        <translation>%1 objects in your %2</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip_singular">
        <source>depot_search_storage_location_count_tooltip_singular</source>
        <translation>1 object in your %1</translation>
    </message>
    <message id="depot_search_retrieve_displayed">
        <source>depot_search_retrieve_displayed</source>
        <translation>Retrieve</translation>
    </message>
    <message id="depot_search_no_containers_tooltip">
        <source>depot_search_no_containers_tooltip</source>
        <translation>Containers cannot be retrieved.</translation>
    </message>
    <message id="all_traders">
        <source>all_traders</source>
        <translation>All traders</translation>
    </message>
    <message id="depot">
        <source>depot</source>
        <translation>depot</translation>
    </message>
    <message id="stash">
        <source>stash</source>
        <translation>supply stash</translation>
    </message>
    <message id="inbox">
        <source>inbox</source>
        <translation>inbox</translation>
    </message>
    <message id="unknown">
        <source>unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="market_filter_class_all">
        <source>market_filter_class_all</source>
        <translation>All classes</translation>
    </message>
    <message id="market_filter_class_none">
        <source>market_filter_class_none</source>
        <translation>No class</translation>
    </message>
    <message id="market_filter_class">
        <source>market_filter_class</source>
        <translation>Class %1</translation>
    </message>
    <message id="market_filter_tier">
        <source>market_filter_tier</source>
        <translation>Tier %1</translation>
    </message>
    <message id="market_filter_level">
        <source>market_filter_level</source>
        <translation>Level</translation>
    </message>
    <message id="market_filter_vocation">
        <source>market_filter_vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="market_filter_one_hand">
        <source>market_filter_one_hand</source>
        <translation>One-Handed</translation>
    </message>
    <message id="market_filter_two_hand">
        <source>market_filter_two_hand</source>
        <translation>Two-Handed</translation>
    </message>
    <message id="container_confirm_move_content_to_managed_containers_recursive">
        <source>container_confirm_move_content_to_managed_containers_recursive</source>
        <translation>The content of all containers inside this one will be moved to your managed containers as well. Do you want to continue?</translation>
    </message>
    <message id="container_confirm_move_content_to_managed_containers_recursive_caption">
        <source>container_confirm_move_content_to_managed_containers_recursive_caption</source>
        <translation>Move Content</translation>
    </message>
    <message id="container_confirm_sort_recursive">
        <source>container_confirm_sort_recursive</source>
        <translation>All containers inside this one will be sorted as well. Do you want to continue?</translation>
    </message>
    <message id="container_confirm_sort_recursive_caption">
        <source>container_confirm_sort_recursive_caption</source>
        <translation>Sort Container</translation>
    </message>
    <message id="container_depot_search_tooltip">
        <source>container_depot_search_tooltip</source>
        <translation>Search your depot</translation>
    </message>
    <message id="container_filteroptions_tooltip">
        <source>container_filteroptions_tooltip</source>
        <translation>Filter the shown objects</translation>
    </message>
    <message id="container_lenshelp">
        <source>container_lenshelp</source>
        <translation>Shows the objects of an open container. Drag objects in and out, click them to use or look at them; the header buttons lead to the parent container, the depot search and the container's options.</translation>
    </message>
    <message id="container_lenshelp_caption">
        <source>container_lenshelp_caption</source>
        <translation>Container</translation>
    </message>
    <message id="lenshelp_creatures_title">
        <source>lenshelp_creatures_title</source>
        <translation>Creatures</translation>
    </message>
    <message id="lenshelp_creatures_text">
        <source>lenshelp_creatures_text</source>
        <translation>Monsters, other players and the characters of the world. Right-click one to see what you can do with it: look at it, attack it, talk to it or follow it.</translation>
    </message>
    <message id="lenshelp_player_title">
        <source>lenshelp_player_title</source>
        <translation>Your character</translation>
    </message>
    <message id="lenshelp_player_text">
        <source>lenshelp_player_text</source>
        <translation>This is you. Right-click yourself to change your outfit, to look at your equipment or to open your own inspection.</translation>
    </message>
    <message id="lenshelp_container_title">
        <source>lenshelp_container_title</source>
        <translation>Container</translation>
    </message>
    <message id="lenshelp_container_text">
        <source>lenshelp_container_text</source>
        <translation>It holds other objects. Use it to open it, and drag objects in and out of it.</translation>
    </message>
    <message id="lenshelp_ladder_title">
        <source>lenshelp_ladder_title</source>
        <translation>Ladder</translation>
    </message>
    <message id="lenshelp_ladder_text">
        <source>lenshelp_ladder_text</source>
        <translation>Use the ladder to climb up to the floor above.</translation>
    </message>
    <message id="lenshelp_sewergrate_title">
        <source>lenshelp_sewergrate_title</source>
        <translation>Sewer grate</translation>
    </message>
    <message id="lenshelp_sewergrate_text">
        <source>lenshelp_sewergrate_text</source>
        <translation>Use the sewer grate to climb down to the floor below.</translation>
    </message>
    <message id="lenshelp_dungeonfloor_title">
        <source>lenshelp_dungeonfloor_title</source>
        <translation>Hole</translation>
    </message>
    <message id="lenshelp_dungeonfloor_text">
        <source>lenshelp_dungeonfloor_text</source>
        <translation>Walk onto it to go down to the floor below.</translation>
    </message>
    <message id="lenshelp_lever_title">
        <source>lenshelp_lever_title</source>
        <translation>Lever</translation>
    </message>
    <message id="lenshelp_lever_text">
        <source>lenshelp_lever_text</source>
        <translation>Use the lever to pull it: it may open a way or set something going.</translation>
    </message>
    <message id="lenshelp_door_title">
        <source>lenshelp_door_title</source>
        <translation>Door</translation>
    </message>
    <message id="lenshelp_door_text">
        <source>lenshelp_door_text</source>
        <translation>Use the door to open or to close it.</translation>
    </message>
    <message id="lenshelp_nameddoor_title">
        <source>lenshelp_nameddoor_title</source>
        <translation>Locked door</translation>
    </message>
    <message id="lenshelp_nameddoor_text">
        <source>lenshelp_nameddoor_text</source>
        <translation>Only the characters named for this door, such as the tenants of a house, may open it.</translation>
    </message>
    <message id="lenshelp_stairs_title">
        <source>lenshelp_stairs_title</source>
        <translation>Stairs</translation>
    </message>
    <message id="lenshelp_stairs_text">
        <source>lenshelp_stairs_text</source>
        <translation>Walk onto the stairs to go to the floor above or below.</translation>
    </message>
    <message id="lenshelp_mailbox_title">
        <source>lenshelp_mailbox_title</source>
        <translation>Mailbox</translation>
    </message>
    <message id="lenshelp_mailbox_text">
        <source>lenshelp_mailbox_text</source>
        <translation>Put a letter or a parcel into the mailbox to send it.</translation>
    </message>
    <message id="lenshelp_depotbox_title">
        <source>lenshelp_depotbox_title</source>
        <translation>Depot</translation>
    </message>
    <message id="lenshelp_depotbox_text">
        <source>lenshelp_depotbox_text</source>
        <translation>Your depot keeps your objects safe. Open it at any locker of a town.</translation>
    </message>
    <message id="lenshelp_dustbin_title">
        <source>lenshelp_dustbin_title</source>
        <translation>Dustbin</translation>
    </message>
    <message id="lenshelp_dustbin_text">
        <source>lenshelp_dustbin_text</source>
        <translation>Whatever you throw into the dustbin is gone for good.</translation>
    </message>
    <message id="lenshelp_stonepile_title">
        <source>lenshelp_stonepile_title</source>
        <translation>Pile of stones</translation>
    </message>
    <message id="lenshelp_stonepile_text">
        <source>lenshelp_stonepile_text</source>
        <translation>It blocks the way. Use a pick on it to clear it.</translation>
    </message>
    <message id="lenshelp_sign_title">
        <source>lenshelp_sign_title</source>
        <translation>Sign</translation>
    </message>
    <message id="lenshelp_sign_text">
        <source>lenshelp_sign_text</source>
        <translation>Look at the sign to read what it says.</translation>
    </message>
    <message id="lenshelp_book_title">
        <source>lenshelp_book_title</source>
        <translation>Book</translation>
    </message>
    <message id="lenshelp_book_text">
        <source>lenshelp_book_text</source>
        <translation>Use the book to read it.</translation>
    </message>
    <message id="container_more_pages_tooltip">
        <source>container_more_pages_tooltip</source>
        <translation>There may be more than %1 pages.</translation>
    </message>
    <message id="container_move_content_to_managed_containers">
        <source>container_move_content_to_managed_containers</source>
        <translation>Move Content to Managed Containers</translation>
    </message>
    <message id="container_move_content_to_managed_containers_recursive">
        <source>container_move_content_to_managed_containers_recursive</source>
        <translation>Include Inner Containers</translation>
    </message>
    <message id="container_page_information">
        <source>container_page_information</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="container_slot_wrappeditem_marker_tooltip">
        <source>container_slot_wrappeditem_marker_tooltip</source>
        <translation>Wrapped item</translation>
    </message>
    <message id="container_sortoptions_backpacks_first">
        <source>container_sortoptions_backpacks_first</source>
        <translation>Backpacks First</translation>
    </message>
    <message id="container_sortoptions_by_expiry_ascending">
        <source>container_sortoptions_by_expiry_ascending</source>
        <translation>Sort by Expiry (Ascending)</translation>
    </message>
    <message id="container_sortoptions_by_expiry_descending">
        <source>container_sortoptions_by_expiry_descending</source>
        <translation>Sort by Expiry (Descending)</translation>
    </message>
    <message id="container_sortoptions_by_name_ascending">
        <source>container_sortoptions_by_name_ascending</source>
        <translation>Sort by Name (Ascending)</translation>
    </message>
    <message id="container_sortoptions_by_name_descending">
        <source>container_sortoptions_by_name_descending</source>
        <translation>Sort by Name (Descending)</translation>
    </message>
    <message id="container_sortoptions_by_stack_size_ascending">
        <source>container_sortoptions_by_stack_size_ascending</source>
        <translation>Sort by Stack Size (Ascending)</translation>
    </message>
    <message id="container_sortoptions_by_stack_size_descending">
        <source>container_sortoptions_by_stack_size_descending</source>
        <translation>Sort by Stack Size (Descending)</translation>
    </message>
    <message id="container_sortoptions_by_weight_ascending">
        <source>container_sortoptions_by_weight_ascending</source>
        <translation>Sort by Weight (Ascending)</translation>
    </message>
    <message id="container_sortoptions_by_weight_descending">
        <source>container_sortoptions_by_weight_descending</source>
        <translation>Sort by Weight (Descending)</translation>
    </message>
    <message id="container_sortoptions_manual_sort_mode">
        <source>container_sortoptions_manual_sort_mode</source>
        <translation>Manual Sort Mode</translation>
    </message>
    <message id="container_sortoptions_recursive">
        <source>container_sortoptions_recursive</source>
        <translation>Sort Inner Containers</translation>
    </message>
    <message id="inventory_store_inbox_filtername_all">
        <source>inventory_store_inbox_filtername_all</source>
        <translation>All</translation>
    </message>
    <message id="inventory_store_inbox_filtername_others">
        <source>inventory_store_inbox_filtername_others</source>
        <translation>Others</translation>
    </message>
    <message id="charinfo_achievement_progressbar_text">
        <source>charinfo_achievement_progressbar_text</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="charinfo_achievement_regular">
        <source>charinfo_achievement_regular</source>
        <translation>Regular</translation>
    </message>
    <message id="charinfo_achievement_secret">
        <source>charinfo_achievement_secret</source>
        <translation>Secret</translation>
    </message>
    <message id="charinfo_hireling_job_banker">
        <source>charinfo_hireling_job_banker</source>
        <translation>Banker</translation>
    </message>
    <message id="charinfo_hireling_job_cook">
        <source>charinfo_hireling_job_cook</source>
        <translation>Cook</translation>
    </message>
    <message id="charinfo_hireling_job_steward">
        <source>charinfo_hireling_job_steward</source>
        <translation>Steward</translation>
    </message>
    <message id="charinfo_hireling_job_trader">
        <source>charinfo_hireling_job_trader</source>
        <translation>Trader</translation>
    </message>
    <message id="charinfo_account_offline">
        <source>charinfo_account_offline</source>
        <translation>Offline</translation>
    </message>
    <message id="charinfo_account_online">
        <source>charinfo_account_online</source>
        <translation>Online</translation>
    </message>
    <message id="charinfo_account_onlinestatus">
        <source>charinfo_account_onlinestatus</source>
        <translation>Online Status:</translation>
    </message>
    <message id="charinfo_account_status">
        <source>charinfo_account_status</source>
        <translation>Account Status:</translation>
    </message>
    <message id="charinfo_account_status_free">
        <source>charinfo_account_status_free</source>
        <translation>Free Account</translation>
    </message>
    <message id="charinfo_account_status_premium">
        <source>charinfo_account_status_premium</source>
        <translation>Premium Account</translation>
    </message>
    <message id="charinfo_achievement_filter_all">
        <source>charinfo_achievement_filter_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_achievement_filter_discovered">
        <source>charinfo_achievement_filter_discovered</source>
        <translation>Discovered</translation>
    </message>
    <message id="charinfo_achievement_filter_locked">
        <source>charinfo_achievement_filter_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_achievement_name_secret">
        <source>charinfo_achievement_name_secret</source>
        <translation>%1 (secret)</translation>
    </message>
    <message id="charinfo_achievement_points">
        <source>charinfo_achievement_points</source>
        <translation>Achievement Points: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade1">
        <source>charinfo_achievement_points_grade1</source>
        <translation>Grade 1:</translation>
    </message>
    <message id="charinfo_achievement_points_grade2">
        <source>charinfo_achievement_points_grade2</source>
        <translation>Grade 2:</translation>
    </message>
    <message id="charinfo_achievement_points_grade3">
        <source>charinfo_achievement_points_grade3</source>
        <translation>Grade 3:</translation>
    </message>
    <message id="charinfo_achievement_points_grade4">
        <source>charinfo_achievement_points_grade4</source>
        <translation>Grade 4:</translation>
    </message>
    <message id="charinfo_achievement_sorting">
        <source>charinfo_achievement_sorting</source>
        <translation>Sort by:</translation>
    </message>
    <message id="charinfo_achievement_sorting_alphabetically">
        <source>charinfo_achievement_sorting_alphabetically</source>
        <translation>Name</translation>
    </message>
    <message id="charinfo_achievement_sorting_grade">
        <source>charinfo_achievement_sorting_grade</source>
        <translation>Grade</translation>
    </message>
    <message id="charinfo_achievement_sorting_unlockdate">
        <source>charinfo_achievement_sorting_unlockdate</source>
        <translation>Unlock Date</translation>
    </message>
    <message id="charinfo_achievements">
        <source>charinfo_achievements</source>
        <translation>Achievements</translation>
    </message>
    <message id="charinfo_armor_value">
        <source>charinfo_armor_value</source>
        <translation>Armor:</translation>
    </message>
    <message id="charinfo_armor_value_tooltip">
        <source>charinfo_armor_value_tooltip</source>
        <translation>The armor of your equipment.</translation>
    </message>
    <message id="charinfo_attack_value">
        <source>charinfo_attack_value</source>
        <translation>Attack:</translation>
    </message>
    <message id="charinfo_attack_value_tooltip">
        <source>charinfo_attack_value_tooltip</source>
        <translation>The attack value of your weapon and skills.</translation>
    </message>
    <message id="charinfo_battleresults">
        <source>charinfo_battleresults</source>
        <translation>Battle Results</translation>
    </message>
    <message id="charinfo_blessings">
        <source>charinfo_blessings</source>
        <translation>Blessings:</translation>
    </message>
    <message id="charinfo_blessings_number">
        <source>charinfo_blessings_number</source>
        <translation>%1 of %2</translation>
    </message>
    <message id="charinfo_character_title_all">
        <source>charinfo_character_title_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_character_title_clear_tooltip">
        <source>charinfo_character_title_clear_tooltip</source>
        <translation>Remove your current title</translation>
    </message>
    <message id="charinfo_character_title_context_rest_title">
        <source>charinfo_character_title_context_rest_title</source>
        <translation>Remove Title</translation>
    </message>
    <message id="charinfo_character_title_context_set_title">
        <source>charinfo_character_title_context_set_title</source>
        <translation>Choose Title</translation>
    </message>
    <message id="charinfo_character_title_current_caption">
        <source>charinfo_character_title_current_caption</source>
        <translation>Current Title:</translation>
    </message>
    <message id="charinfo_character_title_locked">
        <source>charinfo_character_title_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_character_title_no_title">
        <source>charinfo_character_title_no_title</source>
        <translation>No Title</translation>
    </message>
    <message id="charinfo_character_title_permanent">
        <source>charinfo_character_title_permanent</source>
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_character_title_temporarily_disabled">
        <source>charinfo_character_title_temporarily_disabled</source>
        <translation>(temporarily disabled)</translation>
    </message>
    <message id="charinfo_character_title_temporary">
        <source>charinfo_character_title_temporary</source>
        <translation>Temporary</translation>
    </message>
    <message id="charinfo_character_title_unlocked">
        <source>charinfo_character_title_unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message id="charinfo_combatstats">
        <source>charinfo_combatstats</source>
        <translation>Combat Stats</translation>
    </message>
    <message id="charinfo_concoctions_header">
        <source>charinfo_concoctions_header</source>
        <translation>Active Concoctions</translation>
    </message>
    <message id="charinfo_damage_reduction">
        <source>charinfo_damage_reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="charinfo_data_loading">
        <source>charinfo_data_loading</source>
        <translation>Loading data...</translation>
    </message>
    <message id="charinfo_datetime_header">
        <source>charinfo_datetime_header</source>
        <translation>Date</translation>
    </message>
    <message id="charinfo_deathdescription_header">
        <source>charinfo_deathdescription_header</source>
        <translation>Cause of Death</translation>
    </message>
    <message id="charinfo_defense_value">
        <source>charinfo_defense_value</source>
        <translation>Defence:</translation>
    </message>
    <message id="charinfo_defense_value_tooltip">
        <source>charinfo_defense_value_tooltip</source>
        <translation>The defence of your equipment and skills.</translation>
    </message>
    <message id="charinfo_error_no_data">
        <source>charinfo_error_no_data</source>
        <translation>No data is available for this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_character">
        <source>charinfo_error_no_permission_for_character</source>
        <translation>You may not view this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_inspect">
        <source>charinfo_error_no_permission_for_inspect</source>
        <translation>You may not inspect this character.</translation>
    </message>
    <message id="charinfo_generalstats">
        <source>charinfo_generalstats</source>
        <translation>General Stats</translation>
    </message>
    <message id="charinfo_items_amount_caption">
        <source>charinfo_items_amount_caption</source>
        <translation>Amount</translation>
    </message>
    <message id="charinfo_items_amount_origin_tooltip">
        <source>charinfo_items_amount_origin_tooltip</source>
        <translation>%1
Inventory: %2
Stash: %3
Depot: %4
Inbox: %5
Store Inbox: %6</translation>
    </message>
    <message id="charinfo_items_depot">
        <source>charinfo_items_depot</source>
        <translation>Depot</translation>
    </message>
    <message id="charinfo_items_inbox">
        <source>charinfo_items_inbox</source>
        <translation>Inbox</translation>
    </message>
    <message id="charinfo_items_inventory">
        <source>charinfo_items_inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="charinfo_items_layout_grid">
        <source>charinfo_items_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message id="charinfo_items_layout_list">
        <source>charinfo_items_layout_list</source>
        <translation>List</translation>
    </message>
    <message id="charinfo_items_stash">
        <source>charinfo_items_stash</source>
        <translation>Stash</translation>
    </message>
    <message id="charinfo_items_storeinbox">
        <source>charinfo_items_storeinbox</source>
        <translation>Store Inbox</translation>
    </message>
    <message id="charinfo_itemsummary">
        <source>charinfo_itemsummary</source>
        <translation>Item Summary</translation>
    </message>
    <message id="charinfo_kill_arena">
        <source>charinfo_kill_arena</source>
        <translation>Arena</translation>
    </message>
    <message id="charinfo_kill_assisted">
        <source>charinfo_kill_assisted</source>
        <translation>Assisted</translation>
    </message>
    <message id="charinfo_kill_guildwar">
        <source>charinfo_kill_guildwar</source>
        <translation>Guild War</translation>
    </message>
    <message id="charinfo_kill_justified">
        <source>charinfo_kill_justified</source>
        <translation>Justified</translation>
    </message>
    <message id="charinfo_kill_unjustified">
        <source>charinfo_kill_unjustified</source>
        <translation>Unjustified</translation>
    </message>
    <message id="charinfo_killdescription_header">
        <source>charinfo_killdescription_header</source>
        <translation>Victim</translation>
    </message>
    <message id="charinfo_level">
        <source>charinfo_level</source>
        <translation>Level %1</translation>
    </message>
    <message id="charinfo_loyaltytitle">
        <source>charinfo_loyaltytitle</source>
        <translation>Loyalty Title:</translation>
    </message>
    <message id="charinfo_mitigation_percent">
        <source>charinfo_mitigation_percent</source>
        <translation>Mitigation</translation>
    </message>
    <message id="charinfo_mitigation_percent_tooltip">
        <source>charinfo_mitigation_percent_tooltip</source>
        <translation>How much of every hit your equipment and skills absorb.</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_all">
        <source>charinfo_mounts_sourcefilter_all</source>
        <translation>All Mounts</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_quest">
        <source>charinfo_mounts_sourcefilter_quest</source>
        <translation>Quest Mounts</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_store">
        <source>charinfo_mounts_sourcefilter_store</source>
        <translation>Store Mounts</translation>
    </message>
    <message id="charinfo_no_loyaltytitle">
        <source>charinfo_no_loyaltytitle</source>
        <translation>None</translation>
    </message>
    <message id="charinfo_none">
        <source>charinfo_none</source>
        <translation>None</translation>
    </message>
    <message id="charinfo_outfitmountsummonskinssummary">
        <source>charinfo_outfitmountsummonskinssummary</source>
        <translation>Outfits and Mounts</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_all">
        <source>charinfo_outfits_sourcefilter_all</source>
        <translation>All Outfits</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_quest">
        <source>charinfo_outfits_sourcefilter_quest</source>
        <translation>Quest Outfits</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_standard">
        <source>charinfo_outfits_sourcefilter_standard</source>
        <translation>Standard Outfits</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_store">
        <source>charinfo_outfits_sourcefilter_store</source>
        <translation>Store Outfits</translation>
    </message>
    <message id="charinfo_outfitsmounts_tooltip_storemounts">
        <source>charinfo_outfitsmounts_tooltip_storemounts</source>
        <translation>This mount is sold in the store.</translation>
    </message>
    <message id="charinfo_outfitsmounts_tooltip_storeoutfits">
        <source>charinfo_outfitsmounts_tooltip_storeoutfits</source>
        <translation>This outfit is sold in the store.</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_mounts">
        <source>charinfo_outfitsmounts_typefilter_mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_outfits">
        <source>charinfo_outfitsmounts_typefilter_outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_summonskins">
        <source>charinfo_outfitsmounts_typefilter_summonskins</source>
        <translation>Summon Skins</translation>
    </message>
    <message id="charinfo_overview">
        <source>charinfo_overview</source>
        <translation>Overview</translation>
    </message>
    <message id="charinfo_pagination_next">
        <source>charinfo_pagination_next</source>
        <translation>Next</translation>
    </message>
    <message id="charinfo_pagination_previous">
        <source>charinfo_pagination_previous</source>
        <translation>Previous</translation>
    </message>
    <message id="charinfo_pagination_text">
        <source>charinfo_pagination_text</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="charinfo_recentdeaths">
        <source>charinfo_recentdeaths</source>
        <translation>Recent Deaths</translation>
    </message>
    <message id="charinfo_recentkills">
        <source>charinfo_recentkills</source>
        <translation>Recent PvP Kills</translation>
    </message>
    <message id="charinfo_skills_header">
        <source>charinfo_skills_header</source>
        <translation>Skills</translation>
    </message>
    <message id="charinfo_special_attack">
        <source>charinfo_special_attack</source>
        <translation>Converted Damage:</translation>
    </message>
    <message id="charinfo_store_available_blessings">
        <source>charinfo_store_available_blessings</source>
        <translation>Available Blessings:</translation>
    </message>
    <message id="charinfo_store_available_house_items">
        <source>charinfo_store_available_house_items</source>
        <translation>House Items</translation>
    </message>
    <message id="charinfo_store_blessings">
        <source>charinfo_store_blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_store_charmexpansion">
        <source>charinfo_store_charmexpansion</source>
        <translation>Charm Expansion:</translation>
    </message>
    <message id="charinfo_store_charms">
        <source>charinfo_store_charms</source>
        <translation>Charms</translation>
    </message>
    <message id="charinfo_store_collectiontokens">
        <source>charinfo_store_collectiontokens</source>
        <translation>Collection Tokens:</translation>
    </message>
    <message id="charinfo_store_count_display">
        <source>charinfo_store_count_display</source>
        <translation>%1</translation>
    </message>
    <message id="charinfo_store_dailyreward">
        <source>charinfo_store_dailyreward</source>
        <translation>Daily Reward</translation>
    </message>
    <message id="charinfo_store_dailyrewardxpboost_time">
        <source>charinfo_store_dailyrewardxpboost_time</source>
        <translation>Daily Reward Boost:</translation>
    </message>
    <message id="quest_line_completed">
        <source>quest_line_completed</source>
        <translation>%1 (completed)</translation>
    </message>
    <message id="quest_log_caption">
        <source>quest_log_caption</source>
        <translation>Quest Log</translation>
    </message>
    <message id="quest_line_caption">
        <source>quest_line_caption</source>
        <translation>Quest Line</translation>
    </message>
    <message id="quest_tracker_show_in_quest_tracker">
        <source>quest_tracker_show_in_quest_tracker</source>
        <translation>Show in quest tracker</translation>
    </message>
    <message id="quest_log_open_quest_tracker">
        <source>quest_log_open_quest_tracker</source>
        <translation>Open Quest Tracker</translation>
    </message>
    <message id="quest_tracker_caption">
        <source>quest_tracker_caption</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_options_tooltip">
        <source>quest_tracker_options_tooltip</source>
        <translation>Options</translation>
    </message>
    <message id="quest_tracker_track_new">
        <source>quest_tracker_track_new</source>
        <translation>Track a new quest</translation>
    </message>
    <message id="quest_tracker_remove_all">
        <source>quest_tracker_remove_all</source>
        <translation>Remove all tracked quests</translation>
    </message>
    <message id="quest_tracker_remove_tracked">
        <source>quest_tracker_remove_tracked</source>
        <translation>Remove tracked quest</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp_caption">
        <source>quest_tracker_widget_lenshelp_caption</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp">
        <source>quest_tracker_widget_lenshelp</source>
        <translation>The quest tracker shows the missions you track. A mission the server reports progress on is highlighted for a few seconds. Right-click a mission to stop tracking it.</translation>
    </message>
    <message id="dailyreward_state_collected">
        <source>dailyreward_state_collected</source>
        <translation>Today's daily reward is collected.</translation>
    </message>
    <message id="dailyreward_state_not_collected">
        <source>dailyreward_state_not_collected</source>
        <translation>A daily reward is waiting.</translation>
    </message>
    <message id="dailyreward_state_not_available">
        <source>dailyreward_state_not_available</source>
        <translation>No daily reward</translation>
    </message>
    <message id="locateoptions_allow_VIPs">
        <source>locateoptions_allow_VIPs</source>
        <translation>My VIPs</translation>
    </message>
    <message id="locateoptions_allow_characterr_whitelist">
        <source>locateoptions_allow_characterr_whitelist</source>
        <translation>Characters on my white list</translation>
    </message>
    <message id="locateoptions_allow_everyone">
        <source>locateoptions_allow_everyone</source>
        <translation>Everyone may locate me</translation>
    </message>
    <message id="locateoptions_allow_guild">
        <source>locateoptions_allow_guild</source>
        <translation>My guild</translation>
    </message>
    <message id="locateoptions_allow_guild_war_info">
        <source>locateoptions_allow_guild_war_info</source>
        <translation>Members of guilds at war with yours can always locate you.</translation>
    </message>
    <message id="locateoptions_allow_guild_whitelist">
        <source>locateoptions_allow_guild_whitelist</source>
        <translation>Guilds on my white list</translation>
    </message>
    <message id="locateoptions_allow_party">
        <source>locateoptions_allow_party</source>
        <translation>My party</translation>
    </message>
    <message id="locateoptions_allow_selected_groups">
        <source>locateoptions_allow_selected_groups</source>
        <translation>Only the selected groups may locate me</translation>
    </message>
    <message id="locateoptions_caption">
        <source>locateoptions_caption</source>
        <translation>Locate Options</translation>
    </message>
    <message id="locateoptions_character_whitelist_caption">
        <source>locateoptions_character_whitelist_caption</source>
        <translation>Character white list</translation>
    </message>
    <message id="locateoptions_guild_whitelist_caption">
        <source>locateoptions_guild_whitelist_caption</source>
        <translation>Guild white list</translation>
    </message>
    <message id="locateoptions_only_optional_pvp_caption">
        <source>locateoptions_only_optional_pvp_caption</source>
        <translation>Locate Options</translation>
    </message>
    <message id="locateoptions_only_optional_pvp_text">
        <source>locateoptions_only_optional_pvp_text</source>
        <translation>Locate options exist on optional PvP worlds only.</translation>
    </message>
    <message id="locateoptions_toggle_allow_everyone_to_false">
        <source>locateoptions_toggle_allow_everyone_to_false</source>
        <translation>Only the selected groups may locate you now.</translation>
    </message>
    <message id="locateoptions_toggle_allow_everyone_to_true">
        <source>locateoptions_toggle_allow_everyone_to_true</source>
        <translation>Everyone may locate you now.</translation>
    </message>
    <message id="currency_view_daily_reward_joker_singular_tooltip">
        <source>currency_view_daily_reward_joker_singular_tooltip</source>
        <translation>Daily Reward Joker</translation>
    </message>
    <message id="currency_view_daily_reward_joker_tooltip">
        <source>currency_view_daily_reward_joker_tooltip</source>
        <translation>Daily Reward Jokers</translation>
    </message>
    <message id="ounce_short">
        <source>ounce_short</source>
        <translation>oz.</translation>
    </message>
    <message id="pickitems_amount_maximum">
        <source>pickitems_amount_maximum</source>
        <translation>max</translation>
    </message>
    <message id="pickitems_amount_minimum">
        <source>pickitems_amount_minimum</source>
        <translation>min</translation>
    </message>
    <message id="pickitems_caption">
        <source>pickitems_caption</source>
        <translation>Select Your Reward</translation>
    </message>
    <message id="pickitems_exact_amount_tooltip">
        <source>pickitems_exact_amount_tooltip</source>
        <translation>Pick exactly %1 items.</translation>
    </message>
    <message id="pickitems_free_capacity">
        <source>pickitems_free_capacity</source>
        <translation>Free capacity:</translation>
    </message>
    <message id="pickitems_pick_count_tracker">
        <source>pickitems_pick_count_tracker</source>
        <translation>Picked: &lt;font color="%3"&gt;%1 of %2&lt;/font&gt;</translation>
    </message>
    <message id="pickitems_single_weight">
        <source>pickitems_single_weight</source>
        <translation>One weighs %1 oz.</translation>
    </message>
    <message id="pickitems_too_heavy_tooltip">
        <source>pickitems_too_heavy_tooltip</source>
        <translation>You cannot carry this much.</translation>
    </message>
    <message id="pickitems_total_weight">
        <source>pickitems_total_weight</source>
        <translation>Total weight:</translation>
    </message>
    <message id="rewardwall_caption">
        <source>rewardwall_caption</source>
        <translation>Reward Wall</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_caption">
        <source>rewardwall_confirm_instant_reward_access_caption</source>
        <translation>Use Instant Reward Access</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_last">
        <source>rewardwall_confirm_instant_reward_access_last</source>
        <translation>This uses your last Instant Reward Access.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_plural">
        <source>rewardwall_confirm_instant_reward_access_plural</source>
        <translation>This uses one of your %1 Instant Reward Accesses.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_not_possible">
        <source>rewardwall_confirm_instant_reward_access_not_possible</source>
        <translation>You have no Instant Reward Access left.</translation>
    </message>
    <message id="rewardwall_daily_pick_item">
        <source>rewardwall_daily_pick_item</source>
        <translation>Pick one of: %1</translation>
    </message>
    <message id="rewardwall_daily_pick_items">
        <source>rewardwall_daily_pick_items</source>
        <translation>Pick %1 of: %2</translation>
    </message>
    <message id="rewardwall_daily_prey_wildcard">
        <source>rewardwall_daily_prey_wildcard</source>
        <translation>%1 Prey Wildcards</translation>
    </message>
    <message id="rewardwall_daily_reward_collected">
        <source>rewardwall_daily_reward_collected</source>
        <translation>You have collected this reward.</translation>
    </message>
    <message id="rewardwall_daily_reward_details">
        <source>rewardwall_daily_reward_details</source>
        <translation>&lt;font color="%1"&gt;Free: %3&lt;/font&gt;&lt;br&gt;&lt;font color="%2"&gt;Premium: %4&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_daily_reward_is_unlocking">
        <source>rewardwall_daily_reward_is_unlocking</source>
        <translation>This reward unlocks in %1.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_makes_it_free">
        <source>rewardwall_daily_reward_shrine_makes_it_free</source>
        <translation>At a reward shrine it is free.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_theretfore_free">
        <source>rewardwall_daily_reward_shrine_theretfore_free</source>
        <translation>You are at a reward shrine: collecting is free.</translation>
    </message>
    <message id="rewardwall_daily_reward_unlocked">
        <source>rewardwall_daily_reward_unlocked</source>
        <translation>This reward can be collected.</translation>
    </message>
    <message id="rewardwall_daily_reward_waiting">
        <source>rewardwall_daily_reward_waiting</source>
        <translation>This reward is still to come.</translation>
    </message>
    <message id="rewardwall_daily_reward_xp_boost">
        <source>rewardwall_daily_reward_xp_boost</source>
        <translation>%1 minutes of XP boost</translation>
    </message>
    <message id="rewardwall_daily_rewards_header">
        <source>rewardwall_daily_rewards_header</source>
        <translation>Daily Rewards</translation>
    </message>
    <message id="rewardwall_for_free_using_shrine">
        <source>rewardwall_for_free_using_shrine</source>
        <translation>At a reward shrine you collect for free.</translation>
    </message>
    <message id="rewardwall_get_better_rewards_with_premium">
        <source>rewardwall_get_better_rewards_with_premium</source>
        <translation>Get better rewards with premium time.</translation>
    </message>
    <message id="rewardwall_get_more_instant_reward_access_tooltip">
        <source>rewardwall_get_more_instant_reward_access_tooltip</source>
        <translation>Get more Instant Reward Access</translation>
    </message>
    <message id="rewardwall_get_premium">
        <source>rewardwall_get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="rewardwall_history_reward_streak_header">
        <source>rewardwall_history_reward_streak_header</source>
        <translation>Streak</translation>
    </message>
    <message id="rewardwall_history_event_header">
        <source>rewardwall_history_event_header</source>
        <translation>Event</translation>
    </message>
    <message id="rewardwall_history_changed_by_support_tooltip">
        <source>rewardwall_history_changed_by_support_tooltip</source>
        <translation>Changed by support</translation>
    </message>
    <message id="rewardwall_jokers_explanation">
        <source>rewardwall_jokers_explanation</source>
        <translation>%1 protect your streak: each missed day uses one %2. You can hold %3.</translation>
    </message>
    <message id="rewardwall_need_to_reach_main_text">
        <source>rewardwall_need_to_reach_main_text</source>
        <translation>Reach the main world to collect daily rewards.</translation>
    </message>
    <message id="rewardwall_no_daily_reward_available_caption">
        <source>rewardwall_no_daily_reward_available_caption</source>
        <translation>Daily Reward</translation>
    </message>
    <message id="rewardwall_premium_rewards_active">
        <source>rewardwall_premium_rewards_active</source>
        <translation>Your premium rewards are active.</translation>
    </message>
    <message id="rewardwall_resting_area_active_bonus">
        <source>rewardwall_resting_area_active_bonus</source>
        <translation>Active bonus: </translation>
    </message>
    <message id="rewardwall_resting_area_active_bonuses">
        <source>rewardwall_resting_area_active_bonuses</source>
        <translation>Active bonuses: </translation>
    </message>
    <message id="rewardwall_resting_area_bonus_locked">
        <source>rewardwall_resting_area_bonus_locked</source>
        <translation> &lt;font color="%1"&gt;(locked)&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_resting_area_bonuses_header">
        <source>rewardwall_resting_area_bonuses_header</source>
        <translation>Resting Area Bonuses</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_count">
        <source>rewardwall_resting_area_locked_by_count</source>
        <translation>Needs a &lt;font color="%1"&gt;streak of %2&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_premium_count">
        <source>rewardwall_resting_area_locked_by_premium_count</source>
        <translation>Needs &lt;font color="%1"&gt;premium&lt;/font&gt; and a &lt;font color="%2"&gt;streak of %3&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_reward_not_collectable_caption">
        <source>rewardwall_reward_not_collectable_caption</source>
        <translation>Reward Not Collectable</translation>
    </message>
    <message id="rewardwall_reward_streak">
        <source>rewardwall_reward_streak</source>
        <translation>Collect on days in a row: bonuses from %1 to %2 days are free, with premium up to %3.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected">
        <source>rewardwall_reward_streak_already_collected</source>
        <translation>Today's reward is collected.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected_hover_text">
        <source>rewardwall_reward_streak_already_collected_hover_text</source>
        <translation>You have collected today's reward.</translation>
    </message>
    <message id="rewardwall_streak_tile_caption">
        <source>rewardwall_streak_tile_caption</source>
        <translation>Streak</translation>
    </message>
    <message id="rewardwall_streak_time_left">
        <source>rewardwall_streak_time_left</source>
        <translation>%1 left</translation>
    </message>
    <message id="rewardwall_joker_price_caption">
        <source>rewardwall_joker_price_caption</source>
        <translation>Joker price:</translation>
    </message>
    <message id="rewardwall_reward_streak_already_frozen">
        <source>rewardwall_reward_streak_already_frozen</source>
        <translation>Your streak is frozen.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired">
        <source>rewardwall_reward_streak_expired</source>
        <translation>Your streak has expired; %1 can restore it.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired_hover_text">
        <source>rewardwall_reward_streak_expired_hover_text</source>
        <translation>Your streak expired: %1 %2 needed.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected">
        <source>rewardwall_reward_streak_never_collected</source>
        <translation>Collect a reward to start a streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected_hover_text">
        <source>rewardwall_reward_streak_never_collected_hover_text</source>
        <translation>You have never collected a reward.</translation>
    </message>
    <message id="rewardwall_reward_streak_not_protected">
        <source>rewardwall_reward_streak_not_protected</source>
        <translation>Not protected</translation>
    </message>
    <message id="rewardwall_reward_streak_protected">
        <source>rewardwall_reward_streak_protected</source>
        <translation>Protected</translation>
    </message>
    <message id="rewardwall_reward_streak_resting_bonuses">
        <source>rewardwall_reward_streak_resting_bonuses</source>
        <translation>A longer streak unlocks resting area bonuses.</translation>
    </message>
    <message id="rewardwall_reward_streak_running">
        <source>rewardwall_reward_streak_running</source>
        <translation>Your streak is running.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_frozen_hover_text">
        <source>rewardwall_reward_streak_running_frozen_hover_text</source>
        <translation>Your streak is frozen.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_hover_text">
        <source>rewardwall_reward_streak_running_hover_text</source>
        <translation>Your streak ends in %1.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_was_protected">
        <source>rewardwall_reward_streak_running_was_protected</source>
        <translation>Your streak was protected.</translation>
    </message>
    <message id="rewardwall_reward_streak_uses_jokers">
        <source>rewardwall_reward_streak_uses_jokers</source>
        <translation>Collecting uses %1 %2.</translation>
    </message>
    <message id="rewardwall_warning_instant_reward_access_caption">
        <source>rewardwall_warning_instant_reward_access_caption</source>
        <translation>No Instant Reward Access</translation>
    </message>
    <message id="time_less_than_one_minute_short">
        <source>time_less_than_one_minute_short</source>
        <translation>&lt;1m</translation>
    </message>
    <message id="charinfo_store_hireling_count">
        <source>charinfo_store_hireling_count</source>
        <translation>Hirelings:</translation>
    </message>
    <message id="charinfo_store_hireling_jobs">
        <source>charinfo_store_hireling_jobs</source>
        <translation>Hireling Jobs:</translation>
    </message>
    <message id="charinfo_store_hireling_outfits">
        <source>charinfo_store_hireling_outfits</source>
        <translation>Hireling Outfits:</translation>
    </message>
    <message id="charinfo_store_hirelings">
        <source>charinfo_store_hirelings</source>
        <translation>Hirelings</translation>
    </message>
    <message id="charinfo_store_house_item_and_count">
        <source>charinfo_store_house_item_and_count</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="charinfo_store_prey">
        <source>charinfo_store_prey</source>
        <translation>Prey</translation>
    </message>
    <message id="charinfo_store_preyslots">
        <source>charinfo_store_preyslots</source>
        <translation>Prey Slots:</translation>
    </message>
    <message id="charinfo_store_preywildcards">
        <source>charinfo_store_preywildcards</source>
        <translation>Prey Wildcards:</translation>
    </message>
    <message id="charinfo_store_storexpboost_time">
        <source>charinfo_store_storexpboost_time</source>
        <translation>Store Boost:</translation>
    </message>
    <message id="charinfo_store_xpboosts">
        <source>charinfo_store_xpboosts</source>
        <translation>Experience Boosts</translation>
    </message>
    <message id="charinfo_storesummary">
        <source>charinfo_storesummary</source>
        <translation>Store Summary</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_all">
        <source>charinfo_summonskins_sourcefilter_all</source>
        <translation>All Summon Skins</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_quest">
        <source>charinfo_summonskins_sourcefilter_quest</source>
        <translation>Quest Summon Skins</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_standard">
        <source>charinfo_summonskins_sourcefilter_standard</source>
        <translation>Standard Summon Skins</translation>
    </message>
    <message id="charinfo_titels">
        <source>charinfo_titels</source>
        <translation>Titles</translation>
    </message>
    <message id="context_premium_feature">
        <source>context_premium_feature</source>
        <translation>(Premium)</translation>
    </message>
    <message id="iteminfo_maximum_number_of_blacklisted_items">
        <source>iteminfo_maximum_number_of_blacklisted_items</source>
        <translation>You cannot add more than 500 items to the list.</translation>
    </message>
    <message id="loot_categories_tooltip_caption">
        <source>loot_categories_tooltip_caption</source>
        <translation>Loot container for:&lt;br&gt;</translation>
    </message>
    <message id="market_category_all">
        <source>market_category_all</source>
        <translation>All</translation>
    </message>
    <message id="market_category_all_weapons">
        <source>market_category_all_weapons</source>
        <translation>Weapons: All</translation>
    </message>
    <message id="market_category_ammo">
        <source>market_category_ammo</source>
        <translation>Ammunition</translation>
    </message>
    <message id="market_category_amulets">
        <source>market_category_amulets</source>
        <translation>Amulets</translation>
    </message>
    <message id="market_category_armors">
        <source>market_category_armors</source>
        <translation>Armors</translation>
    </message>
    <message id="market_category_axes">
        <source>market_category_axes</source>
        <translation>Axes</translation>
    </message>
    <message id="market_category_boots">
        <source>market_category_boots</source>
        <translation>Boots</translation>
    </message>
    <message id="market_category_clubs">
        <source>market_category_clubs</source>
        <translation>Clubs</translation>
    </message>
    <message id="market_category_containers">
        <source>market_category_containers</source>
        <translation>Containers</translation>
    </message>
    <message id="market_category_creature_products">
        <source>market_category_creature_products</source>
        <translation>Creature Products</translation>
    </message>
    <message id="market_category_decoration">
        <source>market_category_decoration</source>
        <translation>Decoration</translation>
    </message>
    <message id="market_category_default">
        <source>market_category_default</source>
        <translation>Default</translation>
    </message>
    <message id="market_category_distanceweapons">
        <source>market_category_distanceweapons</source>
        <translation>Distance Weapons</translation>
    </message>
    <message id="market_category_dravocoins">
        <source>market_category_dravocoins</source>
        <translation>Dravo Coins</translation>
    </message>
    <message id="market_category_food">
        <source>market_category_food</source>
        <translation>Food</translation>
    </message>
    <message id="market_category_gold">
        <source>market_category_gold</source>
        <translation>Gold</translation>
    </message>
    <message id="market_category_helmets">
        <source>market_category_helmets</source>
        <translation>Helmets and Hats</translation>
    </message>
    <message id="market_category_legs">
        <source>market_category_legs</source>
        <translation>Legs</translation>
    </message>
    <message id="market_category_others">
        <source>market_category_others</source>
        <translation>Others</translation>
    </message>
    <message id="market_category_potions">
        <source>market_category_potions</source>
        <translation>Potions</translation>
    </message>
    <message id="market_category_premiumscrolls">
        <source>market_category_premiumscrolls</source>
        <translation>Premium Scrolls</translation>
    </message>
    <message id="market_category_quiver">
        <source>market_category_quiver</source>
        <translation>Quivers</translation>
    </message>
    <message id="market_category_rings">
        <source>market_category_rings</source>
        <translation>Rings</translation>
    </message>
    <message id="market_category_runes">
        <source>market_category_runes</source>
        <translation>Runes</translation>
    </message>
    <message id="market_category_shields">
        <source>market_category_shields</source>
        <translation>Shields</translation>
    </message>
    <message id="market_category_soul_cores">
        <source>market_category_soul_cores</source>
        <translation>Soul Cores</translation>
    </message>
    <message id="market_category_swords">
        <source>market_category_swords</source>
        <translation>Swords</translation>
    </message>
    <message id="market_category_tools">
        <source>market_category_tools</source>
        <translation>Tools</translation>
    </message>
    <message id="market_category_unknown">
        <source>market_category_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="market_category_unsorted">
        <source>market_category_unsorted</source>
        <translation>Unsorted</translation>
    </message>
    <message id="market_category_valuables">
        <source>market_category_valuables</source>
        <translation>Valuables</translation>
    </message>
    <message id="market_category_wands">
        <source>market_category_wands</source>
        <translation>Wands and Rods</translation>
    </message>
    <message id="obtain_categories_tooltip_caption">
        <source>obtain_categories_tooltip_caption</source>
        <translation>Obtain container for:&lt;br&gt;</translation>
    </message>
    <message id="houses_my_houses_town_name">
        <source>houses_my_houses_town_name</source>
        <translation>My Houses</translation>
    </message>
    <message id="houses_error_message_bid4">
        <source>houses_error_message_bid4</source>
        <translation>You cannot bid before %1.</translation>
    </message>
    <message id="houses_error_message_bid12">
        <source>houses_error_message_bid12</source>
        <translation>You already have %1 of at most %2 of this kind.</translation>
    </message>
    <message id="houses_error_message_bid13">
        <source>houses_error_message_bid13</source>
        <translation>You already have %1 of at most %2.</translation>
    </message>
    <message id="houses_error_message_bid1">
        <source>houses_error_message_bid1</source>
        <translation>You cannot bid on this house at the moment (reason 1).</translation>
    </message>
    <message id="houses_error_message_bid2">
        <source>houses_error_message_bid2</source>
        <translation>You cannot bid on this house at the moment (reason 2).</translation>
    </message>
    <message id="houses_error_message_bid3">
        <source>houses_error_message_bid3</source>
        <translation>You cannot bid on this house at the moment (reason 3).</translation>
    </message>
    <message id="houses_error_message_bid5">
        <source>houses_error_message_bid5</source>
        <translation>You cannot bid on this house at the moment (reason 5).</translation>
    </message>
    <message id="houses_error_message_bid6">
        <source>houses_error_message_bid6</source>
        <translation>You cannot bid on this house at the moment (reason 6).</translation>
    </message>
    <message id="houses_error_message_bid7">
        <source>houses_error_message_bid7</source>
        <translation>You cannot bid on this house at the moment (reason 7).</translation>
    </message>
    <message id="houses_error_message_bid8">
        <source>houses_error_message_bid8</source>
        <translation>You cannot bid on this house at the moment (reason 8).</translation>
    </message>
    <message id="houses_error_message_bid9">
        <source>houses_error_message_bid9</source>
        <translation>You cannot bid on this house at the moment (reason 9).</translation>
    </message>
    <message id="houses_error_message_bid10">
        <source>houses_error_message_bid10</source>
        <translation>You cannot bid on this house at the moment (reason 10).</translation>
    </message>
    <message id="houses_error_message_bid11">
        <source>houses_error_message_bid11</source>
        <translation>You cannot bid on this house at the moment (reason 11).</translation>
    </message>
    <message id="houses_error_message_bid14">
        <source>houses_error_message_bid14</source>
        <translation>You cannot bid on this house at the moment (reason 14).</translation>
    </message>
    <message id="houses_error_message_bid15">
        <source>houses_error_message_bid15</source>
        <translation>You cannot bid on this house at the moment (reason 15).</translation>
    </message>
    <message id="houses_error_message_bid16">
        <source>houses_error_message_bid16</source>
        <translation>You cannot bid on this house at the moment (reason 16).</translation>
    </message>
    <message id="houses_error_message_bid17">
        <source>houses_error_message_bid17</source>
        <translation>You cannot bid on this house at the moment (reason 17).</translation>
    </message>
    <message id="houses_error_message_bid18">
        <source>houses_error_message_bid18</source>
        <translation>You cannot bid on this house at the moment (reason 18).</translation>
    </message>
    <message id="houses_error_message_bid19">
        <source>houses_error_message_bid19</source>
        <translation>You cannot bid on this house at the moment (reason 19).</translation>
    </message>
    <message id="houses_error_message_bid20">
        <source>houses_error_message_bid20</source>
        <translation>You cannot bid on this house at the moment (reason 20).</translation>
    </message>
    <message id="houses_error_message_bid21">
        <source>houses_error_message_bid21</source>
        <translation>You cannot bid on this house at the moment (reason 21).</translation>
    </message>
    <message id="houses_error_message_bid22">
        <source>houses_error_message_bid22</source>
        <translation>You cannot bid on this house at the moment (reason 22).</translation>
    </message>
    <message id="houses_error_message_bid23">
        <source>houses_error_message_bid23</source>
        <translation>You cannot bid on this house at the moment (reason 23).</translation>
    </message>
    <message id="houses_error_message_own_house1">
        <source>houses_error_message_own_house1</source>
        <translation>This is not possible for your house at the moment (reason 1).</translation>
    </message>
    <message id="houses_error_message_own_house2">
        <source>houses_error_message_own_house2</source>
        <translation>This is not possible for your house at the moment (reason 2).</translation>
    </message>
    <message id="houses_error_message_own_house3">
        <source>houses_error_message_own_house3</source>
        <translation>This is not possible for your house at the moment (reason 3).</translation>
    </message>
    <message id="houses_error_message_own_house4">
        <source>houses_error_message_own_house4</source>
        <translation>This is not possible for your house at the moment (reason 4).</translation>
    </message>
    <message id="houses_error_message_own_house5">
        <source>houses_error_message_own_house5</source>
        <translation>This is not possible for your house at the moment (reason 5).</translation>
    </message>
    <message id="houses_error_message_own_house6">
        <source>houses_error_message_own_house6</source>
        <translation>This is not possible for your house at the moment (reason 6).</translation>
    </message>
    <message id="houses_error_message_own_house7">
        <source>houses_error_message_own_house7</source>
        <translation>This is not possible for your house at the moment (reason 7).</translation>
    </message>
    <message id="houses_error_message_own_house8">
        <source>houses_error_message_own_house8</source>
        <translation>This is not possible for your house at the moment (reason 8).</translation>
    </message>
    <message id="houses_error_message_own_house9">
        <source>houses_error_message_own_house9</source>
        <translation>This is not possible for your house at the moment (reason 9).</translation>
    </message>
    <message id="houses_error_message_own_house10">
        <source>houses_error_message_own_house10</source>
        <translation>This is not possible for your house at the moment (reason 10).</translation>
    </message>
    <message id="houses_error_message_own_house11">
        <source>houses_error_message_own_house11</source>
        <translation>This is not possible for your house at the moment (reason 11).</translation>
    </message>
    <message id="houses_error_message_own_house12">
        <source>houses_error_message_own_house12</source>
        <translation>This is not possible for your house at the moment (reason 12).</translation>
    </message>
    <message id="houses_error_message_own_house13">
        <source>houses_error_message_own_house13</source>
        <translation>This is not possible for your house at the moment (reason 13).</translation>
    </message>
    <message id="houses_error_message_own_house14">
        <source>houses_error_message_own_house14</source>
        <translation>This is not possible for your house at the moment (reason 14).</translation>
    </message>
    <message id="houses_error_message_own_house15">
        <source>houses_error_message_own_house15</source>
        <translation>This is not possible for your house at the moment (reason 15).</translation>
    </message>
    <message id="houses_error_message_own_house16">
        <source>houses_error_message_own_house16</source>
        <translation>This is not possible for your house at the moment (reason 16).</translation>
    </message>
    <message id="houses_error_message_own_house17">
        <source>houses_error_message_own_house17</source>
        <translation>This is not possible for your house at the moment (reason 17).</translation>
    </message>
    <message id="houses_error_message_own_house18">
        <source>houses_error_message_own_house18</source>
        <translation>The date must lie within the next 30 days.</translation>
    </message>
    <message id="houses_error_message_own_house19">
        <source>houses_error_message_own_house19</source>
        <translation>This is not possible for your house at the moment (reason 19).</translation>
    </message>
    <message id="houses_error_message_own_house20">
        <source>houses_error_message_own_house20</source>
        <translation>This is not possible for your house at the moment (reason 20).</translation>
    </message>
    <message id="houses_error_message_own_house21">
        <source>houses_error_message_own_house21</source>
        <translation>This is not possible for your house at the moment (reason 21).</translation>
    </message>
    <message id="houses_error_message_own_house22">
        <source>houses_error_message_own_house22</source>
        <translation>This is not possible for your house at the moment (reason 22).</translation>
    </message>
    <message id="houses_error_message_own_house23">
        <source>houses_error_message_own_house23</source>
        <translation>This is not possible for your house at the moment (reason 23).</translation>
    </message>
    <message id="houses_error_message_own_house24">
        <source>houses_error_message_own_house24</source>
        <translation>This is not possible for your house at the moment (reason 24).</translation>
    </message>
    <message id="houses_error_message_own_house25">
        <source>houses_error_message_own_house25</source>
        <translation>This is not possible for your house at the moment (reason 25).</translation>
    </message>
    <message id="houses_error_message_own_house26">
        <source>houses_error_message_own_house26</source>
        <translation>This is not possible for your house at the moment (reason 26).</translation>
    </message>
    <message id="houses_error_message_own_house27">
        <source>houses_error_message_own_house27</source>
        <translation>This is not possible for your house at the moment (reason 27).</translation>
    </message>
    <message id="houses_error_message_own_house28">
        <source>houses_error_message_own_house28</source>
        <translation>This is not possible for your house at the moment (reason 28).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer1">
        <source>houses_error_message_incoming_transfer1</source>
        <translation>You cannot answer this transfer offer at the moment (reason 1).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer2">
        <source>houses_error_message_incoming_transfer2</source>
        <translation>You cannot answer this transfer offer at the moment (reason 2).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer3">
        <source>houses_error_message_incoming_transfer3</source>
        <translation>You cannot answer this transfer offer at the moment (reason 3).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer4">
        <source>houses_error_message_incoming_transfer4</source>
        <translation>You cannot answer this transfer offer at the moment (reason 4).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer5">
        <source>houses_error_message_incoming_transfer5</source>
        <translation>You cannot answer this transfer offer at the moment (reason 5).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer6">
        <source>houses_error_message_incoming_transfer6</source>
        <translation>You cannot answer this transfer offer at the moment (reason 6).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer7">
        <source>houses_error_message_incoming_transfer7</source>
        <translation>You cannot answer this transfer offer at the moment (reason 7).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer8">
        <source>houses_error_message_incoming_transfer8</source>
        <translation>You cannot answer this transfer offer at the moment (reason 8).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer9">
        <source>houses_error_message_incoming_transfer9</source>
        <translation>You cannot answer this transfer offer at the moment (reason 9).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer10">
        <source>houses_error_message_incoming_transfer10</source>
        <translation>You cannot answer this transfer offer at the moment (reason 10).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer11">
        <source>houses_error_message_incoming_transfer11</source>
        <translation>You cannot answer this transfer offer at the moment (reason 11).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer12">
        <source>houses_error_message_incoming_transfer12</source>
        <translation>You cannot answer this transfer offer at the moment (reason 12).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer13">
        <source>houses_error_message_incoming_transfer13</source>
        <translation>You cannot answer this transfer offer at the moment (reason 13).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer14">
        <source>houses_error_message_incoming_transfer14</source>
        <translation>You cannot answer this transfer offer at the moment (reason 14).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer15">
        <source>houses_error_message_incoming_transfer15</source>
        <translation>You cannot answer this transfer offer at the moment (reason 15).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer16">
        <source>houses_error_message_incoming_transfer16</source>
        <translation>You cannot answer this transfer offer at the moment (reason 16).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer17">
        <source>houses_error_message_incoming_transfer17</source>
        <translation>You cannot answer this transfer offer at the moment (reason 17).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer18">
        <source>houses_error_message_incoming_transfer18</source>
        <translation>You cannot answer this transfer offer at the moment (reason 18).</translation>
    </message>
    <message id="noresults">
        <source>noresults</source>
        <translation>No results</translation>
    </message>
    <message id="cyclopedia_map_zoom_in_tooltip">
        <source>cyclopedia_map_zoom_in_tooltip</source>
        <translation>Zoom in</translation>
    </message>
    <message id="cyclopedia_map_zoom_out_tooltip">
        <source>cyclopedia_map_zoom_out_tooltip</source>
        <translation>Zoom out</translation>
    </message>
    <message id="refresh">
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="cyclopedia_map_change_layer_tooltip">
        <source>cyclopedia_map_change_layer_tooltip</source>
        <translation>Change the floor shown</translation>
    </message>
    <message id="houses_action_dialog_bid_less_than_current_hover_text">
        <source>houses_action_dialog_bid_less_than_current_hover_text</source>
        <translation>This bid does not beat the highest bid.</translation>
    </message>
    <message id="houses_action_dialog_bid_to_high_hover_text">
        <source>houses_action_dialog_bid_to_high_hover_text</source>
        <translation>A bid may be at most %1 gold.</translation>
    </message>
    <message id="houses_action_dialog_empty_field_not_allowed_hover_text">
        <source>houses_action_dialog_empty_field_not_allowed_hover_text</source>
        <translation>The field must not be empty.</translation>
    </message>
    <message id="houses_action_dialog_no_bids_information">
        <source>houses_action_dialog_no_bids_information</source>
        <translation>Nobody has bid on this house yet.</translation>
    </message>
    <message id="houses_action_dialog_not_enough_gold_balance_hover_text">
        <source>houses_action_dialog_not_enough_gold_balance_hover_text</source>
        <translation>Your bank balance does not cover this bid: a house is paid from the bank, not from the gold you carry.</translation>
    </message>
    <message id="houses_label_end_time">
        <source>houses_label_end_time</source>
        <translation>Ends:</translation>
    </message>
    <message id="houses_label_highest_bid">
        <source>houses_label_highest_bid</source>
        <translation>Highest bid:</translation>
    </message>
    <message id="houses_label_highest_bidder">
        <source>houses_label_highest_bidder</source>
        <translation>Highest bidder:</translation>
    </message>
    <message id="houses_label_set_bid_limit">
        <source>houses_label_set_bid_limit</source>
        <translation>Your limit:</translation>
    </message>
    <message id="houses_label_your_limit">
        <source>houses_label_your_limit</source>
        <translation>Your limit so far:</translation>
    </message>
    <message id="houses_palceholder_bid_limit">
        <source>houses_palceholder_bid_limit</source>
        <translation>Bid limit in gold</translation>
    </message>
    <message id="houses_filter_guildhalls">
        <source>houses_filter_guildhalls</source>
        <translation>Guildhalls</translation>
    </message>
    <message id="houses_filter_houses_flats">
        <source>houses_filter_houses_flats</source>
        <translation>Houses and Flats</translation>
    </message>
    <message id="houses_no_house_selected">
        <source>houses_no_house_selected</source>
        <translation>No house selected</translation>
    </message>
    <message id="houses_action_accept_transfer_dialog_caption">
        <source>houses_action_accept_transfer_dialog_caption</source>
        <translation>Accept Transfer</translation>
    </message>
    <message id="houses_action_auction_dialog_caption">
        <source>houses_action_auction_dialog_caption</source>
        <translation>Bid on House</translation>
    </message>
    <message id="houses_action_cancel_move_out_dialog_caption">
        <source>houses_action_cancel_move_out_dialog_caption</source>
        <translation>Cancel Move Out</translation>
    </message>
    <message id="houses_action_cancel_transfer_dialog_caption">
        <source>houses_action_cancel_transfer_dialog_caption</source>
        <translation>Cancel Transfer</translation>
    </message>
    <message id="houses_action_dialog_accept_transfer_information">
        <source>houses_action_dialog_accept_transfer_information</source>
        <translation>Once you accept, the house becomes yours at the next server save and the price is taken from your bank account.</translation>
    </message>
    <message id="houses_action_dialog_cancel_move_out_information">
        <source>houses_action_dialog_cancel_move_out_information</source>
        <translation>Click &quot;%1&quot; to keep things as they were before.</translation>
    </message>
    <message id="houses_action_dialog_date_not_in_future_hover_text">
        <source>houses_action_dialog_date_not_in_future_hover_text</source>
        <translation>The date must lie after the last server save.</translation>
    </message>
    <message id="houses_action_dialog_form_not_completed_tooltip">
        <source>houses_action_dialog_form_not_completed_tooltip</source>
        <translation>Please complete the form first.</translation>
    </message>
    <message id="houses_action_dialog_guhildhall_info_read_information">
        <source>houses_action_dialog_guhildhall_info_read_information</source>
        <translation>I have read the information on guildhalls.</translation>
    </message>
    <message id="houses_action_dialog_move_empties_house">
        <source>houses_action_dialog_move_empties_house</source>
        <translation>On the day you move out, everything left in the house is moved to your depot.</translation>
    </message>
    <message id="houses_action_dialog_reject_transfer_information">
        <source>houses_action_dialog_reject_transfer_information</source>
        <translation>If you reject the offer, the house stays with its owner.</translation>
    </message>
    <message id="houses_action_dialog_transfer_information">
        <source>houses_action_dialog_transfer_information</source>
        <translation>The house is handed over at the server save of the chosen day, once the new owner has accepted.</translation>
    </message>
    <message id="houses_action_move_out_dialog_caption">
        <source>houses_action_move_out_dialog_caption</source>
        <translation>Move Out</translation>
    </message>
    <message id="houses_action_name_accept_transfer">
        <source>houses_action_name_accept_transfer</source>
        <translation>Accept Transfer</translation>
    </message>
    <message id="houses_action_name_bid">
        <source>houses_action_name_bid</source>
        <translation>Bid</translation>
    </message>
    <message id="houses_action_name_cancel_move_out">
        <source>houses_action_name_cancel_move_out</source>
        <translation>Cancel Move Out</translation>
    </message>
    <message id="houses_action_name_cancel_transfer">
        <source>houses_action_name_cancel_transfer</source>
        <translation>Cancel Transfer</translation>
    </message>
    <message id="houses_action_name_move_out">
        <source>houses_action_name_move_out</source>
        <translation>Move Out</translation>
    </message>
    <message id="houses_action_name_reject_transfer">
        <source>houses_action_name_reject_transfer</source>
        <translation>Reject Transfer</translation>
    </message>
    <message id="houses_action_name_transfer">
        <source>houses_action_name_transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_reject_transfer_dialog_caption">
        <source>houses_action_reject_transfer_dialog_caption</source>
        <translation>Reject Transfer</translation>
    </message>
    <message id="houses_action_transfer_dialog_caption">
        <source>houses_action_transfer_dialog_caption</source>
        <translation>Transfer House</translation>
    </message>
    <message id="houses_details_label_beds">
        <source>houses_details_label_beds</source>
        <translation>Beds:</translation>
    </message>
    <message id="houses_details_label_rent">
        <source>houses_details_label_rent</source>
        <translation>Rent:</translation>
    </message>
    <message id="houses_details_label_size">
        <source>houses_details_label_size</source>
        <translation>Size:</translation>
    </message>
    <message id="houses_details_auction_no_bids">
        <source>houses_details_auction_no_bids</source>
        <translation>No bids have been placed yet.</translation>
    </message>
    <message id="houses_details_unoccupied">
        <source>houses_details_unoccupied</source>
        <translation>This house is unoccupied and cannot be bid on at the moment.</translation>
    </message>
    <message id="houses_details_updating">
        <source>houses_details_updating</source>
        <translation>The state of this house is being updated. Use %1 to see it.</translation>
    </message>
    <message id="houses_state_auction_caption">
        <source>houses_state_auction_caption</source>
        <translation>Auction</translation>
    </message>
    <message id="houses_state_empty_caption">
        <source>houses_state_empty_caption</source>
        <translation>Unoccupied</translation>
    </message>
    <message id="houses_state_rented_caption">
        <source>houses_state_rented_caption</source>
        <translation>Rented</translation>
    </message>
    <message id="houses_state_updating_caption">
        <source>houses_state_updating_caption</source>
        <translation>Updating</translation>
    </message>
    <message id="houses_action_dialog_bids_increase_by_one_hover_text">
        <source>houses_action_dialog_bids_increase_by_one_hover_text</source>
        <translation>The highest bid is raised by one gold coin above the second highest limit, up to your limit.</translation>
    </message>
    <message id="houses_action_dialog_winning_bid_information">
        <source>houses_action_dialog_winning_bid_information</source>
        <translation>If your bid wins the auction%1, you pay your bid and then a monthly rent of %2 gold.</translation>
    </message>
    <message id="houses_details_label_sqm">
        <source>houses_details_label_sqm</source>
        <translation>%1 sqm</translation>
    </message>
    <message id="houses_details_label_status">
        <source>houses_details_label_status</source>
        <translation>Status:</translation>
    </message>
    <message id="houses_house_is_shop_tooltip">
        <source>houses_house_is_shop_tooltip</source>
        <translation>This house is a shop.</translation>
    </message>
    <message id="houses_incoming_transfer_tooltip">
        <source>houses_incoming_transfer_tooltip</source>
        <translation>This house is being transferred to you.</translation>
    </message>
    <message id="houses_outgoing_transfer_tooltip">
        <source>houses_outgoing_transfer_tooltip</source>
        <translation>You are transferring this house to another character.</translation>
    </message>
    <message id="houses_scheduled_for_renovation_toolitp">
        <source>houses_scheduled_for_renovation_toolitp</source>
        <translation>This house is scheduled for renovation and cannot be rented.</translation>
    </message>
    <message id="houses_state_auction_bid">
        <source>houses_state_auction_bid</source>
        <translation>Bid:</translation>
    </message>
    <message id="houses_state_auction_end">
        <source>houses_state_auction_end</source>
        <translation>Ends in %1</translation>
    </message>
    <message id="houses_your_house_tooltip">
        <source>houses_your_house_tooltip</source>
        <translation>This is your house.</translation>
    </message>
    <message id="houses_label_date">
        <source>houses_label_date</source>
        <translation>Date:</translation>
    </message>
    <message id="houses_label_move_date">
        <source>houses_label_move_date</source>
        <translation>Move out on:</translation>
    </message>
    <message id="houses_label_name">
        <source>houses_label_name</source>
        <translation>Name:</translation>
    </message>
    <message id="houses_label_new_owner">
        <source>houses_label_new_owner</source>
        <translation>New owner:</translation>
    </message>
    <message id="houses_label_paid_until">
        <source>houses_label_paid_until</source>
        <translation>Paid until:</translation>
    </message>
    <message id="houses_label_price">
        <source>houses_label_price</source>
        <translation>Price:</translation>
    </message>
    <message id="houses_label_rentee">
        <source>houses_label_rentee</source>
        <translation>Rented by:</translation>
    </message>
    <message id="houses_label_transfer_date">
        <source>houses_label_transfer_date</source>
        <translation>Transfer on:</translation>
    </message>
    <message id="houses_label_transfer_price">
        <source>houses_label_transfer_price</source>
        <translation>Price:</translation>
    </message>
    <message id="houses_palceholder_new_owner">
        <source>houses_palceholder_new_owner</source>
        <translation>Character name</translation>
    </message>
    <message id="houses_palceholder_price">
        <source>houses_palceholder_price</source>
        <translation>Price in gold</translation>
    </message>
    <message id="houses_state_move_out_pending_caption">
        <source>houses_state_move_out_pending_caption</source>
        <translation>Move Out Pending</translation>
    </message>
    <message id="houses_state_transfer_pending_caption">
        <source>houses_state_transfer_pending_caption</source>
        <translation>Transfer Pending</translation>
    </message>
    <message id="passage_tooltip">
        <source>passage_tooltip</source>
        <translation>Passage to %1</translation>
    </message>
    <message id="viewpoint_tooltip">
        <source>viewpoint_tooltip</source>
        <translation>Point of interest</translation>
    </message>
    <message id="active_raid_tooltip">
        <source>active_raid_tooltip</source>
        <translation>A raid is under way here</translation>
    </message>
    <message id="player_position_tooltip">
        <source>player_position_tooltip</source>
        <translation>You are here</translation>
    </message>
    <message id="house_owned_tooltip">
        <source>house_owned_tooltip</source>
        <translation>Owned</translation>
    </message>
    <message id="house_auctioned_tooltip">
        <source>house_auctioned_tooltip</source>
        <translation>On auction</translation>
    </message>
    <message id="house_not_auctionable_tooltip">
        <source>house_not_auctionable_tooltip</source>
        <translation>Not for auction</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_caption">
        <source>cyclopediamap_confirm_reset_viewpoints_caption</source>
        <translation>Explore Sub-Area</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints">
        <source>cyclopediamap_confirm_reset_viewpoints</source>
        <translation>Do you want to reset the points of interest of %1?</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_other">
        <source>cyclopediamap_confirm_reset_viewpoints_other</source>
        <translation>Do you want to explore %1? The exploration of %2 will be stopped.</translation>
    </message>
    <message id="cyclopediamap_confirm_generate_viewpoints">
        <source>cyclopediamap_confirm_generate_viewpoints</source>
        <translation>Do you want to explore %1?</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_caption">
        <source>cyclopediamap_confirm_donate_caption</source>
        <translation>Donate</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_area">
        <source>cyclopediamap_confirm_donate_area</source>
        <translation>Do you want to donate %2 gold to %1?</translation>
    </message>
    <message id="player_area_headline_text">
        <source>player_area_headline_text</source>
        <translation>You are in:</translation>
    </message>
    <message id="houses_filter_all_states">
        <source>houses_filter_all_states</source>
        <translation>All States</translation>
    </message>
    <message id="houses_filter_auctioned">
        <source>houses_filter_auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_filter_rented">
        <source>houses_filter_rented</source>
        <translation>Owned</translation>
    </message>
    <message id="houses_sort_by_name">
        <source>houses_sort_by_name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="houses_sort_by_size">
        <source>houses_sort_by_size</source>
        <translation>Sort by Size</translation>
    </message>
    <message id="houses_sort_by_rent">
        <source>houses_sort_by_rent</source>
        <translation>Sort by Rent</translation>
    </message>
    <message id="houses_sort_by_bid">
        <source>houses_sort_by_bid</source>
        <translation>Sort by Bid</translation>
    </message>
    <message id="houses_sort_by_auction_end">
        <source>houses_sort_by_auction_end</source>
        <translation>Sort by Auction End</translation>
    </message>
    <message id="houses_refresh">
        <source>houses_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="houses_details_show_on_map">
        <source>houses_details_show_on_map</source>
        <translation>Show on Map</translation>
    </message>
    <message id="houses_bid_limit">
        <source>houses_bid_limit</source>
        <translation>Bid limit</translation>
    </message>
    <message id="houses_action_bid">
        <source>houses_action_bid</source>
        <translation>Bid</translation>
    </message>
    <message id="houses_state_auctioned">
        <source>houses_state_auctioned</source>
        <translation>auctioned</translation>
    </message>
    <message id="houses_state_auctioned_no_bits">
        <source>houses_state_auctioned_no_bits</source>
        <translation>(no bid yet)</translation>
    </message>
    <message id="houses_state_unoccupied">
        <source>houses_state_unoccupied</source>
        <translation>unoccupied</translation>
    </message>
    <message id="houses_state_rented_by">
        <source>houses_state_rented_by</source>
        <translation>rented by</translation>
    </message>
    <message id="houses_scheduled_for_renovation">
        <source>houses_scheduled_for_renovation</source>
        <translation>scheduled for renovation</translation>
    </message>
    <message id="updating">
        <source>updating</source>
        <translation>updating...</translation>
    </message>
    <message id="houses_amount_singular">
        <source>houses_amount_singular</source>
        <translation>house</translation>
    </message>
    <message id="houses_amount_plural">
        <source>houses_amount_plural</source>
        <translation>houses</translation>
    </message>
    <message id="houses_action_confirm_caption">
        <source>houses_action_confirm_caption</source>
        <translation>Confirm House Action</translation>
    </message>
    <message id="houses_action_confirm_bid_message">
        <source>houses_action_confirm_bid_message</source>
        <translation>Do you want to bid on %1 with a limit of %2 gold? The rent is %3 gold a month.</translation>
    </message>
    <message id="houses_action_confirm_move_out_message">
        <source>houses_action_confirm_move_out_message</source>
        <translation>Do you want to move out of %1 on %2?</translation>
    </message>
    <message id="houses_action_confirm_transfer_message">
        <source>houses_action_confirm_transfer_message</source>
        <translation>Do you want to transfer %1 to %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_cancel_move_out_message">
        <source>houses_action_confirm_cancel_move_out_message</source>
        <translation>Do you want to stay in %1 instead of moving out on %2?</translation>
    </message>
    <message id="houses_action_confirm_cancel_transfer_message">
        <source>houses_action_confirm_cancel_transfer_message</source>
        <translation>Do you want to cancel the transfer of %1 on %2 to %3?</translation>
    </message>
    <message id="houses_action_confirm_accept_transfer_message">
        <source>houses_action_confirm_accept_transfer_message</source>
        <translation>Do you want to take over %1 from %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_reject_transfer_message">
        <source>houses_action_confirm_reject_transfer_message</source>
        <translation>Do you want to turn down %1, offered by %2?</translation>
    </message>
    <message id="houses_actions_result_caption">
        <source>houses_actions_result_caption</source>
        <translation>House Action</translation>
    </message>
    <message id="houses_actions_bid_success">
        <source>houses_actions_bid_success</source>
        <translation>Your bid was placed.</translation>
    </message>
    <message id="houses_actions_bid_success_outbidden">
        <source>houses_actions_bid_success_outbidden</source>
        <translation>Your bid was placed, but another bid is higher.</translation>
    </message>
    <message id="houses_actions_move_out_success">
        <source>houses_actions_move_out_success</source>
        <translation>You will move out.</translation>
    </message>
    <message id="houses_actions_transfer_success">
        <source>houses_actions_transfer_success</source>
        <translation>The transfer was set up.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_success">
        <source>houses_actions_cancel_move_out_success</source>
        <translation>You will stay.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_success">
        <source>houses_actions_cancel_transfer_success</source>
        <translation>The transfer was cancelled.</translation>
    </message>
    <message id="houses_actions_accept_transfer_success">
        <source>houses_actions_accept_transfer_success</source>
        <translation>You accepted the transfer.</translation>
    </message>
    <message id="houses_actions_reject_transfer_success">
        <source>houses_actions_reject_transfer_success</source>
        <translation>You turned the transfer down.</translation>
    </message>
    <message id="houses_actions_bid_failed">
        <source>houses_actions_bid_failed</source>
        <translation>Your bid failed.</translation>
    </message>
    <message id="houses_actions_move_out_failed">
        <source>houses_actions_move_out_failed</source>
        <translation>You cannot move out.</translation>
    </message>
    <message id="houses_actions_transfer_failed">
        <source>houses_actions_transfer_failed</source>
        <translation>The transfer failed.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_failed">
        <source>houses_actions_cancel_move_out_failed</source>
        <translation>The move-out cannot be cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_failed">
        <source>houses_actions_cancel_transfer_failed</source>
        <translation>The transfer cannot be cancelled.</translation>
    </message>
    <message id="houses_actions_accept_transfer_failed">
        <source>houses_actions_accept_transfer_failed</source>
        <translation>The transfer cannot be accepted.</translation>
    </message>
    <message id="houses_actions_reject_transfer_failed">
        <source>houses_actions_reject_transfer_failed</source>
        <translation>The transfer cannot be turned down.</translation>
    </message>
    <message id="monsters_unknown_name">
        <source>monsters_unknown_name</source>
        <translation>Unknown</translation>
    </message>
    <message id="startscreen_client_title_regular">
        <source>startscreen_client_title_regular</source>
        <translation>Dravo</translation>
    </message>
    <message id="error">
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message id="ok">
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message id="login_advice_dialog_caption">
        <source>login_advice_dialog_caption</source>
        <translation>Advice</translation>
    </message>
    <message id="web_page_not_opened_caption">
        <source>web_page_not_opened_caption</source>
        <translation>No Web Browser</translation>
    </message>
    <message id="web_page_not_opened">
        <source>web_page_not_opened</source>
        <translation>No web browser could be started for the page. Open it in a browser of your own: %1</translation>
    </message>
    <message id="launcher_start_failed">
        <source>launcher_start_failed</source>
        <translation>The launcher could not be started. Please start it yourself.</translation>
    </message>
    <message id="minimap_markers_file_damaged">
        <source>minimap_markers_file_damaged</source>
        <translation>Your minimap markers could not all be read. The markers that could be read are kept, and the damaged file was saved as %1.</translation>
    </message>
    <message id="minimap_save_failed">
        <source>minimap_save_failed</source>
        <translation>Dravo could not save your minimap:
%1
The file on disk was left as it was; the minimap is saved again as you explore.</translation>
    </message>
    <message id="launcher_start_pointless_due_to_files_uptodate">
        <source>launcher_start_pointless_due_to_files_uptodate</source>
        <translation>Some game files could not be read although the launcher reports them as up to date. Dravo will check them at the next start.</translation>
    </message>
    <message id="startscreen_login_email">
        <source>startscreen_login_email</source>
        <translation>E-mail address</translation>
    </message>
    <message id="startscreen_login_password">
        <source>startscreen_login_password</source>
        <translation>Password</translation>
    </message>
    <message id="startscreen_login_remember_email">
        <source>startscreen_login_remember_email</source>
        <translation>Remember e-mail address</translation>
    </message>
    <message id="startscreen_login_button">
        <source>startscreen_login_button</source>
        <translation>Log in</translation>
    </message>
    <message id="startscreen_login_forgot">
        <source>startscreen_login_forgot</source>
        <translation>Forgot e-mail address or password?</translation>
    </message>
    <message id="startscreen_create_account">
        <source>startscreen_create_account</source>
        <translation>Create account</translation>
    </message>
    <message id="startscreen_options">
        <source>startscreen_options</source>
        <translation>Options</translation>
    </message>
    <message id="startscreen_manage_clients">
        <source>startscreen_manage_clients</source>
        <translation>Manage clients</translation>
    </message>
    <message id="startscreen_exit">
        <source>startscreen_exit</source>
        <translation>Exit</translation>
    </message>
    <message id="startscreen_upcoming_events_caption">
        <source>startscreen_upcoming_events_caption</source>
        <translation>Upcoming Events</translation>
    </message>
    <message id="startscreen_events_seasonal_only">
        <source>startscreen_events_seasonal_only</source>
        <translation>Only seasonal events (point at the leaf)</translation>
    </message>
    <message id="startscreen_players_online">
        <source>startscreen_players_online</source>
        <translation>Players online:</translation>
    </message>
    <message id="startscreen_twitch_streams">
        <source>startscreen_twitch_streams</source>
        <translation>Twitch:</translation>
    </message>
    <message id="startscreen_youtube_streams">
        <source>startscreen_youtube_streams</source>
        <translation>YouTube:</translation>
    </message>
    <message id="startscreen_streams_and_viewers">
        <source>startscreen_streams_and_viewers</source>
        <translation>%1 streams, %2 viewers</translation>
    </message>
    <message id="startscreen_boosted_creature">
        <source>startscreen_boosted_creature</source>
        <translation>Boosted creature:</translation>
    </message>
    <message id="startscreen_boosted_boss">
        <source>startscreen_boosted_boss</source>
        <translation>Boosted boss:</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <source>asset_file_corrupted_please_restart</source>
        <translation>A game file is damaged. Please restart Dravo to repair it.</translation>
    </message>
    <message id="crash_report_caption">
        <source>crash_report_caption</source>
        <translation>Dravo closed unexpectedly</translation>
    </message>
    <message id="crash_report_text">
        <source>crash_report_text</source>
        <translation>Dravo closed unexpectedly the last time it ran. Send a report so that the cause can be found?</translation>
    </message>
    <message id="crash_report_comment_placeholder">
        <source>crash_report_comment_placeholder</source>
        <translation>What were you doing when it happened?</translation>
    </message>
    <message id="crash_report_send_full">
        <source>crash_report_send_full</source>
        <translation>Send the full report with the crash data</translation>
    </message>
    <message id="crash_report_send">
        <source>crash_report_send</source>
        <translation>Send report</translation>
    </message>
    <message id="crash_report_dont_send">
        <source>crash_report_dont_send</source>
        <translation>Don't send</translation>
    </message>
    <message id="configuration_invalid">
        <source>configuration_invalid</source>
        <translation>Your options could not be read and were reset to their defaults.</translation>
    </message>
    <message id="configuration_invalid_caption">
        <source>configuration_invalid_caption</source>
        <translation>Options reset</translation>
    </message>
    <message id="info">
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message id="keep_renderer_after_restart">
        <source>keep_renderer_after_restart</source>
        <translation>Dravo now draws with %1. Do you want to keep this renderer?</translation>
    </message>
    <message id="warning">
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message id="quit_game_logout_warning">
        <source>quit_game_logout_warning</source>
        <translation>Do you want to log out or exit Dravo?</translation>
    </message>
    <message id="quit_game_exit_button">
        <source>quit_game_exit_button</source>
        <translation>Exit</translation>
    </message>
    <message id="quit_game_logout_button">
        <source>quit_game_logout_button</source>
        <translation>Log out</translation>
    </message>
    <message id="cancel">
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="yes">
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message id="no">
        <source>no</source>
        <translation>No</translation>
    </message>
    <message id="renderer_auto">
        <source>renderer_auto</source>
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <source>renderer_opengl</source>
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <source>renderer_opengl_emulator</source>
        <translation>OpenGL emulation</translation>
    </message>
    <message id="renderer_software">
        <source>renderer_software</source>
        <translation>Software</translation>
    </message>
    <message id="renderer_anglev1">
        <source>renderer_anglev1</source>
        <translation>ANGLE (Direct3D 9)</translation>
    </message>
    <message id="renderer_anglev2">
        <source>renderer_anglev2</source>
        <translation>ANGLE (Direct3D 11)</translation>
    </message>
    <message id="dummy_unknown">
        <source>dummy_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="actionbar_button_locked_tooltip">
        <source>actionbar_button_locked_tooltip</source>
        <translation>The action bars are locked: click to unlock them</translation>
    </message>
    <message id="actionbar_button_unlocked_tooltip">
        <source>actionbar_button_unlocked_tooltip</source>
        <translation>The action bars are unlocked: click to lock them</translation>
    </message>
    <message id="actionbar_button_identifier">
        <source>actionbar_button_identifier</source>
        <translation>Action Bar %1, Button %2</translation>
    </message>
    <message id="actionbar_button_no_scroll">
        <source>actionbar_button_no_scroll</source>
        <translation>The action bar cannot be scrolled further in this direction</translation>
    </message>
    <message id="actionbar_button_left_tooltip">
        <source>actionbar_button_left_tooltip</source>
        <translation>Scroll the action bar back by one button</translation>
    </message>
    <message id="actionbar_button_begin_tooltip">
        <source>actionbar_button_begin_tooltip</source>
        <translation>Scroll to the beginning of the action bar</translation>
    </message>
    <message id="actionbar_button_right_tooltip">
        <source>actionbar_button_right_tooltip</source>
        <translation>Scroll the action bar forward by one button</translation>
    </message>
    <message id="actionbar_button_end_tooltip">
        <source>actionbar_button_end_tooltip</source>
        <translation>Scroll to the end of the action bar</translation>
    </message>
    <message id="actionbar_lenshelp_caption">
        <source>actionbar_lenshelp_caption</source>
        <translation>Action Bars</translation>
    </message>
    <message id="actionbar_lenshelp">
        <source>actionbar_lenshelp</source>
        <translation>Action bars hold spells, objects, texts and passive abilities. Click a button or press its hotkey to use what it holds; right-click it to assign something else or a hotkey. Drag spells, objects and other buttons onto a button while the bars are unlocked.</translation>
    </message>
    <message id="actionbar_tooltip_object_name_dummy">
        <source>actionbar_tooltip_object_name_dummy</source>
        <translation>object</translation>
    </message>
    <message id="actionbar_tooltip_object_name_with_tier">
        <source>actionbar_tooltip_object_name_with_tier</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message id="apply">
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message id="clear">
        <source>clear</source>
        <translation>Clear</translation>
    </message>
    <message id="text_caption">
        <source>text_caption</source>
        <translation>Text:</translation>
    </message>
    <message id="hotkeys_send_automatically">
        <source>hotkeys_send_automatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption">
        <source>actionbar_assign_text_dialog_caption</source>
        <translation>Assign Text to %1</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption_short">
        <source>actionbar_assign_text_dialog_caption_short</source>
        <translation>Assign Text</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption">
        <source>actionbar_assign_spell_dialog_caption</source>
        <translation>Assign Spell to %1</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption_short">
        <source>actionbar_assign_spell_dialog_caption_short</source>
        <translation>Assign Spell</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_no_spell_selected">
        <source>actionbar_assign_spell_dialog_no_spell_selected</source>
        <translation>No spell selected</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_label_showonlyknownspells">
        <source>actionbar_assign_spell_dialog_label_showonlyknownspells</source>
        <translation>Show only known spells</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_label_parameters">
        <source>actionbar_assign_spell_dialog_label_parameters</source>
        <translation>Parameters:</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption">
        <source>actionbar_assign_passiveability_dialog_caption</source>
        <translation>Assign Passive Ability to %1</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption_short">
        <source>actionbar_assign_passiveability_dialog_caption_short</source>
        <translation>Assign Passive Ability</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_no_passiveability_selected">
        <source>actionbar_assign_passiveability_dialog_no_passiveability_selected</source>
        <translation>No passive ability selected</translation>
    </message>
    <message id="edit_hotkey_caption">
        <source>edit_hotkey_caption</source>
        <translation>Edit Hotkey: %1</translation>
    </message>
    <message id="edit_hotkey_chatmode">
        <source>edit_hotkey_chatmode</source>
        <translation>Hotkey for %1</translation>
    </message>
    <message id="edit_hotkey_text">
        <source>edit_hotkey_text</source>
        <translation>Press the key combination that is to trigger "%1".</translation>
    </message>
    <message id="only_single_keys_allowed">
        <source>only_single_keys_allowed</source>
        <translation>Only single keys without Shift, Ctrl, Alt or Meta can be used.</translation>
    </message>
    <message id="hotkey_already_in_use">
        <source>hotkey_already_in_use</source>
        <translation>This key combination is already in use. Confirming moves it to this action.</translation>
    </message>
    <message id="hotkey_already_in_use_hardcoded">
        <source>hotkey_already_in_use_hardcoded</source>
        <translation>This key cannot be bound.</translation>
    </message>
    <message id="add_hokey_preset_caption">
        <source>add_hokey_preset_caption</source>
        <translation>New hotkey set</translation>
    </message>
    <message id="copy_hokey_preset_caption">
        <source>copy_hokey_preset_caption</source>
        <translation>Copy hotkey set</translation>
    </message>
    <message id="delete_hokey_caption">
        <source>delete_hokey_caption</source>
        <translation>Remove hotkey set</translation>
    </message>
    <message id="delete_hokey_text">
        <source>delete_hokey_text</source>
        <translation>Do you really want to remove the hotkey set "%1"?</translation>
    </message>
    <message id="hotkeyoptions_add_preset">
        <source>hotkeyoptions_add_preset</source>
        <translation>+</translation>
    </message>
    <message id="hotkeyoptions_add_preset_tooltip">
        <source>hotkeyoptions_add_preset_tooltip</source>
        <translation>Adds a hotkey set with the default keys.</translation>
    </message>
    <message id="hotkeyoptions_chat_mode_help">
        <source>hotkeyoptions_chat_mode_help</source>
        <translation>Keys can be bound differently while the chat input is on and while it is off.</translation>
    </message>
    <message id="hotkeyoptions_chat_mode_off">
        <source>hotkeyoptions_chat_mode_off</source>
        <translation>Chat off</translation>
    </message>
    <message id="hotkeyoptions_chat_mode_on">
        <source>hotkeyoptions_chat_mode_on</source>
        <translation>Chat on</translation>
    </message>
    <message id="hotkeyoptions_copy_preset_tooltip">
        <source>hotkeyoptions_copy_preset_tooltip</source>
        <translation>Copies the current hotkey set under a new name.</translation>
    </message>
    <message id="hotkeyoptions_new_action">
        <source>hotkeyoptions_new_action</source>
        <translation>New action</translation>
    </message>
    <message id="hotkeyoptions_new_action_tooltip">
        <source>hotkeyoptions_new_action_tooltip</source>
        <translation>Adds a hotkey that says a text, casts a spell or uses an object.</translation>
    </message>
    <message id="hotkeyoptions_preset_name_taken">
        <source>hotkeyoptions_preset_name_taken</source>
        <translation>There is already a hotkey set named "%1". Please choose another name.</translation>
    </message>
    <message id="hotkeyoptions_remove_preset">
        <source>hotkeyoptions_remove_preset</source>
        <translation>-</translation>
    </message>
    <message id="hotkeyoptions_remove_preset_tooltip">
        <source>hotkeyoptions_remove_preset_tooltip</source>
        <translation>Removes the current hotkey set.</translation>
    </message>
    <message id="hotkeyoptions_rename_preset_tooltip">
        <source>hotkeyoptions_rename_preset_tooltip</source>
        <translation>Renames the current hotkey set.</translation>
    </message>
    <message id="hotkeyoptions_search_hotkey_label">
        <source>hotkeyoptions_search_hotkey_label</source>
        <translation>Search:</translation>
    </message>
    <message id="hotkeys_table_columnheader_firstkey">
        <source>hotkeys_table_columnheader_firstkey</source>
        <translation>First key</translation>
    </message>
    <message id="hotkeys_table_columnheader_secondkey">
        <source>hotkeys_table_columnheader_secondkey</source>
        <translation>Second key</translation>
    </message>
    <message id="hotkeysoptions_autoswitch_preset">
        <source>hotkeysoptions_autoswitch_preset</source>
        <translation>Switch the hotkey set with the character</translation>
    </message>
    <message id="hotkeysoptions_autoswitch_preset_tooltip">
        <source>hotkeysoptions_autoswitch_preset_tooltip</source>
        <translation>Chooses the hotkey set named after the character's vocation when the character logs in.</translation>
    </message>
    <message id="new_hokey_preset_name">
        <source>new_hokey_preset_name</source>
        <translation>Name of the new hotkey set:</translation>
    </message>
    <message id="rename_hokey_preset_caption">
        <source>rename_hokey_preset_caption</source>
        <translation>Rename hotkey set</translation>
    </message>
    <message id="rename_hokey_preset_text">
        <source>rename_hokey_preset_text</source>
        <translation>New name of the hotkey set:</translation>
    </message>
    <message id="actionbar_contextmenu_edit">
        <source>actionbar_contextmenu_edit</source>
        <translation>Edit %1</translation>
    </message>
    <message id="actionbar_contextmenu_assign">
        <source>actionbar_contextmenu_assign</source>
        <translation>Assign %1</translation>
    </message>
    <message id="actionbar_contextmenu_spell">
        <source>actionbar_contextmenu_spell</source>
        <translation>Spell</translation>
    </message>
    <message id="actionbar_contextmenu_object">
        <source>actionbar_contextmenu_object</source>
        <translation>Object</translation>
    </message>
    <message id="actionbar_contextmenu_text">
        <source>actionbar_contextmenu_text</source>
        <translation>Text</translation>
    </message>
    <message id="actionbar_contextmenu_passiveability">
        <source>actionbar_contextmenu_passiveability</source>
        <translation>Passive Ability</translation>
    </message>
    <message id="actionbar_contextmenu_hotkey">
        <source>actionbar_contextmenu_hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption">
        <source>actionbar_assign_object_dialog_caption</source>
        <translation>Assign Object to %1</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption_short">
        <source>actionbar_assign_object_dialog_caption_short</source>
        <translation>Assign Object</translation>
    </message>
    <message id="hotkeys_select_object">
        <source>hotkeys_select_object</source>
        <translation>Select Object</translation>
    </message>
    <message id="hotkeys_use_on_yourself">
        <source>hotkeys_use_on_yourself</source>
        <translation>Use on yourself</translation>
    </message>
    <message id="hotkeys_use_on_target">
        <source>hotkeys_use_on_target</source>
        <translation>Use on target</translation>
    </message>
    <message id="hotkeys_with_crosshair">
        <source>hotkeys_with_crosshair</source>
        <translation>Use with crosshairs</translation>
    </message>
    <message id="hotkeys_equip_object">
        <source>hotkeys_equip_object</source>
        <translation>Equip/unequip</translation>
    </message>
    <message id="hotkeys_use_object">
        <source>hotkeys_use_object</source>
        <translation>Use</translation>
    </message>
    <message id="hotkeys_equip_smart_mode">
        <source>hotkeys_equip_smart_mode</source>
        <translation>Smart mode</translation>
    </message>
    <message id="hotkeys_equip_smart_mode_toolitp">
        <source>hotkeys_equip_smart_mode_toolitp</source>
        <translation>Equips the object's active form when one is worn and the inactive one otherwise.</translation>
    </message>
    <message id="invalid_object">
        <source>invalid_object</source>
        <translation>This object cannot be used from a hotkey.</translation>
    </message>
    <message id="actionbar_contextmenu_clear_action">
        <source>actionbar_contextmenu_clear_action</source>
        <translation>Clear Action</translation>
    </message>
    <message id="connecting_caption">
        <source>connecting_caption</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>connecting_description</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
    <message id="loginwait_caption">
        <source>loginwait_caption</source>
        <translation>Logging In</translation>
    </message>
    <message id="loginwait_text">
        <source>loginwait_text</source>
        <translation>Connecting to the login server. Please wait.</translation>
    </message>
    <message id="loginerror_caption">
        <source>loginerror_caption</source>
        <translation>Login Failed</translation>
    </message>
    <message id="login_failed_error_message">
        <source>login_failed_error_message</source>
        <translation>The login server sent a reply that could not be read. Please try again later.</translation>
    </message>
    <message id="login_wait_please_wait">
        <source>login_wait_please_wait</source>
        <translation>Please Wait</translation>
    </message>
    <message id="gamefiles_wait_text">
        <source>gamefiles_wait_text</source>
        <translation>The game files are still being loaded. You will be logged in as soon as they are ready.</translation>
    </message>
    <message id="abort">
        <source>abort</source>
        <translation>Abort</translation>
    </message>
    <message id="request_two_factor_token_caption">
        <source>request_two_factor_token_caption</source>
        <translation>Two-Factor Authentication</translation>
    </message>
    <message id="request_two_factor_token_text">
        <source>request_two_factor_token_text</source>
        <translation>Please enter the current code of your authenticator app.</translation>
    </message>
    <message id="request_two_factor_email_code_caption">
        <source>request_two_factor_email_code_caption</source>
        <translation>Login Code</translation>
    </message>
    <message id="request_two_factor_email_code_text">
        <source>request_two_factor_email_code_text</source>
        <translation>We have sent a login code to your e-mail address. Please enter it to log in.</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_text">
        <source>request_two_factor_email_code_request_new_code_button_text</source>
        <translation>Send New Code</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_tooltip">
        <source>request_two_factor_email_code_request_new_code_button_tooltip</source>
        <translation>Sends a new login code to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_success">
        <source>request_two_factor_email_code_new_request_reply_success</source>
        <translation>A new login code has been sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_fail">
        <source>request_two_factor_email_code_new_request_reply_fail</source>
        <translation>No new login code could be sent. Please try again later.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_too_many_requests">
        <source>request_two_factor_email_code_new_request_reply_too_many_requests</source>
        <translation>You have asked for too many login codes. Please use the last code you received.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_already_requested_recently">
        <source>request_two_factor_email_code_new_request_reply_already_requested_recently</source>
        <translation>A new login code was sent only a moment ago. Please check your inbox.</translation>
    </message>
    <message id="returner_reward_notification_caption">
        <source>returner_reward_notification_caption</source>
        <translation>Welcome Back!</translation>
    </message>
    <message id="returner_reward_notification_text">
        <source>returner_reward_notification_text</source>
        <translation>It is good to see you again! As a returning player you receive a welcome-back reward. Log in with one of your characters to collect it.</translation>
    </message>
    <message id="continue">
        <source>continue</source>
        <translation>Continue</translation>
    </message>
    <message id="Don't show again">
        <source>Don't show again</source>
        <translation>Don't show again</translation>
    </message>
    <message id="close">
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message id="chartrade_duepayment_caption">
        <source>chartrade_duepayment_caption</source>
        <translation>Character Trade Payment Due</translation>
    </message>
    <message id="chartrade_duepayment_info">
        <source>chartrade_duepayment_info</source>
        <translation>Payment is due for the following characters you sold or bought in the character trade:</translation>
    </message>
    <message id="chartrade_duepayment_entry">
        <source>chartrade_duepayment_entry</source>
        <translation>%1: %2 coins, due on %3</translation>
    </message>
    <message id="chartrade_duepayment_donotremindagain">
        <source>chartrade_duepayment_donotremindagain</source>
        <translation>Do not remind me again today</translation>
    </message>
    <message id="survey_invitation_caption">
        <source>survey_invitation_caption</source>
        <translation>Survey Invitation</translation>
    </message>
    <message id="access_survey_from_website_until">
        <source>access_survey_from_website_until</source>
        <translation>You can also take the survey on our website until %1.</translation>
    </message>
    <message id="take_survey_now">
        <source>take_survey_now</source>
        <translation>Would you like to take the survey now?</translation>
    </message>
    <message id="ask_later">
        <source>ask_later</source>
        <translation>Ask Me Later</translation>
    </message>
    <message id="characterselection_caption">
        <source>characterselection_caption</source>
        <translation>Select Character</translation>
    </message>
    <message id="characterselection_column_outfit">
        <source>characterselection_column_outfit</source>
        <translation>Outfit</translation>
    </message>
    <message id="characterselection_column_character">
        <source>characterselection_column_character</source>
        <translation>Character</translation>
    </message>
    <message id="characterselection_column_status">
        <source>characterselection_column_status</source>
        <translation>Status</translation>
    </message>
    <message id="characterselection_column_level">
        <source>characterselection_column_level</source>
        <translation>Level</translation>
    </message>
    <message id="characterselection_column_vocation">
        <source>characterselection_column_vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="characterselection_column_world">
        <source>characterselection_column_world</source>
        <translation>World</translation>
    </message>
    <message id="characterselection_experimental_world">
        <source>characterselection_experimental_world</source>
        <translation>experimental</translation>
    </message>
    <message id="characterselection_pin_character_tooltip">
        <source>characterselection_pin_character_tooltip</source>
        <translation>Pin this character to the top of the list</translation>
    </message>
    <message id="characterselection_unpin_character_tooltip">
        <source>characterselection_unpin_character_tooltip</source>
        <translation>Unpin this character</translation>
    </message>
    <message id="characterselection_maincharacter_tooltip">
        <source>characterselection_maincharacter_tooltip</source>
        <translation>Main character</translation>
    </message>
    <message id="characterselection_hidden_tooltip">
        <source>characterselection_hidden_tooltip</source>
        <translation>Hidden character</translation>
    </message>
    <message id="characterselection_accountstatus_caption">
        <source>characterselection_accountstatus_caption</source>
        <translation>Account status:</translation>
    </message>
    <message id="characterselection_status_free">
        <source>characterselection_status_free</source>
        <translation>Free Account</translation>
    </message>
    <message id="characterselection_status_free_premium">
        <source>characterselection_status_free_premium</source>
        <translation>Free Premium Account</translation>
    </message>
    <message id="characterselection_status_premium">
        <source>characterselection_status_premium</source>
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_premiumtime">
        <source>characterselection_status_premiumtime</source>
        <translation>%1 day left</translation>
    </message>
    <message id="characterselection_status_premiumtime_plural">
        <source>characterselection_status_premiumtime_plural</source>
        <translation>%1 days left</translation>
    </message>
    <message id="characterselection_status_frozen">
        <source>characterselection_status_frozen</source>
        <translation>Frozen Account</translation>
    </message>
    <message id="characterselection_status_suspended">
        <source>characterselection_status_suspended</source>
        <translation>Suspended Account</translation>
    </message>
    <message id="characterselection_premium_benefits_caption">
        <source>characterselection_premium_benefits_caption</source>
        <translation>Premium benefits:</translation>
    </message>
    <message id="characterselection_premium_many_more">
        <source>characterselection_premium_many_more</source>
        <translation>And many more</translation>
    </message>
    <message id="characterselection_show_hidden_characters">
        <source>characterselection_show_hidden_characters</source>
        <translation>Show hidden characters</translation>
    </message>
    <message id="characterselection_show_outfits">
        <source>characterselection_show_outfits</source>
        <translation>Show outfits</translation>
    </message>
    <message id="recovery_setup_not_complete_message">
        <source>recovery_setup_not_complete_message</source>
        <translation>The recovery of your account is not set up completely. Please finish it on the account page.</translation>
    </message>
    <message id="manage_account">
        <source>manage_account</source>
        <translation>Manage Account</translation>
    </message>
    <message id="get_premium">
        <source>get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="premium_feature_areas">
        <source>premium_feature_areas</source>
        <translation>Explore premium areas</translation>
    </message>
    <message id="premium_feature_offlinetraining">
        <source>premium_feature_offlinetraining</source>
        <translation>Train skills while offline</translation>
    </message>
    <message id="premium_feature_spells">
        <source>premium_feature_spells</source>
        <translation>Learn premium spells</translation>
    </message>
    <message id="premium_feature_travel_by_boat">
        <source>premium_feature_travel_by_boat</source>
        <translation>Travel by boat</translation>
    </message>
    <message id="premium_feature_mounts">
        <source>premium_feature_mounts</source>
        <translation>Ride mounts</translation>
    </message>
    <message id="premium_feature_outfits">
        <source>premium_feature_outfits</source>
        <translation>Wear premium outfits</translation>
    </message>
    <message id="premium_feature_xp_boost">
        <source>premium_feature_xp_boost</source>
        <translation>Buy experience boosts</translation>
    </message>
    <message id="premium_time_expires">
        <source>premium_time_expires</source>
        <translation>Your premium time expires in %1 day. Renew it to keep its benefits.</translation>
    </message>
    <message id="premium_time_expires_plural">
        <source>premium_time_expires_plural</source>
        <translation>Your premium time expires in %1 days. Renew it to keep its benefits.</translation>
    </message>
    <message id="premium_feature_death_penalty">
        <source>premium_feature_death_penalty</source>
        <translation>Lose less when you die</translation>
    </message>
    <message id="premium_feature_market">
        <source>premium_feature_market</source>
        <translation>Trade on the market</translation>
    </message>
    <message id="premium_feature_house">
        <source>premium_feature_house</source>
        <translation>Rent a house</translation>
    </message>
    <message id="premium_feature_large_vip_list">
        <source>premium_feature_large_vip_list</source>
        <translation>Keep a larger VIP list</translation>
    </message>
    <message id="premium_feature_depot">
        <source>premium_feature_depot</source>
        <translation>Store more items in your depot</translation>
    </message>
    <message id="premium_feature_private_chat">
        <source>premium_feature_private_chat</source>
        <translation>Open private chat channels</translation>
    </message>
    <message id="premium_feature_promotion">
        <source>premium_feature_promotion</source>
        <translation>Get promoted</translation>
    </message>
    <message id="premium_feature_arena">
        <source>premium_feature_arena</source>
        <translation>Fight in the arena</translation>
    </message>
    <message id="premium_feature_prey_slots">
        <source>premium_feature_prey_slots</source>
        <translation>Use more prey slots</translation>
    </message>
    <message id="premium_feature_imbuing">
        <source>premium_feature_imbuing</source>
        <translation>Imbue your equipment</translation>
    </message>
    <message id="premium_feature_daily_reward">
        <source>premium_feature_daily_reward</source>
        <translation>Collect bigger daily rewards</translation>
    </message>
    <message id="premium_feature_analysers">
        <source>premium_feature_analysers</source>
        <translation>Use all analysers</translation>
    </message>
    <message id="premium_all_quests">
        <source>premium_all_quests</source>
        <translation>Do all quests</translation>
    </message>
    <message id="premium_no_login_queue">
        <source>premium_no_login_queue</source>
        <translation>Skip the login queue</translation>
    </message>
    <message id="premium_powerful_summons">
        <source>premium_powerful_summons</source>
        <translation>Summon more powerful creatures</translation>
    </message>
    <message id="premium_guild_management">
        <source>premium_guild_management</source>
        <translation>Found and lead a guild</translation>
    </message>
    <message id="premium_outfit_addons">
        <source>premium_outfit_addons</source>
        <translation>Wear outfit add-ons</translation>
    </message>
    <message id="premium_premium_only_worlds">
        <source>premium_premium_only_worlds</source>
        <translation>Play on premium worlds</translation>
    </message>
    <message id="premium_regenerate_faster">
        <source>premium_regenerate_faster</source>
        <translation>Regenerate faster</translation>
    </message>
    <message id="premium_loyalty_system">
        <source>premium_loyalty_system</source>
        <translation>Earn loyalty bonuses</translation>
    </message>
    <message id="premium_track_more_items">
        <source>premium_track_more_items</source>
        <translation>Track more items</translation>
    </message>
    <message id="premium_more_soul_points">
        <source>premium_more_soul_points</source>
        <translation>Gather more soul points</translation>
    </message>
    <message id="premium_more_vip_groups">
        <source>premium_more_vip_groups</source>
        <translation>Create more VIP groups</translation>
    </message>
    <message id="premium_track_more_quests">
        <source>premium_track_more_quests</source>
        <translation>Track more quests</translation>
    </message>
    <message id="premium_refined_quick_loot">
        <source>premium_refined_quick_loot</source>
        <translation>Loot with refined quick loot</translation>
    </message>
    <message id="premium_more_charms">
        <source>premium_more_charms</source>
        <translation>Unlock more charms</translation>
    </message>
    <message id="premium_stash">
        <source>premium_stash</source>
        <translation>Use your supply stash</translation>
    </message>
    <message id="premium_party_list">
        <source>premium_party_list</source>
        <translation>Use the party list</translation>
    </message>
    <message id="premium_secondary_battle_lists">
        <source>premium_secondary_battle_lists</source>
        <translation>Open more battle lists</translation>
    </message>
    <message id="premium_prey_hunting_task_slots">
        <source>premium_prey_hunting_task_slots</source>
        <translation>Use more hunting task slots</translation>
    </message>
    <message id="prey_hover_auto_reroll">
        <source>prey_hover_auto_reroll</source>
        <translation>Rolls a new bonus each time your prey runs out.</translation>
    </message>
    <message id="prey_hover_bonus_reroll">
        <source>prey_hover_bonus_reroll</source>
        <translation>Rolls a new bonus for your prey.</translation>
    </message>
    <message id="prey_hover_choose_prey_reactivate">
        <source>prey_hover_choose_prey_reactivate</source>
        <translation>Choose any creature as your prey.</translation>
    </message>
    <message id="prey_hover_choose_prey_switch_creature">
        <source>prey_hover_choose_prey_switch_creature</source>
        <translation>Choose any creature to switch your prey.</translation>
    </message>
    <message id="prey_hover_confirm_reactivate">
        <source>prey_hover_confirm_reactivate</source>
        <translation>Hunt %1 as your prey.</translation>
    </message>
    <message id="prey_hover_confirm_switch_creature">
        <source>prey_hover_confirm_switch_creature</source>
        <translation>Hunt %1 as your prey with the bonus %2 %3.</translation>
    </message>
    <message id="prey_hover_creature_reactivate">
        <source>prey_hover_creature_reactivate</source>
        <translation>Pick the creature you want to hunt as your prey.</translation>
    </message>
    <message id="prey_hover_creature_switch_creature">
        <source>prey_hover_creature_switch_creature</source>
        <translation>Pick another creature; it keeps the bonus %1 %2.</translation>
    </message>
    <message id="prey_hover_currency_spend_warning">
        <source>prey_hover_currency_spend_warning</source>
        <translation>&lt;font color="%1"&gt;Each time costs %2 %4 (%3).&lt;/font&gt;</translation>
    </message>
    <message id="prey_hover_list_reroll_reactivate">
        <source>prey_hover_list_reroll_reactivate</source>
        <translation>Offers you a new list of creatures to choose your prey from.</translation>
    </message>
    <message id="prey_hover_list_reroll_switch_creature">
        <source>prey_hover_list_reroll_switch_creature</source>
        <translation>Offers you a new list of creatures to switch your prey.</translation>
    </message>
    <message id="prey_hover_lock_prey">
        <source>prey_hover_lock_prey</source>
        <translation>Keeps your prey and its bonus each time it runs out.</translation>
    </message>
    <message id="prey_hover_prey_view_locked">
        <source>prey_hover_prey_view_locked</source>
        <translation>This prey slot is locked.</translation>
    </message>
    <message id="prey_hover_reactivate">
        <source>prey_hover_reactivate</source>
        <translation>Your prey slot becomes active again.</translation>
    </message>
    <message id="prey_hover_refresh">
        <source>prey_hover_refresh</source>
        <translation>Your bonus %1 %2 stays.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_available">
        <source>prey_hover_time_free_list_reroll_available</source>
        <translation>A free list reroll is available.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_recharge">
        <source>prey_hover_time_free_list_reroll_recharge</source>
        <translation>A free list reroll comes back once a day.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_wait">
        <source>prey_hover_time_free_list_reroll_wait</source>
        <translation>The next free list reroll is available in %1.</translation>
    </message>
    <message id="prey_hover_unlock_permanently">
        <source>prey_hover_unlock_permanently</source>
        <translation>Unlocks this prey slot for good in the store.</translation>
    </message>
    <message id="prey_hover_unlock_temporarily">
        <source>prey_hover_unlock_temporarily</source>
        <translation>Unlocks this prey slot while you have premium time.</translation>
    </message>
    <message id="preyhuntingtask_hover_cancel_task">
        <source>preyhuntingtask_hover_cancel_task</source>
        <translation>Cancels the running hunting task.</translation>
    </message>
    <message id="preyhuntingtask_hover_confirm_selection">
        <source>preyhuntingtask_hover_confirm_selection</source>
        <translation>Starts hunting the selected creature.</translation>
    </message>
    <message id="preyhuntingtask_hover_finish_task">
        <source>preyhuntingtask_hover_finish_task</source>
        <translation>Claims the reward of the finished task.</translation>
    </message>
    <message id="preyhuntingtask_hover_reward_reroll">
        <source>preyhuntingtask_hover_reward_reroll</source>
        <translation>Rolls a new reward rating for the task.</translation>
    </message>
    <message id="preyhuntingtask_hover_select_all">
        <source>preyhuntingtask_hover_select_all</source>
        <translation>Lets you choose any creature to hunt.</translation>
    </message>
    <message id="preyhuntingtask_hover_unlock_slot_permanently">
        <source>preyhuntingtask_hover_unlock_slot_permanently</source>
        <translation>Unlocks this hunting task slot for good in the store.</translation>
    </message>
    <message id="preyhuntingtask_hover_unlock_slot_temporarily">
        <source>preyhuntingtask_hover_unlock_slot_temporarily</source>
        <translation>Unlocks this hunting task slot while you have premium time.</translation>
    </message>
    <message id="currency_view_preywildcard_tooltip">
        <source>currency_view_preywildcard_tooltip</source>
        <translation>Prey Wildcards</translation>
    </message>
    <message id="balance_view_total_gold">
        <source>balance_view_total_gold</source>
        <translation>Gold in your inventory and bank account</translation>
    </message>
    <message id="balance_view_charm_points">
        <source>balance_view_charm_points</source>
        <translation>Charm points</translation>
    </message>
    <message id="balance_view_bank_gold">
        <source>balance_view_bank_gold</source>
        <translation>Gold in your bank account</translation>
    </message>
    <message id="balance_view_guild_bank_gold">
        <source>balance_view_guild_bank_gold</source>
        <translation>Gold in your guild's bank account</translation>
    </message>
    <message id="balance_view_hunting_task_points">
        <source>balance_view_hunting_task_points</source>
        <translation>Hunting Task Points</translation>
    </message>
    <message id="balance_view_dust">
        <source>balance_view_dust</source>
        <translation>Dust, of the most you can hold</translation>
    </message>
    <message id="balance_view_slivers">
        <source>balance_view_slivers</source>
        <translation>Slivers</translation>
    </message>
    <message id="balance_view_exalted_cores">
        <source>balance_view_exalted_cores</source>
        <translation>Exalted Cores</translation>
    </message>
    <message id="disabled">
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message id="enabled">
        <source>enabled</source>
        <translation>enabled</translation>
    </message>
    <message id="prey_auto_extend">
        <source>prey_auto_extend</source>
        <translation>Automatic Extension</translation>
    </message>
    <message id="prey_auto_reroll">
        <source>prey_auto_reroll</source>
        <translation>Automatic Bonus Reroll</translation>
    </message>
    <message id="prey_bonus_description_bonus_xp">
        <source>prey_bonus_description_bonus_xp</source>
        <translation>You gain %1% more experience from this creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_boost">
        <source>prey_bonus_description_damage_boost</source>
        <translation>You deal %1% more damage to this creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_reduction">
        <source>prey_bonus_description_damage_reduction</source>
        <translation>You take %1% less damage from this creature.</translation>
    </message>
    <message id="prey_bonus_description_improved_loot">
        <source>prey_bonus_description_improved_loot</source>
        <translation>This creature drops %1% more loot.</translation>
    </message>
    <message id="prey_bonus_description_name_none">
        <source>prey_bonus_description_name_none</source>
        <translation>No bonus yet.</translation>
    </message>
    <message id="prey_bonus_reroll">
        <source>prey_bonus_reroll</source>
        <translation>Bonus Reroll</translation>
    </message>
    <message id="prey_bonus_type_bonus_xp">
        <source>prey_bonus_type_bonus_xp</source>
        <translation>Bonus Experience</translation>
    </message>
    <message id="prey_bonus_type_damage_boost">
        <source>prey_bonus_type_damage_boost</source>
        <translation>Damage Boost</translation>
    </message>
    <message id="prey_bonus_type_damage_reduction">
        <source>prey_bonus_type_damage_reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="prey_bonus_type_improved_loot">
        <source>prey_bonus_type_improved_loot</source>
        <translation>Improved Loot</translation>
    </message>
    <message id="prey_bonus_type_name_none">
        <source>prey_bonus_type_name_none</source>
        <translation>No Bonus</translation>
    </message>
    <message id="prey_caption">
        <source>prey_caption</source>
        <translation>Prey</translation>
    </message>
    <message id="prey_choose_prey">
        <source>prey_choose_prey</source>
        <translation>Choose Prey</translation>
    </message>
    <message id="prey_confirm">
        <source>prey_confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="prey_confirm_enable_auto_prey_extension_description">
        <source>prey_confirm_enable_auto_prey_extension_description</source>
        <translation>Enable %1? Each time your prey runs out, %2 %3 are used.</translation>
    </message>
    <message id="prey_confirm_list_reroll_caption">
        <source>prey_confirm_list_reroll_caption</source>
        <translation>List Reroll</translation>
    </message>
    <message id="prey_confirm_list_reroll_free">
        <source>prey_confirm_list_reroll_free</source>
        <translation>Do you want to use your free list reroll?</translation>
    </message>
    <message id="prey_confirm_list_reroll_normal">
        <source>prey_confirm_list_reroll_normal</source>
        <translation>A list reroll costs %1 gold. You have %2 gold. Do you want to reroll the list?</translation>
    </message>
    <message id="prey_confirm_list_reroll_not_possible">
        <source>prey_confirm_list_reroll_not_possible</source>
        <translation>You have %1 gold, but a list reroll costs %2 gold.</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard">
        <source>prey_confirm_use_prey_wildcard</source>
        <translation>This costs %1 of your %2 %3. Do you want to go on?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_last">
        <source>prey_confirm_use_prey_wildcard_last</source>
        <translation>This costs your last %1 %2. Do you want to go on?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_not_possible">
        <source>prey_confirm_use_prey_wildcard_not_possible</source>
        <translation>You do not have enough %1.</translation>
    </message>
    <message id="prey_confirm_using_prey_wildcard_caption">
        <source>prey_confirm_using_prey_wildcard_caption</source>
        <translation>Use Prey Wildcards</translation>
    </message>
    <message id="prey_empty_star">
        <source>prey_empty_star</source>
        <translation>☆</translation>
    </message>
    <message id="prey_filled_star">
        <source>prey_filled_star</source>
        <translation>★</translation>
    </message>
    <message id="prey_get_more_prey_wildcards_tooltip">
        <source>prey_get_more_prey_wildcards_tooltip</source>
        <translation>Get more prey wildcards in the store</translation>
    </message>
    <message id="prey_hover_prey_view_active">
        <source>prey_hover_prey_view_active</source>
        <translation>Your prey is %1 for %2 more. Grade %3, %4.</translation>
    </message>
    <message id="prey_hover_prey_view_inactive">
        <source>prey_hover_prey_view_inactive</source>
        <translation>This prey slot is not active.</translation>
    </message>
    <message id="prey_huntingtask_function">
        <source>prey_huntingtask_function</source>
        <translation>Hunting Tasks</translation>
    </message>
    <message id="prey_inactive">
        <source>prey_inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="prey_information_not_available">
        <source>prey_information_not_available</source>
        <translation>The prey information is not available yet.</translation>
    </message>
    <message id="prey_price_in_gold">
        <source>prey_price_in_gold</source>
        <translation>%1 (%2 gold)</translation>
    </message>
    <message id="prey_price_in_wildcard">
        <source>prey_price_in_wildcard</source>
        <translation>%1 (%2 wildcard)</translation>
    </message>
    <message id="prey_price_in_wildcards">
        <source>prey_price_in_wildcards</source>
        <translation>%1 (%2 wildcards)</translation>
    </message>
    <message id="prey_list_reroll">
        <source>prey_list_reroll</source>
        <translation>List Reroll</translation>
    </message>
    <message id="prey_list_reroll_is_free">
        <source>prey_list_reroll_is_free</source>
        <translation>Free list reroll</translation>
    </message>
    <message id="prey_list_reroll_is_free_short">
        <source>prey_list_reroll_is_free_short</source>
        <translation>Free</translation>
    </message>
    <message id="prey_free_list_reroll_in">
        <source>prey_free_list_reroll_in</source>
        <translation>Free list reroll in %1</translation>
    </message>
    <message id="prey_time_left">
        <source>prey_time_left</source>
        <translation>%1 left</translation>
    </message>
    <message id="prey_lock_prey">
        <source>prey_lock_prey</source>
        <translation>Lock Prey</translation>
    </message>
    <message id="prey_locked">
        <source>prey_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_need_to_reach_main_caption">
        <source>prey_need_to_reach_main_caption</source>
        <translation>Prey</translation>
    </message>
    <message id="prey_need_to_reach_main_text">
        <source>prey_need_to_reach_main_text</source>
        <translation>You have to reach the main world before you can hunt prey.</translation>
    </message>
    <message id="prey_preyview_function">
        <source>prey_preyview_function</source>
        <translation>Prey Creatures</translation>
    </message>
    <message id="prey_select_your_prey">
        <source>prey_select_your_prey</source>
        <translation>Select your prey</translation>
    </message>
    <message id="prey_selected">
        <source>prey_selected</source>
        <translation>Selected:</translation>
    </message>
    <message id="prey_unlock_permanently">
        <source>prey_unlock_permanently</source>
        <translation>Unlock Permanently</translation>
    </message>
    <message id="prey_unlock_temporarily">
        <source>prey_unlock_temporarily</source>
        <translation>Unlock with Premium</translation>
    </message>
    <message id="prey_widget_tooltip_click_widget">
        <source>prey_widget_tooltip_click_widget</source>
        <translation>Click to open the prey dialog.</translation>
    </message>
    <message id="prey_widget_tooltip_inactive">
        <source>prey_widget_tooltip_inactive</source>
        <translation>This prey slot is not active. Click to open the prey dialog.</translation>
    </message>
    <message id="preyhuntingtask_cancel">
        <source>preyhuntingtask_cancel</source>
        <translation>Cancel Task</translation>
    </message>
    <message id="preyhuntingtask_claim_reward">
        <source>preyhuntingtask_claim_reward</source>
        <translation>Claim Reward</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task">
        <source>preyhuntingtask_confirm_cancel_task</source>
        <translation>Cancelling the task costs %1 gold. You have %2 gold. Do you want to cancel it?</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task_caption">
        <source>preyhuntingtask_confirm_cancel_task_caption</source>
        <translation>Cancel Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task">
        <source>preyhuntingtask_confirm_start_task</source>
        <translation>Do you want to start this hunting task?</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task_caption">
        <source>preyhuntingtask_confirm_start_task_caption</source>
        <translation>Start Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_using_prey_wildcard_caption">
        <source>preyhuntingtask_confirm_using_prey_wildcard_caption</source>
        <translation>Use Prey Wildcards</translation>
    </message>
    <message id="preyhuntingtask_exhausted_caption">
        <source>preyhuntingtask_exhausted_caption</source>
        <translation>Exhausted</translation>
    </message>
    <message id="preyhuntingtask_hover_list_reroll">
        <source>preyhuntingtask_hover_list_reroll</source>
        <translation>Offers other creatures to hunt.</translation>
    </message>
    <message id="preyhuntingtask_hover_running">
        <source>preyhuntingtask_hover_running</source>
        <translation>Hunting %1: %2 of %3, rating %4, %5 hunting task points.</translation>
    </message>
    <message id="preyhuntingtask_hunt_amount_caption">
        <source>preyhuntingtask_hunt_amount_caption</source>
        <translation>Amount:</translation>
    </message>
    <message id="preyhuntingtask_hunting_caption">
        <source>preyhuntingtask_hunting_caption</source>
        <translation>Hunting %1</translation>
    </message>
    <message id="preyhuntingtask_hunting_completed_caption">
        <source>preyhuntingtask_hunting_completed_caption</source>
        <translation>%1 completed</translation>
    </message>
    <message id="preyhuntingtask_reward_reroll">
        <source>preyhuntingtask_reward_reroll</source>
        <translation>Reward Reroll</translation>
    </message>
    <message id="preyhuntingtask_reward_text">
        <source>preyhuntingtask_reward_text</source>
        <translation>Reward: %1 %2 points</translation>
    </message>
    <message id="preyhuntingtask_select_all">
        <source>preyhuntingtask_select_all</source>
        <translation>Select from All</translation>
    </message>
    <message id="preyhuntingtask_select_your_hunt">
        <source>preyhuntingtask_select_your_hunt</source>
        <translation>Select your hunt</translation>
    </message>
    <message id="preyhuntingtask_selected">
        <source>preyhuntingtask_selected</source>
        <translation>Selected: %1</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_click_widget">
        <source>preyhuntingtask_widget_tooltip_click_widget</source>
        <translation>Click to open the hunting tasks.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_exhausted">
        <source>preyhuntingtask_widget_tooltip_exhausted</source>
        <translation>This hunting task slot is exhausted.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_inactive">
        <source>preyhuntingtask_widget_tooltip_inactive</source>
        <translation>This hunting task slot is not active.</translation>
    </message>
    <message id="preywidget_lenshelp">
        <source>preywidget_lenshelp</source>
        <translation>Shows your prey creatures and hunting tasks. Click a line to open the prey dialog.</translation>
    </message>
    <message id="preywidget_lenshelp_caption">
        <source>preywidget_lenshelp_caption</source>
        <translation>Prey</translation>
    </message>
    <message id="premium_use_team_finder">
        <source>premium_use_team_finder</source>
        <translation>Use the team finder</translation>
    </message>
    <message id="premium_use_skill_wheel">
        <source>premium_use_skill_wheel</source>
        <translation>Use the skill wheel</translation>
    </message>
    <message id="world_pvp_open">
        <source>world_pvp_open</source>
        <translation>Open PvP</translation>
    </message>
    <message id="world_pvp_optional">
        <source>world_pvp_optional</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="world_pvp_hardcore">
        <source>world_pvp_hardcore</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="world_pvp_retro_open">
        <source>world_pvp_retro_open</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="world_pvp_retro_hardcore">
        <source>world_pvp_retro_hardcore</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="highscores_dialog_caption">
        <source>highscores_dialog_caption</source>
        <translation>Highscores</translation>
    </message>
    <message id="highscores_page_caption">
        <source>highscores_page_caption</source>
        <translation>Filter</translation>
    </message>
    <message id="highscores_selectworld_caption">
        <source>highscores_selectworld_caption</source>
        <translation>World</translation>
    </message>
    <message id="highscores_selectvocation_caption">
        <source>highscores_selectvocation_caption</source>
        <translation>Vocation</translation>
    </message>
    <message id="highscores_selectcategory_caption">
        <source>highscores_selectcategory_caption</source>
        <translation>Category</translation>
    </message>
    <message id="highscores_selectworldtype_caption">
        <source>highscores_selectworldtype_caption</source>
        <translation>World Types</translation>
    </message>
    <message id="highscores_submit_button">
        <source>highscores_submit_button</source>
        <translation>Submit</translation>
    </message>
    <message id="highscores_no_data">
        <source>highscores_no_data</source>
        <translation>No highscores are available right now.</translation>
    </message>
    <message id="highscores_rank_column_title">
        <source>highscores_rank_column_title</source>
        <translation>Rank</translation>
    </message>
    <message id="highscores_character_column_title">
        <source>highscores_character_column_title</source>
        <translation>Character</translation>
    </message>
    <message id="highscores_vocation_column_title">
        <source>highscores_vocation_column_title</source>
        <translation>Vocation</translation>
    </message>
    <message id="highscores_world_column_title">
        <source>highscores_world_column_title</source>
        <translation>World</translation>
    </message>
    <message id="highscores_level_column_title">
        <source>highscores_level_column_title</source>
        <translation>Level</translation>
    </message>
    <message id="highscores_loyaltytitle_column_title">
        <source>highscores_loyaltytitle_column_title</source>
        <translation>Loyalty Title</translation>
    </message>
    <message id="highscores_score_column_title_points">
        <source>highscores_score_column_title_points</source>
        <translation>Points</translation>
    </message>
    <message id="highscores_score_column_title_level">
        <source>highscores_score_column_title_level</source>
        <translation>Skill Level</translation>
    </message>
    <message id="highscores_score_column_title_score">
        <source>highscores_score_column_title_score</source>
        <translation>Score</translation>
    </message>
    <message id="highscores_showme_button_title">
        <source>highscores_showme_button_title</source>
        <translation>Show My Place</translation>
    </message>
    <message id="highscores_worlds_all">
        <source>highscores_worlds_all</source>
        <translation>All Worlds</translation>
    </message>
    <message id="highscores_refreshtext">
        <source>highscores_refreshtext</source>
        <translation>Last update: %1 ago</translation>
    </message>
    <message id="highscores_world_pvp_open">
        <source>highscores_world_pvp_open</source>
        <translation>Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_optional">
        <source>highscores_world_pvp_optional</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="highscores_world_pvp_hardcore">
        <source>highscores_world_pvp_hardcore</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_open">
        <source>highscores_world_pvp_retro_open</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_hardcore">
        <source>highscores_world_pvp_retro_hardcore</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="any">
        <source>any</source>
        <translation>Any</translation>
    </message>
    <message id="0min">
        <source>0min</source>
        <translation>0 min</translation>
    </message>
    <message id="15min">
        <source>15min</source>
        <translation>15 min</translation>
    </message>
    <message id="30min">
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message id="1h">
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message id="2h">
        <source>2h</source>
        <translation>2 h</translation>
    </message>
    <message id="3h">
        <source>3h</source>
        <translation>3 h</translation>
    </message>
    <message id="6h">
        <source>6h</source>
        <translation>6 h</translation>
    </message>
    <message id="12h">
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message id="teamfinder_applied_to_team">
        <source>teamfinder_applied_to_team</source>
        <translation>You applied to join the team of %1.</translation>
    </message>
    <message id="teamfinder_withdrew_from_team">
        <source>teamfinder_withdrew_from_team</source>
        <translation>You withdrew from the team of %1.</translation>
    </message>
    <message id="teamfinder_unspecified_activity">
        <source>teamfinder_unspecified_activity</source>
        <translation>Unspecified</translation>
    </message>
    <message id="teamfinder_activty_boss">
        <source>teamfinder_activty_boss</source>
        <translation>Boss</translation>
    </message>
    <message id="teamfinder_activty_hunt">
        <source>teamfinder_activty_hunt</source>
        <translation>Hunt</translation>
    </message>
    <message id="teamfinder_activty_quest">
        <source>teamfinder_activty_quest</source>
        <translation>Quest</translation>
    </message>
    <message id="teamfinder_activty_other">
        <source>teamfinder_activty_other</source>
        <translation>Other</translation>
    </message>
    <message id="teamfinder_start_time_immediately">
        <source>teamfinder_start_time_immediately</source>
        <translation>Immediately</translation>
    </message>
    <message id="teamfinder_date_time_local_sever">
        <source>teamfinder_date_time_local_sever</source>
        <translation>Local time: %1
Server time: %2</translation>
    </message>
    <message id="teamfinder_not_time_selected">
        <source>teamfinder_not_time_selected</source>
        <translation>No time selected</translation>
    </message>
    <message id="teamfinder_levelrange_error">
        <source>teamfinder_levelrange_error</source>
        <translation>The maximum level must not be lower than the minimum level.</translation>
    </message>
    <message id="teamfinder_freespots_error">
        <source>teamfinder_freespots_error</source>
        <translation>The team is too small for its free slots and its members.</translation>
    </message>
    <message id="teamfinder_starttime_error">
        <source>teamfinder_starttime_error</source>
        <translation>Choose a start time or start immediately.</translation>
    </message>
    <message id="teamfinder_teamsize_error">
        <source>teamfinder_teamsize_error</source>
        <translation>The team is smaller than its accepted members.</translation>
    </message>
    <message id="temfinder_join">
        <source>temfinder_join</source>
        <translation>Join</translation>
    </message>
    <message id="temfinder_leave">
        <source>temfinder_leave</source>
        <translation>Leave</translation>
    </message>
    <message id="temfinder_invite">
        <source>temfinder_invite</source>
        <translation>Invite</translation>
    </message>
    <message id="temfinder_reject">
        <source>temfinder_reject</source>
        <translation>Reject</translation>
    </message>
    <message id="teamfinder_state_pending">
        <source>teamfinder_state_pending</source>
        <translation>Pending</translation>
    </message>
    <message id="teamfinder_state_invited">
        <source>teamfinder_state_invited</source>
        <translation>Invited</translation>
    </message>
    <message id="teamfinder_state_accepted">
        <source>teamfinder_state_accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="teamfinder_state_rejected">
        <source>teamfinder_state_rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="teamfinder_filter_teams">
        <source>teamfinder_filter_teams</source>
        <translation>Filter Teams</translation>
    </message>
    <message id="teamfinder_size">
        <source>teamfinder_size</source>
        <translation>Size</translation>
    </message>
    <message id="teamfinder_start_time">
        <source>teamfinder_start_time</source>
        <translation>Start Time</translation>
    </message>
    <message id="teamfinder_start_time_offest_prefix">
        <source>teamfinder_start_time_offest_prefix</source>
        <translation>up to</translation>
    </message>
    <message id="teamfinder_start_time_offest_sufix">
        <source>teamfinder_start_time_offest_sufix</source>
        <translation>later</translation>
    </message>
    <message id="teamfinder_no_teams">
        <source>teamfinder_no_teams</source>
        <translation>No teams are listed right now.</translation>
    </message>
    <message id="teamfinder_no_teams_no_premium">
        <source>teamfinder_no_teams_no_premium</source>
        <translation>Only premium players can see the listed teams.</translation>
    </message>
    <message id="teamfinder_premium_required">
        <source>teamfinder_premium_required</source>
        <translation>You need premium time to list a team or to join one.</translation>
    </message>
    <message id="teamfinder_team_settings">
        <source>teamfinder_team_settings</source>
        <translation>Team Settings</translation>
    </message>
    <message id="teamfinder_level_range">
        <source>teamfinder_level_range</source>
        <translation>Level Range</translation>
    </message>
    <message id="teamfidner_set_shared_xp_level_range">
        <source>teamfidner_set_shared_xp_level_range</source>
        <translation>Set the level range of shared experience</translation>
    </message>
    <message id="teamfinder_vocations">
        <source>teamfinder_vocations</source>
        <translation>Vocations</translation>
    </message>
    <message id="teamfinder_team_size">
        <source>teamfinder_team_size</source>
        <translation>Team Size</translation>
    </message>
    <message id="teamfinder_free_slots">
        <source>teamfinder_free_slots</source>
        <translation>Free Slots</translation>
    </message>
    <message id="teamfinder_activity_type">
        <source>teamfinder_activity_type</source>
        <translation>Activity Type</translation>
    </message>
    <message id="teamfinder_include_party">
        <source>teamfinder_include_party</source>
        <translation>Include my party</translation>
    </message>
    <message id="teamfinder_start_team">
        <source>teamfinder_start_team</source>
        <translation>Start Team</translation>
    </message>
    <message id="teamfinder_activity">
        <source>teamfinder_activity</source>
        <translation>Activity</translation>
    </message>
    <message id="teamfinder_upate_team_settings">
        <source>teamfinder_upate_team_settings</source>
        <translation>Update Settings</translation>
    </message>
    <message id="teamfinder_unlist_team">
        <source>teamfinder_unlist_team</source>
        <translation>Unlist Team</translation>
    </message>
    <message id="teamfinder_assembleteam_info">
        <source>teamfinder_assembleteam_info</source>
        <translation>Your team is listed. Players who apply appear in the list; accept, invite or reject them with the edit button.</translation>
    </message>
    <message id="teamfinder_team">
        <source>teamfinder_team</source>
        <translation>Team</translation>
    </message>
    <message id="teamfinder_composition">
        <source>teamfinder_composition</source>
        <translation>Composition</translation>
    </message>
    <message id="teamfinder_status">
        <source>teamfinder_status</source>
        <translation>Status</translation>
    </message>
    <message id="teamfinder_no_team">
        <source>teamfinder_no_team</source>
        <translation>Nobody has applied yet.</translation>
    </message>
    <message id="teamfinder_leader">
        <source>teamfinder_leader</source>
        <translation>Leader</translation>
    </message>
    <message id="none">
        <source>none</source>
        <translation>None</translation>
    </message>
    <message id="knight">
        <source>knight</source>
        <translation>Knight</translation>
    </message>
    <message id="knight_promoted">
        <source>knight_promoted</source>
        <translation>Promoted Knight</translation>
    </message>
    <message id="paladin">
        <source>paladin</source>
        <translation>Paladin</translation>
    </message>
    <message id="paladin_promoted">
        <source>paladin_promoted</source>
        <translation>Promoted Paladin</translation>
    </message>
    <message id="sorcerer">
        <source>sorcerer</source>
        <translation>Sorcerer</translation>
    </message>
    <message id="sorcerer_promoted">
        <source>sorcerer_promoted</source>
        <translation>Promoted Sorcerer</translation>
    </message>
    <message id="druid">
        <source>druid</source>
        <translation>Druid</translation>
    </message>
    <message id="druid_promoted">
        <source>druid_promoted</source>
        <translation>Promoted Druid</translation>
    </message>
    <message id="speech_bubble_volume_whisper">
        <source>speech_bubble_volume_whisper</source>
        <translation>%1 whispers:</translation>
    </message>
    <message id="tutorial_hint_caption">
        <source>tutorial_hint_caption</source>
        <translation>Hint</translation>
    </message>
    <message id="speech_bubble_volume_say">
        <source>speech_bubble_volume_say</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_yell">
        <source>speech_bubble_volume_yell</source>
        <translation>%1 yells:</translation>
    </message>
    <message id="speech_bubble_volume_cast">
        <source>speech_bubble_volume_cast</source>
        <translation>%1 casts:</translation>
    </message>
    <message id="speech_npc_header">
        <source>speech_npc_header</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_volume_vip_has_logged_in">
        <source>speech_volume_vip_has_logged_in</source>
        <translation>%1 has logged in.</translation>
    </message>
    <message id="sorry_not_possible">
        <source>sorry_not_possible</source>
        <translation>Sorry, not possible.</translation>
    </message>
    <message id="first_go_upstairs">
        <source>first_go_upstairs</source>
        <translation>First go upstairs.</translation>
    </message>
    <message id="first_go_downstairs">
        <source>first_go_downstairs</source>
        <translation>First go downstairs.</translation>
    </message>
    <message id="destination_out_of_range">
        <source>destination_out_of_range</source>
        <translation>Destination is out of range.</translation>
    </message>
    <message id="there_is_no_way">
        <source>there_is_no_way</source>
        <translation>There is no way.</translation>
    </message>
    <message id="error_code_internal">
        <source>error_code_internal</source>
        <translation>An internal error occurred.</translation>
    </message>
    <message id="save_file_failed">
        <source>save_file_failed</source>
        <translation>%1 could not be saved.</translation>
    </message>
    <message id="you_are_too_far_away">
        <source>you_are_too_far_away</source>
        <translation>You are too far away.</translation>
    </message>
    <message id="you_see_nothing">
        <source>you_see_nothing</source>
        <translation>You see nothing.</translation>
    </message>
    <message id="copy">
        <source>copy</source>
        <translation>Copy</translation>
    </message>
    <message id="cut_text">
        <source>cut_text</source>
        <translation>Cut</translation>
    </message>
    <message id="paste_text">
        <source>paste_text</source>
        <translation>Paste</translation>
    </message>
    <message id="delete_text">
        <source>delete_text</source>
        <translation>Delete</translation>
    </message>
    <message id="select_all_text">
        <source>select_all_text</source>
        <translation>Select All</translation>
    </message>
    <message id="context_keymodifier_shift">
        <source>context_keymodifier_shift</source>
        <translation>Shift+Left Click</translation>
    </message>
    <message id="context_keymodifier_ctrl">
        <source>context_keymodifier_ctrl</source>
        <translation>Ctrl+Left Click</translation>
    </message>
    <message id="context_keymodifier_alt">
        <source>context_keymodifier_alt</source>
        <translation>Alt+Left Click</translation>
    </message>
    <message id="context_store_dialog">
        <source>context_store_dialog</source>
        <translation>(Store)</translation>
    </message>
    <message id="link_copy_warning_caption">
        <source>link_copy_warning_caption</source>
        <translation>Copy Link</translation>
    </message>
    <message id="link_copy_warning_body">
        <source>link_copy_warning_body</source>
        <translation>The text you are copying contains a link. Links may lead to harmful web pages. Do you really want to copy it?</translation>
    </message>
    <message id="client_too_old">
        <source>client_too_old</source>
        <translation>Your client is outdated. Do you want to restart it now to download the update?</translation>
    </message>
    <message id="restart">
        <source>restart</source>
        <translation>Restart</translation>
    </message>
    <message id="game_server_not_responding">
        <source>game_server_not_responding</source>
        <translation>The game server is not responding.</translation>
    </message>
    <message id="game_server_not_responding_delay">
        <source>game_server_not_responding_delay</source>
        <translation>The connection will be closed in %1.</translation>
    </message>
    <message id="gameserver_reconnection_attempt">
        <source>gameserver_reconnection_attempt</source>
        <translation>Connecting to the game world failed. Reconnection attempt %1.</translation>
    </message>
    <message id="login_wait_delay">
        <source>login_wait_delay</source>
        <translation>Trying again in %1.</translation>
    </message>
    <message id="hint_area_title">
        <source>hint_area_title</source>
        <translation>Hint</translation>
    </message>
    <message id="default_hint">
        <source>default_hint</source>
        <translation>Press Ctrl+Shift+K to see all hotkeys of the client.</translation>
    </message>
    <message id="connection_lost_caption">
        <source>connection_lost_caption</source>
        <translation>Connection Lost</translation>
    </message>
    <message id="connection_lost_with_reason">
        <source>connection_lost_with_reason</source>
        <translation>The connection to the game world was lost:
%1</translation>
    </message>
    <message id="windows_32bit_warning">
        <source>windows_32bit_warning</source>
        <translation>You are running a 32-bit version of Windows %1. Dravo needs a 64-bit system and may stop working on this one.</translation>
    </message>
    <message id="windows_old_version_warning">
        <source>windows_old_version_warning</source>
        <translation>You are running Windows %1. This version is no longer supported; please update your system.</translation>
    </message>
    <message id="connection_failed_caption">
        <source>connection_failed_caption</source>
        <translation>Connection Failed</translation>
    </message>
    <message id="connection_failed_with_reason">
        <source>connection_failed_with_reason</source>
        <translation>The connection to the game world could not be made:
%1</translation>
    </message>
    <message id="battlelist_need_premium">
        <source>battlelist_need_premium</source>
        <translation>You need a premium account to use this feature.</translation>
    </message>
    <message id="battlelist_party_title">
        <source>battlelist_party_title</source>
        <translation>Party List</translation>
    </message>
    <message id="battlelist_title">
        <source>battlelist_title</source>
        <translation>Battle List</translation>
    </message>
    <message id="buttonbar_control_buttons_hide_tooltip">
        <source>buttonbar_control_buttons_hide_tooltip</source>
        <translation>Hide the control buttons</translation>
    </message>
    <message id="buttonbar_control_buttons_show_tooltip">
        <source>buttonbar_control_buttons_show_tooltip</source>
        <translation>Show the control buttons</translation>
    </message>
    <message id="buttonbar_logout">
        <source>buttonbar_logout</source>
        <translation>Logout</translation>
    </message>
    <message id="buttonbar_logout_warning">
        <source>buttonbar_logout_warning</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message id="buttonbar_options">
        <source>buttonbar_options</source>
        <translation>Options</translation>
    </message>
    <message id="confirm_move_to_stash_caption">
        <source>confirm_move_to_stash_caption</source>
        <translation>Move to Stash</translation>
    </message>
    <message id="confirm_move_to_stash_text">
        <source>confirm_move_to_stash_text</source>
        <translation>Do you really want to move this into your stash? Objects in the stash can only be retrieved in a depot.</translation>
    </message>
    <message id="confirmation_do_not_show_again">
        <source>confirmation_do_not_show_again</source>
        <translation>Do not show this message again</translation>
    </message>
    <message id="premium_panel_get_premium">
        <source>premium_panel_get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="selectamount_move">
        <source>selectamount_move</source>
        <translation>move</translation>
    </message>
    <message id="selectamount_move_caption">
        <source>selectamount_move_caption</source>
        <translation>Move Objects</translation>
    </message>
    <message id="selectamount_retrieve">
        <source>selectamount_retrieve</source>
        <translation>retrieve</translation>
    </message>
    <message id="selectamount_retrieve_caption">
        <source>selectamount_retrieve_caption</source>
        <translation>Retrieve Objects</translation>
    </message>
    <message id="selectamount_set_desired_number">
        <source>selectamount_set_desired_number</source>
        <translation>Set the number of objects you want to %1.</translation>
    </message>
    <message id="selectamount_stow">
        <source>selectamount_stow</source>
        <translation>stow</translation>
    </message>
    <message id="selectamount_stow_caption">
        <source>selectamount_stow_caption</source>
        <translation>Stow Objects</translation>
    </message>
    <message id="sidebar_manager_add_not_possible_tooltip">
        <source>sidebar_manager_add_not_possible_tooltip</source>
        <translation>There is no room for another sidebar</translation>
    </message>
    <message id="sidebar_manager_add_tooltip">
        <source>sidebar_manager_add_tooltip</source>
        <translation>Open another sidebar</translation>
    </message>
    <message id="sidebar_manager_remove_not_possible_tooltip">
        <source>sidebar_manager_remove_not_possible_tooltip</source>
        <translation>This sidebar cannot be closed</translation>
    </message>
    <message id="sidebar_manager_remove_tooltip">
        <source>sidebar_manager_remove_tooltip</source>
        <translation>Close the sidebar next to the game window</translation>
    </message>
    <message id="sidebar_widgets_closed_for_room">
        <source>sidebar_widgets_closed_for_room</source>
        <translation>The sidebar had no room left and closed: %1. Close a widget or add a sidebar, then open it again.</translation>
    </message>
    <message id="sidebar_widgets_closed_until_it_closes">
        <source>sidebar_widgets_closed_until_it_closes</source>
        <translation>The sidebar had no room left and closed: %1. What it closed opens again when %2 closes.</translation>
    </message>
    <message id="sidebar_widget_skills">
        <source>sidebar_widget_skills</source>
        <translation>Skills</translation>
    </message>
    <message id="sidebar_widget_vip">
        <source>sidebar_widget_vip</source>
        <translation>VIP</translation>
    </message>
    <message id="sidebar_widget_unjustified_points">
        <source>sidebar_widget_unjustified_points</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="sidebar_widget_prey">
        <source>sidebar_widget_prey</source>
        <translation>Prey</translation>
    </message>
    <message id="sidebar_widget_spell_list">
        <source>sidebar_widget_spell_list</source>
        <translation>Spell List</translation>
    </message>
    <message id="sidebar_widget_quest_tracker">
        <source>sidebar_widget_quest_tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="sidebar_widget_bestiary_tracker">
        <source>sidebar_widget_bestiary_tracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="sidebar_widget_bosscodex_tracker">
        <source>sidebar_widget_bosscodex_tracker</source>
        <translation>Bosscodex Tracker</translation>
    </message>
    <message id="sidebar_widget_boss_tracker">
        <source>sidebar_widget_boss_tracker</source>
        <translation>Boss Cooldowns</translation>
    </message>
    <message id="sidebar_widget_loot_tracker">
        <source>sidebar_widget_loot_tracker</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="sidebar_widget_progress_analyser">
        <source>sidebar_widget_progress_analyser</source>
        <translation>XP Analyser</translation>
    </message>
    <message id="sidebar_widget_loot_analyser">
        <source>sidebar_widget_loot_analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="sidebar_widget_waste_analyser">
        <source>sidebar_widget_waste_analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="sidebar_widget_impact_analyser">
        <source>sidebar_widget_impact_analyser</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="sidebar_widget_damage_input_analyser">
        <source>sidebar_widget_damage_input_analyser</source>
        <translation>Input Analyser</translation>
    </message>
    <message id="sidebar_widget_hunting_session_analyser">
        <source>sidebar_widget_hunting_session_analyser</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="sidebar_widget_analytics_selector">
        <source>sidebar_widget_analytics_selector</source>
        <translation>Analytics Selector</translation>
    </message>
    <message id="sidebar_widget_party_hunt_analyser">
        <source>sidebar_widget_party_hunt_analyser</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="sidebar_widget_imbuement_tracker">
        <source>sidebar_widget_imbuement_tracker</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="exaltation_forge_select_transfer_items_caption">
        <source>exaltation_forge_select_transfer_items_caption</source>
        <translation>Select the item whose tier passes on and the item that receives it</translation>
    </message>
    <message id="exaltation_forge_transfer_convergence_transfer_checkbox_info">
        <source>exaltation_forge_transfer_convergence_transfer_checkbox_info</source>
        <translation>A convergence transfer keeps the tier and passes it to an item of the same classification.</translation>
    </message>
    <message id="exaltation_forge_convergence_transfer_requirements_caption">
        <source>exaltation_forge_convergence_transfer_requirements_caption</source>
        <translation>Convergence Transfer Requirements</translation>
    </message>
    <message id="exaltation_forge_transfer_requirements_caption">
        <source>exaltation_forge_transfer_requirements_caption</source>
        <translation>Transfer Requirements</translation>
    </message>
    <message id="exaltation_forge_transfer_core_cost">
        <source>exaltation_forge_transfer_core_cost</source>
        <translation>Exalted cores: %1</translation>
    </message>
    <message id="exaltation_forge_transfer_button">
        <source>exaltation_forge_transfer_button</source>
        <translation>Transfer for %1 gold</translation>
    </message>
    <message id="exaltation_forge_select_source_and_target_transfer_objects_hover_area">
        <source>exaltation_forge_select_source_and_target_transfer_objects_hover_area</source>
        <translation>Select the item whose tier passes on and the item that receives it.</translation>
    </message>
    <message id="exaltation_forge_transfer_resources_need_objects_hover_area">
        <source>exaltation_forge_transfer_resources_need_objects_hover_area</source>
        <translation>You do not have what the transfer costs.</translation>
    </message>
    <message id="exaltation_forge_request_transfer_hover_area">
        <source>exaltation_forge_request_transfer_hover_area</source>
        <translation>Pass the tier on to the chosen item.</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_transfer">
        <source>exaltation_forge_transfer_what_is_transfer</source>
        <translation>A transfer passes the tier of an item, less one, to another item of the same classification; the first item is used up.</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_convergence_transfer">
        <source>exaltation_forge_transfer_what_is_convergence_transfer</source>
        <translation>A convergence transfer passes the whole tier of an item to another item of the same classification; the first item is used up.</translation>
    </message>
    <message id="exaltation_forge_select_fusion_item_caption">
        <source>exaltation_forge_select_fusion_item_caption</source>
        <translation>Select the item to fuse</translation>
    </message>
    <message id="exaltation_forge_convergence_activation_checkbox_caption">
        <source>exaltation_forge_convergence_activation_checkbox_caption</source>
        <translation>Convergence</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_fusion_checkbox_info">
        <source>exaltation_forge_fusion_convergence_fusion_checkbox_info</source>
        <translation>A convergence fusion fuses items of one tier of any kind of the same classification.</translation>
    </message>
    <message id="exaltation_forge_convergence_fusion_requirements_caption">
        <source>exaltation_forge_convergence_fusion_requirements_caption</source>
        <translation>Convergence Fusion Requirements</translation>
    </message>
    <message id="exaltation_forge_fusion_requirements_caption">
        <source>exaltation_forge_fusion_requirements_caption</source>
        <translation>Fusion Requirements</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost">
        <source>exaltation_forge_fusion_dust_cost</source>
        <translation>Dust: %1</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance">
        <source>exaltation_forge_fusion_success_chance</source>
        <translation>Success chance: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_success_chance">
        <source>exaltation_forge_fusion_improve_success_chance</source>
        <translation>Raise with a core</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_loss_chance">
        <source>exaltation_forge_fusion_improve_loss_chance</source>
        <translation>Lower with a core</translation>
    </message>
    <message id="exaltation_forge_fusion_button">
        <source>exaltation_forge_fusion_button</source>
        <translation>Fuse for %1 gold</translation>
    </message>
    <message id="exaltation_forge_fusion_need_to_select_items_hover_text">
        <source>exaltation_forge_fusion_need_to_select_items_hover_text</source>
        <translation>Select the item to fuse and the item it consumes.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_enough_resources_hover_text">
        <source>exaltation_forge_fusion_not_enough_resources_hover_text</source>
        <translation>You do not have what the fusion costs.</translation>
    </message>
    <message id="exaltation_forge_fusion_perform_fusion_hover_text">
        <source>exaltation_forge_fusion_perform_fusion_hover_text</source>
        <translation>Fuse the two items into one of the next tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion">
        <source>exaltation_forge_fusion_what_is_fusion</source>
        <translation>A fusion turns two items of one tier into one item of the next tier, if it succeeds.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_convergence_fusion">
        <source>exaltation_forge_fusion_what_is_convergence_fusion</source>
        <translation>A convergence fusion always succeeds and uses an item of the same tier and classification.</translation>
    </message>
    <message id="exaltation_forge_fusion_tier_loss_chance">
        <source>exaltation_forge_fusion_tier_loss_chance</source>
        <translation>Tier loss: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_button_unchosen">
        <source>exaltation_forge_fusion_button_unchosen</source>
        <translation>Fuse</translation>
    </message>
    <message id="exaltation_forge_transfer_button_unchosen">
        <source>exaltation_forge_transfer_button_unchosen</source>
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_object_tier">
        <source>exaltation_forge_object_tier</source>
        <translation>Tier %1</translation>
    </message>
    <message id="exaltation_forge_owned_and_needed">
        <source>exaltation_forge_owned_and_needed</source>
        <translation>Owned/needed:</translation>
    </message>
    <message id="exaltation_forge_fusion">
        <source>exaltation_forge_fusion</source>
        <translation>fusion</translation>
    </message>
    <message id="exaltation_forge_transfer">
        <source>exaltation_forge_transfer</source>
        <translation>transfer</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_area">
        <source>exaltation_forge_readonly_mode_hover_area</source>
        <translation>Away from an exaltation forge the %1 can only be looked at.</translation>
    </message>
    <message id="exaltation_forge_no_item_selected_hover_text">
        <source>exaltation_forge_no_item_selected_hover_text</source>
        <translation>No item is chosen yet.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_item_to_select_hover_text">
        <source>exaltation_forge_fusion_not_item_to_select_hover_text</source>
        <translation>You have no item the forge can fuse: a fusion needs two items of one kind and tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_items_listed_at_forge">
        <source>exaltation_forge_fusion_items_listed_at_forge</source>
        <translation>The items you can fuse are listed when you use an exaltation forge.</translation>
    </message>
    <message id="exaltation_forge_fusion_select_item_hover_text">
        <source>exaltation_forge_fusion_select_item_hover_text</source>
        <translation>Click the item to fuse. A fusion raises it to the next tier: a regular one if it succeeds, a convergence fusion always.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_hover_text">
        <source>exaltation_forge_fusion_resource_item_hover_text</source>
        <translation>The fusion consumes this item.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_t0_destory_hover_text">
        <source>exaltation_forge_fusion_resource_item_t0_destory_hover_text</source>
        <translation>At tier 0 it is lost whether the fusion succeeds or fails.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_tier_loss_hover_text">
        <source>exaltation_forge_fusion_resource_item_tier_loss_hover_text</source>
        <translation>If the fusion fails, it may lose a tier instead.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_hover_text">
        <source>exaltation_forge_fusion_dust_cost_hover_text</source>
        <translation>The fusion costs %1 dust.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_to_expensive_hover_text">
        <source>exaltation_forge_fusion_dust_cost_to_expensive_hover_text</source>
        <translation>The fusion costs %1 dust, more than you have.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_success_chance_hover_text">
        <source>exaltation_forge_fusion_improve_success_chance_hover_text</source>
        <translation>Pay an exalted core to raise the success chance from %1% to %2%.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text">
        <source>exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text</source>
        <translation>Keep the exalted core and fuse at %1% instead of %2%.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_loss_chance_hover_text">
        <source>exaltation_forge_fusion_improve_loss_chance_hover_text</source>
        <translation>Pay an exalted core to lower the chance that a failure costs a tier to %1%.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text">
        <source>exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text</source>
        <translation>Keep the exalted core; a failure then costs a tier at the usual chance.</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for">
        <source>exaltation_forge_what_are_upgrade_categories_for</source>
        <translation>An item's classification decides how high its tier can rise and what a fusion costs.</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores">
        <source>exaltation_forge_fusion_why_use_cores</source>
        <translation>Exalted cores raise the success chance or lower the chance that a failure costs a tier.</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for">
        <source>exaltation_forge_what_are_tiers_for</source>
        <translation>Each tier makes the item's own bonus stronger.</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_success_rate">
        <source>exaltation_forge_fusion_convergence_success_rate</source>
        <translation>It always succeeds.</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_no_bonus_effects">
        <source>exaltation_forge_fusion_convergence_no_bonus_effects</source>
        <translation>It brings no bonus effects and takes no exalted cores.</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_restriction_classification">
        <source>exaltation_forge_fusion_convergence_restriction_classification</source>
        <translation>Both items must be of the same classification and tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_no_source_item_to_select_hover_area">
        <source>exaltation_forge_select_transfer_no_source_item_to_select_hover_area</source>
        <translation>You have no item whose tier could pass on.</translation>
    </message>
    <message id="exaltation_forge_transfer_items_listed_at_forge">
        <source>exaltation_forge_transfer_items_listed_at_forge</source>
        <translation>The items whose tier can pass on are listed when you use an exaltation forge.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_source_item_hover_area">
        <source>exaltation_forge_select_transfer_source_item_hover_area</source>
        <translation>Click the item whose tier passes on; the transfer uses it up.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_source_item_select_hover_area">
        <source>exaltation_forge_select_transfer_not_source_item_select_hover_area</source>
        <translation>Choose the item whose tier passes on first.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_target_item_to_select_hover_area">
        <source>exaltation_forge_select_transfer_not_target_item_to_select_hover_area</source>
        <translation>You have no item that could receive this tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_target_item_hover_area">
        <source>exaltation_forge_select_transfer_target_item_hover_area</source>
        <translation>Click the item that receives the tier.</translation>
    </message>
    <message id="exaltation_forge_selected_source_transfer_object_hover_area">
        <source>exaltation_forge_selected_source_transfer_object_hover_area</source>
        <translation>The %1 of tier %2 passes its tier on.</translation>
    </message>
    <message id="exaltation_forge_transfer_dust_costs_hover_area">
        <source>exaltation_forge_transfer_dust_costs_hover_area</source>
        <translation>The transfer costs %1 dust.</translation>
    </message>
    <message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text">
        <source>exaltation_forge_transfe_dust_cost_to_expensive_hover_text</source>
        <translation>The transfer costs %1 dust, more than you have.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area">
        <source>exaltation_forge_transfer_exalted_core_costs_hover_area</source>
        <translation>The transfer costs an exalted core.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text">
        <source>exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text</source>
        <translation>The transfer costs an exalted core, and you have none.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area_plural">
        <source>exaltation_forge_transfer_exalted_core_costs_hover_area_plural</source>
        <translation>The transfer costs %1 exalted cores.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text_plural">
        <source>exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text_plural</source>
        <translation>The transfer costs %1 exalted cores, more than you have.</translation>
    </message>
    <message id="action_column_header">
        <source>action_column_header</source>
        <translation>Action</translation>
    </message>
    <message id="exaltation_forge_dialog_caption">
        <source>exaltation_forge_dialog_caption</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_fusion_tab_caption">
        <source>exaltation_forge_fusion_tab_caption</source>
        <translation>Fusion</translation>
    </message>
    <message id="exaltation_forge_transfer_tab_caption">
        <source>exaltation_forge_transfer_tab_caption</source>
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_conversion_tab_caption">
        <source>exaltation_forge_conversion_tab_caption</source>
        <translation>Conversion</translation>
    </message>
    <message id="exaltation_forge_convergence_fusion_action_history_caption">
        <source>exaltation_forge_convergence_fusion_action_history_caption</source>
        <translation>Convergence Fusion</translation>
    </message>
    <message id="exaltation_forge_convergence_transfer_action_history_caption">
        <source>exaltation_forge_convergence_transfer_action_history_caption</source>
        <translation>Convergence Transfer</translation>
    </message>
    <message id="exaltation_forge_info_dialog_caption">
        <source>exaltation_forge_info_dialog_caption</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_button">
        <source>exaltation_forge_readonly_mode_hover_button</source>
        <translation>Use an exaltation forge to do this.</translation>
    </message>
    <message id="exaltation_forge_dust">
        <source>exaltation_forge_dust</source>
        <translation>dust</translation>
    </message>
    <message id="exaltation_forge_slivers">
        <source>exaltation_forge_slivers</source>
        <translation>slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust">
        <source>exaltation_forge_conversion_convert_dust</source>
        <translation>Convert Dust</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_action">
        <source>exaltation_forge_conversion_convert_dust_action</source>
        <translation>Get %1 slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_hover">
        <source>exaltation_forge_conversion_convert_dust_button_hover</source>
        <translation>Convert %1 dust into %2 slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_missing_resources_hover">
        <source>exaltation_forge_conversion_convert_dust_button_missing_resources_hover</source>
        <translation>You do not have enough dust.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers">
        <source>exaltation_forge_conversion_convert_slivers</source>
        <translation>Convert Slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_action">
        <source>exaltation_forge_conversion_convert_slivers_action</source>
        <translation>Get %1 exalted core</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_hover">
        <source>exaltation_forge_conversion_convert_slivers_button_hover</source>
        <translation>Convert %1 slivers into an exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_missing_resources_hover">
        <source>exaltation_forge_conversion_convert_slivers_button_missing_resources_hover</source>
        <translation>You do not have enough slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit">
        <source>exaltation_forge_conversion_increase_dust_limit</source>
        <translation>Increase Dust Limit</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_action">
        <source>exaltation_forge_conversion_increase_dust_limit_action</source>
        <translation>Raise the limit from %1 to %2</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_maximum_action">
        <source>exaltation_forge_conversion_increase_dust_limit_maximum_action</source>
        <translation>Your dust limit is at its maximum</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_hover">
        <source>exaltation_forge_conversion_increase_dust_limit_button_hover</source>
        <translation>Pay %1 dust to raise your dust limit from %2 to %3.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover">
        <source>exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover</source>
        <translation>You do not have enough dust to raise your dust limit.</translation>
    </message>
    <message id="exaltation_result_fusion_caption">
        <source>exaltation_result_fusion_caption</source>
        <translation>Fusion Result</translation>
    </message>
    <message id="exaltation_result_convergence_fusion_caption">
        <source>exaltation_result_convergence_fusion_caption</source>
        <translation>Convergence Fusion Result</translation>
    </message>
    <message id="exaltation_result_transfer_caption">
        <source>exaltation_result_transfer_caption</source>
        <translation>Transfer Result</translation>
    </message>
    <message id="exaltation_result_convergence_transfer_caption">
        <source>exaltation_result_convergence_transfer_caption</source>
        <translation>Convergence Transfer Result</translation>
    </message>
    <message id="exaltation_result_fusion_result_success">
        <source>exaltation_result_fusion_result_success</source>
        <translation>&lt;font color="%1"&gt;The fusion succeeded.&lt;/font&gt;</translation>
    </message>
    <message id="exaltation_result_fusion_result_fail">
        <source>exaltation_result_fusion_result_fail</source>
        <translation>&lt;font color="%1"&gt;The fusion failed.&lt;/font&gt;</translation>
    </message>
    <message id="exaltation_result_transfer_result">
        <source>exaltation_result_transfer_result</source>
        <translation>&lt;font color="%1"&gt;The tier was transferred.&lt;/font&gt;</translation>
    </message>
    <message id="exaltation_result_bonus_no_dust_cost">
        <source>exaltation_result_bonus_no_dust_cost</source>
        <translation>The forge took none of the %1 dust.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_singular">
        <source>exaltation_result_bonus_no_core_cost_singular</source>
        <translation>The forge took no exalted core.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_plural">
        <source>exaltation_result_bonus_no_core_cost_plural</source>
        <translation>The forge took none of the %1 exalted cores.</translation>
    </message>
    <message id="exaltation_result_bonus_no_gold_cost">
        <source>exaltation_result_bonus_no_gold_cost</source>
        <translation>The forge took none of the %1 gold.</translation>
    </message>
    <message id="exaltation_result_bonus_downgrade_resource_object">
        <source>exaltation_result_bonus_downgrade_resource_object</source>
        <translation>The second item lost only a tier.</translation>
    </message>
    <message id="exaltation_result_bonus_keep_resource_object">
        <source>exaltation_result_bonus_keep_resource_object</source>
        <translation>The second item was kept.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_resource_object">
        <source>exaltation_result_bonus_upgrade_resource_object</source>
        <translation>The second item gained a tier.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_double_upgrade">
        <source>exaltation_result_bonus_upgrade_double_upgrade</source>
        <translation>The item gained two tiers.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered_tier0">
        <source>exaltation_result_bonus_tier_loss_prevention_triggered_tier0</source>
        <translation>The second item was kept.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered">
        <source>exaltation_result_bonus_tier_loss_prevention_triggered</source>
        <translation>The second item kept its tier.</translation>
    </message>
    <message id="exaltation_result_bonus_backfill_dust">
        <source>exaltation_result_bonus_backfill_dust</source>
        <translation>The forge gave dust back.</translation>
    </message>
    <message id="exaltation_result_skip">
        <source>exaltation_result_skip</source>
        <translation>Skip</translation>
    </message>
    <message id="exaltation_result_fusion_second_item_used">
        <source>exaltation_result_fusion_second_item_used</source>
        <translation>The second item was used up.</translation>
    </message>
    <message id="exaltation_result_fusion_second_item_lost">
        <source>exaltation_result_fusion_second_item_lost</source>
        <translation>The second item was lost.</translation>
    </message>
    <message id="exaltation_result_fusion_second_item_lost_tier">
        <source>exaltation_result_fusion_second_item_lost_tier</source>
        <translation>The second item lost a tier.</translation>
    </message>
    <message id="exaltation_result_transfer_first_item_used">
        <source>exaltation_result_transfer_first_item_used</source>
        <translation>The first item was used up.</translation>
    </message>
    <message id="exaltation_result_paid">
        <source>exaltation_result_paid</source>
        <translation>Paid: %1.</translation>
    </message>
    <message id="exaltation_result_paid_gold">
        <source>exaltation_result_paid_gold</source>
        <translation>%1 gold</translation>
    </message>
    <message id="exaltation_result_paid_dust">
        <source>exaltation_result_paid_dust</source>
        <translation>%1 dust</translation>
    </message>
    <message id="exaltation_result_paid_core">
        <source>exaltation_result_paid_core</source>
        <translation>1 exalted core</translation>
    </message>
    <message id="exaltation_result_paid_cores">
        <source>exaltation_result_paid_cores</source>
        <translation>%1 exalted cores</translation>
    </message>
    <message id="imbuement_tracker_widget_caption">
        <source>imbuement_tracker_widget_caption</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_configure_tooltip">
        <source>imbuementtrackerwidget_configure_tooltip</source>
        <translation>Choose which imbued items are listed</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp_caption">
        <source>imbuementtrackerwidget_lenshelp_caption</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp">
        <source>imbuementtrackerwidget_lenshelp</source>
        <translation>Lists the imbued items you wear with the time their imbuements have left. Click an item for its menu.</translation>
    </message>
    <message id="imbuement_tracker_empty_slot">
        <source>imbuement_tracker_empty_slot</source>
        <translation>Empty imbuement slot</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almoste_gone">
        <source>imbuementtrackerwidget_show_almoste_gone</source>
        <translation>Show imbuements with less than %1 hour left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_used">
        <source>imbuementtrackerwidget_show_used</source>
        <translation>Show imbuements with %1 to %2 hours left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almost_new">
        <source>imbuementtrackerwidget_show_almost_new</source>
        <translation>Show imbuements with more than %1 hours left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_without_imbuements">
        <source>imbuementtrackerwidget_show_without_imbuements</source>
        <translation>Show items with empty imbuement slots</translation>
    </message>
    <message id="imbuing_dialog_caption">
        <source>imbuing_dialog_caption</source>
        <translation>Imbuing</translation>
    </message>
    <message id="imbuing_item_information_caption">
        <source>imbuing_item_information_caption</source>
        <translation>Item Information</translation>
    </message>
    <message id="imbuing_select_slot">
        <source>imbuing_select_slot</source>
        <translation>Select a slot:</translation>
    </message>
    <message id="imbuing_time_available_slot_tooltip">
        <source>imbuing_time_available_slot_tooltip</source>
        <translation>Click to select this imbuement slot.</translation>
    </message>
    <message id="imbuing_time_locked_slot_tooltip">
        <source>imbuing_time_locked_slot_tooltip</source>
        <translation>Locked: this item has no imbuement slot here.</translation>
    </message>
    <message id="imbuing_slot_empty_caption">
        <source>imbuing_slot_empty_caption</source>
        <translation>Empty</translation>
    </message>
    <message id="imbuing_slot_locked_caption">
        <source>imbuing_slot_locked_caption</source>
        <translation>Locked</translation>
    </message>
    <message id="imbuing_item_existing_slot_caption">
        <source>imbuing_item_existing_slot_caption</source>
        <translation>Imbuement: %1</translation>
    </message>
    <message id="imbuing_item_empty_slot_caption">
        <source>imbuing_item_empty_slot_caption</source>
        <translation>Empty Slot</translation>
    </message>
    <message id="imbuing_premium_button">
        <source>imbuing_premium_button</source>
        <translation>Premium</translation>
    </message>
    <message id="imbuing_time_premium_available_tooltip">
        <source>imbuing_time_premium_available_tooltip</source>
        <translation>You have premium status: you may use this imbuement.</translation>
    </message>
    <message id="imbuing_time_premium_only_tooltip">
        <source>imbuing_time_premium_only_tooltip</source>
        <translation>Only characters with premium status may use this imbuement. Click to get premium status.</translation>
    </message>
    <message id="imbuing_time_remaining">
        <source>imbuing_time_remaining</source>
        <translation>Time remaining:</translation>
    </message>
    <message id="imbuing_required_materials">
        <source>imbuing_required_materials</source>
        <translation>Required astral sources:</translation>
    </message>
    <message id="imbuing_time_resource_available_tooltip">
        <source>imbuing_time_resource_available_tooltip</source>
        <translation>You carry enough of %1.</translation>
    </message>
    <message id="imbuing_time_resource_unavailable_tooltip">
        <source>imbuing_time_resource_unavailable_tooltip</source>
        <translation>You do not carry enough of %1.</translation>
    </message>
    <message id="imbuing_remove_imbuement">
        <source>imbuing_remove_imbuement</source>
        <translation>Clear the imbuement:</translation>
    </message>
    <message id="imbuing_success_rate">
        <source>imbuing_success_rate</source>
        <translation>Success rate:</translation>
    </message>
    <message id="imbuing_protection_charm">
        <source>imbuing_protection_charm</source>
        <translation>Protection charm</translation>
    </message>
    <message id="imbuing_protection_charm_tooltip">
        <source>imbuing_protection_charm_tooltip</source>
        <translation>The protection charm makes the imbuement succeed for sure.</translation>
    </message>
    <message id="imbuing_clear_button">
        <source>imbuing_clear_button</source>
        <translation>Clear</translation>
    </message>
    <message id="imbuing_clear_button_tooltip">
        <source>imbuing_clear_button_tooltip</source>
        <translation>Remove the imbuement from this slot.</translation>
    </message>
    <message id="imbuing_imbue_button">
        <source>imbuing_imbue_button</source>
        <translation>Imbue</translation>
    </message>
    <message id="imbuing_imbue_button_tooltip">
        <source>imbuing_imbue_button_tooltip</source>
        <translation>Apply the imbuement to this slot.</translation>
    </message>
    <message id="imbuing_nothing_available">
        <source>imbuing_nothing_available</source>
        <translation>No imbuement can be applied to this item.</translation>
    </message>
    <message id="imbuing_premium_mark">
        <source>imbuing_premium_mark</source>
        <translation> (Premium)</translation>
    </message>
    <message id="imbuing_resource_count">
        <source>imbuing_resource_count</source>
        <translation>%1/%2</translation>
    </message>
    <message id="imbuing_confirm_imbuing_title">
        <source>imbuing_confirm_imbuing_title</source>
        <translation>Confirm Imbuing</translation>
    </message>
    <message id="imbuing_confirm_imbuing_text">
        <source>imbuing_confirm_imbuing_text</source>
        <translation>Do you want to imbue the item with %1? The chance of success is %2% and it costs %3 gold.</translation>
    </message>
    <message id="imbuing_confirm_clearing_title">
        <source>imbuing_confirm_clearing_title</source>
        <translation>Confirm Clearing</translation>
    </message>
    <message id="imbuing_confirm_clearing_text">
        <source>imbuing_confirm_clearing_text</source>
        <translation>Do you want to pay %1 gold to clear %2 from this slot?</translation>
    </message>
    <message id="sidebar_panel_minimap">
        <source>sidebar_panel_minimap</source>
        <translation>Minimap</translation>
    </message>
    <message id="minimap_zoom_out_tooltip">
        <source>minimap_zoom_out_tooltip</source>
        <translation>Zoom out</translation>
    </message>
    <message id="minimap_zoom_in_tooltip">
        <source>minimap_zoom_in_tooltip</source>
        <translation>Zoom in</translation>
    </message>
    <message id="minimap_cyclopedia_map_tooltip">
        <source>minimap_cyclopedia_map_tooltip</source>
        <translation>Open the map in the cyclopedia</translation>
    </message>
    <message id="minimap_change_layer_tooltip">
        <source>minimap_change_layer_tooltip</source>
        <translation>Change the floor shown: click above or below the ground floor, drag, or turn the mouse wheel</translation>
    </message>
    <message id="minimap_scroll_tooltip">
        <source>minimap_scroll_tooltip</source>
        <translation>Click an edge to scroll the minimap, the middle to centre it on your character</translation>
    </message>
    <message id="minimap_lenshelp_caption">
        <source>minimap_lenshelp_caption</source>
        <translation>Minimap</translation>
    </message>
    <message id="minimap_lenshelp">
        <source>minimap_lenshelp</source>
        <translation>The minimap shows what your character has seen. Left-click to walk to a place, right-click to set a marker, drag to scroll and turn the mouse wheel to zoom.</translation>
    </message>
    <message id="editminimapmark_caption">
        <source>editminimapmark_caption</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="editminimapmark_description">
        <source>editminimapmark_description</source>
        <translation>Enter a text for the mark:</translation>
    </message>
    <message id="editminimapmark_select_type">
        <source>editminimapmark_select_type</source>
        <translation>Select a symbol:</translation>
    </message>
    <message id="sidebar_panel_inventory">
        <source>sidebar_panel_inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="sidebar_panel_hitpoints_mana">
        <source>sidebar_panel_hitpoints_mana</source>
        <translation>Hit Points and Mana</translation>
    </message>
    <message id="aboutdialog_caption">
        <source>aboutdialog_caption</source>
        <translation>About Dravo</translation>
    </message>
    <message id="aboutdialog_clientype_regular">
        <source>aboutdialog_clientype_regular</source>
        <translation>Dravo Client</translation>
    </message>
    <message id="aboutdialog_windows">
        <source>aboutdialog_windows</source>
        <translation>Windows</translation>
    </message>
    <message id="aboutdialog_macosx">
        <source>aboutdialog_macosx</source>
        <translation>macOS</translation>
    </message>
    <message id="aboutdialog_linux">
        <source>aboutdialog_linux</source>
        <translation>Linux</translation>
    </message>
    <message id="aboutdialog_clientversion">
        <source>aboutdialog_clientversion</source>
        <translation>Version %1</translation>
    </message>
    <message id="aboutdialog_copyright">
        <source>aboutdialog_copyright</source>
        <translation>Copyright %1</translation>
    </message>
    <message id="aboutdialog_allrightsreserved">
        <source>aboutdialog_allrightsreserved</source>
        <translation>All rights reserved.</translation>
    </message>
    <message id="aboutdialog_qt_attribution">
        <source>aboutdialog_qt_attribution</source>
        <translation>This program uses the Qt toolkit.</translation>
    </message>
    <message id="aboutdialog_qt_license">
        <source>aboutdialog_qt_license</source>
        <translation>Qt is licensed under the GNU Lesser General Public License, version 3.</translation>
    </message>
    <message id="aboutdialog_qt_source">
        <source>aboutdialog_qt_source</source>
        <translation>The source code of Qt is available from the Qt project.</translation>
    </message>
    <message id="aboutdialog_website">
        <source>aboutdialog_website</source>
        <translation>Website:</translation>
    </message>
    <message id="aboutdialog_licenses">
        <source>aboutdialog_licenses</source>
        <translation>Third-party licences:</translation>
    </message>
    <message id="show">
        <source>show</source>
        <translation>Show</translation>
    </message>
    <message id="vip_caption">
        <source>vip_caption</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_offline">
        <source>vip_offline</source>
        <translation>offline</translation>
    </message>
    <message id="vip_online">
        <source>vip_online</source>
        <translation>online</translation>
    </message>
    <message id="vip_pending">
        <source>vip_pending</source>
        <translation>pending</translation>
    </message>
    <message id="vip_exerciseweapon_training">
        <source>vip_exerciseweapon_training</source>
        <translation>training with an exercise weapon</translation>
    </message>
    <message id="vip_ungrouped_group_name">
        <source>vip_ungrouped_group_name</source>
        <translation>No Group</translation>
    </message>
    <message id="vip_entry_tooltip">
        <source>vip_entry_tooltip</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="add_new_vip_caption">
        <source>add_new_vip_caption</source>
        <translation>Add to VIP List</translation>
    </message>
    <message id="add_new_vip_text">
        <source>add_new_vip_text</source>
        <translation>Please enter a character name:</translation>
    </message>
    <message id="add_new_vip_group_caption">
        <source>add_new_vip_group_caption</source>
        <translation>Add VIP Group (%1 left)</translation>
    </message>
    <message id="add_new_vip_group_text">
        <source>add_new_vip_group_text</source>
        <translation>Please enter a group name:</translation>
    </message>
    <message id="edit_vip_group_caption">
        <source>edit_vip_group_caption</source>
        <translation>Edit VIP Group</translation>
    </message>
    <message id="edit_vip_group_text">
        <source>edit_vip_group_text</source>
        <translation>Please enter a new group name:</translation>
    </message>
    <message id="no_more_userdefined_groups_caption">
        <source>no_more_userdefined_groups_caption</source>
        <translation>No More Groups</translation>
    </message>
    <message id="no_more_userdefined_groups_text">
        <source>no_more_userdefined_groups_text</source>
        <translation>You cannot create any more VIP groups.</translation>
    </message>
    <message id="edit_vip_caption">
        <source>edit_vip_caption</source>
        <translation>Edit VIP</translation>
    </message>
    <message id="edit_vip_select_type">
        <source>edit_vip_select_type</source>
        <translation>Type:</translation>
    </message>
    <message id="edit_vip_description">
        <source>edit_vip_description</source>
        <translation>Description:</translation>
    </message>
    <message id="edit_vip_notify_on_login">
        <source>edit_vip_notify_on_login</source>
        <translation>Notify at login</translation>
    </message>
    <message id="edit_vip_groups_caption">
        <source>edit_vip_groups_caption</source>
        <translation>Groups:</translation>
    </message>
    <message id="optionsmenu_drag_and_drop_default_action_is_ask_for_amount_help">
        <source>optionsmenu_drag_and_drop_default_action_is_ask_for_amount_help</source>
        <translation>Dragging a stack asks how many of it to move, instead of moving the whole stack.</translation>
    </message>
    <message id="optionsmenu_fullscreen_help">
        <source>optionsmenu_fullscreen_help</source>
        <translation>Shows the client on the whole screen, without a window frame.</translation>
    </message>
    <message id="optionsmenu_game_window_scale_only_by_even_multiples_help">
        <source>optionsmenu_game_window_scale_only_by_even_multiples_help</source>
        <translation>Enlarges the game window only by whole multiples, so that every pixel keeps its shape.</translation>
    </message>
    <message id="optionsmenu_highlight_object_mouse_target_help">
        <source>optionsmenu_highlight_object_mouse_target_help</source>
        <translation>Marks the object or creature that a click would reach.</translation>
    </message>
    <message id="optionsmenu_only_game_window_help">
        <source>optionsmenu_only_game_window_help</source>
        <translation>Screenshots show the game window only, without the rest of the client.</translation>
    </message>
    <message id="optionsmenu_open_new_private_messages_in_new_tab_help">
        <source>optionsmenu_open_new_private_messages_in_new_tab_help</source>
        <translation>A private message from a new partner opens a chat tab of its own.</translation>
    </message>
    <message id="optionsmenu_optimize_connection_stability_help">
        <source>optionsmenu_optimize_connection_stability_help</source>
        <translation>Keeps the connection steadier on a poor network, at the cost of a little delay.</translation>
    </message>
    <message id="optionsmenu_quick_loot_all_corpses_in_area_help">
        <source>optionsmenu_quick_loot_all_corpses_in_area_help</source>
        <translation>Quick looting takes the loot of every corpse around your character, not only of the one clicked.</translation>
    </message>
    <message id="optionsmenu_quicklogin_help">
        <source>optionsmenu_quicklogin_help</source>
        <translation>Enters the game straight from the login with the character played last.</translation>
    </message>
    <message id="optionsmenu_show_amount_help">
        <source>optionsmenu_show_amount_help</source>
        <translation>Shows on each action button how many of its object you carry.</translation>
    </message>
    <message id="optionsmenu_show_boosted_creature_messages_help">
        <source>optionsmenu_show_boosted_creature_messages_help</source>
        <translation>Shows the message about the boosted creature of the day in the game window.</translation>
    </message>
    <message id="optionsmenu_show_coldown_help">
        <source>optionsmenu_show_coldown_help</source>
        <translation>Darkens an action button while its spell or object cools down.</translation>
    </message>
    <message id="optionsmenu_show_cooldown_bar_help">
        <source>optionsmenu_show_cooldown_bar_help</source>
        <translation>Shows the bar of spell cooldowns below the game window.</translation>
    </message>
    <message id="optionsmenu_show_cooldown_number_help">
        <source>optionsmenu_show_cooldown_number_help</source>
        <translation>Shows on each action button the seconds left until it can be used again.</translation>
    </message>
    <message id="optionsmenu_show_event_messages_help">
        <source>optionsmenu_show_event_messages_help</source>
        <translation>Shows event messages, such as those of raids, in the chat.</translation>
    </message>
    <message id="optionsmenu_show_frames_help">
        <source>optionsmenu_show_frames_help</source>
        <translation>Draws coloured frames around creatures that attack you or that you attack.</translation>
    </message>
    <message id="optionsmenu_show_frames_pvp_help">
        <source>optionsmenu_show_frames_pvp_help</source>
        <translation>Draws frames around players who fight with you or against you.</translation>
    </message>
    <message id="optionsmenu_show_hotkey_help">
        <source>optionsmenu_show_hotkey_help</source>
        <translation>Shows on each action button the key that triggers it.</translation>
    </message>
    <message id="optionsmenu_show_hotkey_usage_help">
        <source>optionsmenu_show_hotkey_usage_help</source>
        <translation>Shows a message in the game window when a hotkey uses an object or casts a spell.</translation>
    </message>
    <message id="optionsmenu_show_levels_help">
        <source>optionsmenu_show_levels_help</source>
        <translation>Shows the level of each speaker in the chat.</translation>
    </message>
    <message id="optionsmenu_show_link_copy_warning_help">
        <source>optionsmenu_show_link_copy_warning_help</source>
        <translation>Warns before a link from the chat is copied or opened.</translation>
    </message>
    <message id="optionsmenu_show_loot_highlighting_help">
        <source>optionsmenu_show_loot_highlighting_help</source>
        <translation>Highlights valuable loot in the game window.</translation>
    </message>
    <message id="optionsmenu_show_loot_messages_help">
        <source>optionsmenu_show_loot_messages_help</source>
        <translation>Shows what you loot in the game window.</translation>
    </message>
    <message id="optionsmenu_show_messages_help">
        <source>optionsmenu_show_messages_help</source>
        <translation>Shows messages in the game window; the lines below choose which.</translation>
    </message>
    <message id="optionsmenu_show_offline_training_messages_help">
        <source>optionsmenu_show_offline_training_messages_help</source>
        <translation>Shows the messages of offline training in the game window.</translation>
    </message>
    <message id="optionsmenu_show_other_status_messages_help">
        <source>optionsmenu_show_other_status_messages_help</source>
        <translation>Shows in the chat the status messages about other players.</translation>
    </message>
    <message id="optionsmenu_show_others_spells_help">
        <source>optionsmenu_show_others_spells_help</source>
        <translation>Shows the words of spells cast by other players.</translation>
    </message>
    <message id="optionsmenu_show_own_spells_help">
        <source>optionsmenu_show_own_spells_help</source>
        <translation>Shows the words of the spells you cast.</translation>
    </message>
    <message id="optionsmenu_show_potion_messages_help">
        <source>optionsmenu_show_potion_messages_help</source>
        <translation>Shows a message in the game window when a potion is used.</translation>
    </message>
    <message id="optionsmenu_show_private_messages_help">
        <source>optionsmenu_show_private_messages_help</source>
        <translation>Shows private messages in the game window as well as in the chat.</translation>
    </message>
    <message id="optionsmenu_show_spell_parameters_help">
        <source>optionsmenu_show_spell_parameters_help</source>
        <translation>Shows on each action button the parameter its spell is cast with.</translation>
    </message>
    <message id="optionsmenu_show_status_messages_help">
        <source>optionsmenu_show_status_messages_help</source>
        <translation>Shows your own status messages in the chat.</translation>
    </message>
    <message id="optionsmenu_show_store_messages_help">
        <source>optionsmenu_show_store_messages_help</source>
        <translation>Shows the messages of the store in the game window.</translation>
    </message>
    <message id="optionsmenu_show_text_effects_help">
        <source>optionsmenu_show_text_effects_help</source>
        <translation>Shows damage, healing and experience as numbers rising above creatures.</translation>
    </message>
    <message id="optionsmenu_show_timestamps_help">
        <source>optionsmenu_show_timestamps_help</source>
        <translation>Shows the time of each chat message.</translation>
    </message>
    <message id="optionsmenu_show_timestamps_seconds_help">
        <source>optionsmenu_show_timestamps_seconds_help</source>
        <translation>Shows the seconds in the time of each chat message.</translation>
    </message>
    <message id="optionsmenu_sound_anthem_enabled_help">
        <source>optionsmenu_sound_anthem_enabled_help</source>
        <translation>Plays the anthem on the start screen.</translation>
    </message>
    <message id="optionsmenu_sound_chat_enabled_help">
        <source>optionsmenu_sound_chat_enabled_help</source>
        <translation>Plays sounds for chat messages; the lines below choose which.</translation>
    </message>
    <message id="optionsmenu_sound_creatures_attacks_enabled_help">
        <source>optionsmenu_sound_creatures_attacks_enabled_help</source>
        <translation>Plays the sounds of creatures' attacks.</translation>
    </message>
    <message id="optionsmenu_sound_creatures_death_enabled_help">
        <source>optionsmenu_sound_creatures_death_enabled_help</source>
        <translation>Plays a sound when a creature dies.</translation>
    </message>
    <message id="optionsmenu_sound_creatures_noises_enabled_help">
        <source>optionsmenu_sound_creatures_noises_enabled_help</source>
        <translation>Plays the noises that creatures make.</translation>
    </message>
    <message id="optionsmenu_sound_eating_enabled_help">
        <source>optionsmenu_sound_eating_enabled_help</source>
        <translation>Plays a sound when your character eats.</translation>
    </message>
    <message id="optionsmenu_sound_global_messages_enabled_help">
        <source>optionsmenu_sound_global_messages_enabled_help</source>
        <translation>Plays a sound for messages in the world's public channels.</translation>
    </message>
    <message id="optionsmenu_sound_guild_messages_enabled_help">
        <source>optionsmenu_sound_guild_messages_enabled_help</source>
        <translation>Plays a sound for messages in the guild channel.</translation>
    </message>
    <message id="optionsmenu_sound_move_item_enabled_help">
        <source>optionsmenu_sound_move_item_enabled_help</source>
        <translation>Plays a sound when an object is moved.</translation>
    </message>
    <message id="optionsmenu_sound_party_enabled_help">
        <source>optionsmenu_sound_party_enabled_help</source>
        <translation>Plays a sound when the party changes.</translation>
    </message>
    <message id="optionsmenu_sound_party_messages_enabled_help">
        <source>optionsmenu_sound_party_messages_enabled_help</source>
        <translation>Plays a sound for messages in the party channel.</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_enabled_help">
        <source>optionsmenu_sound_private_messages_enabled_help</source>
        <translation>Plays a sound for private messages that arrive in their own tab.</translation>
    </message>
    <message id="optionsmenu_sound_raid_messages_enabled_help">
        <source>optionsmenu_sound_raid_messages_enabled_help</source>
        <translation>Plays a sound when a raid is announced.</translation>
    </message>
    <message id="optionsmenu_sound_spells_enabled_help">
        <source>optionsmenu_sound_spells_enabled_help</source>
        <translation>Plays the sounds of spells; the lines below choose which.</translation>
    </message>
    <message id="optionsmenu_sound_system_messages_enabled_help">
        <source>optionsmenu_sound_system_messages_enabled_help</source>
        <translation>Plays a sound for messages of the game itself.</translation>
    </message>
    <message id="optionsmenu_sound_team_finder_messages_enabled_help">
        <source>optionsmenu_sound_team_finder_messages_enabled_help</source>
        <translation>Plays a sound for news of the team finder.</translation>
    </message>
    <message id="optionsmenu_sound_ui_interactions_enabled_help">
        <source>optionsmenu_sound_ui_interactions_enabled_help</source>
        <translation>Plays a sound when a button or a window is used.</translation>
    </message>
    <message id="optionsmenu_sound_vip_enabled_help">
        <source>optionsmenu_sound_vip_enabled_help</source>
        <translation>Plays a sound when a player of your VIP list logs in or out.</translation>
    </message>
    <message id="optionsmenu_sound_weapons_enabled_help">
        <source>optionsmenu_sound_weapons_enabled_help</source>
        <translation>Plays the sounds of weapons.</translation>
    </message>
    <message id="optionsmenu_statusbar_enabled">
        <source>optionsmenu_statusbar_enabled</source>
        <translation>Show Status Bar</translation>
    </message>
    <message id="optionsmenu_statuspanel_enabled">
        <source>optionsmenu_statuspanel_enabled</source>
        <translation>Show Hit Points and Mana Panel</translation>
    </message>
    <message id="inventory_soulpoints">
        <source>inventory_soulpoints</source>
        <translation>Soul:</translation>
    </message>
    <message id="inventory_capacity">
        <source>inventory_capacity</source>
        <translation>Cap:</translation>
    </message>
    <message id="inventory_capacity_warning1">
        <source>inventory_capacity_warning1</source>
        <translation>You are carrying close to your capacity.</translation>
    </message>
    <message id="inventory_capacity_warning2">
        <source>inventory_capacity_warning2</source>
        <translation>Put some items away to move freely again.</translation>
    </message>
    <message id="inventory_stop_button">
        <source>inventory_stop_button</source>
        <translation>Stop</translation>
    </message>
    <message id="inventory_blessing_tooltip_empty">
        <source>inventory_blessing_tooltip_empty</source>
        <translation>You have no blessings.</translation>
    </message>
    <message id="inventory_blessing_tooltip">
        <source>inventory_blessing_tooltip</source>
        <translation>Your blessings:
%1</translation>
    </message>
    <message id="inventory_expert_button_tooltip">
        <source>inventory_expert_button_tooltip</source>
        <translation>Expert mode: shows the PvP modes</translation>
    </message>
    <message id="playerstatus_pkflag_attacker">
        <source>playerstatus_pkflag_attacker</source>
        <translation>You have attacked an unmarked player.</translation>
    </message>
    <message id="playerstatus_pkflag_partymode">
        <source>playerstatus_pkflag_partymode</source>
        <translation>A member of your party is fighting.</translation>
    </message>
    <message id="playerstatus_pkflag_aggressor">
        <source>playerstatus_pkflag_aggressor</source>
        <translation>You are an aggressor.</translation>
    </message>
    <message id="playerstatus_pkflag_playerkiller">
        <source>playerstatus_pkflag_playerkiller</source>
        <translation>You have killed an unmarked player.</translation>
    </message>
    <message id="playerstatus_pkflag_excessive_playerkiller">
        <source>playerstatus_pkflag_excessive_playerkiller</source>
        <translation>You have killed too many unmarked players.</translation>
    </message>
    <message id="playerstatus_pkflag_revenge">
        <source>playerstatus_pkflag_revenge</source>
        <translation>You may take revenge on this player.</translation>
    </message>
    <message id="playerstatus_guildwar">
        <source>playerstatus_guildwar</source>
        <translation>Your guild is at war.</translation>
    </message>
    <message id="playerstatus_poisoned">
        <source>playerstatus_poisoned</source>
        <translation>You are poisoned.</translation>
    </message>
    <message id="playerstatus_burning">
        <source>playerstatus_burning</source>
        <translation>You are burning.</translation>
    </message>
    <message id="playerstatus_electrified">
        <source>playerstatus_electrified</source>
        <translation>You are electrified.</translation>
    </message>
    <message id="playerstatus_drunk">
        <source>playerstatus_drunk</source>
        <translation>You are drunk.</translation>
    </message>
    <message id="playerstatus_manashield">
        <source>playerstatus_manashield</source>
        <translation>You are protected by a magic shield.</translation>
    </message>
    <message id="playerstatus_paralysed">
        <source>playerstatus_paralysed</source>
        <translation>You are paralysed.</translation>
    </message>
    <message id="playerstatus_hasted">
        <source>playerstatus_hasted</source>
        <translation>You are hasted.</translation>
    </message>
    <message id="playerstatus_fighting">
        <source>playerstatus_fighting</source>
        <translation>You may not log out during a fight.</translation>
    </message>
    <message id="playerstatus_drowning">
        <source>playerstatus_drowning</source>
        <translation>You are drowning.</translation>
    </message>
    <message id="playerstatus_freezing">
        <source>playerstatus_freezing</source>
        <translation>You are freezing.</translation>
    </message>
    <message id="playerstatus_dazzled">
        <source>playerstatus_dazzled</source>
        <translation>You are dazzled.</translation>
    </message>
    <message id="playerstatus_cursed">
        <source>playerstatus_cursed</source>
        <translation>You are cursed.</translation>
    </message>
    <message id="playerstatus_strengthened">
        <source>playerstatus_strengthened</source>
        <translation>You are strengthened.</translation>
    </message>
    <message id="playerstatus_pzblock">
        <source>playerstatus_pzblock</source>
        <translation>You may not log out or enter a protection zone.</translation>
    </message>
    <message id="playerstatus_pz">
        <source>playerstatus_pz</source>
        <translation>You are within a protection zone.</translation>
    </message>
    <message id="playerstatus_bleeding">
        <source>playerstatus_bleeding</source>
        <translation>You are bleeding.</translation>
    </message>
    <message id="playerstatus_hungry">
        <source>playerstatus_hungry</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="playerstatus_hex_lesser">
        <source>playerstatus_hex_lesser</source>
        <translation>You are under a lesser hex.</translation>
    </message>
    <message id="playerstatus_hex_intense">
        <source>playerstatus_hex_intense</source>
        <translation>You are under an intense hex.</translation>
    </message>
    <message id="playerstatus_hex_greater">
        <source>playerstatus_hex_greater</source>
        <translation>You are under a greater hex.</translation>
    </message>
    <message id="playerstatus_rooted">
        <source>playerstatus_rooted</source>
        <translation>You are rooted and cannot move.</translation>
    </message>
    <message id="playerstatus_feared">
        <source>playerstatus_feared</source>
        <translation>You are feared.</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport">
        <source>playerstatus_hrmonsterteleport</source>
        <translation>Danger: the monsters here can teleport.</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters">
        <source>playerstatus_hrspawnoffurthermonsters</source>
        <translation>Danger: more monsters can appear here.</translation>
    </message>
    <message id="playerstatus_hrdamageincrease">
        <source>playerstatus_hrdamageincrease</source>
        <translation>Danger: the monsters here deal more damage.</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection">
        <source>playerstatus_hrmonsterresurrection</source>
        <translation>Danger: slain monsters can rise again here.</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss">
        <source>playerstatus_hrhpandmanaloss</source>
        <translation>Danger: you lose hit points and mana here.</translation>
    </message>
    <message id="playerstatus_agony">
        <source>playerstatus_agony</source>
        <translation>You are in agony.</translation>
    </message>
    <message id="playerstatus_powerless">
        <source>playerstatus_powerless</source>
        <translation>You are powerless: spells that need power are blocked.</translation>
    </message>
    <message id="playerstatus_rottenblood">
        <source>playerstatus_rottenblood</source>
        <translation>Your blood is rotten.</translation>
    </message>
    <message id="combatpanel_offensive_stance">
        <source>combatpanel_offensive_stance</source>
        <translation>Offensive fighting</translation>
    </message>
    <message id="combatpanel_balanced_stance">
        <source>combatpanel_balanced_stance</source>
        <translation>Balanced fighting</translation>
    </message>
    <message id="combatpanel_defensive_stance">
        <source>combatpanel_defensive_stance</source>
        <translation>Defensive fighting</translation>
    </message>
    <message id="combatpanel_stand_still">
        <source>combatpanel_stand_still</source>
        <translation>Stand while fighting</translation>
    </message>
    <message id="combatpanel_chase_opponent">
        <source>combatpanel_chase_opponent</source>
        <translation>Chase opponent</translation>
    </message>
    <message id="combatpanel_secure_mode_on">
        <source>combatpanel_secure_mode_on</source>
        <translation>Secure mode is on</translation>
    </message>
    <message id="combatpanel_secure_mode_off">
        <source>combatpanel_secure_mode_off</source>
        <translation>Secure mode is off</translation>
    </message>
    <message id="combatpanel_expert_mode">
        <source>combatpanel_expert_mode</source>
        <translation>Expert mode</translation>
    </message>
    <message id="combatpanel_dove_mode">
        <source>combatpanel_dove_mode</source>
        <translation>Dove</translation>
    </message>
    <message id="combatpanel_whitehand_mode">
        <source>combatpanel_whitehand_mode</source>
        <translation>White hand</translation>
    </message>
    <message id="combatpanel_yellowhand_mode">
        <source>combatpanel_yellowhand_mode</source>
        <translation>Yellow hand</translation>
    </message>
    <message id="combatpanel_redfist_mode">
        <source>combatpanel_redfist_mode</source>
        <translation>Red fist</translation>
    </message>
    <message id="tutorialhintdialog_caption_alternative_controls">
        <source>tutorialhintdialog_caption_alternative_controls</source>
        <translation>Alternative Controls</translation>
    </message>
    <message id="tutorialhintdialog_caption_welcome_to_brinmoor">
        <source>tutorialhintdialog_caption_welcome_to_brinmoor</source>
        <translation>Welcome to Brinmoor</translation>
    </message>
    <message id="tutorialhintdialog_caption_vocation_change">
        <source>tutorialhintdialog_caption_vocation_change</source>
        <translation>Your Vocation</translation>
    </message>
    <message id="tutorialhintdialog_caption_arrival_main">
        <source>tutorialhintdialog_caption_arrival_main</source>
        <translation>Arrival on the Mainland</translation>
    </message>
    <message id="tutorial_text_vocation_knight">
        <source>tutorial_text_vocation_knight</source>
        <translation>Knights fight in the front line with sword, axe and club, and take the blows meant for others.</translation>
    </message>
    <message id="tutorial_text_vocation_paladin">
        <source>tutorial_text_vocation_paladin</source>
        <translation>Paladins strike from a distance with bows, crossbows and spears, and heal themselves with holy magic.</translation>
    </message>
    <message id="tutorial_text_vocation_sorcerer">
        <source>tutorial_text_vocation_sorcerer</source>
        <translation>Sorcerers command fire, energy and death, and deal the heaviest damage from afar.</translation>
    </message>
    <message id="tutorial_text_vocation_druid">
        <source>tutorial_text_vocation_druid</source>
        <translation>Druids heal their friends and command ice and earth against their foes.</translation>
    </message>
    <message id="tutorial_text_combat_attack">
        <source>tutorial_text_combat_attack</source>
        <translation>Attack a creature by clicking it in the battle list or on the map.</translation>
    </message>
    <message id="tutorial_text_combat_healing">
        <source>tutorial_text_combat_healing</source>
        <translation>Keep an eye on your health and heal yourself before it runs low.</translation>
    </message>
    <message id="tutorial_text_combat_xp">
        <source>tutorial_text_combat_xp</source>
        <translation>Every defeated creature gives you experience; enough of it raises your level.</translation>
    </message>
    <message id="tutorial_text_loot_looting">
        <source>tutorial_text_loot_looting</source>
        <translation>Open the corpses of defeated creatures to take their loot.</translation>
    </message>
    <message id="tutorial_text_loot_sell">
        <source>tutorial_text_loot_sell</source>
        <translation>Sell what you found to the traders of the towns.</translation>
    </message>
    <message id="tutorial_text_loot_bank">
        <source>tutorial_text_loot_bank</source>
        <translation>Keep your gold safe in the bank.</translation>
    </message>
    <message id="back">
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message id="caps_lock_warning">
        <source>caps_lock_warning</source>
        <translation>Caps Lock is on.</translation>
    </message>
    <message id="characterworldtransfer_blackskull">
        <source>characterworldtransfer_blackskull</source>
        <translation>The character has a black skull.</translation>
    </message>
    <message id="characterworldtransfer_caption">
        <source>characterworldtransfer_caption</source>
        <translation>Character World Transfer (%1/%2)</translation>
    </message>
    <message id="characterworldtransfer_charactername">
        <source>characterworldtransfer_charactername</source>
        <translation>Character: %1</translation>
    </message>
    <message id="characterworldtransfer_coin_offers">
        <source>characterworldtransfer_coin_offers</source>
        <translation>The character has open coin offers in the market.</translation>
    </message>
    <message id="characterworldtransfer_confirm_checkbox">
        <source>characterworldtransfer_confirm_checkbox</source>
        <translation>I have read the consequences and want to transfer my character.</translation>
    </message>
    <message id="characterworldtransfer_confirmation">
        <source>characterworldtransfer_confirmation</source>
        <translation>Please confirm that you accept the following consequences of the transfer:</translation>
    </message>
    <message id="characterworldtransfer_departure_platform">
        <source>characterworldtransfer_departure_platform</source>
        <translation>The character arrives at the departure platform of the new world.</translation>
    </message>
    <message id="characterworldtransfer_divorce">
        <source>characterworldtransfer_divorce</source>
        <translation>A marriage of the character ends.</translation>
    </message>
    <message id="characterworldtransfer_express_caption">
        <source>characterworldtransfer_express_caption</source>
        <translation>Express Character World Transfer (%1/%2)</translation>
    </message>
    <message id="characterworldtransfer_guild_kick">
        <source>characterworldtransfer_guild_kick</source>
        <translation>The character leaves its guild.</translation>
    </message>
    <message id="characterworldtransfer_guild_leader">
        <source>characterworldtransfer_guild_leader</source>
        <translation>The character leads a guild.</translation>
    </message>
    <message id="characterworldtransfer_house_owner">
        <source>characterworldtransfer_house_owner</source>
        <translation>The character owns a house.</translation>
    </message>
    <message id="characterworldtransfer_housebid_cancel">
        <source>characterworldtransfer_housebid_cancel</source>
        <translation>Bids of the character on houses are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_latency_warning">
        <source>characterworldtransfer_latency_warning</source>
        <translation>The new world may be farther away from you, with a higher latency.</translation>
    </message>
    <message id="characterworldtransfer_locked_explanation">
        <source>characterworldtransfer_locked_explanation</source>
        <translation>This world is currently locked for transfers. You can still choose it; the transfer takes place once the world is open again.</translation>
    </message>
    <message id="characterworldtransfer_market_cancel">
        <source>characterworldtransfer_market_cancel</source>
        <translation>Offers of the character in the market are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_missing_world_explanation">
        <source>characterworldtransfer_missing_world_explanation</source>
        <translation>Worlds that your character cannot move to are not listed.</translation>
    </message>
    <message id="characterworldtransfer_no_blackskull">
        <source>characterworldtransfer_no_blackskull</source>
        <translation>The character has no black skull.</translation>
    </message>
    <message id="characterworldtransfer_no_coin_offers">
        <source>characterworldtransfer_no_coin_offers</source>
        <translation>The character has no open coin offers in the market.</translation>
    </message>
    <message id="characterworldtransfer_no_redskull">
        <source>characterworldtransfer_no_redskull</source>
        <translation>The character has no red skull.</translation>
    </message>
    <message id="characterworldtransfer_not_guild_leader">
        <source>characterworldtransfer_not_guild_leader</source>
        <translation>The character leads no guild.</translation>
    </message>
    <message id="characterworldtransfer_not_house_owner">
        <source>characterworldtransfer_not_house_owner</source>
        <translation>The character owns no house.</translation>
    </message>
    <message id="characterworldtransfer_redskull">
        <source>characterworldtransfer_redskull</source>
        <translation>The character has a red skull.</translation>
    </message>
    <message id="characterworldtransfer_restriction_explanation">
        <source>characterworldtransfer_restriction_explanation</source>
        <translation>A character can only be transferred when it meets all of these conditions:</translation>
    </message>
    <message id="characterworldtransfer_select_world">
        <source>characterworldtransfer_select_world</source>
        <translation>Target world:</translation>
    </message>
    <message id="characterworldtransfer_targetworld">
        <source>characterworldtransfer_targetworld</source>
        <translation>Target world: %1</translation>
    </message>
    <message id="characterworldtransfer_transfer_not_possible">
        <source>characterworldtransfer_transfer_not_possible</source>
        <translation>Your character cannot be transferred at the moment.</translation>
    </message>
    <message id="characterworldtransfer_transfer_possible">
        <source>characterworldtransfer_transfer_possible</source>
        <translation>Your character can be transferred.</translation>
    </message>
    <message id="characterworldtransfer_world_locked">
        <source>characterworldtransfer_world_locked</source>
        <translation>locked</translation>
    </message>
    <message id="characterworldtransfer_world_name">
        <source>characterworldtransfer_world_name</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="characterworldtransfer_world_name_detail">
        <source>characterworldtransfer_world_name_detail</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message id="characterworldtransfer_world_premium">
        <source>characterworldtransfer_world_premium</source>
        <translation>premium only</translation>
    </message>
    <message id="characterworldtransfer_world_premium_and_locked">
        <source>characterworldtransfer_world_premium_and_locked</source>
        <translation>premium only, locked</translation>
    </message>
    <message id="create_account_caption">
        <source>create_account_caption</source>
        <translation>Create Account</translation>
    </message>
    <message id="create_account_dialog_already_registered">
        <source>create_account_dialog_already_registered</source>
        <translation>Already registered?</translation>
    </message>
    <message id="create_account_dialog_caption">
        <source>create_account_dialog_caption</source>
        <translation>Create a New Account</translation>
    </message>
    <message id="create_account_dialog_change_world_label">
        <source>create_account_dialog_change_world_label</source>
        <translation>Change World</translation>
    </message>
    <message id="create_account_dialog_character_name_label">
        <source>create_account_dialog_character_name_label</source>
        <translation>Character name:</translation>
    </message>
    <message id="create_account_dialog_character_sex_label">
        <source>create_account_dialog_character_sex_label</source>
        <translation>Sex:</translation>
    </message>
    <message id="create_account_dialog_character_world_label">
        <source>create_account_dialog_character_world_label</source>
        <translation>Game world:</translation>
    </message>
    <message id="create_account_dialog_create_character_caption">
        <source>create_account_dialog_create_character_caption</source>
        <translation>Create Character</translation>
    </message>
    <message id="create_account_dialog_creation_date_label">
        <source>create_account_dialog_creation_date_label</source>
        <translation>Online since:</translation>
    </message>
    <message id="create_account_dialog_error_account_creation_disabled">
        <source>create_account_dialog_error_account_creation_disabled</source>
        <translation>Accounts cannot be created at the moment. Please try again later.</translation>
    </message>
    <message id="create_account_dialog_google_recaptcha_text">
        <source>create_account_dialog_google_recaptcha_text</source>
        <translation>This form is protected by a challenge against automated sign-ups.</translation>
    </message>
    <message id="create_account_dialog_hardcore_pvp_help">
        <source>create_account_dialog_hardcore_pvp_help</source>
        <translation>Characters can attack each other freely, with few limits and heavy penalties.</translation>
    </message>
    <message id="create_account_dialog_open_pvp_help">
        <source>create_account_dialog_open_pvp_help</source>
        <translation>Characters can attack each other, but unjustified kills are punished.</translation>
    </message>
    <message id="create_account_dialog_optional_pvp_help">
        <source>create_account_dialog_optional_pvp_help</source>
        <translation>Characters cannot attack each other unless both agree.</translation>
    </message>
    <message id="create_account_dialog_password_hide_tooltip">
        <source>create_account_dialog_password_hide_tooltip</source>
        <translation>Hide password</translation>
    </message>
    <message id="create_account_dialog_password_rules">
        <source>create_account_dialog_password_rules</source>
        <translation>Your password must meet these rules:</translation>
    </message>
    <message id="create_account_dialog_password_show_tooltip">
        <source>create_account_dialog_password_show_tooltip</source>
        <translation>Show password</translation>
    </message>
    <message id="create_account_dialog_passwords_differ_warning">
        <source>create_account_dialog_passwords_differ_warning</source>
        <translation>The passwords differ.</translation>
    </message>
    <message id="create_account_dialog_players_online_label">
        <source>create_account_dialog_players_online_label</source>
        <translation>Players online:</translation>
    </message>
    <message id="create_account_dialog_premium_only_help">
        <source>create_account_dialog_premium_only_help</source>
        <translation>Only premium accounts can play on this world.</translation>
    </message>
    <message id="create_account_dialog_premium_only_label">
        <source>create_account_dialog_premium_only_label</source>
        <translation>Premium only:</translation>
    </message>
    <message id="create_account_dialog_pvp_type_label">
        <source>create_account_dialog_pvp_type_label</source>
        <translation>PvP type:</translation>
    </message>
    <message id="create_account_dialog_reset_button_label">
        <source>create_account_dialog_reset_button_label</source>
        <translation>Reset</translation>
    </message>
    <message id="create_account_dialog_retro_hardcore_pvp_help">
        <source>create_account_dialog_retro_hardcore_pvp_help</source>
        <translation>Hardcore PvP with the rules of the early days.</translation>
    </message>
    <message id="create_account_dialog_retro_open_pvp_help">
        <source>create_account_dialog_retro_open_pvp_help</source>
        <translation>Open PvP with the rules of the early days.</translation>
    </message>
    <message id="create_account_dialog_select_a_game_world">
        <source>create_account_dialog_select_a_game_world</source>
        <translation>Select a Game World</translation>
    </message>
    <message id="create_account_dialog_select_a_world_text">
        <source>create_account_dialog_select_a_world_text</source>
        <translation>Select a world in the list to see its details.</translation>
    </message>
    <message id="create_account_dialog_start_playing">
        <source>create_account_dialog_start_playing</source>
        <translation>Start Playing</translation>
    </message>
    <message id="create_account_dialog_suggest_create_account_dialog_character_name_label">
        <source>create_account_dialog_suggest_create_account_dialog_character_name_label</source>
        <translation>Suggest Name</translation>
    </message>
    <message id="create_account_dialog_terms_and_services_which_is_long_text">
        <source>create_account_dialog_terms_and_services_which_is_long_text</source>
        <translation>I agree to the terms of service and the privacy policy.</translation>
    </message>
    <message id="create_account_dialog_transfer_type_label">
        <source>create_account_dialog_transfer_type_label</source>
        <translation>Transfer type:</translation>
    </message>
    <message id="create_account_dialog_transfer_types_help">
        <source>create_account_dialog_transfer_types_help</source>
        <translation>Says whether characters can move to or from this world.</translation>
    </message>
    <message id="create_account_dialog_world_region_label">
        <source>create_account_dialog_world_region_label</source>
        <translation>Region:</translation>
    </message>
    <message id="create_account_dialog_password_strength_0">
        <source>create_account_dialog_password_strength_0</source>
        <translation>very weak</translation>
    </message>
    <message id="create_account_dialog_password_strength_1">
        <source>create_account_dialog_password_strength_1</source>
        <translation>weak</translation>
    </message>
    <message id="create_account_dialog_password_strength_2">
        <source>create_account_dialog_password_strength_2</source>
        <translation>fair</translation>
    </message>
    <message id="create_account_dialog_password_strength_3">
        <source>create_account_dialog_password_strength_3</source>
        <translation>good</translation>
    </message>
    <message id="create_account_dialog_password_strength_4">
        <source>create_account_dialog_password_strength_4</source>
        <translation>strong</translation>
    </message>
    <message id="create_account_dialog_password_criterion_passwordlength">
        <source>create_account_dialog_password_criterion_passwordlength</source>
        <translation>10 to 29 characters</translation>
    </message>
    <message id="create_account_dialog_password_criterion_invalidcharacters">
        <source>create_account_dialog_password_criterion_invalidcharacters</source>
        <translation>no invalid characters</translation>
    </message>
    <message id="create_account_dialog_password_criterion_haslowercase">
        <source>create_account_dialog_password_criterion_haslowercase</source>
        <translation>a lower-case letter</translation>
    </message>
    <message id="create_account_dialog_password_criterion_hasuppercase">
        <source>create_account_dialog_password_criterion_hasuppercase</source>
        <translation>an upper-case letter</translation>
    </message>
    <message id="create_account_dialog_password_criterion_hasnumber">
        <source>create_account_dialog_password_criterion_hasnumber</source>
        <translation>a number</translation>
    </message>
    <message id="create_account_dialog_name_taken">
        <source>create_account_dialog_name_taken</source>
        <translation>This name is already taken.</translation>
    </message>
    <message id="email_address">
        <source>email_address</source>
        <translation>E-mail address:</translation>
    </message>
    <message id="email_address_gui_help_text">
        <source>email_address_gui_help_text</source>
        <translation>Please enter a valid e-mail address.</translation>
    </message>
    <message id="level">
        <source>level</source>
        <translation>Level</translation>
    </message>
    <message id="maincharacterchange_caption">
        <source>maincharacterchange_caption</source>
        <translation>Change Main Character</translation>
    </message>
    <message id="maincharacterchange_column_character">
        <source>maincharacterchange_column_character</source>
        <translation>Character</translation>
    </message>
    <message id="maincharacterchange_column_world">
        <source>maincharacterchange_column_world</source>
        <translation>World</translation>
    </message>
    <message id="maincharacterchange_message_nocharacteravailable">
        <source>maincharacterchange_message_nocharacteravailable</source>
        <translation>None of your characters can become the main character.</translation>
    </message>
    <message id="male">
        <source>male</source>
        <translation>male</translation>
    </message>
    <message id="next">
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message id="password">
        <source>password</source>
        <translation>Password:</translation>
    </message>
    <message id="repeat_password">
        <source>repeat_password</source>
        <translation>Repeat password:</translation>
    </message>
    <message id="store_buy_now">
        <source>store_buy_now</source>
        <translation>Buy Now</translation>
    </message>
    <message id="store_coin_amount">
        <source>store_coin_amount</source>
        <translation>%1 coin</translation>
    </message>
    <message id="store_coin_amount_plural">
        <source>store_coin_amount_plural</source>
        <translation>%1 coins</translation>
    </message>
    <message id="store_description_loading">
        <source>store_description_loading</source>
        <translation>Loading the description...</translation>
    </message>
    <message id="store_filter_tag">
        <source>store_filter_tag</source>
        <translation>Tag: %1</translation>
    </message>
    <message id="store_filter_tag_all">
        <source>store_filter_tag_all</source>
        <translation>All</translation>
    </message>
    <message id="store_offer_price_free">
        <source>store_offer_price_free</source>
        <translation>Free</translation>
    </message>
    <message id="store_offer_sale_description">
        <source>store_offer_sale_description</source>
        <translation>On sale until %1 (%2 left): %3 instead of %5, %4% off %7x %6.
</translation>
    </message>
    <message id="store_offer_sale_short">
        <source>store_offer_sale_short</source>
        <translation>-%1% (%2)</translation>
    </message>
    <message id="store_offer_sale_timed_day">
        <source>store_offer_sale_timed_day</source>
        <translation>%1 day</translation>
    </message>
    <message id="store_offer_sale_timed_day_plural">
        <source>store_offer_sale_timed_day_plural</source>
        <translation>%1 days</translation>
    </message>
    <message id="store_offer_sale_timed_day_short">
        <source>store_offer_sale_timed_day_short</source>
        <translation>%1d</translation>
    </message>
    <message id="store_offer_sale_timed_hour">
        <source>store_offer_sale_timed_hour</source>
        <translation>%1 hour</translation>
    </message>
    <message id="store_offer_sale_timed_hour_plural">
        <source>store_offer_sale_timed_hour_plural</source>
        <translation>%1 hours</translation>
    </message>
    <message id="store_offer_sale_timed_hour_short">
        <source>store_offer_sale_timed_hour_short</source>
        <translation>%1h</translation>
    </message>
    <message id="store_offer_sale_timed_minutes">
        <source>store_offer_sale_timed_minutes</source>
        <translation>less than an hour</translation>
    </message>
    <message id="store_offer_sale_timed_minutes_short">
        <source>store_offer_sale_timed_minutes_short</source>
        <translation>&lt;1h</translation>
    </message>
    <message id="store_search_result_catergory_name">
        <source>store_search_result_catergory_name</source>
        <translation>Search Results</translation>
    </message>
    <message id="store_sort_name">
        <source>store_sort_name</source>
        <translation>Name</translation>
    </message>
    <message id="store_sort_newest">
        <source>store_sort_newest</source>
        <translation>Newest</translation>
    </message>
    <message id="store_sort_popularity">
        <source>store_sort_popularity</source>
        <translation>Popularity</translation>
    </message>
    <message id="store_transaction_gift">
        <source>store_transaction_gift</source>
        <translation>Gift</translation>
    </message>
    <message id="store_transaction_refund">
        <source>store_transaction_refund</source>
        <translation>Refund</translation>
    </message>
    <message id="vocation">
        <source>vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="startscreen_welcome_text">
        <source>startscreen_welcome_text</source>
        <translation>Welcome! Create a new account to start playing, or log in with the account you have.</translation>
    </message>
    <message id="startscreen_welcome_login">
        <source>startscreen_welcome_login</source>
        <translation>I already have an account</translation>
    </message>
    <message id="actionbar_tooltip_label_action">
        <source>actionbar_tooltip_label_action</source>
        <translation>Action</translation>
    </message>
    <message id="actionbar_tooltip_label_amount">
        <source>actionbar_tooltip_label_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="actionbar_tooltip_label_formula">
        <source>actionbar_tooltip_label_formula</source>
        <translation>Formula</translation>
    </message>
    <message id="actionbar_tooltip_label_hotkeys">
        <source>actionbar_tooltip_label_hotkeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message id="actionbar_tooltip_label_passiveability">
        <source>actionbar_tooltip_label_passiveability</source>
        <translation>Passive ability</translation>
    </message>
    <message id="actionbar_tooltip_label_sendautomatically">
        <source>actionbar_tooltip_label_sendautomatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="actionbar_tooltip_spell_action">
        <source>actionbar_tooltip_spell_action</source>
        <translation>Cast %1</translation>
    </message>
    <message id="actionbar_tooltip_text_action">
        <source>actionbar_tooltip_text_action</source>
        <translation>Say "%1"</translation>
    </message>
    <message id="actionbar_tooltip_mana_variable">
        <source>actionbar_tooltip_mana_variable</source>
        <translation>variable</translation>
    </message>
    <message id="actionbar_tooltip_use_object">
        <source>actionbar_tooltip_use_object</source>
        <translation>Use %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_yourself">
        <source>actionbar_tooltip_use_object_on_yourself</source>
        <translation>Use %1 on yourself</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_target">
        <source>actionbar_tooltip_use_object_on_target</source>
        <translation>Use %1 on your target</translation>
    </message>
    <message id="actionbar_tooltip_use_object_with_crosshair">
        <source>actionbar_tooltip_use_object_with_crosshair</source>
        <translation>Use %1 with a crosshair</translation>
    </message>
    <message id="actionbar_tooltip_equip_object">
        <source>actionbar_tooltip_equip_object</source>
        <translation>Equip %1</translation>
    </message>
    <message id="actionbar_tooltip_unequip_object">
        <source>actionbar_tooltip_unequip_object</source>
        <translation>Unequip %1</translation>
    </message>
    <message id="all">
        <source>all</source>
        <translation>All</translation>
    </message>
    <message id="cooldown">
        <source>cooldown</source>
        <translation>Cooldown</translation>
    </message>
    <message id="mana">
        <source>mana</source>
        <translation>Mana</translation>
    </message>
    <message id="soul_points">
        <source>soul_points</source>
        <translation>Soul points</translation>
    </message>
    <message id="hotkey_preset_switched">
        <source>hotkey_preset_switched</source>
        <translation>Switched to the hotkey set "%1".</translation>
    </message>
    <message id="spelllist_label_damage_type_none">
        <source>spelllist_label_damage_type_none</source>
        <translation>none</translation>
    </message>
    <message id="spelllist_spell_type_instant">
        <source>spelllist_spell_type_instant</source>
        <translation>Instant</translation>
    </message>
    <message id="spelllist_spell_type_rune">
        <source>spelllist_spell_type_rune</source>
        <translation>Rune</translation>
    </message>
    <message id="%1 %2">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="time_days_hours_and_minutes_short">
        <source>time_days_hours_and_minutes_short</source>
        <translation>%1d %2h %3min</translation>
    </message>
    <message id="time_hours_and_minutes">
        <source>time_hours_and_minutes</source>
        <translation>%1 hours %2 minutes</translation>
    </message>
    <message id="time_hours_and_minutes_short">
        <source>time_hours_and_minutes_short</source>
        <translation>%1h %2min</translation>
    </message>
    <message id="time_minutes">
        <source>time_minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message id="time_minutes_short">
        <source>time_minutes_short</source>
        <translation>%1min</translation>
    </message>
    <message id="time_minutes_and_seconds_short">
        <source>time_minutes_and_seconds_short</source>
        <translation>%1min %2s</translation>
    </message>
    <message id="time_second">
        <source>time_second</source>
        <translation>%1 second</translation>
    </message>
    <message id="time_second_short">
        <source>time_second_short</source>
        <translation>%1s</translation>
    </message>
    <message id="time_seconds_plural">
        <source>time_seconds_plural</source>
        <translation>%1 seconds</translation>
    </message>
    <message id="time_less_than_one_minute">
        <source>time_less_than_one_minute</source>
        <translation>less than one minute</translation>
    </message>
    <message id="chat_channel_name_help">
        <source>chat_channel_name_help</source>
        <translation>Help</translation>
    </message>
    <message id="chat_channel_name_local_chat">
        <source>chat_channel_name_local_chat</source>
        <translation>Local Chat</translation>
    </message>
    <message id="chat_channel_name_loot">
        <source>chat_channel_name_loot</source>
        <translation>Loot</translation>
    </message>
    <message id="chat_channel_name_npcs">
        <source>chat_channel_name_npcs</source>
        <translation>NPCs</translation>
    </message>
    <message id="chat_channel_name_server_log">
        <source>chat_channel_name_server_log</source>
        <translation>Server Log</translation>
    </message>
    <message id="chat_channel_closed_message">
        <source>chat_channel_closed_message</source>
        <translation>The channel has been closed. You need to rejoin it if you are invited again.</translation>
    </message>
    <message id="chat_team_finder_channel_closed_message">
        <source>chat_team_finder_channel_closed_message</source>
        <translation>The team has been disbanded, and its channel has been closed.</translation>
    </message>
    <message id="chat_help_channel_introduction">
        <source>chat_help_channel_introduction</source>
        <translation>Welcome to the help channel. Ask your questions here; please keep to the topic.</translation>
    </message>
    <message id="chat_advertising_channel_introduction">
        <source>chat_advertising_channel_introduction</source>
        <translation>This channel is for offers and requests only. Please do not chat here.</translation>
    </message>
    <message id="chat_channel_participants">
        <source>chat_channel_participants</source>
        <translation>Participants: %1</translation>
    </message>
    <message id="chat_user_entered_channel">
        <source>chat_user_entered_channel</source>
        <translation> has entered the channel.</translation>
    </message>
    <message id="chat_user_left_channel">
        <source>chat_user_left_channel</source>
        <translation> has left the channel.</translation>
    </message>
    <message id="chat_invite_player_caption">
        <source>chat_invite_player_caption</source>
        <translation>Invite Player</translation>
    </message>
    <message id="chat_exclude_player_caption">
        <source>chat_exclude_player_caption</source>
        <translation>Exclude Player</translation>
    </message>
    <message id="chat_enter_character_name">
        <source>chat_enter_character_name</source>
        <translation>Enter the name of the character:</translation>
    </message>
    <message id="recently_traded_titel">
        <source>recently_traded_titel</source>
        <translation>Recently Traded</translation>
    </message>
    <message id="recently_traded_text">
        <source>recently_traded_text</source>
        <translation>The character %1 has been traded recently.</translation>
    </message>
    <message id="chat_save_contents">
        <source>chat_save_contents</source>
        <translation>Channel %1 saved at %2</translation>
    </message>
    <message id="chat_append_contents">
        <source>chat_append_contents</source>
        <translation>Channel %1 appended to '%2'</translation>
    </message>
    <message id="chat_append_contents_failed">
        <source>chat_append_contents_failed</source>
        <translation>Channel %1 could not be saved.</translation>
    </message>
    <message id="chat_account_warning_caption">
        <source>chat_account_warning_caption</source>
        <translation>Warning</translation>
    </message>
    <message id="chat_account_warning_description">
        <source>chat_account_warning_description</source>
        <translation>Your message contains your password. Never tell anyone your password: it was not sent.</translation>
    </message>
    <message id="chat_invalid_channel">
        <source>chat_invalid_channel</source>
        <translation>This is not a channel you can highlight a message in.</translation>
    </message>
    <message id="openchannel_caption">
        <source>openchannel_caption</source>
        <translation>Open Channel</translation>
    </message>
    <message id="openchannel_description">
        <source>openchannel_description</source>
        <translation>Choose a channel:</translation>
    </message>
    <message id="openchannel_private_channel_name">
        <source>openchannel_private_channel_name</source>
        <translation>Or open a private conversation with:</translation>
    </message>
    <message id="openchannel_open_button">
        <source>openchannel_open_button</source>
        <translation>Open</translation>
    </message>
    <message id="white_black_list_caption">
        <source>white_black_list_caption</source>
        <translation>Ignore and Allow List</translation>
    </message>
    <message id="activate_blacklist_list">
        <source>activate_blacklist_list</source>
        <translation>Activate ignore list</translation>
    </message>
    <message id="blacklist_cpation">
        <source>blacklist_cpation</source>
        <translation>Ignored players:</translation>
    </message>
    <message id="ignore_permanently">
        <source>ignore_permanently</source>
        <translation>Ignore permanently</translation>
    </message>
    <message id="add">
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message id="delete">
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message id="gloabl_blacklisting_settings">
        <source>gloabl_blacklisting_settings</source>
        <translation>Global ignore settings:</translation>
    </message>
    <message id="ignore_yelling">
        <source>ignore_yelling</source>
        <translation>Ignore yelling</translation>
    </message>
    <message id="ignore_private_messages">
        <source>ignore_private_messages</source>
        <translation>Ignore private messages</translation>
    </message>
    <message id="activate_whitelist_list">
        <source>activate_whitelist_list</source>
        <translation>Activate allow list</translation>
    </message>
    <message id="whitelist_cpation">
        <source>whitelist_cpation</source>
        <translation>Allowed players:</translation>
    </message>
    <message id="allow_permanently">
        <source>allow_permanently</source>
        <translation>Allow permanently</translation>
    </message>
    <message id="gloabl_whitelisting_settings">
        <source>gloabl_whitelisting_settings</source>
        <translation>Global allow settings:</translation>
    </message>
    <message id="allow_vip_messages">
        <source>allow_vip_messages</source>
        <translation>Allow messages of VIPs</translation>
    </message>
    <message id="ignoring_player_log_message">
        <source>ignoring_player_log_message</source>
        <translation>You are now ignoring %1.</translation>
    </message>
    <message id="unignoring_player_log_message">
        <source>unignoring_player_log_message</source>
        <translation>You are no longer ignoring %1.</translation>
    </message>
    <message id="blessing_adventurers_blessing">
        <source>blessing_adventurers_blessing</source>
        <translation>Adventurer's Blessing</translation>
    </message>
    <message id="blessing_twist_of_fate">
        <source>blessing_twist_of_fate</source>
        <translation>Twist of Fate</translation>
    </message>
    <message id="blessing_wisdom_of_solitude">
        <source>blessing_wisdom_of_solitude</source>
        <translation>The Wisdom of Solitude</translation>
    </message>
    <message id="blessing_spark_of_the_phoenix">
        <source>blessing_spark_of_the_phoenix</source>
        <translation>The Spark of the Phoenix</translation>
    </message>
    <message id="blessing_fire_of_the_suns">
        <source>blessing_fire_of_the_suns</source>
        <translation>The Fire of the Suns</translation>
    </message>
    <message id="blessing_spritual_shielding">
        <source>blessing_spritual_shielding</source>
        <translation>The Spiritual Shielding</translation>
    </message>
    <message id="blessing_embrace_of_dravo">
        <source>blessing_embrace_of_dravo</source>
        <translation>The Embrace of Dravo</translation>
    </message>
    <message id="blessing_heart_of_the_mountain">
        <source>blessing_heart_of_the_mountain</source>
        <translation>Heart of the Mountain</translation>
    </message>
    <message id="blessing_blood_of_the_mountain">
        <source>blessing_blood_of_the_mountain</source>
        <translation>Blood of the Mountain</translation>
    </message>
    <message id="loottracker_itemdrop_notification">
        <source>loottracker_itemdrop_notification</source>
        <translation>Valuable loot: %1 dropped by %2.</translation>
    </message>
    <message id="gold_coin">
        <source>gold_coin</source>
        <translation>gold coin</translation>
    </message>
    <message id="platinum_coin">
        <source>platinum_coin</source>
        <translation>platinum coin</translation>
    </message>
    <message id="crystal_coin">
        <source>crystal_coin</source>
        <translation>crystal coin</translation>
    </message>
    <message id="capacity">
        <source>capacity</source>
        <translation>Capacity</translation>
    </message>
    <message id="hit_points">
        <source>hit_points</source>
        <translation>Hit Points</translation>
    </message>
    <message id="crit_damage_tooltip">
        <source>crit_damage_tooltip</source>
        <translation>Critical hit chance: %1%
Critical extra damage: %2%</translation>
    </message>
    <message id="exp_to_levelup_progress_tooltip">
        <source>exp_to_levelup_progress_tooltip</source>
        <translation>%1 XP for next level
Currently %2 XP per hour
Next level in %3</translation>
    </message>
    <message id="exp_to_levelup_tooltip">
        <source>exp_to_levelup_tooltip</source>
        <translation>%1 XP for next level</translation>
    </message>
    <message id="food_hungry_tooltip">
        <source>food_hungry_tooltip</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="food_tooltip">
        <source>food_tooltip</source>
        <translation>Regeneration for %1</translation>
    </message>
    <message id="time_minutes_and_seconds">
        <source>time_minutes_and_seconds</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message id="life_leech_tooltip">
        <source>life_leech_tooltip</source>
        <translation>You leech %1% of the damage you deal as hit points.</translation>
    </message>
    <message id="mana_leech_tooltip">
        <source>mana_leech_tooltip</source>
        <translation>You leech %1% of the damage you deal as mana.</translation>
    </message>
    <message id="loyalty_bonus">
        <source>loyalty_bonus</source>
        <translation> (%1%2 loyalty bonus)%3</translation>
    </message>
    <message id="momentum_tooltip">
        <source>momentum_tooltip</source>
        <translation>Momentum: %1% chance to reduce your spell cooldowns.</translation>
    </message>
    <message id="onslaught_tooltip">
        <source>onslaught_tooltip</source>
        <translation>Onslaught: %1% chance for a fatal hit.</translation>
    </message>
    <message id="ruse_tooltip">
        <source>ruse_tooltip</source>
        <translation>Ruse: %1% chance to dodge an attack.</translation>
    </message>
    <message id="transcendence_tooltip">
        <source>transcendence_tooltip</source>
        <translation>Transcendence: %1% chance to reach your avatar form.</translation>
    </message>
    <message id="no_stamina_left_tooltip">
        <source>no_stamina_left_tooltip</source>
        <translation>You have no stamina left.</translation>
    </message>
    <message id="offline_training_left_tooltip">
        <source>offline_training_left_tooltip</source>
        <translation>%1 of offline training left</translation>
    </message>
    <message id="rest_exp_counter">
        <source>rest_exp_counter</source>
        <translation>Reset Experience Counter</translation>
    </message>
    <message id="right_click_for_more_options_tooltip">
        <source>right_click_for_more_options_tooltip</source>
        <translation>Right click for more options</translation>
    </message>
    <message id="show_all_skill_bars">
        <source>show_all_skill_bars</source>
        <translation>Show All Skill Bars</translation>
    </message>
    <message id="skill_progress_tooltip">
        <source>skill_progress_tooltip</source>
        <translation>%1% to next level</translation>
    </message>
    <message id="skill_progress_tooltip_almost_there">
        <source>skill_progress_tooltip_almost_there</source>
        <translation>Almost at the next level</translation>
    </message>
    <message id="skills_caption">
        <source>skills_caption</source>
        <translation>Skills</translation>
    </message>
    <message id="special_magic_skillboost_caption">
        <source>special_magic_skillboost_caption</source>
        <translation>Magic level bonus for:</translation>
    </message>
    <message id="special_magic_skillboost_element">
        <source>special_magic_skillboost_element</source>
        <translation>%1: %2%3</translation>
    </message>
    <message id="spell_attack">
        <source>spell_attack</source>
        <translation>Attack</translation>
    </message>
    <message id="spell_healing">
        <source>spell_healing</source>
        <translation>Healing</translation>
    </message>
    <message id="spell_support">
        <source>spell_support</source>
        <translation>Support</translation>
    </message>
    <message id="spellcooldown_spell_special">
        <source>spellcooldown_spell_special</source>
        <translation>Special</translation>
    </message>
    <message id="spellcooldown_spell_conjure">
        <source>spellcooldown_spell_conjure</source>
        <translation>Conjure</translation>
    </message>
    <message id="spellcooldown_spell_crippling">
        <source>spellcooldown_spell_crippling</source>
        <translation>Crippling</translation>
    </message>
    <message id="spellcooldown_spell_focus">
        <source>spellcooldown_spell_focus</source>
        <translation>Focus</translation>
    </message>
    <message id="spellcooldown_spell_ultimate_strikes">
        <source>spellcooldown_spell_ultimate_strikes</source>
        <translation>Ultimate Strikes</translation>
    </message>
    <message id="spellcooldown_spell_great_beams">
        <source>spellcooldown_spell_great_beams</source>
        <translation>Great Beams</translation>
    </message>
    <message id="spellcooldown_spell_bursts_of_nature">
        <source>spellcooldown_spell_bursts_of_nature</source>
        <translation>Bursts of Nature</translation>
    </message>
    <message id="spellcooldown_individual_spell">
        <source>spellcooldown_individual_spell</source>
        <translation>%1 (cooldown %2 s)</translation>
    </message>
    <message id="spelllist_all_spell_groups">
        <source>spelllist_all_spell_groups</source>
        <translation>All Spell Groups</translation>
    </message>
    <message id="spelllist_all_vocations">
        <source>spelllist_all_vocations</source>
        <translation>All Vocations</translation>
    </message>
    <message id="spelllist_caption">
        <source>spelllist_caption</source>
        <translation>Spell List</translation>
    </message>
    <message id="spelllist_free_account">
        <source>spelllist_free_account</source>
        <translation>Free Account Spells</translation>
    </message>
    <message id="spelllist_label_damage_type">
        <source>spelllist_label_damage_type</source>
        <translation>Damage type</translation>
    </message>
    <message id="spelllist_label_spell_group">
        <source>spelllist_label_spell_group</source>
        <translation>Group</translation>
    </message>
    <message id="spelllist_label_spell_mana_soulpoints">
        <source>spelllist_label_spell_mana_soulpoints</source>
        <translation>Mana / soul</translation>
    </message>
    <message id="spelllist_label_spell_min_level">
        <source>spelllist_label_spell_min_level</source>
        <translation>Level</translation>
    </message>
    <message id="spelllist_label_spell_premium">
        <source>spelllist_label_spell_premium</source>
        <translation>Premium</translation>
    </message>
    <message id="spelllist_label_spell_price">
        <source>spelllist_label_spell_price</source>
        <translation>Price</translation>
    </message>
    <message id="spelllist_label_spell_type">
        <source>spelllist_label_spell_type</source>
        <translation>Type</translation>
    </message>
    <message id="spelllist_only_current_level">
        <source>spelllist_only_current_level</source>
        <translation>Only Current Level</translation>
    </message>
    <message id="spelllist_only_current_vocation">
        <source>spelllist_only_current_vocation</source>
        <translation>Only Current Vocation</translation>
    </message>
    <message id="spelllist_premium_only">
        <source>spelllist_premium_only</source>
        <translation>Premium Spells</translation>
    </message>
    <message id="spelllist_show_only_known_spells">
        <source>spelllist_show_only_known_spells</source>
        <translation>Only Known Spells</translation>
    </message>
    <message id="stamina_left_malus_tooltip">
        <source>stamina_left_malus_tooltip</source>
        <translation>%1 of stamina left. You gain less experience.</translation>
    </message>
    <message id="stamina_left_premium_tooltip">
        <source>stamina_left_premium_tooltip</source>
        <translation>%1 of stamina left. Premium characters gain bonus experience.</translation>
    </message>
    <message id="stamina_left_tooltip">
        <source>stamina_left_tooltip</source>
        <translation>%1 of stamina left</translation>
    </message>
    <message id="statusbar_position_bottom">
        <source>statusbar_position_bottom</source>
        <translation>Move to Bottom</translation>
    </message>
    <message id="statusbar_position_left">
        <source>statusbar_position_left</source>
        <translation>Move to Left</translation>
    </message>
    <message id="statusbar_position_right">
        <source>statusbar_position_right</source>
        <translation>Move to Right</translation>
    </message>
    <message id="statusbar_position_top">
        <source>statusbar_position_top</source>
        <translation>Move to Top</translation>
    </message>
    <message id="statusbar_show_axe_fighting">
        <source>statusbar_show_axe_fighting</source>
        <translation>Show Axe Fighting</translation>
    </message>
    <message id="statusbar_show_club_fighting">
        <source>statusbar_show_club_fighting</source>
        <translation>Show Club Fighting</translation>
    </message>
    <message id="statusbar_show_distance_fighting">
        <source>statusbar_show_distance_fighting</source>
        <translation>Show Distance Fighting</translation>
    </message>
    <message id="statusbar_show_fishing">
        <source>statusbar_show_fishing</source>
        <translation>Show Fishing</translation>
    </message>
    <message id="statusbar_show_fist_fighting">
        <source>statusbar_show_fist_fighting</source>
        <translation>Show Fist Fighting</translation>
    </message>
    <message id="statusbar_show_level">
        <source>statusbar_show_level</source>
        <translation>Show Level</translation>
    </message>
    <message id="statusbar_show_magic_level">
        <source>statusbar_show_magic_level</source>
        <translation>Show Magic Level</translation>
    </message>
    <message id="statusbar_show_shielding">
        <source>statusbar_show_shielding</source>
        <translation>Show Shielding</translation>
    </message>
    <message id="statusbar_show_sword_fighting">
        <source>statusbar_show_sword_fighting</source>
        <translation>Show Sword Fighting</translation>
    </message>
    <message id="statusbar_style_compact">
        <source>statusbar_style_compact</source>
        <translation>Compact Style</translation>
    </message>
    <message id="statusbar_style_default">
        <source>statusbar_style_default</source>
        <translation>Default Style</translation>
    </message>
    <message id="statusbar_style_large">
        <source>statusbar_style_large</source>
        <translation>Large Style</translation>
    </message>
    <message id="statusbar_style_parallel">
        <source>statusbar_style_parallel</source>
        <translation>Parallel Style</translation>
    </message>
    <message id="store_xp_boost_tooltip">
        <source>store_xp_boost_tooltip</source>
        <translation>Buy an experience boost in the store</translation>
    </message>
    <message id="x_of_y_foos_left_tooltips">
        <source>x_of_y_foos_left_tooltips</source>
        <translation>%1 of %2 %3 left</translation>
    </message>
    <message id="xp_gain_default_tooltip">
        <source>xp_gain_default_tooltip</source>
        <translation>Your experience gain is %1%.
Base rate: %2%</translation>
    </message>
    <message id="xp_gain_hunting_bonus_tooltip">
        <source>xp_gain_hunting_bonus_tooltip</source>
        <translation>
Stamina bonus: x%1 (%2 left)</translation>
    </message>
    <message id="xp_gain_hunting_malus_tooltip">
        <source>xp_gain_hunting_malus_tooltip</source>
        <translation>
Stamina malus: x%1</translation>
    </message>
    <message id="xp_gain_lowlevel_tooltip">
        <source>xp_gain_lowlevel_tooltip</source>
        <translation>
Low level bonus: +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_paused_tooltip">
        <source>xp_gain_storeboost_paused_tooltip</source>
        <translation>
Store boost: +%1% (paused)</translation>
    </message>
    <message id="xp_gain_storeboost_running_tooltip">
        <source>xp_gain_storeboost_running_tooltip</source>
        <translation>
Store boost: +%1% (%2 left)</translation>
    </message>
    <message id="minutes">
        <source>minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="damage">
        <source>damage</source>
        <translation>Damage</translation>
    </message>
    <message id="healing">
        <source>healing</source>
        <translation>Healing</translation>
    </message>
    <message id="copy_to_clipboard">
        <source>copy_to_clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="subentry_prefix">
        <source>subentry_prefix</source>
        <translation>  %1</translation>
    </message>
    <message id="name">
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message id="Count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="loot_caption">
        <source>loot_caption</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_options_tooltip">
        <source>loot_options_tooltip</source>
        <translation>Loot analyser options</translation>
    </message>
    <message id="loot_gold_value">
        <source>loot_gold_value</source>
        <translation>Loot:</translation>
    </message>
    <message id="loot_per_hour">
        <source>loot_per_hour</source>
        <translation>Loot per Hour:</translation>
    </message>
    <message id="loot_item_name_and_value">
        <source>loot_item_name_and_value</source>
        <translation>%1
Value: %2 gold
Total: %3 gold</translation>
    </message>
    <message id="loot_target_value">
        <source>loot_target_value</source>
        <translation>Target:</translation>
    </message>
    <message id="loot_graph_y">
        <source>loot_graph_y</source>
        <translation>Gold/h</translation>
    </message>
    <message id="loot_lenshelp_caption">
        <source>loot_lenshelp_caption</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_lenshelp">
        <source>loot_lenshelp</source>
        <translation>Shows the value of the loot of the hunting session, the value per hour and the items looted during the last hour.</translation>
    </message>
    <message id="loot_gaugetarget_caption">
        <source>loot_gaugetarget_caption</source>
        <translation>Loot Target</translation>
    </message>
    <message id="loot_gaugetarget_description">
        <source>loot_gaugetarget_description</source>
        <translation>Enter the loot value per hour you want to reach:</translation>
    </message>
    <message id="loot_reset">
        <source>loot_reset</source>
        <translation>Reset Loot Data</translation>
    </message>
    <message id="loot_set_gauge_target">
        <source>loot_set_gauge_target</source>
        <translation>Set Loot Target</translation>
    </message>
    <message id="loot_show_gauge">
        <source>loot_show_gauge</source>
        <translation>Show Loot Gauge</translation>
    </message>
    <message id="loot_show_graph">
        <source>loot_show_graph</source>
        <translation>Show Loot Graph</translation>
    </message>
    <message id="waste_caption">
        <source>waste_caption</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="waste_options_tooltip">
        <source>waste_options_tooltip</source>
        <translation>Supply analyser options</translation>
    </message>
    <message id="waste_gold_value">
        <source>waste_gold_value</source>
        <translation>Supplies:</translation>
    </message>
    <message id="waste_per_hour">
        <source>waste_per_hour</source>
        <translation>Supplies per Hour:</translation>
    </message>
    <message id="waste_item_name_and_value">
        <source>waste_item_name_and_value</source>
        <translation>%1
Value: %2 gold
Total: %3 gold</translation>
    </message>
    <message id="waste_target_value">
        <source>waste_target_value</source>
        <translation>Limit:</translation>
    </message>
    <message id="waste_graph_y">
        <source>waste_graph_y</source>
        <translation>Gold/h</translation>
    </message>
    <message id="waste_lenshelp_caption">
        <source>waste_lenshelp_caption</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="waste_lenshelp">
        <source>waste_lenshelp</source>
        <translation>Shows the value of the supplies used up in the hunting session, the value per hour and the supplies used during the last hour.</translation>
    </message>
    <message id="waste_gaugetarget_caption">
        <source>waste_gaugetarget_caption</source>
        <translation>Supply Limit</translation>
    </message>
    <message id="waste_gaugetarget_description">
        <source>waste_gaugetarget_description</source>
        <translation>Enter the supply value per hour you want to stay below:</translation>
    </message>
    <message id="waste_reset">
        <source>waste_reset</source>
        <translation>Reset Supply Data</translation>
    </message>
    <message id="waste_set_gauge_target">
        <source>waste_set_gauge_target</source>
        <translation>Set Supply Limit</translation>
    </message>
    <message id="waste_show_gauge">
        <source>waste_show_gauge</source>
        <translation>Show Supply Gauge</translation>
    </message>
    <message id="waste_show_graph">
        <source>waste_show_graph</source>
        <translation>Show Supply Graph</translation>
    </message>
    <message id="impact_caption">
        <source>impact_caption</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="impact_options_tooltip">
        <source>impact_options_tooltip</source>
        <translation>Impact analyser options</translation>
    </message>
    <message id="impact_lenshelp">
        <source>impact_lenshelp</source>
        <translation>Shows the damage and the healing the character deals out.</translation>
    </message>
    <message id="impact_total_label">
        <source>impact_total_label</source>
        <translation>Total</translation>
    </message>
    <message id="impact_max_label">
        <source>impact_max_label</source>
        <translation>Max</translation>
    </message>
    <message id="impact_all_time_max">
        <source>impact_all_time_max</source>
        <translation>All-Time High</translation>
    </message>
    <message id="impact_target_label">
        <source>impact_target_label</source>
        <translation>Target</translation>
    </message>
    <message id="impact_dps_abbreviation_label">
        <source>impact_dps_abbreviation_label</source>
        <translation>DPS</translation>
    </message>
    <message id="impact_hps_abbreviation_label">
        <source>impact_hps_abbreviation_label</source>
        <translation>HPS</translation>
    </message>
    <message id="impact_typed_damage_caption">
        <source>impact_typed_damage_caption</source>
        <translation>Damage Types</translation>
    </message>
    <message id="impact_typed_damage">
        <source>impact_typed_damage</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message id="impact_typed_no_data">
        <source>impact_typed_no_data</source>
        <translation>No damage dealt yet.</translation>
    </message>
    <message id="impact_dps_target_input_caption">
        <source>impact_dps_target_input_caption</source>
        <translation>Damage Target</translation>
    </message>
    <message id="impact_dps_target_input_description">
        <source>impact_dps_target_input_description</source>
        <translation>Enter the damage per second you want to reach:</translation>
    </message>
    <message id="impact_hps_target_input_caption">
        <source>impact_hps_target_input_caption</source>
        <translation>Healing Target</translation>
    </message>
    <message id="impact_hps_target_input_description">
        <source>impact_hps_target_input_description</source>
        <translation>Enter the healing per second you want to reach:</translation>
    </message>
    <message id="impact_reset">
        <source>impact_reset</source>
        <translation>Reset Impact Data</translation>
    </message>
    <message id="impact_reset_all_time">
        <source>impact_reset_all_time</source>
        <translation>Reset All-Time Highs</translation>
    </message>
    <message id="impact_show_recent_values">
        <source>impact_show_recent_values</source>
        <translation>Show Recent Values</translation>
    </message>
    <message id="impact_show_session_values">
        <source>impact_show_session_values</source>
        <translation>Show Session Values</translation>
    </message>
    <message id="impact_set_dps_target">
        <source>impact_set_dps_target</source>
        <translation>Set Damage Target</translation>
    </message>
    <message id="impact_show_dps_gauge">
        <source>impact_show_dps_gauge</source>
        <translation>Show Damage Gauge</translation>
    </message>
    <message id="impact_show_dps_graph">
        <source>impact_show_dps_graph</source>
        <translation>Show Damage Graph</translation>
    </message>
    <message id="impact_show_damage_types">
        <source>impact_show_damage_types</source>
        <translation>Show Damage Types</translation>
    </message>
    <message id="impact_set_hps_target">
        <source>impact_set_hps_target</source>
        <translation>Set Healing Target</translation>
    </message>
    <message id="impact_show_hps_gauge">
        <source>impact_show_hps_gauge</source>
        <translation>Show Healing Gauge</translation>
    </message>
    <message id="impact_show_hps_graph">
        <source>impact_show_hps_graph</source>
        <translation>Show Healing Graph</translation>
    </message>
    <message id="huntinganalyser_caption">
        <source>huntinganalyser_caption</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="huntinganalyser_options_tooltip">
        <source>huntinganalyser_options_tooltip</source>
        <translation>Hunting session options</translation>
    </message>
    <message id="huntinganalyser_lenshelp_caption">
        <source>huntinganalyser_lenshelp_caption</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="huntinganalyser_lenshelp">
        <source>huntinganalyser_lenshelp</source>
        <translation>Sums up the current hunting session.</translation>
    </message>
    <message id="huntinganalyser_sessionlength">
        <source>huntinganalyser_sessionlength</source>
        <translation>Session</translation>
    </message>
    <message id="huntinganalyser_session_length">
        <source>huntinganalyser_session_length</source>
        <translation>Session length</translation>
    </message>
    <message id="huntinganalyser_base_xpgain">
        <source>huntinganalyser_base_xpgain</source>
        <translation>Raw XP Gain</translation>
    </message>
    <message id="huntinganalyser_xpgain">
        <source>huntinganalyser_xpgain</source>
        <translation>XP Gain</translation>
    </message>
    <message id="huntinganalyser_base_xp_per_hour">
        <source>huntinganalyser_base_xp_per_hour</source>
        <translation>Raw XP/h</translation>
    </message>
    <message id="huntinganalyser_xp_per_hour">
        <source>huntinganalyser_xp_per_hour</source>
        <translation>XP/h</translation>
    </message>
    <message id="huntinganalyser_gain">
        <source>huntinganalyser_gain</source>
        <translation>Loot</translation>
    </message>
    <message id="huntinganalyser_waste">
        <source>huntinganalyser_waste</source>
        <translation>Supplies</translation>
    </message>
    <message id="huntinganalyser_gain_waste_sum">
        <source>huntinganalyser_gain_waste_sum</source>
        <translation>Balance</translation>
    </message>
    <message id="huntinganalyser_dph">
        <source>huntinganalyser_dph</source>
        <translation>Damage/h</translation>
    </message>
    <message id="huntinganalyser_hph">
        <source>huntinganalyser_hph</source>
        <translation>Healing/h</translation>
    </message>
    <message id="huntinganalyser_killed_monsters">
        <source>huntinganalyser_killed_monsters</source>
        <translation>Killed Monsters</translation>
    </message>
    <message id="huntinganalyser_looted_items">
        <source>huntinganalyser_looted_items</source>
        <translation>Looted Items</translation>
    </message>
    <message id="huntinganalyser_no_kills">
        <source>huntinganalyser_no_kills</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_no_loot">
        <source>huntinganalyser_no_loot</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_item">
        <source>huntinganalyser_item</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_monster">
        <source>huntinganalyser_monster</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_session_time">
        <source>huntinganalyser_session_time</source>
        <translation>Session data: From %1 to %2</translation>
    </message>
    <message id="huntinganalyser_session_start">
        <source>huntinganalyser_session_start</source>
        <translation>Session start</translation>
    </message>
    <message id="huntinganalyser_session_end">
        <source>huntinganalyser_session_end</source>
        <translation>Session end</translation>
    </message>
    <message id="huntinganalyser_reset_session">
        <source>huntinganalyser_reset_session</source>
        <translation>Reset Session</translation>
    </message>
    <message id="huntinganalyser_show_base_xp">
        <source>huntinganalyser_show_base_xp</source>
        <translation>Show Raw XP</translation>
    </message>
    <message id="huntinganalyser_save_data_to_file">
        <source>huntinganalyser_save_data_to_file</source>
        <translation>Save Session to Text File</translation>
    </message>
    <message id="huntinganalyser_save_data_to_json">
        <source>huntinganalyser_save_data_to_json</source>
        <translation>Save Session to JSON File</translation>
    </message>
    <message id="huntinganalyser_session_export_file_name">
        <source>huntinganalyser_session_export_file_name</source>
        <translation>Huntingsession_%1.%2</translation>
    </message>
    <message id="huntinganalyser_session_saved">
        <source>huntinganalyser_session_saved</source>
        <translation>The hunting session was saved to %1.</translation>
    </message>
    <message id="damagetype_physical">
        <source>damagetype_physical</source>
        <translation>Physical</translation>
    </message>
    <message id="damagetype_fire">
        <source>damagetype_fire</source>
        <translation>Fire</translation>
    </message>
    <message id="damagetype_earth">
        <source>damagetype_earth</source>
        <translation>Earth</translation>
    </message>
    <message id="damagetype_energy">
        <source>damagetype_energy</source>
        <translation>Energy</translation>
    </message>
    <message id="damagetype_ice">
        <source>damagetype_ice</source>
        <translation>Ice</translation>
    </message>
    <message id="damagetype_holy">
        <source>damagetype_holy</source>
        <translation>Holy</translation>
    </message>
    <message id="damagetype_death">
        <source>damagetype_death</source>
        <translation>Death</translation>
    </message>
    <message id="damagetype_healing">
        <source>damagetype_healing</source>
        <translation>Healing</translation>
    </message>
    <message id="damagetype_drowning">
        <source>damagetype_drowning</source>
        <translation>Drowning</translation>
    </message>
    <message id="damagetype_lifeleech">
        <source>damagetype_lifeleech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="damagetype_manadrain">
        <source>damagetype_manadrain</source>
        <translation>Mana Drain</translation>
    </message>
    <message id="damagetype_agony">
        <source>damagetype_agony</source>
        <translation>Agony</translation>
    </message>
    <message id="damageinput_caption_short">
        <source>damageinput_caption_short</source>
        <translation>Damage Input</translation>
    </message>
    <message id="damageinput_caption">
        <source>damageinput_caption</source>
        <translation>Damage Input Analyser</translation>
    </message>
    <message id="damageinput_options_tooltip">
        <source>damageinput_options_tooltip</source>
        <translation>Damage input options</translation>
    </message>
    <message id="damageinput_lenshelp">
        <source>damageinput_lenshelp</source>
        <translation>Shows the damage the character takes, by type and by source.</translation>
    </message>
    <message id="damageinput_summary_caption">
        <source>damageinput_summary_caption</source>
        <translation>Summary</translation>
    </message>
    <message id="damageinput_total">
        <source>damageinput_total</source>
        <translation>Total:</translation>
    </message>
    <message id="damageinput_maximum">
        <source>damageinput_maximum</source>
        <translation>Max DPS:</translation>
    </message>
    <message id="damageinput_graph_damage_label">
        <source>damageinput_graph_damage_label</source>
        <translation>DPS</translation>
    </message>
    <message id="damageinput_damagetype_caption">
        <source>damageinput_damagetype_caption</source>
        <translation>Damage Types</translation>
    </message>
    <message id="damageinput_damage_with_percentage">
        <source>damageinput_damage_with_percentage</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message id="damageinput_nodata">
        <source>damageinput_nodata</source>
        <translation>No data</translation>
    </message>
    <message id="damageinput_damagesource_caption">
        <source>damageinput_damagesource_caption</source>
        <translation>Damage Sources</translation>
    </message>
    <message id="damageinput_damage_percentage_only">
        <source>damageinput_damage_percentage_only</source>
        <translation>%1%</translation>
    </message>
    <message id="damageinput_damage_absolute">
        <source>damageinput_damage_absolute</source>
        <translation>%1 damage</translation>
    </message>
    <message id="damageinput_other_damage_source">
        <source>damageinput_other_damage_source</source>
        <translation>Other</translation>
    </message>
    <message id="damageinput_reset">
        <source>damageinput_reset</source>
        <translation>Reset Damage Input Data</translation>
    </message>
    <message id="damageinput_show_recent_values">
        <source>damageinput_show_recent_values</source>
        <translation>Show Recent Values</translation>
    </message>
    <message id="damageinput_show_session_values">
        <source>damageinput_show_session_values</source>
        <translation>Show Session Values</translation>
    </message>
    <message id="damageinput_show_graph">
        <source>damageinput_show_graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="damageinput_show_types_list">
        <source>damageinput_show_types_list</source>
        <translation>Show Damage Types</translation>
    </message>
    <message id="damageinput_show_sources_list">
        <source>damageinput_show_sources_list</source>
        <translation>Show Damage Sources</translation>
    </message>
    <message id="loottracker_configure_tooltip">
        <source>loottracker_configure_tooltip</source>
        <translation>Configure the Loot Tracker</translation>
    </message>
    <message id="loottracker_lenshelp_caption">
        <source>loottracker_lenshelp_caption</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_lenshelp">
        <source>loottracker_lenshelp</source>
        <translation>The Loot Tracker lists the objects you track and the monsters that dropped them, newest first. Right-click or use the menu button to choose which objects to track.</translation>
    </message>
    <message id="loottracker_caption">
        <source>loottracker_caption</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_item_value">
        <source>loottracker_item_value</source>
        <translation>Loot value: %1</translation>
    </message>
    <message id="loottracker_drops">
        <source>loottracker_drops</source>
        <translation>Drops: %1</translation>
    </message>
    <message id="loottracker_tracked_since">
        <source>loottracker_tracked_since</source>
        <translation>Tracked since %1</translation>
    </message>
    <message id="loottracker_monster_loot">
        <source>loottracker_monster_loot</source>
        <translation>%1 (%2x)</translation>
    </message>
    <message id="loottracker_drop_time">
        <source>loottracker_drop_time</source>
        <translation>Dropped at %1</translation>
    </message>
    <message id="loottracker_track_new">
        <source>loottracker_track_new</source>
        <translation>Track New Item</translation>
    </message>
    <message id="loottracker_remove_tracked">
        <source>loottracker_remove_tracked</source>
        <translation>Stop Tracking This Item</translation>
    </message>
    <message id="loottracker_remove_all_tracked">
        <source>loottracker_remove_all_tracked</source>
        <translation>Stop Tracking All Items</translation>
    </message>
    <message id="loottracker_valueinput_caption">
        <source>loottracker_valueinput_caption</source>
        <translation>Track Valuable Loot</translation>
    </message>
    <message id="loottracker_valueinput_description">
        <source>loottracker_valueinput_description</source>
        <translation>Loot worth more than this value is tracked by itself (0 switches it off):</translation>
    </message>
    <message id="progress_caption">
        <source>progress_caption</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="progress_options_tooltip">
        <source>progress_options_tooltip</source>
        <translation>Configure the Progress Analyser</translation>
    </message>
    <message id="progress_lenshelp_caption">
        <source>progress_lenshelp_caption</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="progress_lenshelp">
        <source>progress_lenshelp</source>
        <translation>The Progress Analyser shows the experience you gained, the experience per hour and how long the next level will take. With premium, a gauge compares your experience per hour with a target and a graph shows the last hour. Right-click or use the menu button for its options.</translation>
    </message>
    <message id="progress_reset">
        <source>progress_reset</source>
        <translation>Reset Experience Counters</translation>
    </message>
    <message id="progress_show_base_xp">
        <source>progress_show_base_xp</source>
        <translation>Show Base Experience</translation>
    </message>
    <message id="progress_set_gauge_target">
        <source>progress_set_gauge_target</source>
        <translation>Set Experience Target</translation>
    </message>
    <message id="progress_show_gauge">
        <source>progress_show_gauge</source>
        <translation>Show Experience Gauge</translation>
    </message>
    <message id="progress_show_graph">
        <source>progress_show_graph</source>
        <translation>Show Experience Graph</translation>
    </message>
    <message id="progress_gaugetarget_caption">
        <source>progress_gaugetarget_caption</source>
        <translation>Experience Target</translation>
    </message>
    <message id="progress_gaugetarget_description">
        <source>progress_gaugetarget_description</source>
        <translation>Enter the experience per hour you aim for:</translation>
    </message>
    <message id="cyclopedia_analytics_caption">
        <source>cyclopedia_analytics_caption</source>
        <translation>Analytics</translation>
    </message>
    <message id="cyclopedia_open_hunting_session_analyser">
        <source>cyclopedia_open_hunting_session_analyser</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="cyclopedia_open_loot_analyser">
        <source>cyclopedia_open_loot_analyser</source>
        <translation>Loot</translation>
    </message>
    <message id="cyclopedia_open_waste_analyser">
        <source>cyclopedia_open_waste_analyser</source>
        <translation>Supplies</translation>
    </message>
    <message id="cyclopedia_open_impact_analyser">
        <source>cyclopedia_open_impact_analyser</source>
        <translation>Impact</translation>
    </message>
    <message id="cyclopedia_open_damageinput_analyser">
        <source>cyclopedia_open_damageinput_analyser</source>
        <translation>Damage Input</translation>
    </message>
    <message id="cyclopedia_open_progress_analyser">
        <source>cyclopedia_open_progress_analyser</source>
        <translation>XP</translation>
    </message>
    <message id="cyclopedia_open_loot_tracker">
        <source>cyclopedia_open_loot_tracker</source>
        <translation>Drop Tracker</translation>
    </message>
    <message id="cyclopedia_open_party_hunt_analyser">
        <source>cyclopedia_open_party_hunt_analyser</source>
        <translation>Party Hunt</translation>
    </message>
    <message id="cyclopedia_open_boss_tracker">
        <source>cyclopedia_open_boss_tracker</source>
        <translation>Boss Tracker</translation>
    </message>
    <message id="cyclopedia_hunting_analyser_premium_only">
        <source>cyclopedia_hunting_analyser_premium_only</source>
        <translation>The hunting session analyser is a premium feature.</translation>
    </message>
    <message id="partyhunt_lenshelp_caption">
        <source>partyhunt_lenshelp_caption</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_lenshelp">
        <source>partyhunt_lenshelp</source>
        <translation>The Party Hunt Analyser shows the loot, supplies, balance, damage and healing of each member of your party during the current party hunt. The leader can reset the session and choose how loot is valued.</translation>
    </message>
    <message id="partyhunt_caption">
        <source>partyhunt_caption</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_loot_type_label">
        <source>partyhunt_loot_type_label</source>
        <translation>Loot Type</translation>
    </message>
    <message id="partyhunt_loot_type_leader">
        <source>partyhunt_loot_type_leader</source>
        <translation>Leader</translation>
    </message>
    <message id="partyhunt_loot_type_market">
        <source>partyhunt_loot_type_market</source>
        <translation>Market</translation>
    </message>
    <message id="partyhunt_over_limit_tooltip">
        <source>partyhunt_over_limit_tooltip</source>
        <translation>The members over the party's limit, taken together</translation>
    </message>
    <message id="partyhunt_balance_tooltip">
        <source>partyhunt_balance_tooltip</source>
        <translation>Balance</translation>
    </message>
    <message id="partyhunt_rest_for_group">
        <source>partyhunt_rest_for_group</source>
        <translation>Reset Party Hunt Session</translation>
    </message>
    <message id="partyhunt_rest_local">
        <source>partyhunt_rest_local</source>
        <translation>Reset Locally</translation>
    </message>
    <message id="partyhunt_set_loot_type_leader">
        <source>partyhunt_set_loot_type_leader</source>
        <translation>Use Leader Prices</translation>
    </message>
    <message id="partyhunt_set_loot_type_market">
        <source>partyhunt_set_loot_type_market</source>
        <translation>Use Market Prices</translation>
    </message>
    <message id="progress_base_xp_gain">
        <source>progress_base_xp_gain</source>
        <translation>Raw XP Gain:</translation>
    </message>
    <message id="progress_xp_gain">
        <source>progress_xp_gain</source>
        <translation>XP Gain:</translation>
    </message>
    <message id="progress_base_xp_per_hour_short">
        <source>progress_base_xp_per_hour_short</source>
        <translation>Raw XP/h:</translation>
    </message>
    <message id="progress_xp_per_hour_short">
        <source>progress_xp_per_hour_short</source>
        <translation>XP/h:</translation>
    </message>
    <message id="progress_base_xp_per_hour_current">
        <source>progress_base_xp_per_hour_current</source>
        <translation>Current Raw XP per Hour:</translation>
    </message>
    <message id="progress_xp_per_hour_current">
        <source>progress_xp_per_hour_current</source>
        <translation>Current XP per Hour:</translation>
    </message>
    <message id="progress_xp_per_hour_target">
        <source>progress_xp_per_hour_target</source>
        <translation>Target XP per Hour:</translation>
    </message>
    <message id="progress_time_to_next_level">
        <source>progress_time_to_next_level</source>
        <translation>Next Level:</translation>
    </message>
    <message id="progress_xp_needed_for_next_level">
        <source>progress_xp_needed_for_next_level</source>
        <translation>%1 XP needed for the next level</translation>
    </message>
    <message id="progress_percent_to_next_level">
        <source>progress_percent_to_next_level</source>
        <translation>%1% left to the next level</translation>
    </message>
    <message id="progress_xp_graph_x">
        <source>progress_xp_graph_x</source>
        <translation>Minutes</translation>
    </message>
    <message id="progress_xp_graph_y">
        <source>progress_xp_graph_y</source>
        <translation>XP/h</translation>
    </message>
    <message id="unjustified_points_day">
        <source>unjustified_points_day</source>
        <translation>Day</translation>
    </message>
    <message id="unjustified_points_week">
        <source>unjustified_points_week</source>
        <translation>Week</translation>
    </message>
    <message id="unjustified_points_month">
        <source>unjustified_points_month</source>
        <translation>Month</translation>
    </message>
    <message id="unjustified_points_skull_duration">
        <source>unjustified_points_skull_duration</source>
        <translation>Skull: %1 days left</translation>
    </message>
    <message id="unjustified_points_open_pvp_situations">
        <source>unjustified_points_open_pvp_situations</source>
        <translation>Open PvP situations: %1</translation>
    </message>
    <message id="context_add_to_loot_blackwhitelist">
        <source>context_add_to_loot_blackwhitelist</source>
        <translation>Add to Loot List</translation>
    </message>
    <message id="context_remove_from_loot_blackwhitelist">
        <source>context_remove_from_loot_blackwhitelist</source>
        <translation>Remove from Loot List</translation>
    </message>
    <message id="count_slash_total">
        <source>count_slash_total</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="cyclopedia_bonuseffects_function">
        <source>cyclopedia_bonuseffects_function</source>
        <translation>Charms</translation>
    </message>
    <message id="cyclopedia_bosscodex_function">
        <source>cyclopedia_bosscodex_function</source>
        <translation>Bosstiary</translation>
    </message>
    <message id="cyclopedia_bossslots_function">
        <source>cyclopedia_bossslots_function</source>
        <translation>Boss Slots</translation>
    </message>
    <message id="cyclopedia_characterinfo_function">
        <source>cyclopedia_characterinfo_function</source>
        <translation>Character</translation>
    </message>
    <message id="friends_account_search_tableview_column_world">
        <source>friends_account_search_tableview_column_world</source>
        <translation>World</translation>
    </message>
    <message id="friends_changefriendgroup_close_friends">
        <source>friends_changefriendgroup_close_friends</source>
        <translation>Close Friend</translation>
    </message>
    <message id="friends_changefriendgroup_contacts">
        <source>friends_changefriendgroup_contacts</source>
        <translation>Contact</translation>
    </message>
    <message id="friends_changefriendgroup_friends">
        <source>friends_changefriendgroup_friends</source>
        <translation>Friend</translation>
    </message>
    <message id="friends_friendgroup_closefriends">
        <source>friends_friendgroup_closefriends</source>
        <translation>Close Friends</translation>
    </message>
    <message id="friends_friendgroup_contacts">
        <source>friends_friendgroup_contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_friendgroup_friends">
        <source>friends_friendgroup_friends</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_friendlist_friendgroup">
        <source>friends_friendlist_friendgroup</source>
        <translation>Group</translation>
    </message>
    <message id="friends_friendlist_mainchar_name">
        <source>friends_friendlist_mainchar_name</source>
        <translation>Main Character</translation>
    </message>
    <message id="friends_friendlist_show_all_label">
        <source>friends_friendlist_show_all_label</source>
        <translation>All</translation>
    </message>
    <message id="friends_friendlist_show_close_friends_label">
        <source>friends_friendlist_show_close_friends_label</source>
        <translation>Close Friends</translation>
    </message>
    <message id="friends_friendlist_show_contacts_label">
        <source>friends_friendlist_show_contacts_label</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_friendlist_show_friends_label">
        <source>friends_friendlist_show_friends_label</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_function_not_available">
        <source>friends_function_not_available</source>
        <translation>The friend system is not available for this character.</translation>
    </message>
    <message id="friends_unfriend">
        <source>friends_unfriend</source>
        <translation>End Friendship</translation>
    </message>
    <message id="friends_unfriend_confirmation">
        <source>friends_unfriend_confirmation</source>
        <translation>Do you really want to end your friendship with %1?</translation>
    </message>
    <message id="friends_unfriend_confirmation_title">
        <source>friends_unfriend_confirmation_title</source>
        <translation>End Friendship</translation>
    </message>
    <message id="social_accountsearch_tab_caption">
        <source>social_accountsearch_tab_caption</source>
        <translation>Search</translation>
    </message>
    <message id="social_accountsearch_tab_tooltip">
        <source>social_accountsearch_tab_tooltip</source>
        <translation>Search an account by a character's name</translation>
    </message>
    <message id="social_assembleteam_tab_caption">
        <source>social_assembleteam_tab_caption</source>
        <translation>Assemble Team</translation>
    </message>
    <message id="social_badges_tab_caption">
        <source>social_badges_tab_caption</source>
        <translation>Badges</translation>
    </message>
    <message id="social_dialog_caption">
        <source>social_dialog_caption</source>
        <translation>Social</translation>
    </message>
    <message id="social_friendlist_tab_caption">
        <source>social_friendlist_tab_caption</source>
        <translation>Friends</translation>
    </message>
    <message id="social_friendsconfiguration_tab_caption">
        <source>social_friendsconfiguration_tab_caption</source>
        <translation>Visibility</translation>
    </message>
    <message id="social_friendsinvites_tab_caption">
        <source>social_friendsinvites_tab_caption</source>
        <translation>Invitations</translation>
    </message>
    <message id="social_friendsinvites_tab_tooltip">
        <source>social_friendsinvites_tab_tooltip</source>
        <translation>Friend invitations and blacklist</translation>
    </message>
    <message id="social_jointeam_tab_caption">
        <source>social_jointeam_tab_caption</source>
        <translation>Join Team</translation>
    </message>
    <message id="friends_accept_invite_closefriend">
        <source>friends_accept_invite_closefriend</source>
        <translation>Accept as Close Friend</translation>
    </message>
    <message id="friends_accept_invite_contact">
        <source>friends_accept_invite_contact</source>
        <translation>Accept as Contact</translation>
    </message>
    <message id="friends_accept_invite_friend">
        <source>friends_accept_invite_friend</source>
        <translation>Accept as Friend</translation>
    </message>
    <message id="friends_account_search_accountstatus">
        <source>friends_account_search_accountstatus</source>
        <translation>Account Status:</translation>
    </message>
    <message id="friends_account_search_accountstatus_free">
        <source>friends_account_search_accountstatus_free</source>
        <translation>Free Account</translation>
    </message>
    <message id="friends_account_search_accountstatus_premium">
        <source>friends_account_search_accountstatus_premium</source>
        <translation>Premium Account</translation>
    </message>
    <message id="friends_account_search_button_blacklist">
        <source>friends_account_search_button_blacklist</source>
        <translation>Blacklist</translation>
    </message>
    <message id="friends_account_search_button_friendinvite">
        <source>friends_account_search_button_friendinvite</source>
        <translation>Invite</translation>
    </message>
    <message id="friends_account_search_button_friendinvite_tooltip">
        <source>friends_account_search_button_friendinvite_tooltip</source>
        <translation>Invite this account as your friend</translation>
    </message>
    <message id="friends_account_search_explanation">
        <source>friends_account_search_explanation</source>
        <translation>Enter the name of a character to find its account.</translation>
    </message>
    <message id="friends_account_search_last_game_login">
        <source>friends_account_search_last_game_login</source>
        <translation>Last Login:</translation>
    </message>
    <message id="friends_account_search_onlinestatus">
        <source>friends_account_search_onlinestatus</source>
        <translation>Status:</translation>
    </message>
    <message id="friends_account_search_onlinestatus_offline">
        <source>friends_account_search_onlinestatus_offline</source>
        <translation>Offline</translation>
    </message>
    <message id="friends_account_search_onlinestatus_online">
        <source>friends_account_search_onlinestatus_online</source>
        <translation>Online</translation>
    </message>
    <message id="friends_account_search_search_description">
        <source>friends_account_search_search_description</source>
        <translation>Character name:</translation>
    </message>
    <message id="friends_account_search_tooltip_maincharacter">
        <source>friends_account_search_tooltip_maincharacter</source>
        <translation>Main character of the account</translation>
    </message>
    <message id="friends_allow_inspect">
        <source>friends_allow_inspect</source>
        <translation>Allow inspection</translation>
    </message>
    <message id="friends_allow_inspect_tooltip">
        <source>friends_allow_inspect_tooltip</source>
        <translation>Members of this group may inspect your characters.</translation>
    </message>
    <message id="friends_badge_description_header">
        <source>friends_badge_description_header</source>
        <translation>Description</translation>
    </message>
    <message id="friends_badge_filter_all">
        <source>friends_badge_filter_all</source>
        <translation>All</translation>
    </message>
    <message id="friends_badge_filter_hidden">
        <source>friends_badge_filter_hidden</source>
        <translation>Hidden</translation>
    </message>
    <message id="friends_badge_filter_locked">
        <source>friends_badge_filter_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="friends_badge_filter_public">
        <source>friends_badge_filter_public</source>
        <translation>Public</translation>
    </message>
    <message id="friends_badge_filter_unlocked">
        <source>friends_badge_filter_unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message id="friends_badge_name_header">
        <source>friends_badge_name_header</source>
        <translation>Badge</translation>
    </message>
    <message id="friends_badge_not_unlocked">
        <source>friends_badge_not_unlocked</source>
        <translation>Not earned yet</translation>
    </message>
    <message id="friends_badge_show_for_others">
        <source>friends_badge_show_for_others</source>
        <translation>Show to others</translation>
    </message>
    <message id="friends_badge_visible_header">
        <source>friends_badge_visible_header</source>
        <translation>Visibility</translation>
    </message>
    <message id="friends_blacklist_date">
        <source>friends_blacklist_date</source>
        <translation>Blacklisted Since</translation>
    </message>
    <message id="friends_blacklist_header">
        <source>friends_blacklist_header</source>
        <translation>Blacklist (%1)</translation>
    </message>
    <message id="friends_blacklist_inviter">
        <source>friends_blacklist_inviter</source>
        <translation>Decline and Blacklist</translation>
    </message>
    <message id="friends_cancel_invite">
        <source>friends_cancel_invite</source>
        <translation>Withdraw Invitation</translation>
    </message>
    <message id="friends_decline_invite">
        <source>friends_decline_invite</source>
        <translation>Decline</translation>
    </message>
    <message id="friends_friendgroup_nofriends">
        <source>friends_friendgroup_nofriends</source>
        <translation>Everybody</translation>
    </message>
    <message id="friends_invites_inviter_name">
        <source>friends_invites_inviter_name</source>
        <translation>Invited By</translation>
    </message>
    <message id="friends_invites_mainchar_name">
        <source>friends_invites_mainchar_name</source>
        <translation>Main Character</translation>
    </message>
    <message id="friends_received_invites_header">
        <source>friends_received_invites_header</source>
        <translation>Received (%1)</translation>
    </message>
    <message id="friends_remove_from_blacklist">
        <source>friends_remove_from_blacklist</source>
        <translation>Remove from Blacklist</translation>
    </message>
    <message id="friends_sent_invites_header">
        <source>friends_sent_invites_header</source>
        <translation>Sent (%1)</translation>
    </message>
    <message id="friends_show_account_info">
        <source>friends_show_account_info</source>
        <translation>Show account</translation>
    </message>
    <message id="friends_show_account_info_tooltip">
        <source>friends_show_account_info_tooltip</source>
        <translation>Members of this group may see your account information.</translation>
    </message>
    <message id="friends_show_character_info">
        <source>friends_show_character_info</source>
        <translation>Show characters</translation>
    </message>
    <message id="friends_show_character_info_tooltip">
        <source>friends_show_character_info_tooltip</source>
        <translation>Members of this group may see your characters' information.</translation>
    </message>
    <message id="cyclopedia_dialog_caption">
        <source>cyclopedia_dialog_caption</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="cyclopedia_houses_function">
        <source>cyclopedia_houses_function</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_items_function">
        <source>cyclopedia_items_function</source>
        <translation>Items</translation>
    </message>
    <message id="cyclopedia_map_function">
        <source>cyclopedia_map_function</source>
        <translation>Map</translation>
    </message>
    <message id="cyclopedia_monsters_function">
        <source>cyclopedia_monsters_function</source>
        <translation>Bestiary</translation>
    </message>
    <message id="monster_bonus_effects_clear_effect">
        <source>monster_bonus_effects_clear_effect</source>
        <translation>Remove</translation>
    </message>
    <message id="monster_bonus_effects_information_caption">
        <source>monster_bonus_effects_information_caption</source>
        <translation>Charm Information</translation>
    </message>
    <message id="monster_bonus_effects_no_cyclopedia_improved_charms">
        <source>monster_bonus_effects_no_cyclopedia_improved_charms</source>
        <translation>More charm slots are offered in the store.</translation>
    </message>
    <message id="monster_bonus_effects_no_more_remaining_unassigned_bonus_effects">
        <source>monster_bonus_effects_no_more_remaining_unassigned_bonus_effects</source>
        <translation>You cannot assign any more charms.</translation>
    </message>
    <message id="monster_bonus_effects_no_premium_tooltip">
        <source>monster_bonus_effects_no_premium_tooltip</source>
        <translation>Premium players can assign more charms.</translation>
    </message>
    <message id="monster_bonus_effects_remaining_unassigned_bonus_effects">
        <source>monster_bonus_effects_remaining_unassigned_bonus_effects</source>
        <translation>You can assign %1 more charms.</translation>
    </message>
    <message id="monster_bonus_effects_select_creature">
        <source>monster_bonus_effects_select_creature</source>
        <translation>Select a creature</translation>
    </message>
    <message id="monster_bonus_effects_cost">
        <source>monster_bonus_effects_cost</source>
        <translation>Cost:</translation>
    </message>
    <message id="monster_bonus_effects_select_monster">
        <source>monster_bonus_effects_select_monster</source>
        <translation>Select</translation>
    </message>
    <message id="monster_bonus_effects_unlock_effect">
        <source>monster_bonus_effects_unlock_effect</source>
        <translation>Unlock</translation>
    </message>
    <message id="monsters_animus_mastery_unlocked_tooltip">
        <source>monsters_animus_mastery_unlocked_tooltip</source>
        <translation>Animus mastery unlocked: +%1% experience, %2 points</translation>
    </message>
    <message id="monsters_assign_effect">
        <source>monsters_assign_effect</source>
        <translation>Assign</translation>
    </message>
    <message id="monsters_classification_count">
        <source>monsters_classification_count</source>
        <translation>Total: %1 Known: %2</translation>
    </message>
    <message id="monsters_combat_values">
        <source>monsters_combat_values</source>
        <translation>%1 HP · %2 XP · Speed %3 · Armor %4 · Mitigation %5</translation>
    </message>
    <message id="monsters_confirm_assign_charm">
        <source>monsters_confirm_assign_charm</source>
        <translation>Do you want to assign the charm %1 to this creature?</translation>
    </message>
    <message id="monsters_confirm_assign_charm_caption">
        <source>monsters_confirm_assign_charm_caption</source>
        <translation>Assign Charm</translation>
    </message>
    <message id="monsters_confirm_unassign_charm">
        <source>monsters_confirm_unassign_charm</source>
        <translation>Do you want to remove the charm %1 for %2 gold?</translation>
    </message>
    <message id="monsters_confirm_unassign_charm_caption">
        <source>monsters_confirm_unassign_charm_caption</source>
        <translation>Remove Charm</translation>
    </message>
    <message id="monsters_confirm_unlock_charm">
        <source>monsters_confirm_unlock_charm</source>
        <translation>Do you want to unlock the charm %1 for %2 charm points?</translation>
    </message>
    <message id="monsters_confirm_unlock_charm_caption">
        <source>monsters_confirm_unlock_charm_caption</source>
        <translation>Unlock Charm</translation>
    </message>
    <message id="monsters_difficulty_challenging">
        <source>monsters_difficulty_challenging</source>
        <translation>challenging</translation>
    </message>
    <message id="monsters_difficulty_easy">
        <source>monsters_difficulty_easy</source>
        <translation>easy</translation>
    </message>
    <message id="monsters_difficulty_hard">
        <source>monsters_difficulty_hard</source>
        <translation>hard</translation>
    </message>
    <message id="monsters_difficulty_harmless">
        <source>monsters_difficulty_harmless</source>
        <translation>harmless</translation>
    </message>
    <message id="monsters_difficulty_medium">
        <source>monsters_difficulty_medium</source>
        <translation>medium</translation>
    </message>
    <message id="monsters_difficulty_tooltip">
        <source>monsters_difficulty_tooltip</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message id="monsters_difficulty_trivial">
        <source>monsters_difficulty_trivial</source>
        <translation>trivial</translation>
    </message>
    <message id="monsters_dropcount_one">
        <source>monsters_dropcount_one</source>
        <translation>1</translation>
    </message>
    <message id="monsters_dropcount_several">
        <source>monsters_dropcount_several</source>
        <translation>1+</translation>
    </message>
    <message id="monsters_item_secret_event_tooltip">
        <source>monsters_item_secret_event_tooltip</source>
        <translation>This item drops only during special events. Kill more of this creature to reveal it.</translation>
    </message>
    <message id="monsters_item_secret_tooltip">
        <source>monsters_item_secret_tooltip</source>
        <translation>Kill more of this creature to reveal this item.</translation>
    </message>
    <message id="monsters_item_special_event">
        <source>monsters_item_special_event</source>
        <translation>%1 (special events only)</translation>
    </message>
    <message id="monsters_locations">
        <source>monsters_locations</source>
        <translation>Locations: %1</translation>
    </message>
    <message id="monsters_maximum_tracked_monster">
        <source>monsters_maximum_tracked_monster</source>
        <translation>You are tracking the maximum number of creatures.</translation>
    </message>
    <message id="monsters_no_unlocked_effects">
        <source>monsters_no_unlocked_effects</source>
        <translation>No charms unlocked</translation>
    </message>
    <message id="monsters_object_rarity_common">
        <source>monsters_object_rarity_common</source>
        <translation>Common</translation>
    </message>
    <message id="monsters_object_rarity_common_tooltip">
        <source>monsters_object_rarity_common_tooltip</source>
        <translation>Common loot</translation>
    </message>
    <message id="monsters_object_rarity_rare">
        <source>monsters_object_rarity_rare</source>
        <translation>Rare</translation>
    </message>
    <message id="monsters_object_rarity_rare_tooltip">
        <source>monsters_object_rarity_rare_tooltip</source>
        <translation>Rare loot</translation>
    </message>
    <message id="monsters_object_rarity_semirare">
        <source>monsters_object_rarity_semirare</source>
        <translation>Semi-rare</translation>
    </message>
    <message id="monsters_object_rarity_semirare_tooltip">
        <source>monsters_object_rarity_semirare_tooltip</source>
        <translation>Semi-rare loot</translation>
    </message>
    <message id="monsters_object_rarity_uncommon">
        <source>monsters_object_rarity_uncommon</source>
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_object_rarity_uncommon_tooltip">
        <source>monsters_object_rarity_uncommon_tooltip</source>
        <translation>Uncommon loot</translation>
    </message>
    <message id="monsters_object_rarity_veryrare">
        <source>monsters_object_rarity_veryrare</source>
        <translation>Very rare</translation>
    </message>
    <message id="monsters_object_rarity_veryrare_tooltip">
        <source>monsters_object_rarity_veryrare_tooltip</source>
        <translation>Very rare loot</translation>
    </message>
    <message id="monsters_open_tracker">
        <source>monsters_open_tracker</source>
        <translation>Open Tracker</translation>
    </message>
    <message id="monsters_rarity_common">
        <source>monsters_rarity_common</source>
        <translation>common</translation>
    </message>
    <message id="monsters_rarity_rare">
        <source>monsters_rarity_rare</source>
        <translation>rare</translation>
    </message>
    <message id="monsters_rarity_tooltip">
        <source>monsters_rarity_tooltip</source>
        <translation>Occurrence: %1</translation>
    </message>
    <message id="monsters_rarity_uncommon">
        <source>monsters_rarity_uncommon</source>
        <translation>uncommon</translation>
    </message>
    <message id="monsters_rarity_veryrare">
        <source>monsters_rarity_veryrare</source>
        <translation>very rare</translation>
    </message>
    <message id="monsters_sensitivity">
        <source>monsters_sensitivity</source>
        <translation>%1: %2% (%3)</translation>
    </message>
    <message id="monsters_sensitivity_healing">
        <source>monsters_sensitivity_healing</source>
        <translation>healed</translation>
    </message>
    <message id="monsters_sensitivity_immune">
        <source>monsters_sensitivity_immune</source>
        <translation>immune</translation>
    </message>
    <message id="monsters_sensitivity_neutral">
        <source>monsters_sensitivity_neutral</source>
        <translation>neutral</translation>
    </message>
    <message id="monsters_sensitivity_strong">
        <source>monsters_sensitivity_strong</source>
        <translation>strong</translation>
    </message>
    <message id="monsters_sensitivity_weak">
        <source>monsters_sensitivity_weak</source>
        <translation>weak</translation>
    </message>
    <message id="monsters_track_monster">
        <source>monsters_track_monster</source>
        <translation>Track kills</translation>
    </message>
    <message id="monsters_unassign_effect">
        <source>monsters_unassign_effect</source>
        <translation>Remove</translation>
    </message>
    <message id="monsters_unknown_data">
        <source>monsters_unknown_data</source>
        <translation>?</translation>
    </message>
    <message id="monsters_unlock_stages">
        <source>monsters_unlock_stages</source>
        <translation>Stages: %1</translation>
    </message>
    <message id="monsters_unlock_state">
        <source>monsters_unlock_state</source>
        <translation>%1 / %2%3</translation>
    </message>
    <message id="monsters_unlocked_tooltip">
        <source>monsters_unlocked_tooltip</source>
        <translation>Completed</translation>
    </message>
    <message id="npc_trade_item_price">
        <source>npc_trade_item_price</source>
        <translation>%1 gold</translation>
    </message>
    <message id="npc_trade_item_price_and_weight">
        <source>npc_trade_item_price_and_weight</source>
        <translation>%1 gold, %2 oz</translation>
    </message>
    <message id="select_outfit_caption">
        <source>select_outfit_caption</source>
        <translation>Select Outfit</translation>
    </message>
    <message id="try_outfit_caption">
        <source>try_outfit_caption</source>
        <translation>Try Outfit</translation>
    </message>
    <message id="try_mount_caption">
        <source>try_mount_caption</source>
        <translation>Try Mount</translation>
    </message>
    <message id="hireling_select_outfit_caption">
        <source>hireling_select_outfit_caption</source>
        <translation>Select Hireling Outfit</translation>
    </message>
    <message id="hireling_try_outfit_caption">
        <source>hireling_try_outfit_caption</source>
        <translation>Try Hireling Outfit</translation>
    </message>
    <message id="character_info_caption">
        <source>character_info_caption</source>
        <translation>Character Information</translation>
    </message>
    <message id="configure_show_off_socket_caption">
        <source>configure_show_off_socket_caption</source>
        <translation>Configure Show-Off Socket</translation>
    </message>
    <message id="preview_caption">
        <source>preview_caption</source>
        <translation>Preview</translation>
    </message>
    <message id="configure_caption">
        <source>configure_caption</source>
        <translation>Configure</translation>
    </message>
    <message id="movement_caption">
        <source>movement_caption</source>
        <translation>Movement</translation>
    </message>
    <message id="show_outfit_caption">
        <source>show_outfit_caption</source>
        <translation>Show Outfit</translation>
    </message>
    <message id="outfit_caption">
        <source>outfit_caption</source>
        <translation>Outfit</translation>
    </message>
    <message id="show_summon_caption">
        <source>show_summon_caption</source>
        <translation>Show Summon</translation>
    </message>
    <message id="show_floor_caption">
        <source>show_floor_caption</source>
        <translation>Show Floor</translation>
    </message>
    <message id="addon_number">
        <source>addon_number</source>
        <translation>Add-on %1</translation>
    </message>
    <message id="mount_caption">
        <source>mount_caption</source>
        <translation>Mount</translation>
    </message>
    <message id="random_mount_caption">
        <source>random_mount_caption</source>
        <translation>Random Mount</translation>
    </message>
    <message id="show_socket_caption">
        <source>show_socket_caption</source>
        <translation>Show Socket</translation>
    </message>
    <message id="outfit_selection">
        <source>outfit_selection</source>
        <translation>Outfits</translation>
    </message>
    <message id="mount_selection">
        <source>mount_selection</source>
        <translation>Mounts</translation>
    </message>
    <message id="summon_selection">
        <source>summon_selection</source>
        <translation>Summons</translation>
    </message>
    <message id="preset_selection">
        <source>preset_selection</source>
        <translation>Presets</translation>
    </message>
    <message id="outfit_no_configuration">
        <source>outfit_no_configuration</source>
        <translation>Nothing to configure.</translation>
    </message>
    <message id="filter_outfits_caption">
        <source>filter_outfits_caption</source>
        <translation>Filter</translation>
    </message>
    <message id="only_mine_caption">
        <source>only_mine_caption</source>
        <translation>Only mine</translation>
    </message>
    <message id="manage_presets_caption">
        <source>manage_presets_caption</source>
        <translation>Manage Presets</translation>
    </message>
    <message id="new">
        <source>new</source>
        <translation>New</translation>
    </message>
    <message id="rename">
        <source>rename</source>
        <translation>Rename</translation>
    </message>
    <message id="save">
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message id="outfit_preset_outfits_unavailable_tooltip">
        <source>outfit_preset_outfits_unavailable_tooltip</source>
        <translation>You do not own everything this preset shows.</translation>
    </message>
    <message id="outfit_gender_male">
        <source>outfit_gender_male</source>
        <translation>Male</translation>
    </message>
    <message id="outfit_gender_female">
        <source>outfit_gender_female</source>
        <translation>Female</translation>
    </message>
    <message id="outfit_color_head_tab_caption">
        <source>outfit_color_head_tab_caption</source>
        <translation>Head</translation>
    </message>
    <message id="outfit_color_primary_tab_caption">
        <source>outfit_color_primary_tab_caption</source>
        <translation>Primary</translation>
    </message>
    <message id="outfit_color_secondary_tab_caption">
        <source>outfit_color_secondary_tab_caption</source>
        <translation>Secondary</translation>
    </message>
    <message id="outfit_color_detail_tab_caption">
        <source>outfit_color_detail_tab_caption</source>
        <translation>Detail</translation>
    </message>
    <message id="outfit_clipboard_copy_all">
        <source>outfit_clipboard_copy_all</source>
        <translation>Copy All</translation>
    </message>
    <message id="outfit_clipboard_copy_colors">
        <source>outfit_clipboard_copy_colors</source>
        <translation>Copy Colours</translation>
    </message>
    <message id="outfit_golden_unavailable_tooltip">
        <source>outfit_golden_unavailable_tooltip</source>
        <translation>This golden outfit can be earned at the outfit memorial.</translation>
    </message>
    <message id="outfit_token_unavailable_tooltip">
        <source>outfit_token_unavailable_tooltip</source>
        <translation>This outfit can be bought with tokens.</translation>
    </message>
    <message id="outfit_no_mount">
        <source>outfit_no_mount</source>
        <translation>No mount</translation>
    </message>
    <message id="outfit_no_preset">
        <source>outfit_no_preset</source>
        <translation>No preset</translation>
    </message>
    <message id="outfit_preset_rename_dialog_caption">
        <source>outfit_preset_rename_dialog_caption</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="configure_boss_podium_dialog_caption">
        <source>configure_boss_podium_dialog_caption</source>
        <translation>Configure Podium</translation>
    </message>
    <message id="configure_boss_podium_checkboxes_caption">
        <source>configure_boss_podium_checkboxes_caption</source>
        <translation>Show</translation>
    </message>
    <message id="configure_boss_podium_checkbox_showboss">
        <source>configure_boss_podium_checkbox_showboss</source>
        <translation>Show Boss</translation>
    </message>
    <message id="configure_boss_podium_checkbox_showpodium">
        <source>configure_boss_podium_checkbox_showpodium</source>
        <translation>Show Podium</translation>
    </message>
    <message id="configure_boss_podium_checkbox_showfloor">
        <source>configure_boss_podium_checkbox_showfloor</source>
        <translation>Show Floor</translation>
    </message>
    <message id="configure_boss_podium_preview_caption">
        <source>configure_boss_podium_preview_caption</source>
        <translation>Preview</translation>
    </message>
    <message id="configure_boss_podium_filter_caption">
        <source>configure_boss_podium_filter_caption</source>
        <translation>Filter</translation>
    </message>
    <message id="hirelingconfiguration_caption">
        <source>hirelingconfiguration_caption</source>
        <translation>Configure Hireling</translation>
    </message>
    <message id="hirelingconfiguration_description">
        <source>hirelingconfiguration_description</source>
        <translation>Choose a name and a sex for your new hireling.</translation>
    </message>
    <message id="hirelingconfiguration_hireling_name">
        <source>hirelingconfiguration_hireling_name</source>
        <translation>Name:</translation>
    </message>
    <message id="hirelingconfiguration_hireling_sex">
        <source>hirelingconfiguration_hireling_sex</source>
        <translation>Sex:</translation>
    </message>
    <message id="hirelingconfiguration_sex_male">
        <source>hirelingconfiguration_sex_male</source>
        <translation>Male</translation>
    </message>
    <message id="hirelingconfiguration_sex_female">
        <source>hirelingconfiguration_sex_female</source>
        <translation>Female</translation>
    </message>
    <message id="request_hireling_name_change_caption">
        <source>request_hireling_name_change_caption</source>
        <translation>Rename Hireling</translation>
    </message>
    <message id="request_hireling_name_change_text">
        <source>request_hireling_name_change_text</source>
        <translation>Enter the new name of your hireling.</translation>
    </message>
    <message id="outfitmemorial_caption">
        <source>outfitmemorial_caption</source>
        <translation>Outfit Memorial</translation>
    </message>
    <message id="outfitmemorial_tab_goldenoutfit">
        <source>outfitmemorial_tab_goldenoutfit</source>
        <translation>Golden Outfit</translation>
    </message>
    <message id="outfitmemorial_tab_tokenoutfit">
        <source>outfitmemorial_tab_tokenoutfit</source>
        <translation>Token Outfit</translation>
    </message>
    <message id="outfitmemorial_list_entry">
        <source>outfitmemorial_list_entry</source>
        <translation>- %1</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_noowner">
        <source>outfitmemorial_goldenoutfit_noowner</source>
        <translation>Nobody owns the golden outfit yet.</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_header">
        <source>outfitmemorial_goldenoutfit_header</source>
        <translation>These characters own the golden outfit:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_fulloutfit">
        <source>outfitmemorial_goldenoutfit_fulloutfit</source>
        <translation>Full outfit (%1 gold):</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_oneaddonoutfit">
        <source>outfitmemorial_goldenoutfit_oneaddonoutfit</source>
        <translation>Outfit with one add-on (%1 gold):</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_baseoutfit">
        <source>outfitmemorial_goldenoutfit_baseoutfit</source>
        <translation>Base outfit (%1 gold):</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_noowner">
        <source>outfitmemorial_tokenoutfit_noowner</source>
        <translation>Nobody owns the token outfit yet.</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_header">
        <source>outfitmemorial_tokenoutfit_header</source>
        <translation>These characters own the token outfit:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_fulloutfit">
        <source>outfitmemorial_tokenoutfit_fulloutfit</source>
        <translation>Full outfit (%1 silver tokens, %2 gold tokens):</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_oneaddonoutfit">
        <source>outfitmemorial_tokenoutfit_oneaddonoutfit</source>
        <translation>Outfit with one add-on (%1 silver tokens, %2 gold tokens):</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_baseoutfit">
        <source>outfitmemorial_tokenoutfit_baseoutfit</source>
        <translation>Base outfit (%1 silver tokens, %2 gold tokens):</translation>
    </message>
    <message id="aboutdialog_licenses_caption">
        <source>aboutdialog_licenses_caption</source>
        <translation>Licences</translation>
    </message>
    <message id="blessings_dialog_caption">
        <source>blessings_dialog_caption</source>
        <translation>Blessings</translation>
    </message>
    <message id="blessings_dialog_charges_tooltip">
        <source>blessings_dialog_charges_tooltip</source>
        <translation>%1 charges, %2 of them from the store</translation>
    </message>
    <message id="blessings_dialog_charges_value">
        <source>blessings_dialog_charges_value</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="blessings_dialog_death_penalty_header">
        <source>blessings_dialog_death_penalty_header</source>
        <translation>Death Penalty</translation>
    </message>
    <message id="blessings_dialog_history_event_header">
        <source>blessings_dialog_history_event_header</source>
        <translation>Event</translation>
    </message>
    <message id="blessings_dialog_history_header">
        <source>blessings_dialog_history_header</source>
        <translation>History</translation>
    </message>
    <message id="blessings_dialog_inventory_header">
        <source>blessings_dialog_inventory_header</source>
        <translation>Your Blessings</translation>
    </message>
    <message id="blessings_dialog_promotion_header">
        <source>blessings_dialog_promotion_header</source>
        <translation>Promotion and Premium</translation>
    </message>
    <message id="context_report_text">
        <source>context_report_text</source>
        <translation>Report Text</translation>
    </message>
    <message id="date_column_header">
        <source>date_column_header</source>
        <translation>Date</translation>
    </message>
    <message id="death_dialog_adventurers_blessing">
        <source>death_dialog_adventurers_blessing</source>
        <translation>You are dead.&lt;br&gt;The Adventurer's Blessing kept you from losing anything.&lt;br&gt;%1</translation>
    </message>
    <message id="death_dialog_caption">
        <source>death_dialog_caption</source>
        <translation>You are dead</translation>
    </message>
    <message id="death_dialog_no_penalty">
        <source>death_dialog_no_penalty</source>
        <translation>You are dead.&lt;br&gt;This death did not cost you anything.&lt;br&gt;%1</translation>
    </message>
    <message id="death_dialog_regular_death">
        <source>death_dialog_regular_death</source>
        <translation>You are dead.&lt;br&gt;You lost experience, skills and possibly items.&lt;br&gt;%1</translation>
    </message>
    <message id="death_dialog_store_button">
        <source>death_dialog_store_button</source>
        <translation>Blessings from the store lower the losses of your next death.</translation>
    </message>
    <message id="death_dialog_store_button_no_loss">
        <source>death_dialog_store_button_no_loss</source>
        <translation>Blessings from the store protect you in case you die again.</translation>
    </message>
    <message id="death_dialog_store_button_subsequent_blessing">
        <source>death_dialog_store_button_subsequent_blessing</source>
        <translation>You can still buy the blessings for this death in the store.</translation>
    </message>
    <message id="death_dialog_unfair_death">
        <source>death_dialog_unfair_death</source>
        <translation>You are dead.&lt;br&gt;The fight was unfair: you lost only %1% of the usual penalty.&lt;br&gt;%2</translation>
    </message>
    <message id="edit_phishing_warning">
        <source>edit_phishing_warning</source>
        <translation>Never give your password to anyone. The game's makers never ask for it in a letter.</translation>
    </message>
    <message id="edit_recently_traded_warning">
        <source>edit_recently_traded_warning</source>
        <translation>This object changed hands recently. Its text may not be from the person you got it from.</translation>
    </message>
    <message id="edit_text_caption">
        <source>edit_text_caption</source>
        <translation>Edit Text</translation>
    </message>
    <message id="edit_text_edit_list">
        <source>edit_text_edit_list</source>
        <translation>Edit List</translation>
    </message>
    <message id="edit_text_enter_new_text">
        <source>edit_text_enter_new_text</source>
        <translation>You can enter new text.</translation>
    </message>
    <message id="edit_text_name_only">
        <source>edit_text_name_only</source>
        <translation>Last written by %1.</translation>
    </message>
    <message id="edit_text_name_plus_date">
        <source>edit_text_name_plus_date</source>
        <translation>Last written by %1 on %2.</translation>
    </message>
    <message id="edit_text_no_author">
        <source>edit_text_no_author</source>
        <translation>You read the following text.</translation>
    </message>
    <message id="edit_text_one_per_line">
        <source>edit_text_one_per_line</source>
        <translation>Enter one name per line.</translation>
    </message>
    <message id="edit_text_show_text">
        <source>edit_text_show_text</source>
        <translation>Show Text</translation>
    </message>
    <message id="edit_text_unwritable">
        <source>edit_text_unwritable</source>
        <translation>It is empty.</translation>
    </message>
    <message id="edit_text_writable">
        <source>edit_text_writable</source>
        <translation>It is empty.</translation>
    </message>
    <message id="hide_premium_features_tooltip">
        <source>hide_premium_features_tooltip</source>
        <translation>Hide the premium features</translation>
    </message>
    <message id="history">
        <source>history</source>
        <translation>History</translation>
    </message>
    <message id="inspect_character_skillwheel_tooltip">
        <source>inspect_character_skillwheel_tooltip</source>
        <translation>Show the skill wheel</translation>
    </message>
    <message id="inspect_copy_information">
        <source>inspect_copy_information</source>
        <translation>Copy the information to the clipboard</translation>
    </message>
    <message id="inspect_equipment_details_tooltip">
        <source>inspect_equipment_details_tooltip</source>
        <translation>Show the equipment</translation>
    </message>
    <message id="inspect_inspecting">
        <source>inspect_inspecting</source>
        <translation>Inspecting: %1</translation>
    </message>
    <message id="inspect_object_caption">
        <source>inspect_object_caption</source>
        <translation>Inspect Object</translation>
    </message>
    <message id="inspect_open_charinfo">
        <source>inspect_open_charinfo</source>
        <translation>Character Info</translation>
    </message>
    <message id="inspect_open_charinfo_tooltip">
        <source>inspect_open_charinfo_tooltip</source>
        <translation>Open your character information in the cyclopedia</translation>
    </message>
    <message id="inspect_player_caption">
        <source>inspect_player_caption</source>
        <translation>Inspect</translation>
    </message>
    <message id="inspect_player_details_toolitp">
        <source>inspect_player_details_toolitp</source>
        <translation>Show the outfit</translation>
    </message>
    <message id="iteminfo_loading_second_column">
        <source>iteminfo_loading_second_column</source>
        <translation>Loading ...</translation>
    </message>
    <message id="iteminfo_npc_multiple_locations">
        <source>iteminfo_npc_multiple_locations</source>
        <translation>several places</translation>
    </message>
    <message id="iteminfo_npcdata">
        <source>iteminfo_npcdata</source>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message id="iteminfo_npcdata_common_currency">
        <source>iteminfo_npcdata_common_currency</source>
        <translation>gold</translation>
    </message>
    <message id="iteminfo_npcdata_other_currency">
        <source>iteminfo_npcdata_other_currency</source>
        <translation>%1</translation>
    </message>
    <message id="premium_features_caption">
        <source>premium_features_caption</source>
        <translation>Premium Features</translation>
    </message>
    <message id="show_premium_features_tooltip">
        <source>show_premium_features_tooltip</source>
        <translation>Show the premium features</translation>
    </message>
    <message id="status">
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message id="store">
        <source>store</source>
        <translation>Store</translation>
    </message>
    <message id="store_button_tooltip">
        <source>store_button_tooltip</source>
        <translation>Open the store</translation>
    </message>
    <message id="store_caption">
        <source>store_caption</source>
        <translation>Store</translation>
    </message>
    <message id="store_search_result_empty">
        <source>store_search_result_empty</source>
        <translation>No offer is called "%1".</translation>
    </message>
    <message id="store_search_result_more_results_available">
        <source>store_search_result_more_results_available</source>
        <translation>More offers are called "%1" than can be shown. Please search for a longer name.</translation>
    </message>
    <message id="transaction_details_dialog_caption">
        <source>transaction_details_dialog_caption</source>
        <translation>Transaction Details</translation>
    </message>
    <message id="data_loading_wait">
        <source>data_loading_wait</source>
        <translation>Loading, please wait...</translation>
    </message>
    <message id="transaction_details_date">
        <source>transaction_details_date</source>
        <translation>Date:</translation>
    </message>
    <message id="transaction_details_description">
        <source>transaction_details_description</source>
        <translation>Description:</translation>
    </message>
    <message id="transaction_details_character">
        <source>transaction_details_character</source>
        <translation>Character:</translation>
    </message>
    <message id="transaction_details_coins_purchased">
        <source>transaction_details_coins_purchased</source>
        <translation>Coins bought:</translation>
    </message>
    <message id="transaction_details_coins_sold">
        <source>transaction_details_coins_sold</source>
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_piece_price">
        <source>transaction_details_piece_price</source>
        <translation>Price per coin:</translation>
    </message>
    <message id="transaction_details_gold_balance_positive">
        <source>transaction_details_gold_balance_positive</source>
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_gold_balance_negative">
        <source>transaction_details_gold_balance_negative</source>
        <translation>Gold paid:</translation>
    </message>
    <message id="transaction_details_total_offer">
        <source>transaction_details_total_offer</source>
        <translation>Coins offered:</translation>
    </message>
    <message id="transaction_details_received_gold">
        <source>transaction_details_received_gold</source>
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_sold_coins">
        <source>transaction_details_sold_coins</source>
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_coins_remaining_market">
        <source>transaction_details_coins_remaining_market</source>
        <translation>Coins left in the market:</translation>
    </message>
    <message id="transaction_details_history_headline">
        <source>transaction_details_history_headline</source>
        <translation>Sales</translation>
    </message>
    <message id="transaction_details_description_column">
        <source>transaction_details_description_column</source>
        <translation>Description</translation>
    </message>
    <message id="transaction_details_balance_column">
        <source>transaction_details_balance_column</source>
        <translation>Balance</translation>
    </message>
    <message id="details">
        <source>details</source>
        <translation>Details</translation>
    </message>
    <message id="store_configuring_order_caption">
        <source>store_configuring_order_caption</source>
        <translation>Configuring Order</translation>
    </message>
    <message id="store_configuring_order">
        <source>store_configuring_order</source>
        <translation>Your order is being configured. Please wait.</translation>
    </message>
    <message id="store_processing_order_caption">
        <source>store_processing_order_caption</source>
        <translation>Processing Order</translation>
    </message>
    <message id="store_processing_order">
        <source>store_processing_order</source>
        <translation>Your order is being processed. Please wait.</translation>
    </message>
    <message id="store_extra_confirmation_caption">
        <source>store_extra_confirmation_caption</source>
        <translation>Confirmation</translation>
    </message>
    <message id="store_success_caption">
        <source>store_success_caption</source>
        <translation>Success</translation>
    </message>
    <message id="store_purchase_failed">
        <source>store_purchase_failed</source>
        <translation>Purchase Failed</translation>
    </message>
    <message id="store_transfer_failed">
        <source>store_transfer_failed</source>
        <translation>Transfer Failed</translation>
    </message>
    <message id="store_history_error">
        <source>store_history_error</source>
        <translation>History Unavailable</translation>
    </message>
    <message id="store_information">
        <source>store_information</source>
        <translation>Information</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer_caption">
        <source>store_not_enough_coins_for_transfer_caption</source>
        <translation>Not Enough Coins</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer">
        <source>store_not_enough_coins_for_transfer</source>
        <translation>You do not have enough transferable coins to give any away.</translation>
    </message>
    <message id="enter_text_new_character_caption">
        <source>enter_text_new_character_caption</source>
        <translation>New Character Name</translation>
    </message>
    <message id="enter_text_new_character_description">
        <source>enter_text_new_character_description</source>
        <translation>Enter the new name of your character:</translation>
    </message>
    <message id="store_purchase_confirmation_caption">
        <source>store_purchase_confirmation_caption</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_offer_name_with_quantity">
        <source>store_offer_name_with_quantity</source>
        <translation>%1x %2</translation>
    </message>
    <message id="store_purchase_confirmation">
        <source>store_purchase_confirmation</source>
        <translation>Do you want to buy %1?</translation>
    </message>
    <message id="store_offer_price">
        <source>store_offer_price</source>
        <translation>Price:</translation>
    </message>
    <message id="currency_view_dravocoins_tooltip">
        <source>currency_view_dravocoins_tooltip</source>
        <translation>Coins</translation>
    </message>
    <message id="currency_view_dravocoins_transferable_tooltip">
        <source>currency_view_dravocoins_transferable_tooltip</source>
        <translation>Transferable coins</translation>
    </message>
    <message id="currency_view_dravocoins_transferable_tooltip_reserved_coins">
        <source>currency_view_dravocoins_transferable_tooltip_reserved_coins</source>
        <translation>Transferable coins (%1 reserved)</translation>
    </message>
    <message id="store_purchase_success">
        <source>store_purchase_success</source>
        <translation>Purchase Complete</translation>
    </message>
    <message id="store_gift_coins_caption">
        <source>store_gift_coins_caption</source>
        <translation>Gift Coins</translation>
    </message>
    <message id="store_gift_coins_description">
        <source>store_gift_coins_description</source>
        <translation>Give transferable coins to another character.</translation>
    </message>
    <message id="store_gift_coins_recipient">
        <source>store_gift_coins_recipient</source>
        <translation>Recipient:</translation>
    </message>
    <message id="store_gift_dravo_coins_transferable_amount">
        <source>store_gift_dravo_coins_transferable_amount</source>
        <translation>Transferable:</translation>
    </message>
    <message id="store_gift_amount">
        <source>store_gift_amount</source>
        <translation>Amount:</translation>
    </message>
    <message id="store_gift_button">
        <source>store_gift_button</source>
        <translation>Gift</translation>
    </message>
    <message id="store_including">
        <source>store_including</source>
        <translation>(including</translation>
    </message>
    <message id="store_balance_updating">
        <source>store_balance_updating</source>
        <translation>updating</translation>
    </message>
    <message id="market_coins_updating">
        <source>market_coins_updating</source>
        <translation>updating</translation>
    </message>
    <message id="store_transfer_coins_tooltip">
        <source>store_transfer_coins_tooltip</source>
        <translation>Gift coins to another character</translation>
    </message>
    <message id="dravo_coins_amount_tooltip">
        <source>dravo_coins_amount_tooltip</source>
        <translation>%1 coins, %2 of them transferable</translation>
    </message>
    <message id="store_home_catergory_name">
        <source>store_home_catergory_name</source>
        <translation>Home</translation>
    </message>
    <message id="store_recently_added">
        <source>store_recently_added</source>
        <translation>Recently Added</translation>
    </message>
    <message id="store_offer_disabled_with_configure_description">
        <source>store_offer_disabled_with_configure_description</source>
        <translation>This offer cannot be configured or bought at the moment.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="store_offer_disabled_description">
        <source>store_offer_disabled_description</source>
        <translation>This offer cannot be bought at the moment.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="store_offer_parts_disabled_with_configure_description">
        <source>store_offer_parts_disabled_with_configure_description</source>
        <translation>Some quantities of this offer cannot be configured or bought at the moment.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="store_offer_parts_disabled_description">
        <source>store_offer_parts_disabled_description</source>
        <translation>Some quantities of this offer cannot be bought at the moment.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="configure">
        <source>configure</source>
        <translation>Configure</translation>
    </message>
    <message id="store_buy_quantity">
        <source>store_buy_quantity</source>
        <translation>Buy %1</translation>
    </message>
    <message id="store_offer_quantity_disabled">
        <source>store_offer_quantity_disabled</source>
        <translation>You cannot buy this at the moment:%1</translation>
    </message>
    <message id="store_offer_disabled_reason">
        <source>store_offer_disabled_reason</source>
        <translation>&lt;br&gt;- %1</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_coins">
        <source>store_offer_disabled_reason_not_enough_coins</source>
        <translation>&lt;br&gt;- You do not have enough coins.</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_transferable_coins">
        <source>store_offer_disabled_reason_not_enough_transferable_coins</source>
        <translation>&lt;br&gt;- You do not have enough transferable coins.</translation>
    </message>
    <message id="store_try_outfit">
        <source>store_try_outfit</source>
        <translation>Try it on</translation>
    </message>
    <message id="store_offer_bundle_contents">
        <source>store_offer_bundle_contents</source>
        <translation>Contents of the bundle:</translation>
    </message>
    <message id="store_history_caption_balance">
        <source>store_history_caption_balance</source>
        <translation>Balance</translation>
    </message>
    <message id="store_history_caption_description">
        <source>store_history_caption_description</source>
        <translation>Description</translation>
    </message>
    <message id="previous_page">
        <source>previous_page</source>
        <translation>Previous Page</translation>
    </message>
    <message id="next_page">
        <source>next_page</source>
        <translation>Next Page</translation>
    </message>
    <message id="page_current_and_max">
        <source>page_current_and_max</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message id="store_offer_state_new">
        <source>store_offer_state_new</source>
        <translation>New</translation>
    </message>
    <message id="store_offer_state_sale">
        <source>store_offer_state_sale</source>
        <translation>Sale</translation>
    </message>
    <message id="store_offer_state_time">
        <source>store_offer_state_time</source>
        <translation>Limited Time</translation>
    </message>
    <message id="store_get_coins">
        <source>store_get_coins</source>
        <translation>Get Coins</translation>
    </message>
    <message id="store_get_coins_tooltip">
        <source>store_get_coins_tooltip</source>
        <translation>Buy coins on the website</translation>
    </message>
    <message id="store_trade_character_tooltip">
        <source>store_trade_character_tooltip</source>
        <translation>Trade a character for coins</translation>
    </message>
    <message id="buy">
        <source>buy</source>
        <translation>Buy</translation>
    </message>
    <message id="sell">
        <source>sell</source>
        <translation>Sell</translation>
    </message>
    <message id="gold_balance_tooltip">
        <source>gold_balance_tooltip</source>
        <translation>You have %1 gold in your inventory and %2 in your bank account.</translation>
    </message>
    <message id="insert_own_lootvalue_placeholder">
        <source>insert_own_lootvalue_placeholder</source>
        <translation>Enter your own value</translation>
    </message>
    <message id="iteminfo_blacklist_item">
        <source>iteminfo_blacklist_item</source>
        <translation>Skip this item when looting</translation>
    </message>
    <message id="iteminfo_custom_loot_value">
        <source>iteminfo_custom_loot_value</source>
        <translation>Own value</translation>
    </message>
    <message id="iteminfo_custom_value_needs_premium">
        <source>iteminfo_custom_value_needs_premium</source>
        <translation>Setting your own value needs premium time.</translation>
    </message>
    <message id="iteminfo_inspect_caption">
        <source>iteminfo_inspect_caption</source>
        <translation>Information</translation>
    </message>
    <message id="iteminfo_loot_value">
        <source>iteminfo_loot_value</source>
        <translation>Loot value</translation>
    </message>
    <message id="iteminfo_market_average">
        <source>iteminfo_market_average</source>
        <translation>Market average</translation>
    </message>
    <message id="iteminfo_maximum_number_of_tracked_items">
        <source>iteminfo_maximum_number_of_tracked_items</source>
        <translation>The list of tracked items is full.</translation>
    </message>
    <message id="iteminfo_no_item_selected">
        <source>iteminfo_no_item_selected</source>
        <translation>No item selected</translation>
    </message>
    <message id="iteminfo_notify_on_drop">
        <source>iteminfo_notify_on_drop</source>
        <translation>Notify me when it drops</translation>
    </message>
    <message id="iteminfo_npc_buy_header">
        <source>iteminfo_npc_buy_header</source>
        <translation>Bought by</translation>
    </message>
    <message id="iteminfo_npc_sell_header">
        <source>iteminfo_npc_sell_header</source>
        <translation>Sold by</translation>
    </message>
    <message id="iteminfo_pricing_caption">
        <source>iteminfo_pricing_caption</source>
        <translation>Value</translation>
    </message>
    <message id="iteminfo_pricing_market">
        <source>iteminfo_pricing_market</source>
        <translation>Market</translation>
    </message>
    <message id="iteminfo_pricing_npc">
        <source>iteminfo_pricing_npc</source>
        <translation>Traders</translation>
    </message>
    <message id="iteminfo_whitelist_item">
        <source>iteminfo_whitelist_item</source>
        <translation>Loot this item</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning">
        <source>npc_trade_allow_large_trades_without_warning</source>
        <translation>Do you really want to %1 %2 pieces at once?</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning_context_menue">
        <source>npc_trade_allow_large_trades_without_warning_context_menue</source>
        <translation>Trade more than 100 pieces without asking</translation>
    </message>
    <message id="npc_trade_amount">
        <source>npc_trade_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="npc_trade_buy_backpacks">
        <source>npc_trade_buy_backpacks</source>
        <translation>Buy in backpacks</translation>
    </message>
    <message id="npc_trade_buy_checked_tooltip">
        <source>npc_trade_buy_checked_tooltip</source>
        <translation>You are buying from this trader</translation>
    </message>
    <message id="npc_trade_buy_tooltip">
        <source>npc_trade_buy_tooltip</source>
        <translation>Buy from this trader</translation>
    </message>
    <message id="npc_trade_caption">
        <source>npc_trade_caption</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_configure_tooltip">
        <source>npc_trade_configure_tooltip</source>
        <translation>Configure the trade window</translation>
    </message>
    <message id="npc_trade_currency">
        <source>npc_trade_currency</source>
        <translation>Currency</translation>
    </message>
    <message id="npc_trade_currency_gold">
        <source>npc_trade_currency_gold</source>
        <translation>Gold</translation>
    </message>
    <message id="npc_trade_currency_stock">
        <source>npc_trade_currency_stock</source>
        <translation>Stock</translation>
    </message>
    <message id="npc_trade_ignore_capacity">
        <source>npc_trade_ignore_capacity</source>
        <translation>Ignore capacity</translation>
    </message>
    <message id="npc_trade_name_filter">
        <source>npc_trade_name_filter</source>
        <translation>Filter by name</translation>
    </message>
    <message id="npc_trade_ok_buy_tooltip">
        <source>npc_trade_ok_buy_tooltip</source>
        <translation>Buy %1 x %2 for %3</translation>
    </message>
    <message id="npc_trade_ok_sell_tooltip">
        <source>npc_trade_ok_sell_tooltip</source>
        <translation>Sell %1 x %2 for %3</translation>
    </message>
    <message id="npc_trade_price">
        <source>npc_trade_price</source>
        <translation>Price</translation>
    </message>
    <message id="npc_trade_select_goods_to_buy_tooltip">
        <source>npc_trade_select_goods_to_buy_tooltip</source>
        <translation>Select the goods you want to buy</translation>
    </message>
    <message id="npc_trade_select_goods_to_sell_tooltip">
        <source>npc_trade_select_goods_to_sell_tooltip</source>
        <translation>Select the goods you want to sell</translation>
    </message>
    <message id="npc_trade_sell">
        <source>npc_trade_sell</source>
        <translation>Sell</translation>
    </message>
    <message id="context_use">
        <source>context_use</source>
        <translation>Use</translation>
    </message>
    <message id="context_use_with">
        <source>context_use_with</source>
        <translation>Use with ...</translation>
    </message>
    <message id="context_look">
        <source>context_look</source>
        <translation>Look</translation>
    </message>
    <message id="context_inspect_object">
        <source>context_inspect_object</source>
        <translation>Inspect</translation>
    </message>
    <message id="context_invite_to_inspect_player">
        <source>context_invite_to_inspect_player</source>
        <translation>Invite %1 to Inspect You</translation>
    </message>
    <message id="context_ask_to_inspect">
        <source>context_ask_to_inspect</source>
        <translation>Ask %1 to be Inspected</translation>
    </message>
    <message id="context_allow_inspect_player">
        <source>context_allow_inspect_player</source>
        <translation>Allow %1 to Inspect You</translation>
    </message>
    <message id="context_inspect_player">
        <source>context_inspect_player</source>
        <translation>Inspect %1</translation>
    </message>
    <message id="context_revoke_inspect_player">
        <source>context_revoke_inspect_player</source>
        <translation>Revoke Inspection Permission of %1</translation>
    </message>
    <message id="context_wrap">
        <source>context_wrap</source>
        <translation>Wrap</translation>
    </message>
    <message id="context_unwrap">
        <source>context_unwrap</source>
        <translation>Unwrap</translation>
    </message>
    <message id="context_rotate">
        <source>context_rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="context_configure_show_off_socket">
        <source>context_configure_show_off_socket</source>
        <translation>Configure Show-off Socket</translation>
    </message>
    <message id="context_browsefield">
        <source>context_browsefield</source>
        <translation>Browse Field</translation>
    </message>
    <message id="context_open">
        <source>context_open</source>
        <translation>Open</translation>
    </message>
    <message id="context_open_new_window">
        <source>context_open_new_window</source>
        <translation>Open in New Window</translation>
    </message>
    <message id="context_open_parent_container">
        <source>context_open_parent_container</source>
        <translation>Open Parent Container</translation>
    </message>
    <message id="context_move_up">
        <source>context_move_up</source>
        <translation>Move Up</translation>
    </message>
    <message id="context_attack">
        <source>context_attack</source>
        <translation>Attack</translation>
    </message>
    <message id="context_stop_attack">
        <source>context_stop_attack</source>
        <translation>Stop Attack</translation>
    </message>
    <message id="context_follow">
        <source>context_follow</source>
        <translation>Follow</translation>
    </message>
    <message id="context_stop_follow">
        <source>context_stop_follow</source>
        <translation>Stop Follow</translation>
    </message>
    <message id="context_copy_name">
        <source>context_copy_name</source>
        <translation>Copy Name</translation>
    </message>
    <message id="context_message_to">
        <source>context_message_to</source>
        <translation>Message to %1</translation>
    </message>
    <message id="context_close_chat">
        <source>context_close_chat</source>
        <translation>Close</translation>
    </message>
    <message id="context_clear_chat">
        <source>context_clear_chat</source>
        <translation>Clear Messages</translation>
    </message>
    <message id="context_show_server_messages">
        <source>context_show_server_messages</source>
        <translation>Show Server Messages</translation>
    </message>
    <message id="context_hide_server_messages">
        <source>context_hide_server_messages</source>
        <translation>Hide Server Messages</translation>
    </message>
    <message id="context_mute_chat_channel">
        <source>context_mute_chat_channel</source>
        <translation>Mute Channel</translation>
    </message>
    <message id="context_unmute_chat_channel">
        <source>context_unmute_chat_channel</source>
        <translation>Unmute Channel</translation>
    </message>
    <message id="context_show_as_secondary_chat">
        <source>context_show_as_secondary_chat</source>
        <translation>Show as Secondary Chat</translation>
    </message>
    <message id="context_select_as_secondary_chat">
        <source>context_select_as_secondary_chat</source>
        <translation>Select %1 as Secondary Chat</translation>
    </message>
    <message id="context_hide_as_secondary_chat">
        <source>context_hide_as_secondary_chat</source>
        <translation>Hide Secondary Chat</translation>
    </message>
    <message id="context_save_channel">
        <source>context_save_channel</source>
        <translation>Save Messages</translation>
    </message>
    <message id="context_select_all">
        <source>context_select_all</source>
        <translation>Select All</translation>
    </message>
    <message id="context_copy_message">
        <source>context_copy_message</source>
        <translation>Copy Message</translation>
    </message>
    <message id="context_invite_to_channel">
        <source>context_invite_to_channel</source>
        <translation>Invite to Private Chat</translation>
    </message>
    <message id="context_mount">
        <source>context_mount</source>
        <translation>Mount</translation>
    </message>
    <message id="context_dismount">
        <source>context_dismount</source>
        <translation>Dismount</translation>
    </message>
    <message id="context_talk">
        <source>context_talk</source>
        <translation>Talk</translation>
    </message>
    <message id="context_open_prey_dialog">
        <source>context_open_prey_dialog</source>
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="context_invite">
        <source>context_invite</source>
        <translation>Invite to Private Chat ...</translation>
    </message>
    <message id="context_exclude">
        <source>context_exclude</source>
        <translation>Exclude from Private Chat ...</translation>
    </message>
    <message id="context_create_mark">
        <source>context_create_mark</source>
        <translation>Create Mark</translation>
    </message>
    <message id="context_edit_mark">
        <source>context_edit_mark</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="context_delete_mark">
        <source>context_delete_mark</source>
        <translation>Delete Mark</translation>
    </message>
    <message id="context_select_outfit">
        <source>context_select_outfit</source>
        <translation>Set Outfit</translation>
    </message>
    <message id="context_join_aggression">
        <source>context_join_aggression</source>
        <translation>Join %1's Aggression</translation>
    </message>
    <message id="context_invite_to_party">
        <source>context_invite_to_party</source>
        <translation>Invite %1 to Party</translation>
    </message>
    <message id="context_join_party">
        <source>context_join_party</source>
        <translation>Join %1's Party</translation>
    </message>
    <message id="context_revoke_party_invitation">
        <source>context_revoke_party_invitation</source>
        <translation>Revoke %1's Invitation</translation>
    </message>
    <message id="context_pass_party_leadership">
        <source>context_pass_party_leadership</source>
        <translation>Pass Leadership to %1</translation>
    </message>
    <message id="context_leave_party">
        <source>context_leave_party</source>
        <translation>Leave Party</translation>
    </message>
    <message id="context_add_vip">
        <source>context_add_vip</source>
        <translation>Add to VIP List</translation>
    </message>
    <message id="context_add_player_to_vip">
        <source>context_add_player_to_vip</source>
        <translation>Add %1 to VIP List</translation>
    </message>
    <message id="context_remove_vip">
        <source>context_remove_vip</source>
        <translation>Remove %1</translation>
    </message>
    <message id="context_edit_vip">
        <source>context_edit_vip</source>
        <translation>Edit %1</translation>
    </message>
    <message id="context_add_vip_group">
        <source>context_add_vip_group</source>
        <translation>Add Group</translation>
    </message>
    <message id="context_remove_vip_group">
        <source>context_remove_vip_group</source>
        <translation>Remove Group %1</translation>
    </message>
    <message id="context_edit_vip_group">
        <source>context_edit_vip_group</source>
        <translation>Edit Group %1</translation>
    </message>
    <message id="context_sort_vip_by_name">
        <source>context_sort_vip_by_name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="context_sort_vip_by_icon">
        <source>context_sort_vip_by_icon</source>
        <translation>Sort by Type</translation>
    </message>
    <message id="context_sort_vip_by_status">
        <source>context_sort_vip_by_status</source>
        <translation>Sort by Status</translation>
    </message>
    <message id="context_hide_offline_vips">
        <source>context_hide_offline_vips</source>
        <translation>Hide Offline VIPs</translation>
    </message>
    <message id="context_show_offline_vips">
        <source>context_show_offline_vips</source>
        <translation>Show Offline VIPs</translation>
    </message>
    <message id="context_show_vip_groups">
        <source>context_show_vip_groups</source>
        <translation>Show Groups</translation>
    </message>
    <message id="context_hide_vip_groups">
        <source>context_hide_vip_groups</source>
        <translation>Hide Groups</translation>
    </message>
    <message id="context_trade">
        <source>context_trade</source>
        <translation>Trade with ...</translation>
    </message>
    <message id="context_report_statement">
        <source>context_report_statement</source>
        <translation>Report Statement</translation>
    </message>
    <message id="context_report_name">
        <source>context_report_name</source>
        <translation>Report Name</translation>
    </message>
    <message id="context_report_bot">
        <source>context_report_bot</source>
        <translation>Report Bot/Macro</translation>
    </message>
    <message id="context_report_hireling_name">
        <source>context_report_hireling_name</source>
        <translation>Report Hireling Name</translation>
    </message>
    <message id="context_ignore">
        <source>context_ignore</source>
        <translation>Ignore %1</translation>
    </message>
    <message id="context_unignore">
        <source>context_unignore</source>
        <translation>Unignore %1</translation>
    </message>
    <message id="context_recently_traded">
        <source>context_recently_traded</source>
        <translation>Recently Traded</translation>
    </message>
    <message id="context_edit_guild_message">
        <source>context_edit_guild_message</source>
        <translation>Edit Guild Message</translation>
    </message>
    <message id="context_show_join_leave_messages">
        <source>context_show_join_leave_messages</source>
        <translation>Show Join and Leave Messages</translation>
    </message>
    <message id="context_hide_join_leave_messages">
        <source>context_hide_join_leave_messages</source>
        <translation>Hide Join and Leave Messages</translation>
    </message>
    <message id="context_report_coordinate">
        <source>context_report_coordinate</source>
        <translation>Report Coordinate</translation>
    </message>
    <message id="context_report_typo">
        <source>context_report_typo</source>
        <translation>Report Typo</translation>
    </message>
    <message id="context_buy_hireling_name_or_sex_change">
        <source>context_buy_hireling_name_or_sex_change</source>
        <translation>Buy Name or Sex Change</translation>
    </message>
    <message id="context_open_in_cyclopedia">
        <source>context_open_in_cyclopedia</source>
        <translation>Open in Cyclopedia</translation>
    </message>
    <message id="context_add_vip_to_locate_whitelist">
        <source>context_add_vip_to_locate_whitelist</source>
        <translation>Allow %1 to Locate You</translation>
    </message>
    <message id="context_remove_vip_from_locate_whitelist">
        <source>context_remove_vip_from_locate_whitelist</source>
        <translation>Disallow %1 to Locate You</translation>
    </message>
    <message id="context_stash_stow_type">
        <source>context_stash_stow_type</source>
        <translation>Stow All Items of This Type</translation>
    </message>
    <message id="context_stash_stow_container_content">
        <source>context_stash_stow_container_content</source>
        <translation>Stow Container's Content</translation>
    </message>
    <message id="context_stash_open_stow_stack_dialog">
        <source>context_stash_open_stow_stack_dialog</source>
        <translation>Stow ...</translation>
    </message>
    <message id="context_stash_open_retrieve_dialog">
        <source>context_stash_open_retrieve_dialog</source>
        <translation>Retrieve from Stash</translation>
    </message>
    <message id="context_trade_via_market">
        <source>context_trade_via_market</source>
        <translation>Show in Market</translation>
    </message>
    <message id="context_gather_all_coop_loot">
        <source>context_gather_all_coop_loot</source>
        <translation>Gather All Loot</translation>
    </message>
    <message id="context_loot">
        <source>context_loot</source>
        <translation>Loot</translation>
    </message>
    <message id="context_loot_all">
        <source>context_loot_all</source>
        <translation>Loot All</translation>
    </message>
    <message id="context_shared_exp_on">
        <source>context_shared_exp_on</source>
        <translation>Enable Shared Experience</translation>
    </message>
    <message id="context_shared_exp_off">
        <source>context_shared_exp_off</source>
        <translation>Disable Shared Experience</translation>
    </message>
    <message id="npc_trade_sell_checked_tooltip">
        <source>npc_trade_sell_checked_tooltip</source>
        <translation>You are selling to this trader</translation>
    </message>
    <message id="npc_trade_sell_equipped">
        <source>npc_trade_sell_equipped</source>
        <translation>Sell equipped objects</translation>
    </message>
    <message id="npc_trade_sell_tooltip">
        <source>npc_trade_sell_tooltip</source>
        <translation>Sell to this trader</translation>
    </message>
    <message id="npc_trade_show_name_filter">
        <source>npc_trade_show_name_filter</source>
        <translation>Show the name filter</translation>
    </message>
    <message id="npc_trade_sort_amount">
        <source>npc_trade_sort_amount</source>
        <translation>Sort by amount</translation>
    </message>
    <message id="npc_trade_sort_name">
        <source>npc_trade_sort_name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="npc_trade_sort_price">
        <source>npc_trade_sort_price</source>
        <translation>Sort by price</translation>
    </message>
    <message id="npc_trade_sort_weight">
        <source>npc_trade_sort_weight</source>
        <translation>Sort by weight</translation>
    </message>
    <message id="expired">
        <source>expired</source>
        <translation>Expired</translation>
    </message>
    <message id="market_buy_offers_nocount">
        <source>market_buy_offers_nocount</source>
        <translation>Buy offers</translation>
    </message>
    <message id="market_sell_offers_nocount">
        <source>market_sell_offers_nocount</source>
        <translation>Sell offers</translation>
    </message>
    <message id="market_name_with_tier">
        <source>market_name_with_tier</source>
        <translation>%1 (tier %2)</translation>
    </message>
    <message id="market_status_active">
        <source>market_status_active</source>
        <translation>Active</translation>
    </message>
    <message id="market_status_bought">
        <source>market_status_bought</source>
        <translation>Bought</translation>
    </message>
    <message id="market_status_canceled">
        <source>market_status_canceled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="market_status_sold">
        <source>market_status_sold</source>
        <translation>Sold</translation>
    </message>
    <message id="market_stats_armor">
        <source>market_stats_armor</source>
        <translation>Armour: %1</translation>
    </message>
    <message id="market_stats_attack">
        <source>market_stats_attack</source>
        <translation>Attack: %1</translation>
    </message>
    <message id="market_stats_capacity">
        <source>market_stats_capacity</source>
        <translation>Capacity: %1</translation>
    </message>
    <message id="market_stats_defence">
        <source>market_stats_defence</source>
        <translation>Defence: %1</translation>
    </message>
    <message id="market_stats_description">
        <source>market_stats_description</source>
        <translation>Description: %1</translation>
    </message>
    <message id="market_stats_expires_after">
        <source>market_stats_expires_after</source>
        <translation>Expires after: %1</translation>
    </message>
    <message id="market_stats_protection">
        <source>market_stats_protection</source>
        <translation>Protection: %1</translation>
    </message>
    <message id="market_stats_minimum_level">
        <source>market_stats_minimum_level</source>
        <translation>Minimum level: %1</translation>
    </message>
    <message id="market_stats_minimum_magic_level">
        <source>market_stats_minimum_magic_level</source>
        <translation>Minimum magic level: %1</translation>
    </message>
    <message id="market_stats_vocations">
        <source>market_stats_vocations</source>
        <translation>Vocations: %1</translation>
    </message>
    <message id="market_stats_spell">
        <source>market_stats_spell</source>
        <translation>Spell: %1</translation>
    </message>
    <message id="market_stats_skill_boost">
        <source>market_stats_skill_boost</source>
        <translation>Skill boost: %1</translation>
    </message>
    <message id="market_stats_charges">
        <source>market_stats_charges</source>
        <translation>Charges: %1</translation>
    </message>
    <message id="market_stats_weapon_type">
        <source>market_stats_weapon_type</source>
        <translation>Weapon type: %1</translation>
    </message>
    <message id="market_stats_weight">
        <source>market_stats_weight</source>
        <translation>Weight: %1</translation>
    </message>
    <message id="market_stats_augments">
        <source>market_stats_augments</source>
        <translation>Augments: %1</translation>
    </message>
    <message id="market_stats_imbuement_slots">
        <source>market_stats_imbuement_slots</source>
        <translation>Imbuement slots: %1</translation>
    </message>
    <message id="market_stats_magic_shield_capacity">
        <source>market_stats_magic_shield_capacity</source>
        <translation>Magic shield capacity: %1</translation>
    </message>
    <message id="market_stats_cleave">
        <source>market_stats_cleave</source>
        <translation>Cleave: %1</translation>
    </message>
    <message id="market_stats_damage_reflection">
        <source>market_stats_damage_reflection</source>
        <translation>Damage reflection: %1</translation>
    </message>
    <message id="market_stats_maximum_range_bonus">
        <source>market_stats_maximum_range_bonus</source>
        <translation>Range bonus: %1</translation>
    </message>
    <message id="market_stats_classification">
        <source>market_stats_classification</source>
        <translation>Classification: %1</translation>
    </message>
    <message id="market_stats_tier">
        <source>market_stats_tier</source>
        <translation>Tier: %1</translation>
    </message>
    <message id="market_stats_number_of_transactions">
        <source>market_stats_number_of_transactions</source>
        <translation>Number of transactions: %1</translation>
    </message>
    <message id="market_stats_highest_price">
        <source>market_stats_highest_price</source>
        <translation>Highest price: %1</translation>
    </message>
    <message id="market_stats_average_price">
        <source>market_stats_average_price</source>
        <translation>Average price: %1</translation>
    </message>
    <message id="market_stats_lowest_price">
        <source>market_stats_lowest_price</source>
        <translation>Lowest price: %1</translation>
    </message>
    <message id="market">
        <source>market</source>
        <translation>Market</translation>
    </message>
    <message id="market_message_caption">
        <source>market_message_caption</source>
        <translation>Market</translation>
    </message>
    <message id="market_object_types">
        <source>market_object_types</source>
        <translation>Object types</translation>
    </message>
    <message id="market_offers_button">
        <source>market_offers_button</source>
        <translation>Offers</translation>
    </message>
    <message id="market_my_offers">
        <source>market_my_offers</source>
        <translation>My offers</translation>
    </message>
    <message id="market_offer_history">
        <source>market_offer_history</source>
        <translation>History</translation>
    </message>
    <message id="market_current_offers_button">
        <source>market_current_offers_button</source>
        <translation>Current offers</translation>
    </message>
    <message id="market_details">
        <source>market_details</source>
        <translation>Details</translation>
    </message>
    <message id="market_statistics">
        <source>market_statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="market_sell_offers">
        <source>market_sell_offers</source>
        <translation>Sell offers (%1)</translation>
    </message>
    <message id="market_buy_offers">
        <source>market_buy_offers</source>
        <translation>Buy offers (%1)</translation>
    </message>
    <message id="market_cancel_offer_button">
        <source>market_cancel_offer_button</source>
        <translation>Cancel offer</translation>
    </message>
    <message id="market_label_amount">
        <source>market_label_amount</source>
        <translation>Amount:</translation>
    </message>
    <message id="market_label_total">
        <source>market_label_total</source>
        <translation>Total:</translation>
    </message>
    <message id="market_create_offer">
        <source>market_create_offer</source>
        <translation>Create offer</translation>
    </message>
    <message id="market_sell_button">
        <source>market_sell_button</source>
        <translation>Sell</translation>
    </message>
    <message id="market_piece_price">
        <source>market_piece_price</source>
        <translation>Piece price:</translation>
    </message>
    <message id="market_anonymous_offer">
        <source>market_anonymous_offer</source>
        <translation>Anonymous</translation>
    </message>
    <message id="market_label_gross_profit">
        <source>market_label_gross_profit</source>
        <translation>Gross profit:</translation>
    </message>
    <message id="market_label_price">
        <source>market_label_price</source>
        <translation>Price:</translation>
    </message>
    <message id="market_label_fee">
        <source>market_label_fee</source>
        <translation>Fee:</translation>
    </message>
    <message id="market_label_total_profit">
        <source>market_label_total_profit</source>
        <translation>Total profit:</translation>
    </message>
    <message id="market_label_total_price">
        <source>market_label_total_price</source>
        <translation>Total price:</translation>
    </message>
    <message id="market_create_offer_button">
        <source>market_create_offer_button</source>
        <translation>Create</translation>
    </message>
    <message id="accept">
        <source>accept</source>
        <translation>Accept</translation>
    </message>
    <message id="player_trade_caption">
        <source>player_trade_caption</source>
        <translation>Player Trade</translation>
    </message>
    <message id="player_trade_wait_for_partner">
        <source>player_trade_wait_for_partner</source>
        <translation>Waiting for your partner</translation>
    </message>
    <message id="player_trade_wait_for_offer">
        <source>player_trade_wait_for_offer</source>
        <translation>Waiting for an offer</translation>
    </message>
    <message id="player_trade_accept_tooltip">
        <source>player_trade_accept_tooltip</source>
        <translation>Accept this trade</translation>
    </message>
    <message id="player_trade_reject">
        <source>player_trade_reject</source>
        <translation>Reject</translation>
    </message>
    <message id="player_trade_reject_tooltip">
        <source>player_trade_reject_tooltip</source>
        <translation>Reject this trade</translation>
    </message>
    <message id="player_trade_cancel_tooltip">
        <source>player_trade_cancel_tooltip</source>
        <translation>Cancel your offer</translation>
    </message>
    <message id="area_donation_text">
        <source>area_donation_text</source>
        <translation>Donations</translation>
    </message>
    <message id="area_value_tooltip">
        <source>area_value_tooltip</source>
        <translation>Donated by you</translation>
    </message>
    <message id="area_value_tooltip_no_values">
        <source>area_value_tooltip_no_values</source>
        <translation>You have not donated to any area yet.</translation>
    </message>
    <message id="cyclopedia_map_area">
        <source>cyclopedia_map_area</source>
        <translation>Area</translation>
    </message>
    <message id="cyclopedia_map_area_progress_caption">
        <source>cyclopedia_map_area_progress_caption</source>
        <translation>Explored: %1%</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_common">
        <source>cyclopedia_map_creature_occurrence_common</source>
        <translation>Common Creatures</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_dynamic">
        <source>cyclopedia_map_creature_occurrence_dynamic</source>
        <translation>Changing Creatures</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_rare">
        <source>cyclopedia_map_creature_occurrence_rare</source>
        <translation>Rare Creatures</translation>
    </message>
    <message id="cyclopedia_map_house_marker">
        <source>cyclopedia_map_house_marker</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_map_information_panel_display_caption">
        <source>cyclopedia_map_information_panel_display_caption</source>
        <translation>Display</translation>
    </message>
    <message id="cyclopedia_map_information_panel_show_all">
        <source>cyclopedia_map_information_panel_show_all</source>
        <translation>Show All</translation>
    </message>
    <message id="cyclopedia_map_navigation_panel_caption">
        <source>cyclopedia_map_navigation_panel_caption</source>
        <translation>Navigation</translation>
    </message>
    <message id="cyclopedia_map_npc_marker">
        <source>cyclopedia_map_npc_marker</source>
        <translation>NPCs</translation>
    </message>
    <message id="cyclopedia_map_passage">
        <source>cyclopedia_map_passage</source>
        <translation>Passage</translation>
    </message>
    <message id="cyclopedia_map_passage_marker">
        <source>cyclopedia_map_passage_marker</source>
        <translation>Passages</translation>
    </message>
    <message id="cyclopedia_map_reset_points_of_interest">
        <source>cyclopedia_map_reset_points_of_interest</source>
        <translation>Reset Points of Interest</translation>
    </message>
    <message id="cyclopedia_map_start_exploring_button">
        <source>cyclopedia_map_start_exploring_button</source>
        <translation>Start Exploring</translation>
    </message>
    <message id="cyclopedia_map_subarea">
        <source>cyclopedia_map_subarea</source>
        <translation>Sub-Area</translation>
    </message>
    <message id="cyclopedia_map_subarea_complete_caption">
        <source>cyclopedia_map_subarea_complete_caption</source>
        <translation>Fully explored</translation>
    </message>
    <message id="donation_button_text">
        <source>donation_button_text</source>
        <translation>Donate</translation>
    </message>
    <message id="donation_progress_tooltip">
        <source>donation_progress_tooltip</source>
        <translation>%1 of %2 gold donated. At %3 gold the area's creatures return faster.</translation>
    </message>
    <message id="previous">
        <source>previous</source>
        <translation>Previous</translation>
    </message>
    <message id="charactertrade_dialog_caption">
        <source>charactertrade_dialog_caption</source>
        <translation>Trade Character (Step %1 of 3)</translation>
    </message>
    <message id="charactertrade_character_overview_caption">
        <source>charactertrade_character_overview_caption</source>
        <translation>%1, Level %2, %3 (%4)</translation>
    </message>
    <message id="charactertrade_conditions_hint_text">
        <source>charactertrade_conditions_hint_text</source>
        <translation>Your character can be put up for auction once it meets every condition below.</translation>
    </message>
    <message id="charactertrade_hint_text">
        <source>charactertrade_hint_text</source>
        <translation>Set the &lt;b&gt;minimum bid&lt;/b&gt; and the &lt;b&gt;end&lt;/b&gt; of the auction, and choose up to four items and five facts that the auction highlights.</translation>
    </message>
    <message id="charactertrade_confirmation_hint_text">
        <source>charactertrade_confirmation_hint_text</source>
        <translation>Check the auction before you confirm it.</translation>
    </message>
    <message id="charactertrade_confirm_button_text">
        <source>charactertrade_confirm_button_text</source>
        <translation>Confirm</translation>
    </message>
    <message id="charactertrade_auction_start_bid_text">
        <source>charactertrade_auction_start_bid_text</source>
        <translation>&lt;b&gt;Minimum bid:&lt;/b&gt;</translation>
    </message>
    <message id="charactertrade_tooltip_minimum_bid">
        <source>charactertrade_tooltip_minimum_bid</source>
        <translation>The auction starts at %1 transferable coins or more.</translation>
    </message>
    <message id="charactertrade_auction_end_time_text">
        <source>charactertrade_auction_end_time_text</source>
        <translation>&lt;b&gt;Auction end:&lt;/b&gt;</translation>
    </message>
    <message id="charactertrade_add_item_tooltip">
        <source>charactertrade_add_item_tooltip</source>
        <translation>Highlight an item</translation>
    </message>
    <message id="charactertrade_remove_item_tooltip">
        <source>charactertrade_remove_item_tooltip</source>
        <translation>Remove this item</translation>
    </message>
    <message id="charactertrade_add_highlight_tooltip">
        <source>charactertrade_add_highlight_tooltip</source>
        <translation>Highlight a fact</translation>
    </message>
    <message id="charactertrade_remove_highlight_tooltip">
        <source>charactertrade_remove_highlight_tooltip</source>
        <translation>Remove this highlight</translation>
    </message>
    <message id="charactertrade_add_highlight">
        <source>charactertrade_add_highlight</source>
        <translation>Highlight %1</translation>
    </message>
    <message id="charactertrade_store_items_category">
        <source>charactertrade_store_items_category</source>
        <translation>Store Items</translation>
    </message>
    <message id="charactertrade_store_items_template">
        <source>charactertrade_store_items_template</source>
        <translation>%1x %2</translation>
    </message>
    <message id="charactertrade_confirmation_minimum_bid">
        <source>charactertrade_confirmation_minimum_bid</source>
        <translation>{#f0c040|%1} is auctioned from a minimum bid of %2 transferable coins.</translation>
    </message>
    <message id="charactertrade_confirmation_auction_end">
        <source>charactertrade_confirmation_auction_end</source>
        <translation>The auction ends on %1.</translation>
    </message>
    <message id="charactertrade_confirmation_auction_fee">
        <source>charactertrade_confirmation_auction_fee</source>
        <translation>The auction fee is %1 transferable coins.</translation>
    </message>
    <message id="charactertrade_confirmation_insecure_coins">
        <source>charactertrade_confirmation_insecure_coins</source>
        <translation>Coins that were bought through an insecure payment can not be used.</translation>
    </message>
    <message id="charactertrade_confirmation_no_refund">
        <source>charactertrade_confirmation_no_refund</source>
        <translation>The auction fee is not refunded.</translation>
    </message>
    <message id="charactertrade_confirmation_privacy_warning">
        <source>charactertrade_confirmation_privacy_warning</source>
        <translation>Everything the auction highlights can be seen by everyone.</translation>
    </message>
    <message id="charactertrade_change_auction_end_time">
        <source>charactertrade_change_auction_end_time</source>
        <translation>Choose when the auction ends, between %1 and %2.</translation>
    </message>
    <message id="charactertrade_end_time">
        <source>charactertrade_end_time</source>
        <translation>End time:</translation>
    </message>
    <message id="hotkeyoptions_clear_search_tooltip">
        <source>hotkeyoptions_clear_search_tooltip</source>
        <translation>Clear the search</translation>
    </message>
    <message id="market_show_locker_only">
        <source>market_show_locker_only</source>
        <translation>Show locker contents only</translation>
    </message>
    <message id="market_open_store">
        <source>market_open_store</source>
        <translation>Buy %1 in the Store</translation>
    </message>
    <message id="market_amount_header">
        <source>market_amount_header</source>
        <translation>Amount</translation>
    </message>
    <message id="market_piece_price_header">
        <source>market_piece_price_header</source>
        <translation>Piece Price</translation>
    </message>
    <message id="market_total_price_header">
        <source>market_total_price_header</source>
        <translation>Total Price</translation>
    </message>
    <message id="market_ends_at_header">
        <source>market_ends_at_header</source>
        <translation>Ends at</translation>
    </message>
    <message id="market_item_name_header">
        <source>market_item_name_header</source>
        <translation>Item</translation>
    </message>
    <message id="market_ended_at_header">
        <source>market_ended_at_header</source>
        <translation>Ended at</translation>
    </message>
    <message id="market_vocation_filter_button">
        <source>market_vocation_filter_button</source>
        <translation>Vocation</translation>
    </message>
    <message id="market_onehand_filter_button">
        <source>market_onehand_filter_button</source>
        <translation>One-Handed</translation>
    </message>
    <message id="market_twohand_filter_button">
        <source>market_twohand_filter_button</source>
        <translation>Two-Handed</translation>
    </message>
    <message id="market_level_filter_tooltip">
        <source>market_level_filter_tooltip</source>
        <translation>Show only objects your level allows you to use</translation>
    </message>
    <message id="market_vocation_filter_tooltip">
        <source>market_vocation_filter_tooltip</source>
        <translation>Show only objects your vocation can use</translation>
    </message>
    <message id="market_onehand_filter_tooltip">
        <source>market_onehand_filter_tooltip</source>
        <translation>Show only one-handed weapons</translation>
    </message>
    <message id="market_twohand_filter_tooltip">
        <source>market_twohand_filter_tooltip</source>
        <translation>Show only two-handed weapons</translation>
    </message>
    <message id="market_sell_button_tooltip">
        <source>market_sell_button_tooltip</source>
        <translation>Offer objects for sale</translation>
    </message>
    <message id="market_buy_button_tooltip">
        <source>market_buy_button_tooltip</source>
        <translation>Ask for objects to buy</translation>
    </message>
    <message id="market_anonymous_offer_tooltip">
        <source>market_anonymous_offer_tooltip</source>
        <translation>Other players do not see your name on this offer</translation>
    </message>
    <message id="player_trade_select_player_to_trade">
        <source>player_trade_select_player_to_trade</source>
        <translation>Select a player to trade with.</translation>
    </message>
    <message id="hotkey_use_object">
        <source>hotkey_use_object</source>
        <translation>Use Object</translation>
    </message>
    <message id="hotkey_use_object_on_yourself">
        <source>hotkey_use_object_on_yourself</source>
        <translation>Use Object on Yourself</translation>
    </message>
    <message id="hotkey_use_object_on_target">
        <source>hotkey_use_object_on_target</source>
        <translation>Use Object on Target</translation>
    </message>
    <message id="hotkey_use_object_with_crosshair">
        <source>hotkey_use_object_with_crosshair</source>
        <translation>Use Object with Crosshairs</translation>
    </message>
    <message id="hotkey_equip_object">
        <source>hotkey_equip_object</source>
        <translation>Equip or Unequip Object</translation>
    </message>
    <message id="hotkey_empty">
        <source>hotkey_empty</source>
        <translation>Empty</translation>
    </message>
    <message id="label_gameactionidentifier_AccountSearch">
        <source>label_gameactionidentifier_AccountSearch</source>
        <translation>Account search</translation>
    </message>
    <message id="label_gameactionidentifier_AssembleTeam">
        <source>label_gameactionidentifier_AssembleTeam</source>
        <translation>Assemble team</translation>
    </message>
    <message id="label_gameactionidentifier_AttackNextTarget">
        <source>label_gameactionidentifier_AttackNextTarget</source>
        <translation>Attack next target</translation>
    </message>
    <message id="label_gameactionidentifier_AttackPreviousTarget">
        <source>label_gameactionidentifier_AttackPreviousTarget</source>
        <translation>Attack previous target</translation>
    </message>
    <message id="label_gameactionidentifier_Badges">
        <source>label_gameactionidentifier_Badges</source>
        <translation>Badges</translation>
    </message>
    <message id="label_gameactionidentifier_Bugreport">
        <source>label_gameactionidentifier_Bugreport</source>
        <translation>Report a bug</translation>
    </message>
    <message id="label_gameactionidentifier_ChangeCharacter">
        <source>label_gameactionidentifier_ChangeCharacter</source>
        <translation>Change character</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOff">
        <source>label_gameactionidentifier_ChatModeOff</source>
        <translation>Chat mode off</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOn">
        <source>label_gameactionidentifier_ChatModeOn</source>
        <translation>Chat mode on</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeTemporaryOn">
        <source>label_gameactionidentifier_ChatModeTemporaryOn</source>
        <translation>Chat mode on for one message</translation>
    </message>
    <message id="label_gameactionidentifier_ClearOldestMessage">
        <source>label_gameactionidentifier_ClearOldestMessage</source>
        <translation>Clear oldest message</translation>
    </message>
    <message id="label_gameactionidentifier_CloseCurrentChannel">
        <source>label_gameactionidentifier_CloseCurrentChannel</source>
        <translation>Close current channel</translation>
    </message>
    <message id="label_gameactionidentifier_Copy">
        <source>label_gameactionidentifier_Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="label_gameactionidentifier_FriendInvites">
        <source>label_gameactionidentifier_FriendInvites</source>
        <translation>Friend invites</translation>
    </message>
    <message id="label_gameactionidentifier_FriendList">
        <source>label_gameactionidentifier_FriendList</source>
        <translation>Friend list</translation>
    </message>
    <message id="label_gameactionidentifier_FriendsConfiguration">
        <source>label_gameactionidentifier_FriendsConfiguration</source>
        <translation>Friends configuration</translation>
    </message>
    <message id="label_gameactionidentifier_GoEast">
        <source>label_gameactionidentifier_GoEast</source>
        <translation>Go east</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorth">
        <source>label_gameactionidentifier_GoNorth</source>
        <translation>Go north</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthEast">
        <source>label_gameactionidentifier_GoNorthEast</source>
        <translation>Go north east</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthWest">
        <source>label_gameactionidentifier_GoNorthWest</source>
        <translation>Go north west</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouth">
        <source>label_gameactionidentifier_GoSouth</source>
        <translation>Go south</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthEast">
        <source>label_gameactionidentifier_GoSouthEast</source>
        <translation>Go south east</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthWest">
        <source>label_gameactionidentifier_GoSouthWest</source>
        <translation>Go south west</translation>
    </message>
    <message id="label_gameactionidentifier_GoWest">
        <source>label_gameactionidentifier_GoWest</source>
        <translation>Go west</translation>
    </message>
    <message id="label_gameactionidentifier_ImbuementTrackerWidget">
        <source>label_gameactionidentifier_ImbuementTrackerWidget</source>
        <translation>Imbuement tracker</translation>
    </message>
    <message id="label_gameactionidentifier_JoinTeam">
        <source>label_gameactionidentifier_JoinTeam</source>
        <translation>Join team</translation>
    </message>
    <message id="label_gameactionidentifier_Logout">
        <source>label_gameactionidentifier_Logout</source>
        <translation>Log out</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapCenter">
        <source>label_gameactionidentifier_MinimapCenter</source>
        <translation>Centre minimap</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorDown">
        <source>label_gameactionidentifier_MinimapFloorDown</source>
        <translation>Minimap floor down</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorUp">
        <source>label_gameactionidentifier_MinimapFloorUp</source>
        <translation>Minimap floor up</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollEast">
        <source>label_gameactionidentifier_MinimapScrollEast</source>
        <translation>Minimap scroll east</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollNorth">
        <source>label_gameactionidentifier_MinimapScrollNorth</source>
        <translation>Minimap scroll north</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollSouth">
        <source>label_gameactionidentifier_MinimapScrollSouth</source>
        <translation>Minimap scroll south</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollWest">
        <source>label_gameactionidentifier_MinimapScrollWest</source>
        <translation>Minimap scroll west</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomIn">
        <source>label_gameactionidentifier_MinimapZoomIn</source>
        <translation>Minimap zoom in</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomOut">
        <source>label_gameactionidentifier_MinimapZoomOut</source>
        <translation>Minimap zoom out</translation>
    </message>
    <message id="label_gameactionidentifier_NextChannel">
        <source>label_gameactionidentifier_NextChannel</source>
        <translation>Next channel</translation>
    </message>
    <message id="label_gameactionidentifier_NextHotkeyPreset">
        <source>label_gameactionidentifier_NextHotkeyPreset</source>
        <translation>Next hotkey preset</translation>
    </message>
    <message id="label_gameactionidentifier_OpenChannelList">
        <source>label_gameactionidentifier_OpenChannelList</source>
        <translation>Open channel list</translation>
    </message>
    <message id="label_gameactionidentifier_OpenExaltationForgeDialog">
        <source>label_gameactionidentifier_OpenExaltationForgeDialog</source>
        <translation>Open exaltation forge dialog</translation>
    </message>
    <message id="label_gameactionidentifier_OpenHelpChannel">
        <source>label_gameactionidentifier_OpenHelpChannel</source>
        <translation>Open help channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenLootChannel">
        <source>label_gameactionidentifier_OpenLootChannel</source>
        <translation>Open loot channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenManageLootContainer">
        <source>label_gameactionidentifier_OpenManageLootContainer</source>
        <translation>Open manage loot container</translation>
    </message>
    <message id="label_gameactionidentifier_OpenNPCChannel">
        <source>label_gameactionidentifier_OpenNPCChannel</source>
        <translation>Open NPC channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenOwnSkillWheel">
        <source>label_gameactionidentifier_OpenOwnSkillWheel</source>
        <translation>Open own skill wheel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenRewardWall">
        <source>label_gameactionidentifier_OpenRewardWall</source>
        <translation>Open reward wall</translation>
    </message>
    <message id="label_gameactionidentifier_OpenSecondaryBattleList">
        <source>label_gameactionidentifier_OpenSecondaryBattleList</source>
        <translation>Open secondary battle list</translation>
    </message>
    <message id="label_gameactionidentifier_OpenServerChannel">
        <source>label_gameactionidentifier_OpenServerChannel</source>
        <translation>Open server channel</translation>
    </message>
    <message id="label_gameactionidentifier_PartyHuntAnalyserWidget">
        <source>label_gameactionidentifier_PartyHuntAnalyserWidget</source>
        <translation>Party hunt analyser</translation>
    </message>
    <message id="label_gameactionidentifier_PressEnterInChat">
        <source>label_gameactionidentifier_PressEnterInChat</source>
        <translation>Press enter in chat</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousChannel">
        <source>label_gameactionidentifier_PreviousChannel</source>
        <translation>Previous channel</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousHotkeyPreset">
        <source>label_gameactionidentifier_PreviousHotkeyPreset</source>
        <translation>Previous hotkey preset</translation>
    </message>
    <message id="label_gameactionidentifier_QuickLootAreaAtPlayer">
        <source>label_gameactionidentifier_QuickLootAreaAtPlayer</source>
        <translation>Quick loot area at player</translation>
    </message>
    <message id="label_gameactionidentifier_RequestOutfitsFromServer">
        <source>label_gameactionidentifier_RequestOutfitsFromServer</source>
        <translation>Request outfits from server</translation>
    </message>
    <message id="label_gameactionidentifier_SelectAll">
        <source>label_gameactionidentifier_SelectAll</source>
        <translation>Select all</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeBalanced">
        <source>label_gameactionidentifier_SetCombatModeBalanced</source>
        <translation>Set combat mode balanced</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeDefensive">
        <source>label_gameactionidentifier_SetCombatModeDefensive</source>
        <translation>Set combat mode defensive</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeOffensive">
        <source>label_gameactionidentifier_SetCombatModeOffensive</source>
        <translation>Set combat mode offensive</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeDove">
        <source>label_gameactionidentifier_SetPvPModeDove</source>
        <translation>Set PvP mode: dove</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeRedFist">
        <source>label_gameactionidentifier_SetPvPModeRedFist</source>
        <translation>Set PvP mode: red fist</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeWhiteHand">
        <source>label_gameactionidentifier_SetPvPModeWhiteHand</source>
        <translation>Set PvP mode: white hand</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeYellowHand">
        <source>label_gameactionidentifier_SetPvPModeYellowHand</source>
        <translation>Set PvP mode: yellow hand</translation>
    </message>
    <message id="label_gameactionidentifier_ShowBestiary">
        <source>label_gameactionidentifier_ShowBestiary</source>
        <translation>Show bestiary</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharacterInfo">
        <source>label_gameactionidentifier_ShowCharacterInfo</source>
        <translation>Show character info</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharms">
        <source>label_gameactionidentifier_ShowCharms</source>
        <translation>Show charms</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCompendium">
        <source>label_gameactionidentifier_ShowCompendium</source>
        <translation>Show news</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCyclopediaMap">
        <source>label_gameactionidentifier_ShowCyclopediaMap</source>
        <translation>Show cyclopedia map</translation>
    </message>
    <message id="label_gameactionidentifier_ShowDefaultChannel">
        <source>label_gameactionidentifier_ShowDefaultChannel</source>
        <translation>Show default channel</translation>
    </message>
    <message id="label_gameactionidentifier_ShowIgnorelist">
        <source>label_gameactionidentifier_ShowIgnorelist</source>
        <translation>Show ignore list</translation>
    </message>
    <message id="label_gameactionidentifier_ShowItemInformation">
        <source>label_gameactionidentifier_ShowItemInformation</source>
        <translation>Show item information</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLenshelp">
        <source>label_gameactionidentifier_ShowLenshelp</source>
        <translation>Show client help</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLocateOptions">
        <source>label_gameactionidentifier_ShowLocateOptions</source>
        <translation>Show locate options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptions">
        <source>label_gameactionidentifier_ShowOptions</source>
        <translation>Show options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHotkeys">
        <source>label_gameactionidentifier_ShowOptionsHotkeys</source>
        <translation>Show options hotkeys</translation>
    </message>
    <message id="label_gameactionidentifier_ShowPrey">
        <source>label_gameactionidentifier_ShowPrey</source>
        <translation>Show prey</translation>
    </message>
    <message id="label_gameactionidentifier_ShowQuestlog">
        <source>label_gameactionidentifier_ShowQuestlog</source>
        <translation>Show quest log</translation>
    </message>
    <message id="label_gameactionidentifier_StopPlayer">
        <source>label_gameactionidentifier_StopPlayer</source>
        <translation>Stop player</translation>
    </message>
    <message id="label_gameactionidentifier_TakeScreenshot">
        <source>label_gameactionidentifier_TakeScreenshot</source>
        <translation>Take screenshot</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar1">
        <source>label_gameactionidentifier_ToggleActionBar1</source>
        <translation>Toggle action bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar2">
        <source>label_gameactionidentifier_ToggleActionBar2</source>
        <translation>Toggle action bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar3">
        <source>label_gameactionidentifier_ToggleActionBar3</source>
        <translation>Toggle action bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleAnalyticsSelectorWidget">
        <source>label_gameactionidentifier_ToggleAnalyticsSelectorWidget</source>
        <translation>Toggle analytics selector widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBattlelist">
        <source>label_gameactionidentifier_ToggleBattlelist</source>
        <translation>Toggle battle list</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBestiaryTrackerWidget">
        <source>label_gameactionidentifier_ToggleBestiaryTrackerWidget</source>
        <translation>Toggle bestiary tracker widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBossCooldownsWidget">
        <source>label_gameactionidentifier_ToggleBossCooldownsWidget</source>
        <translation>Toggle boss cooldowns widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBosscodexTrackerWidget">
        <source>label_gameactionidentifier_ToggleBosscodexTrackerWidget</source>
        <translation>Toggle bosstiary tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBottomActionBars">
        <source>label_gameactionidentifier_ToggleBottomActionBars</source>
        <translation>Toggle bottom action bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleChaseOpponents">
        <source>label_gameactionidentifier_ToggleChaseOpponents</source>
        <translation>Toggle chase opponents</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleCreatureHudsVisible">
        <source>label_gameactionidentifier_ToggleCreatureHudsVisible</source>
        <translation>Toggle creature HUDs</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDamageInputAnalyserWidget">
        <source>label_gameactionidentifier_ToggleDamageInputAnalyserWidget</source>
        <translation>Toggle damage input analyser widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleExiaAllowAll">
        <source>label_gameactionidentifier_ToggleExiaAllowAll</source>
        <translation>Toggle inspection by everyone</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFPSLagIndicator">
        <source>label_gameactionidentifier_ToggleFPSLagIndicator</source>
        <translation>Toggle frame rate and lag indicator</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFullscreen">
        <source>label_gameactionidentifier_ToggleFullscreen</source>
        <translation>Toggle full screen</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget">
        <source>label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget</source>
        <translation>Toggle hunting session analyser widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleImpactAnalyserWidget">
        <source>label_gameactionidentifier_ToggleImpactAnalyserWidget</source>
        <translation>Toggle impact analyser widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar1">
        <source>label_gameactionidentifier_ToggleLeftActionBar1</source>
        <translation>Toggle left action bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar2">
        <source>label_gameactionidentifier_ToggleLeftActionBar2</source>
        <translation>Toggle left action bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar3">
        <source>label_gameactionidentifier_ToggleLeftActionBar3</source>
        <translation>Toggle left action bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBars">
        <source>label_gameactionidentifier_ToggleLeftActionBars</source>
        <translation>Toggle left action bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootAnalyserWidget">
        <source>label_gameactionidentifier_ToggleLootAnalyserWidget</source>
        <translation>Toggle loot analyser widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootTrackerWidget">
        <source>label_gameactionidentifier_ToggleLootTrackerWidget</source>
        <translation>Toggle loot tracker widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleManualSortMode">
        <source>label_gameactionidentifier_ToggleManualSortMode</source>
        <translation>Toggle manual sort mode</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleMounted">
        <source>label_gameactionidentifier_ToggleMounted</source>
        <translation>Toggle mounted</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePartyBattlelist">
        <source>label_gameactionidentifier_TogglePartyBattlelist</source>
        <translation>Toggle party battle list</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePreyWidget">
        <source>label_gameactionidentifier_TogglePreyWidget</source>
        <translation>Toggle prey widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleQuestTrackerWidget">
        <source>label_gameactionidentifier_ToggleQuestTrackerWidget</source>
        <translation>Toggle quest tracker widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar1">
        <source>label_gameactionidentifier_ToggleRightActionBar1</source>
        <translation>Toggle right action bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar2">
        <source>label_gameactionidentifier_ToggleRightActionBar2</source>
        <translation>Toggle right action bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar3">
        <source>label_gameactionidentifier_ToggleRightActionBar3</source>
        <translation>Toggle right action bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBars">
        <source>label_gameactionidentifier_ToggleRightActionBars</source>
        <translation>Toggle right action bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSecureMode">
        <source>label_gameactionidentifier_ToggleSecureMode</source>
        <translation>Toggle secure mode</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel">
        <source>label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel</source>
        <translation>Toggle server messages in the current channel</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSkillsWidget">
        <source>label_gameactionidentifier_ToggleSkillsWidget</source>
        <translation>Toggle skills widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSound">
        <source>label_gameactionidentifier_ToggleSound</source>
        <translation>Toggle sound</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSpellListWidget">
        <source>label_gameactionidentifier_ToggleSpellListWidget</source>
        <translation>Toggle spell list widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSupplyAnalyserWidget">
        <source>label_gameactionidentifier_ToggleSupplyAnalyserWidget</source>
        <translation>Toggle supply analyser widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleVipWidget">
        <source>label_gameactionidentifier_ToggleVipWidget</source>
        <translation>Toggle VIP widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleXPAnalyserWidget">
        <source>label_gameactionidentifier_ToggleXPAnalyserWidget</source>
        <translation>Toggle experience analyser widget</translation>
    </message>
    <message id="bottom">
        <source>bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="left">
        <source>left</source>
        <translation>Left</translation>
    </message>
    <message id="right">
        <source>right</source>
        <translation>Right</translation>
    </message>
    <message id="actionbar">
        <source>actionbar</source>
        <translation>Action Bar</translation>
    </message>
    <message id="blessings_dialog_premium_promoted">
        <source>blessings_dialog_premium_promoted</source>
        <translation>Your promotion reduces what you lose on death by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_unpromoted">
        <source>blessings_dialog_premium_unpromoted</source>
        <translation>A promotion would reduce what you lose on death by %1%.</translation>
    </message>
    <message id="blessings_dialog_nopremium_promoted">
        <source>blessings_dialog_nopremium_promoted</source>
        <translation>Your promotion would reduce what you lose on death by %1% while you have premium time.</translation>
    </message>
    <message id="blessings_dialog_nopremium_unpromoted">
        <source>blessings_dialog_nopremium_unpromoted</source>
        <translation>A promotion and premium time would reduce what you lose on death by %1%.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_single_chance">
        <source>blessings_dialog_pvp_death_single_chance</source>
        <translation>Killed by other players, you lose %1% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_range_chance">
        <source>blessings_dialog_pvp_death_range_chance</source>
        <translation>Killed by other players, you lose %1% to %2% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_pve_death">
        <source>blessings_dialog_pve_death</source>
        <translation>Killed by creatures, you lose %1% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss">
        <source>blessings_dialog_backpack_loss</source>
        <translation>The chance to lose your backpack is %1%.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss_pvp_pve">
        <source>blessings_dialog_backpack_loss_pvp_pve</source>
        <translation>The chance to lose your backpack is %1% when killed by players and %2% when killed by creatures.</translation>
    </message>
    <message id="blessings_dialog_items_loss">
        <source>blessings_dialog_items_loss</source>
        <translation>The chance to lose each other item you wear is %1%.</translation>
    </message>
    <message id="blessings_dialog_items_loss_pvp_pve">
        <source>blessings_dialog_items_loss_pvp_pve</source>
        <translation>The chance to lose each other item you wear is %1% when killed by players and %2% when killed by creatures.</translation>
    </message>
    <message id="blessings_dialog_adventurers_blessing">
        <source>blessings_dialog_adventurers_blessing</source>
        <translation>The adventurer's blessing keeps all you would lose on death.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss">
        <source>blessings_dialog_amulet_of_loss</source>
        <translation>Your amulet of loss keeps your items on death.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss_disabled_by_skull">
        <source>blessings_dialog_amulet_of_loss_disabled_by_skull</source>
        <translation>Your amulet of loss cannot keep your items while you carry a skull.</translation>
    </message>
    <message id="blessings_dialog_has_skull">
        <source>blessings_dialog_has_skull</source>
        <translation>With a skull you lose all your items on death, whatever your blessings.</translation>
    </message>
    <message id="critical_hit_caption">
        <source>critical_hit_caption</source>
        <translation>Critical Hit</translation>
    </message>
    <message id="magic_shield_capacity_bonus_caption">
        <source>magic_shield_capacity_bonus_caption</source>
        <translation>Magic Shield Capacity</translation>
    </message>
    <message id="perfect_shot_extra_damage_caption">
        <source>perfect_shot_extra_damage_caption</source>
        <translation>Perfect Shot</translation>
    </message>
    <message id="experience">
        <source>experience</source>
        <translation>Experience</translation>
    </message>
    <message id="experience_short">
        <source>experience_short</source>
        <translation>XP</translation>
    </message>
    <message id="experience_gain">
        <source>experience_gain</source>
        <translation>XP Gain Rate</translation>
    </message>
    <message id="magic_level">
        <source>magic_level</source>
        <translation>Magic Level</translation>
    </message>
    <message id="speed">
        <source>speed</source>
        <translation>Speed</translation>
    </message>
    <message id="shielding">
        <source>shielding</source>
        <translation>Shielding</translation>
    </message>
    <message id="distance_fighting">
        <source>distance_fighting</source>
        <translation>Distance Fighting</translation>
    </message>
    <message id="club_fighting">
        <source>club_fighting</source>
        <translation>Club Fighting</translation>
    </message>
    <message id="sword_fighting">
        <source>sword_fighting</source>
        <translation>Sword Fighting</translation>
    </message>
    <message id="axe_fighting">
        <source>axe_fighting</source>
        <translation>Axe Fighting</translation>
    </message>
    <message id="fist_fighting">
        <source>fist_fighting</source>
        <translation>Fist Fighting</translation>
    </message>
    <message id="fishing">
        <source>fishing</source>
        <translation>Fishing</translation>
    </message>
    <message id="food">
        <source>food</source>
        <translation>Food</translation>
    </message>
    <message id="stamina">
        <source>stamina</source>
        <translation>Stamina</translation>
    </message>
    <message id="offline_training">
        <source>offline_training</source>
        <translation>Offline Training</translation>
    </message>
    <message id="skill_chance">
        <source>skill_chance</source>
        <translation>Chance</translation>
    </message>
    <message id="critical_extra_damage">
        <source>critical_extra_damage</source>
        <translation>Extra Damage</translation>
    </message>
    <message id="life_leech">
        <source>life_leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="augmentation_description_affected_area">
        <source>augmentation_description_affected_area</source>
        <translation>Larger affected area</translation>
    </message>
    <message id="augmentation_description_boosted_effect">
        <source>augmentation_description_boosted_effect</source>
        <translation>Boosted effect</translation>
    </message>
    <message id="augmentation_description_chain_length_plural">
        <source>augmentation_description_chain_length_plural</source>
        <translation>+%1 chain targets</translation>
    </message>
    <message id="augmentation_description_chain_length_singular">
        <source>augmentation_description_chain_length_singular</source>
        <translation>+%1 chain target</translation>
    </message>
    <message id="augmentation_description_cooldown">
        <source>augmentation_description_cooldown</source>
        <translation>%1s cooldown</translation>
    </message>
    <message id="augmentation_description_cooldown_with_momentum">
        <source>augmentation_description_cooldown_with_momentum</source>
        <translation>%1s cooldown (momentum %2)</translation>
    </message>
    <message id="augmentation_description_critical_damage">
        <source>augmentation_description_critical_damage</source>
        <translation>+%1% critical extra damage</translation>
    </message>
    <message id="augmentation_description_critical_damage_short">
        <source>augmentation_description_critical_damage_short</source>
        <translation>+%1% crit. damage</translation>
    </message>
    <message id="augmentation_description_duration">
        <source>augmentation_description_duration</source>
        <translation>Longer duration</translation>
    </message>
    <message id="augmentation_description_life_leech">
        <source>augmentation_description_life_leech</source>
        <translation>+%1% life leech</translation>
    </message>
    <message id="augmentation_description_mana_costs">
        <source>augmentation_description_mana_costs</source>
        <translation>%1 mana cost</translation>
    </message>
    <message id="augmentation_description_mana_leech">
        <source>augmentation_description_mana_leech</source>
        <translation>+%1% mana leech</translation>
    </message>
    <message id="augmentation_description_mean_damage">
        <source>augmentation_description_mean_damage</source>
        <translation>Higher mean damage</translation>
    </message>
    <message id="augmentation_description_percentage_damage">
        <source>augmentation_description_percentage_damage</source>
        <translation>+%1% damage</translation>
    </message>
    <message id="augmentation_description_percentage_healing">
        <source>augmentation_description_percentage_healing</source>
        <translation>+%1% healing</translation>
    </message>
    <message id="augmentation_description_sap_strength">
        <source>augmentation_description_sap_strength</source>
        <translation>+%1 sap strength</translation>
    </message>
    <message id="augmentation_description_secondary_group_cooldown">
        <source>augmentation_description_secondary_group_cooldown</source>
        <translation>%2s %1 group cooldown</translation>
    </message>
    <message id="augmentation_description_skill_increase">
        <source>augmentation_description_skill_increase</source>
        <translation>+%2 %1 skill</translation>
    </message>
    <message id="connecting_and">
        <source>connecting_and</source>
        <translation>and</translation>
    </message>
    <message id="dodge">
        <source>dodge</source>
        <translation>Dodge</translation>
    </message>
    <message id="mitigation_multiplier">
        <source>mitigation_multiplier</source>
        <translation>Mitigation Multiplier</translation>
    </message>
    <message id="mitigation_multiplier_short">
        <source>mitigation_multiplier_short</source>
        <translation>Mitigation</translation>
    </message>
    <message id="perk_description_AugFocusSpells_special">
        <source>perk_description_AugFocusSpells_special</source>
        <translation>(both focus spells)</translation>
    </message>
    <message id="perk_description_AugSharpshooter_level1_special_long">
        <source>perk_description_AugSharpshooter_level1_special_long</source>
        <translation>Sharpshooter:</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level1_special_long">
        <source>perk_description_AugSwiftFoot_level1_special_long</source>
        <translation>, and the spell no longer slows you</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level2_special_long">
        <source>perk_description_AugSwiftFoot_level2_special_long</source>
        <translation>, and you may attack while it lasts</translation>
    </message>
    <message id="perk_description_AvatarOfVocation">
        <source>perk_description_AvatarOfVocation</source>
        <translation>Become an avatar for %1 seconds: %2 less damage taken, %3 more critical extra damage. Cooldown: %4 minutes.</translation>
    </message>
    <message id="perk_description_BallisticMastery">
        <source>perk_description_BallisticMastery</source>
        <translation>+%1% damage with ballistic weapons and +%2 armour penetration.</translation>
    </message>
    <message id="perk_description_BattleHealing">
        <source>perk_description_BattleHealing</source>
        <translation>Heals %1% of the damage dealt when your hit points fall below %2%.</translation>
    </message>
    <message id="perk_description_BattleInstinct">
        <source>perk_description_BattleInstinct</source>
        <translation>+%1 shielding and +%2 skill for each of up to %3 attackers, from %4 attackers on.</translation>
    </message>
    <message id="perk_description_BeamMastery">
        <source>perk_description_BeamMastery</source>
        <translation>Beam spells: cooldown %1 seconds, %2 extra target, range +%3, %4 more damage, %5 more damage to the first target.</translation>
    </message>
    <message id="perk_description_BlessingOfTheGrove">
        <source>perk_description_BlessingOfTheGrove</source>
        <translation>Healing spells heal %1 more, and %2 more on targets with low hit points.</translation>
    </message>
    <message id="perk_description_CombatMastery">
        <source>perk_description_CombatMastery</source>
        <translation>+%1 defence and %2 more damage while wielding a shield.</translation>
    </message>
    <message id="perk_description_DivineEmpowerment">
        <source>perk_description_DivineEmpowerment</source>
        <translation>Empowers the ground around you. Cooldown: %1 seconds; %2 more damage.</translation>
    </message>
    <message id="perk_description_DivineGrenade">
        <source>perk_description_DivineGrenade</source>
        <translation>Throws a divine grenade. Cooldown: %1 seconds.</translation>
    </message>
    <message id="perk_description_DrainBody">
        <source>perk_description_DrainBody</source>
        <translation>Drains %1 of the target's hit points and %2 of its mana.</translation>
    </message>
    <message id="perk_description_ExecutionersThrow">
        <source>perk_description_ExecutionersThrow</source>
        <translation>Hits %1 targets for %2 damage within %3 fields. Cooldown: %4 seconds.</translation>
    </message>
    <message id="perk_description_FocusMastery">
        <source>perk_description_FocusMastery</source>
        <translation>After a focus spell, your next attack deals %1% more damage for %2 seconds.</translation>
    </message>
    <message id="perk_description_GiftOfLife">
        <source>perk_description_GiftOfLife</source>
        <translation>When a hit would defeat you, %1 of your hit points are restored instead, and %2 more seconds pass safely. Cooldown: %3.</translation>
    </message>
    <message id="perk_description_HealingLink">
        <source>perk_description_HealingLink</source>
        <translation>Healing a friend also heals you for %1% of it.</translation>
    </message>
    <message id="perk_description_PositionalTactics">
        <source>perk_description_PositionalTactics</source>
        <translation>+%1 distance skill with no monster beside you, +%2 shielding and +%3 holy resistance with one.</translation>
    </message>
    <message id="perk_description_RunicMastery">
        <source>perk_description_RunicMastery</source>
        <translation>Runes deal %1% more damage, %2% more when you made them, and heal %3% more.</translation>
    </message>
    <message id="perk_description_SkillBonusAxeClubSword">
        <source>perk_description_SkillBonusAxeClubSword</source>
        <translation>Raises your axe, club and sword fighting.</translation>
    </message>
    <message id="perk_description_TwinBursts">
        <source>perk_description_TwinBursts</source>
        <translation>Bursts deal %1 more damage within %2 fields. Cooldown: %3 seconds.</translation>
    </message>
    <message id="perk_description_VesselResonance">
        <source>perk_description_VesselResonance</source>
        <translation>Each full slot of this vessel activates one more mod of the gem socketed in it.</translation>
    </message>
    <message id="perk_name_AugFocusSpells">
        <source>perk_name_AugFocusSpells</source>
        <translation>Focus Spells</translation>
    </message>
    <message id="perk_name_AvatarOfLight">
        <source>perk_name_AvatarOfLight</source>
        <translation>Avatar of Light</translation>
    </message>
    <message id="perk_name_AvatarOfNature">
        <source>perk_name_AvatarOfNature</source>
        <translation>Avatar of Nature</translation>
    </message>
    <message id="perk_name_AvatarOfSteel">
        <source>perk_name_AvatarOfSteel</source>
        <translation>Avatar of Steel</translation>
    </message>
    <message id="perk_name_AvatarOfStorm">
        <source>perk_name_AvatarOfStorm</source>
        <translation>Avatar of Storm</translation>
    </message>
    <message id="perk_name_BallisticMastery">
        <source>perk_name_BallisticMastery</source>
        <translation>Ballistic Mastery</translation>
    </message>
    <message id="perk_name_BattleHealing">
        <source>perk_name_BattleHealing</source>
        <translation>Battle Healing</translation>
    </message>
    <message id="perk_name_BattleInstinct">
        <source>perk_name_BattleInstinct</source>
        <translation>Battle Instinct</translation>
    </message>
    <message id="perk_name_BeamMastery">
        <source>perk_name_BeamMastery</source>
        <translation>Beam Mastery</translation>
    </message>
    <message id="perk_name_BlessingOfTheGrove">
        <source>perk_name_BlessingOfTheGrove</source>
        <translation>Blessing of the Grove</translation>
    </message>
    <message id="perk_name_CombatMastery">
        <source>perk_name_CombatMastery</source>
        <translation>Combat Mastery</translation>
    </message>
    <message id="perk_name_DivineEmpowerment">
        <source>perk_name_DivineEmpowerment</source>
        <translation>Divine Empowerment</translation>
    </message>
    <message id="perk_name_DivineGrenade">
        <source>perk_name_DivineGrenade</source>
        <translation>Divine Grenade</translation>
    </message>
    <message id="perk_name_DrainBody">
        <source>perk_name_DrainBody</source>
        <translation>Drain Body</translation>
    </message>
    <message id="perk_name_ExecutionersThrow">
        <source>perk_name_ExecutionersThrow</source>
        <translation>Executioner's Throw</translation>
    </message>
    <message id="perk_name_FocusMastery">
        <source>perk_name_FocusMastery</source>
        <translation>Focus Mastery</translation>
    </message>
    <message id="perk_name_GiftOfLife">
        <source>perk_name_GiftOfLife</source>
        <translation>Gift of Life</translation>
    </message>
    <message id="perk_name_HealingLink">
        <source>perk_name_HealingLink</source>
        <translation>Healing Link</translation>
    </message>
    <message id="perk_name_LifeLeech">
        <source>perk_name_LifeLeech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="perk_name_ManaLeech">
        <source>perk_name_ManaLeech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="perk_name_PositionalTactics">
        <source>perk_name_PositionalTactics</source>
        <translation>Positional Tactics</translation>
    </message>
    <message id="perk_name_RunicMastery">
        <source>perk_name_RunicMastery</source>
        <translation>Runic Mastery</translation>
    </message>
    <message id="perk_name_SkillBonusAxeClubSword">
        <source>perk_name_SkillBonusAxeClubSword</source>
        <translation>Axe, Club and Sword Fighting</translation>
    </message>
    <message id="perk_name_SkillBonusDistance">
        <source>perk_name_SkillBonusDistance</source>
        <translation>Distance Fighting</translation>
    </message>
    <message id="perk_name_SkillBonusMagic">
        <source>perk_name_SkillBonusMagic</source>
        <translation>Magic Level</translation>
    </message>
    <message id="perk_name_TwinBursts">
        <source>perk_name_TwinBursts</source>
        <translation>Twin Bursts</translation>
    </message>
    <message id="perk_name_VesselResonance">
        <source>perk_name_VesselResonance</source>
        <translation>Vessel Resonance (%1)</translation>
    </message>
    <message id="perk_name_VesselResonance_short">
        <source>perk_name_VesselResonance_short</source>
        <translation>Resonance %1</translation>
    </message>
    <message id="perk_name_prefix_augmentation">
        <source>perk_name_prefix_augmentation</source>
        <translation>Augmented %1</translation>
    </message>
    <message id="perk_name_prefix_augmentation_short">
        <source>perk_name_prefix_augmentation_short</source>
        <translation>Aug. %1</translation>
    </message>
    <message id="resistance_for_damge_type">
        <source>resistance_for_damge_type</source>
        <translation>%1 Resistance</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_greater">
        <source>skill_wheel_atelier_gem_quality_filter_greater</source>
        <translation>Greater</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_lesser">
        <source>skill_wheel_atelier_gem_quality_filter_lesser</source>
        <translation>Lesser</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_regular">
        <source>skill_wheel_atelier_gem_quality_filter_regular</source>
        <translation>Regular</translation>
    </message>
    <message id="skill_wheel_critical_extra_damage">
        <source>skill_wheel_critical_extra_damage</source>
        <translation>Critical Extra Damage</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk_effect_values_format">
        <source>skill_wheel_dialog_large_perk_effect_values_format</source>
        <translation>&lt;font color=&quot;%2&quot;&gt;%1&lt;/font&gt; / &lt;font color=&quot;%4&quot;&gt;%3&lt;/font&gt; / &lt;font color=&quot;%6&quot;&gt;%5&lt;/font&gt;</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_0">
        <source>skill_wheel_dialog_perk_level_0</source>
        <translation>Locked</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_1">
        <source>skill_wheel_dialog_perk_level_1</source>
        <translation>Stage 1</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_2">
        <source>skill_wheel_dialog_perk_level_2</source>
        <translation>Stage 2</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_3">
        <source>skill_wheel_dialog_perk_level_3</source>
        <translation>Stage 3</translation>
    </message>
    <message id="skill_wheel_dialog_perk_percent_bonus_effect_format">
        <source>skill_wheel_dialog_perk_percent_bonus_effect_format</source>
        <translation>%1%</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info">
        <source>skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info</source>
        <translation>Each revelation perk adds %1, %2 or %3 to your damage and healing at its stages 1, 2 and 3.</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_one_mod">
        <source>skill_wheel_dialog_vessel_activation_one_mod</source>
        <translation>one full slot activates the first mod%1</translation>
    </message>
    <message id="damage_and_healing">
        <source>damage_and_healing</source>
        <translation>Damage and Healing</translation>
    </message>
    <message id="perk_description_short_AvatarOfVocation">
        <source>perk_description_short_AvatarOfVocation</source>
        <translation>For a while every attack is a critical hit and damage taken is reduced.</translation>
    </message>
    <message id="perk_description_short_BeamMastery">
        <source>perk_description_short_BeamMastery</source>
        <translation>Beam spells deal more damage and recover faster.</translation>
    </message>
    <message id="perk_description_short_BlessingOfTheGrove">
        <source>perk_description_short_BlessingOfTheGrove</source>
        <translation>Healing spells heal more the lower the target's health.</translation>
    </message>
    <message id="perk_description_short_CombatMastery">
        <source>perk_description_short_CombatMastery</source>
        <translation>Hitting several enemies raises defence and damage.</translation>
    </message>
    <message id="perk_description_short_DivineEmpowerment">
        <source>perk_description_short_DivineEmpowerment</source>
        <translation>Creates a field that raises the damage of allies in it.</translation>
    </message>
    <message id="perk_description_short_DivineGrenade">
        <source>perk_description_short_DivineGrenade</source>
        <translation>Throws a holy charge that explodes after a moment.</translation>
    </message>
    <message id="perk_description_short_DrainBody">
        <source>perk_description_short_DrainBody</source>
        <translation>Attack spells also restore life and mana.</translation>
    </message>
    <message id="perk_description_short_ExecutionersThrow">
        <source>perk_description_short_ExecutionersThrow</source>
        <translation>A thrown weapon that hits harder the weaker the target.</translation>
    </message>
    <message id="perk_description_short_GiftOfLife">
        <source>perk_description_short_GiftOfLife</source>
        <translation>Saves the character from a deadly blow once in a while.</translation>
    </message>
    <message id="perk_description_short_TwinBursts">
        <source>perk_description_short_TwinBursts</source>
        <translation>Strong area spells strike twice.</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_death">
        <source>perk_split_name_ResistanceHolyDeath_death</source>
        <translation>Death Resistance</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_holy">
        <source>perk_split_name_ResistanceHolyDeath_holy</source>
        <translation>Holy Resistance</translation>
    </message>
    <message id="reset">
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_active">
        <source>skill_wheel_dialog_augmentation1_active</source>
        <translation>&lt;font color="#44ad25"&gt;(active)&lt;/font&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_inactive">
        <source>skill_wheel_dialog_augmentation1_inactive</source>
        <translation>&lt;font color="#909090"&gt;(needs one slot)&lt;/font&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_active">
        <source>skill_wheel_dialog_augmentation2_active</source>
        <translation>&lt;font color="#44ad25"&gt;(active)&lt;/font&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_inactive">
        <source>skill_wheel_dialog_augmentation2_inactive</source>
        <translation>&lt;font color="#909090"&gt;(needs two slots)&lt;/font&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_fragment_workshop_tab_caption">
        <source>skill_wheel_dialog_fragment_workshop_tab_caption</source>
        <translation>Fragment Workshop</translation>
    </message>
    <message id="skill_wheel_dialog_gem_atelier_tab_caption">
        <source>skill_wheel_dialog_gem_atelier_tab_caption</source>
        <translation>Gem Atelier</translation>
    </message>
    <message id="skill_wheel_dialog_no_fragment_workshop_tooltip">
        <source>skill_wheel_dialog_no_fragment_workshop_tooltip</source>
        <translation>Only the own character's fragments can be shown.</translation>
    </message>
    <message id="skill_wheel_dialog_no_gem_atelier_tooltip">
        <source>skill_wheel_dialog_no_gem_atelier_tooltip</source>
        <translation>Only the own character's gems can be shown.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_confirm_dialog_text">
        <source>skill_wheel_atelier_dismantle_confirm_dialog_text</source>
        <translation>Dismantle this gem? It is destroyed and gives fragments in return.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_confirm_dialog_title">
        <source>skill_wheel_atelier_dismantle_confirm_dialog_title</source>
        <translation>Dismantle Gem</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity">
        <source>skill_wheel_atelier_change_affinity</source>
        <translation>Change Domain</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_changes_not_applied">
        <source>skill_wheel_atelier_change_affinity_changes_not_applied</source>
        <translation>The gem is still socketed in the applied wheel. Apply your changes first.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_gem_socketed">
        <source>skill_wheel_atelier_change_affinity_gem_socketed</source>
        <translation>Take the gem out of its vessel first.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_insufficient_money">
        <source>skill_wheel_atelier_change_affinity_insufficient_money</source>
        <translation>You need %1 gold to change the domain of this gem.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_last_gem">
        <source>skill_wheel_atelier_change_affinity_last_gem</source>
        <translation>This is your last gem of its domain. Its domain cannot be changed.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_not_in_temple">
        <source>skill_wheel_atelier_change_affinity_not_in_temple</source>
        <translation>You can only change a gem's domain in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_not_premium">
        <source>skill_wheel_atelier_change_affinity_not_premium</source>
        <translation>Only premium characters can change a gem's domain.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_still_locked">
        <source>skill_wheel_atelier_change_affinity_still_locked</source>
        <translation>Unlock the gem first.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_tooltip">
        <source>skill_wheel_atelier_change_affinity_tooltip</source>
        <translation>Moves the gem to the next domain for %1 gold.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle">
        <source>skill_wheel_atelier_dismantle</source>
        <translation>Dismantle</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_changes_not_applied">
        <source>skill_wheel_atelier_dismantle_changes_not_applied</source>
        <translation>The gem is still socketed in the applied wheel. Apply your changes first.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_last_gem">
        <source>skill_wheel_atelier_dismantle_last_gem</source>
        <translation>This is your last gem of its domain. It cannot be dismantled.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_not_in_temple">
        <source>skill_wheel_atelier_dismantle_not_in_temple</source>
        <translation>You can only dismantle gems in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_not_premium">
        <source>skill_wheel_atelier_dismantle_not_premium</source>
        <translation>Only premium characters can dismantle gems.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_still_locked">
        <source>skill_wheel_atelier_dismantle_still_locked</source>
        <translation>Unlock the gem first.</translation>
    </message>
    <message id="skill_wheel_atelier_dismantle_still_socketed">
        <source>skill_wheel_atelier_dismantle_still_socketed</source>
        <translation>Take the gem out of its vessel first.</translation>
    </message>
    <message id="skill_wheel_atelier_domain_affinity">
        <source>skill_wheel_atelier_domain_affinity</source>
        <translation>Domain:</translation>
    </message>
    <message id="skill_wheel_atelier_domain_affinity_filter_all">
        <source>skill_wheel_atelier_domain_affinity_filter_all</source>
        <translation>All Domains</translation>
    </message>
    <message id="skill_wheel_atelier_enhance">
        <source>skill_wheel_atelier_enhance</source>
        <translation>Enhance</translation>
    </message>
    <message id="skill_wheel_atelier_enhance_already_max_grade">
        <source>skill_wheel_atelier_enhance_already_max_grade</source>
        <translation>The mod has reached its highest grade.</translation>
    </message>
    <message id="skill_wheel_atelier_enhance_insufficient_greater_fragments">
        <source>skill_wheel_atelier_enhance_insufficient_greater_fragments</source>
        <translation>You do not have enough greater fragments.</translation>
    </message>
    <message id="skill_wheel_atelier_enhance_insufficient_lesser_fragments">
        <source>skill_wheel_atelier_enhance_insufficient_lesser_fragments</source>
        <translation>You do not have enough lesser fragments.</translation>
    </message>
    <message id="skill_wheel_atelier_enhance_insufficient_money">
        <source>skill_wheel_atelier_enhance_insufficient_money</source>
        <translation>You do not have enough gold.</translation>
    </message>
    <message id="skill_wheel_atelier_enhance_not_in_temple">
        <source>skill_wheel_atelier_enhance_not_in_temple</source>
        <translation>You can only enhance mods in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_enhance_not_premium">
        <source>skill_wheel_atelier_enhance_not_premium</source>
        <translation>Only premium characters can enhance mods.</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_all">
        <source>skill_wheel_atelier_gem_quality_filter_all</source>
        <translation>All Qualities</translation>
    </message>
    <message id="skill_wheel_atelier_gem_show_locked_only">
        <source>skill_wheel_atelier_gem_show_locked_only</source>
        <translation>Locked only</translation>
    </message>
    <message id="skill_wheel_atelier_gemdetails_caption">
        <source>skill_wheel_atelier_gemdetails_caption</source>
        <translation>Gem Details</translation>
    </message>
    <message id="skill_wheel_atelier_grade_1_text">
        <source>skill_wheel_atelier_grade_1_text</source>
        <translation>Grade I: %1</translation>
    </message>
    <message id="skill_wheel_atelier_grade_2_text">
        <source>skill_wheel_atelier_grade_2_text</source>
        <translation>Grade II: %1</translation>
    </message>
    <message id="skill_wheel_atelier_grade_3_text">
        <source>skill_wheel_atelier_grade_3_text</source>
        <translation>Grade III: %1</translation>
    </message>
    <message id="skill_wheel_atelier_grade_4_text">
        <source>skill_wheel_atelier_grade_4_text</source>
        <translation>Grade IV: %1</translation>
    </message>
    <message id="skill_wheel_atelier_lock_button_tooltip">
        <source>skill_wheel_atelier_lock_button_tooltip</source>
        <translation>Locks the gem so that it is neither dismantled nor changed by mistake.</translation>
    </message>
    <message id="skill_wheel_atelier_lock_not_in_temple">
        <source>skill_wheel_atelier_lock_not_in_temple</source>
        <translation>You can only lock and unlock gems in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_mod_grade_reduced">
        <source>skill_wheel_atelier_mod_grade_reduced</source>
        <translation>The mod's grade is reduced in this gem.</translation>
    </message>
    <message id="skill_wheel_atelier_mod_inactive">
        <source>skill_wheel_atelier_mod_inactive</source>
        <translation>The mod is inactive: the vessel is not open far enough.</translation>
    </message>
    <message id="skill_wheel_atelier_no_gem_selection">
        <source>skill_wheel_atelier_no_gem_selection</source>
        <translation>No gem selected.</translation>
    </message>
    <message id="skill_wheel_atelier_page_count_total">
        <source>skill_wheel_atelier_page_count_total</source>
        <translation>Page %1 of %2 (%3 gems)</translation>
    </message>
    <message id="skill_wheel_atelier_relevation_caption">
        <source>skill_wheel_atelier_relevation_caption</source>
        <translation>Gem Revelation</translation>
    </message>
    <message id="skill_wheel_atelier_reveal">
        <source>skill_wheel_atelier_reveal</source>
        <translation>Reveal</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_insufficient_money">
        <source>skill_wheel_atelier_reveal_insufficient_money</source>
        <translation>You need %1 gold to reveal this gem.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_name_count">
        <source>skill_wheel_atelier_reveal_name_count</source>
        <translation>%1: %2</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_no_unrevealed_gems">
        <source>skill_wheel_atelier_reveal_no_unrevealed_gems</source>
        <translation>You have no unrevealed gems of this kind.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_not_in_temple">
        <source>skill_wheel_atelier_reveal_not_in_temple</source>
        <translation>You can only reveal gems in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_not_premium">
        <source>skill_wheel_atelier_reveal_not_premium</source>
        <translation>Only premium characters can reveal gems.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_too_many_gems">
        <source>skill_wheel_atelier_reveal_too_many_gems</source>
        <translation>You cannot hold more than %1 revealed gems.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_tooltip">
        <source>skill_wheel_atelier_reveal_tooltip</source>
        <translation>Reveal a gem to learn its domain and its mods.</translation>
    </message>
    <message id="skill_wheel_atelier_socket">
        <source>skill_wheel_atelier_socket</source>
        <translation>Socket</translation>
    </message>
    <message id="skill_wheel_atelier_socket_not_in_temple">
        <source>skill_wheel_atelier_socket_not_in_temple</source>
        <translation>You can only socket gems in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_socket_not_premium">
        <source>skill_wheel_atelier_socket_not_premium</source>
        <translation>Only premium characters can socket gems.</translation>
    </message>
    <message id="skill_wheel_atelier_sockets_caption">
        <source>skill_wheel_atelier_sockets_caption</source>
        <translation>Vessels</translation>
    </message>
    <message id="skill_wheel_atelier_unsocket">
        <source>skill_wheel_atelier_unsocket</source>
        <translation>Unsocket</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_amount_text">
        <source>skill_wheel_fragment_workshop_amount_text</source>
        <translation>%1x</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_amount_tooltip">
        <source>skill_wheel_fragment_workshop_amount_tooltip</source>
        <translation>The number of revealed gems that carry this mod.</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_enhance_mod_grade_caption">
        <source>skill_wheel_fragment_workshop_enhance_mod_grade_caption</source>
        <translation>Enhance Mod Grade</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_greater_fragments">
        <source>skill_wheel_fragment_workshop_greater_fragments</source>
        <translation>Greater fragments</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_lesser_fragments">
        <source>skill_wheel_fragment_workshop_lesser_fragments</source>
        <translation>Lesser fragments</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_all">
        <source>skill_wheel_fragment_workshop_mods_filter_all</source>
        <translation>All Mods</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_basic">
        <source>skill_wheel_fragment_workshop_mods_filter_basic</source>
        <translation>Basic Mods</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_grade1">
        <source>skill_wheel_fragment_workshop_mods_filter_grade1</source>
        <translation>Grade I</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_grade2">
        <source>skill_wheel_fragment_workshop_mods_filter_grade2</source>
        <translation>Grade II</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_grade3">
        <source>skill_wheel_fragment_workshop_mods_filter_grade3</source>
        <translation>Grade III</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_grade4">
        <source>skill_wheel_fragment_workshop_mods_filter_grade4</source>
        <translation>Grade IV</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_socketed">
        <source>skill_wheel_fragment_workshop_mods_filter_socketed</source>
        <translation>Socketed Mods</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_mods_filter_supreme">
        <source>skill_wheel_fragment_workshop_mods_filter_supreme</source>
        <translation>Supreme Mods</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_no_filtered_mods">
        <source>skill_wheel_fragment_workshop_no_filtered_mods</source>
        <translation>No mod matches the filter.</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_page_count_total">
        <source>skill_wheel_fragment_workshop_page_count_total</source>
        <translation>Page %1 of %2 (%3 mods)</translation>
    </message>
    <message id="skill_wheel_fragment_workshop_socketed_tooltip">
        <source>skill_wheel_fragment_workshop_socketed_tooltip</source>
        <translation>A gem with this mod is socketed in your wheel.</translation>
    </message>
    <message id="skill_wheel_dialog_presets_adjusted">
        <source>skill_wheel_dialog_presets_adjusted</source>
        <translation>Some presets did not fit this character any more and were adjusted.</translation>
    </message>
    <message id="skill_wheel_dialog_caption">
        <source>skill_wheel_dialog_caption</source>
        <translation>Wheel of Destiny</translation>
    </message>
    <message id="skill_wheel_dialog_caption_name_prefix">
        <source>skill_wheel_dialog_caption_name_prefix</source>
        <translation>%1 - </translation>
    </message>
    <message id="skill_wheel_dialog_caption_preview_postfix">
        <source>skill_wheel_dialog_caption_preview_postfix</source>
        <translation> (Preview)</translation>
    </message>
    <message id="skill_wheel_dialog_change_gem">
        <source>skill_wheel_dialog_change_gem</source>
        <translation>Change Gem</translation>
    </message>
    <message id="skill_wheel_dialog_copy">
        <source>skill_wheel_dialog_copy</source>
        <translation>Copy</translation>
    </message>
    <message id="skill_wheel_dialog_copy_code">
        <source>skill_wheel_dialog_copy_code</source>
        <translation>Copy Code</translation>
    </message>
    <message id="skill_wheel_dialog_copy_exportstring_to_clipboard">
        <source>skill_wheel_dialog_copy_exportstring_to_clipboard</source>
        <translation>Copy the wheel's code, or a link to the planner with it, to the clipboard.</translation>
    </message>
    <message id="skill_wheel_dialog_copy_exportstring_to_clipboard_tooltip">
        <source>skill_wheel_dialog_copy_exportstring_to_clipboard_tooltip</source>
        <translation>Copies the wheel's code to the clipboard</translation>
    </message>
    <message id="skill_wheel_dialog_copy_url">
        <source>skill_wheel_dialog_copy_url</source>
        <translation>Copy Link</translation>
    </message>
    <message id="skill_wheel_dialog_creation_failed">
        <source>skill_wheel_dialog_creation_failed</source>
        <translation>The Wheel of Destiny could not be shown.</translation>
    </message>
    <message id="skill_wheel_dialog_current_preset">
        <source>skill_wheel_dialog_current_preset</source>
        <translation>Preset:</translation>
    </message>
    <message id="skill_wheel_dialog_gem_information">
        <source>skill_wheel_dialog_gem_information</source>
        <translation>A vessel holds one gem: a %1 gem has one mod, a %2 gem two, a %3 gem three.</translation>
    </message>
    <message id="skill_wheel_dialog_how_augmentatios_unlock_info">
        <source>skill_wheel_dialog_how_augmentatios_unlock_info</source>
        <translation>The first full slot of this perk unlocks its first augmentation, the second full slot its second.</translation>
    </message>
    <message id="skill_wheel_dialog_invalid_wheel_not_saved">
        <source>skill_wheel_dialog_invalid_wheel_not_saved</source>
        <translation>This wheel cannot be saved: some slots hold points without a chain of full slots to the centre. Change the wheel and save it again.</translation>
    </message>
    <message id="skill_wheel_dialog_balance_gold">
        <source>skill_wheel_dialog_balance_gold</source>
        <translation>Gold</translation>
    </message>
    <message id="skill_wheel_dialog_balance_lesser_fragments">
        <source>skill_wheel_dialog_balance_lesser_fragments</source>
        <translation>Lesser fragments</translation>
    </message>
    <message id="skill_wheel_dialog_balance_greater_fragments">
        <source>skill_wheel_dialog_balance_greater_fragments</source>
        <translation>Greater fragments</translation>
    </message>
    <message id="skill_wheel_dialog_delete_preset_text">
        <source>skill_wheel_dialog_delete_preset_text</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message id="skill_wheel_manage_presets_caption_rename">
        <source>skill_wheel_manage_presets_caption_rename</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_caption_new">
        <source>skill_wheel_manage_presets_caption_new</source>
        <translation>New Preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_preset_name">
        <source>skill_wheel_manage_presets_preset_name</source>
        <translation>Preset name</translation>
    </message>
    <message id="skill_wheel_manage_presets_invalid_name_info">
        <source>skill_wheel_manage_presets_invalid_name_info</source>
        <translation>Enter a name that no other preset has.</translation>
    </message>
    <message id="skill_wheel_manage_presets_preset_name_placeholder">
        <source>skill_wheel_manage_presets_preset_name_placeholder</source>
        <translation>Name of the preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_empty_preset">
        <source>skill_wheel_manage_presets_empty_preset</source>
        <translation>Empty preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_copy_current_preset">
        <source>skill_wheel_manage_presets_copy_current_preset</source>
        <translation>Copy of &quot;%1&quot;</translation>
    </message>
    <message id="skill_wheel_manage_presets_import_string_placeholder">
        <source>skill_wheel_manage_presets_import_string_placeholder</source>
        <translation>Paste an export code or a planner link</translation>
    </message>
    <message id="skill_wheel_manage_presets_invalid_import_string">
        <source>skill_wheel_manage_presets_invalid_import_string</source>
        <translation>This is not the code of a wheel that can be used.</translation>
    </message>
    <message id="skill_wheel_manage_presets_vocation_mismatch">
        <source>skill_wheel_manage_presets_vocation_mismatch</source>
        <translation>This code is the wheel of another vocation.</translation>
    </message>
    <message id="skill_wheel_manage_presets_too_many_presets">
        <source>skill_wheel_manage_presets_too_many_presets</source>
        <translation>A character can keep %1 presets. Delete one before you make another.</translation>
    </message>
    <message id="import">
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message id="export">
        <source>export</source>
        <translation>Export</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk">
        <source>skill_wheel_dialog_large_perk</source>
        <translation>Large Perk</translation>
    </message>
    <message id="skill_wheel_dialog_medim_perk_more_than_once_info">
        <source>skill_wheel_dialog_medim_perk_more_than_once_info</source>
        <translation>Unlocking this perk more than once raises its effect.</translation>
    </message>
    <message id="skill_wheel_dialog_medium_perk">
        <source>skill_wheel_dialog_medium_perk</source>
        <translation>Medium Perk</translation>
    </message>
    <message id="skill_wheel_dialog_mitigation_perk_info">
        <source>skill_wheel_dialog_mitigation_perk_info</source>
        <translation>Mitigation lowers the damage that the character takes.</translation>
    </message>
    <message id="skill_wheel_dialog_momentum_mod_grade_bonus_information">
        <source>skill_wheel_dialog_momentum_mod_grade_bonus_information</source>
        <translation>Momentum lowers the cooldowns of spells from time to time; higher mod grades raise it.</translation>
    </message>
    <message id="skill_wheel_dialog_more_information">
        <source>skill_wheel_dialog_more_information</source>
        <translation>More Information</translation>
    </message>
    <message id="skill_wheel_dialog_no_change_because_no_premium">
        <source>skill_wheel_dialog_no_change_because_no_premium</source>
        <translation>Only premium characters may take points off the wheel.</translation>
    </message>
    <message id="skill_wheel_dialog_no_changes">
        <source>skill_wheel_dialog_no_changes</source>
        <translation>Nothing has changed.</translation>
    </message>
    <message id="skill_wheel_dialog_no_gem">
        <source>skill_wheel_dialog_no_gem</source>
        <translation>No Gem</translation>
    </message>
    <message id="skill_wheel_dialog_preview_failed">
        <source>skill_wheel_dialog_preview_failed</source>
        <translation>The preview of the Wheel of Destiny cannot be shown for this character.</translation>
    </message>
    <message id="skill_wheel_dialog_resistance">
        <source>skill_wheel_dialog_resistance</source>
        <translation>Resistance</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fillorreset_hint">
        <source>skill_wheel_dialog_right_click_fillorreset_hint</source>
        <translation>Right-click a slot to fill or empty it.</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fillorreset_stepsize_hint">
        <source>skill_wheel_dialog_right_click_fillorreset_stepsize_hint</source>
        <translation>Hold Shift for 10, Ctrl for 100 and both for 1000 points.</translation>
    </message>
    <message id="skill_wheel_dialog_save_preset_tooltip">
        <source>skill_wheel_dialog_save_preset_tooltip</source>
        <translation>Saves the wheel in the current preset and on the server</translation>
    </message>
    <message id="skill_wheel_dialog_summary_tab">
        <source>skill_wheel_dialog_summary_tab</source>
        <translation>Bonuses</translation>
    </message>
    <message id="skill_wheel_dialog_full_summary_tab">
        <source>skill_wheel_dialog_full_summary_tab</source>
        <translation>All</translation>
    </message>
    <message id="skill_wheel_dialog_presets_tab">
        <source>skill_wheel_dialog_presets_tab</source>
        <translation>Presets</translation>
    </message>
    <message id="skill_wheel_dialog_show_full_summary">
        <source>skill_wheel_dialog_show_full_summary</source>
        <translation>Show all bonuses</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk">
        <source>skill_wheel_dialog_small_perk</source>
        <translation>Small Perk</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk_per_point">
        <source>skill_wheel_dialog_small_perk_per_point</source>
        <translation>Per point:</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_info">
        <source>skill_wheel_dialog_unlock_large_perk_info</source>
        <translation>The large perk of a quarter unlocks its levels at %1, %2 and %3 points.</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_medium_perk_info">
        <source>skill_wheel_dialog_unlock_medium_perk_info</source>
        <translation>A full slot unlocks its medium perk.</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_closed">
        <source>skill_wheel_dialog_vessel_activation_closed</source>
        <translation>The vessel is closed%1</translation>
    </message>
    <message id="skill_wheel_dialog_why_no_reduction">
        <source>skill_wheel_dialog_why_no_reduction</source>
        <translation>Points cannot be taken off this wheel.</translation>
    </message>
    <message id="skill_wheel_modinfo_with_grade">
        <source>skill_wheel_modinfo_with_grade</source>
        <translation>%1 (Grade %2)</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_bonus_items_tooltip">
        <source>skill_wheel_skill_promotion_points_bonus_items_tooltip</source>
        <translation>
From items: %1</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_captions">
        <source>skill_wheel_skill_promotion_points_captions</source>
        <translation>Promotion Points</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_header_tooltip">
        <source>skill_wheel_skill_promotion_points_header_tooltip</source>
        <translation>Level: %1
Mod grades: %2 of %3
Special: %4</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving">
        <source>skill_wheel_warning_closing_without_saving</source>
        <translation>The wheel has changes that are not saved. Save them before closing?</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving_title">
        <source>skill_wheel_warning_closing_without_saving_title</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel">
        <source>skill_wheel_warning_no_skill_wheel</source>
        <translation>The Wheel of Destiny opens to premium characters from level %1.</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel_show_preview_part">
        <source>skill_wheel_warning_no_skill_wheel_show_preview_part</source>
        <translation> Press %1 to look at an empty wheel.</translation>
    </message>
    <message id="skill_wheel_warning_switch_preset_without_saving">
        <source>skill_wheel_warning_switch_preset_without_saving</source>
        <translation>The preset %1 has changes that are not saved. Save them first?</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery_info">
        <source>skillwheel_gem_mod_revelation_mastery_info</source>
        <translation>Adds points to the large perk of the gem's quarter.</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_three_mod">
        <source>skill_wheel_dialog_vessel_activation_three_mod</source>
        <translation>three full slots activate all three mod%1</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_two_mod">
        <source>skill_wheel_dialog_vessel_activation_two_mod</source>
        <translation>two full slots activate two mod%1</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_matches_gem_bonus_information">
        <source>skill_wheel_dialog_vessel_matches_gem_bonus_information</source>
        <translation>A vessel takes %1 gem of its own domain, and each of its full slots activates %2 more of the gem's mods: %3, %4, %5. %6 gems carry one mod, %7 gems two and %8 gems three.</translation>
    </message>
    <message id="skill_wheel_dialog_name_dummy">
        <source>skill_wheel_dialog_name_dummy</source>
        <translation>Unknown Character</translation>
    </message>
    <message id="skill_wheel_domain_name_bottomleft">
        <source>skill_wheel_domain_name_bottomleft</source>
        <translation>Bottom Left</translation>
    </message>
    <message id="skill_wheel_domain_name_bottomright">
        <source>skill_wheel_domain_name_bottomright</source>
        <translation>Bottom Right</translation>
    </message>
    <message id="skill_wheel_domain_name_topleft">
        <source>skill_wheel_domain_name_topleft</source>
        <translation>Top Left</translation>
    </message>
    <message id="skill_wheel_domain_name_topright">
        <source>skill_wheel_domain_name_topright</source>
        <translation>Top Right</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery">
        <source>skillwheel_gem_mod_revelation_mastery</source>
        <translation>Revelation Mastery %1: +%2 points</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery_label">
        <source>skillwheel_gem_mod_revelation_mastery_label</source>
        <translation>Revelation Mastery</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery_prefix_short">
        <source>skillwheel_gem_mod_revelation_mastery_prefix_short</source>
        <translation>R. Mastery %1</translation>
    </message>
    <message id="spell_name_kalen">
        <source>spell_name_kalen</source>
        <translation>Kalen</translation>
    </message>
    <message id="spell_name_kalen_ard_hul">
        <source>spell_name_kalen_ard_hul</source>
        <translation>Kalen Ard Hul</translation>
    </message>
    <message id="spell_name_kalen_ary">
        <source>spell_name_kalen_ary</source>
        <translation>Kalen Ary</translation>
    </message>
    <message id="spell_name_kalen_dor">
        <source>spell_name_kalen_dor</source>
        <translation>Kalen Dor</translation>
    </message>
    <message id="spell_name_kalen_dor_ary">
        <source>spell_name_kalen_dor_ary</source>
        <translation>Kalen Dor Ary</translation>
    </message>
    <message id="spell_name_kalen_dor_hul">
        <source>spell_name_kalen_dor_hul</source>
        <translation>Kalen Dor Hul</translation>
    </message>
    <message id="spell_name_kalen_dor_lum">
        <source>spell_name_kalen_dor_lum</source>
        <translation>Kalen Dor Lum</translation>
    </message>
    <message id="spell_name_kalen_dor_pel_tel">
        <source>spell_name_kalen_dor_pel_tel</source>
        <translation>Kalen Dor Pel Tel</translation>
    </message>
    <message id="spell_name_kalen_grom_sal">
        <source>spell_name_kalen_grom_sal</source>
        <translation>Kalen Grom Sal</translation>
    </message>
    <message id="spell_name_kalen_hul">
        <source>spell_name_kalen_hul</source>
        <translation>Kalen Hul</translation>
    </message>
    <message id="spell_name_kalen_lum">
        <source>spell_name_kalen_lum</source>
        <translation>Kalen Lum</translation>
    </message>
    <message id="spell_name_kalen_rel">
        <source>spell_name_kalen_rel</source>
        <translation>Kalen Rel</translation>
    </message>
    <message id="spell_name_kalen_sal">
        <source>spell_name_kalen_sal</source>
        <translation>Kalen Sal</translation>
    </message>
    <message id="spell_name_kalen_sim">
        <source>spell_name_kalen_sim</source>
        <translation>Kalen Sim</translation>
    </message>
    <message id="spell_name_kalen_sim_hul">
        <source>spell_name_kalen_sim_hul</source>
        <translation>Kalen Sim Hul</translation>
    </message>
    <message id="spell_name_karum">
        <source>spell_name_karum</source>
        <translation>Karum</translation>
    </message>
    <message id="spell_name_karum_brun">
        <source>spell_name_karum_brun</source>
        <translation>Karum Brun</translation>
    </message>
    <message id="spell_name_karum_dask">
        <source>spell_name_karum_dask</source>
        <translation>Karum Dask</translation>
    </message>
    <message id="spell_name_karum_dor">
        <source>spell_name_karum_dor</source>
        <translation>Karum Dor</translation>
    </message>
    <message id="spell_name_karum_dor_brun">
        <source>spell_name_karum_dor_brun</source>
        <translation>Karum Dor Brun</translation>
    </message>
    <message id="spell_name_karum_dor_gol">
        <source>spell_name_karum_dor_gol</source>
        <translation>Karum Dor Gol</translation>
    </message>
    <message id="spell_name_karum_dor_hul">
        <source>spell_name_karum_dor_hul</source>
        <translation>Karum Dor Hul</translation>
    </message>
    <message id="spell_name_karum_dor_niv">
        <source>spell_name_karum_dor_niv</source>
        <translation>Karum Dor Niv</translation>
    </message>
    <message id="spell_name_karum_dor_pir">
        <source>spell_name_karum_dor_pir</source>
        <translation>Karum Dor Pir</translation>
    </message>
    <message id="spell_name_karum_dor_zar">
        <source>spell_name_karum_dor_zar</source>
        <translation>Karum Dor Zar</translation>
    </message>
    <message id="spell_name_karum_fen">
        <source>spell_name_karum_fen</source>
        <translation>Karum Fen</translation>
    </message>
    <message id="spell_name_karum_gol">
        <source>spell_name_karum_gol</source>
        <translation>Karum Gol</translation>
    </message>
    <message id="spell_name_karum_grom_brun">
        <source>spell_name_karum_grom_brun</source>
        <translation>Karum Grom Brun</translation>
    </message>
    <message id="spell_name_karum_grom_gol">
        <source>spell_name_karum_grom_gol</source>
        <translation>Karum Grom Gol</translation>
    </message>
    <message id="spell_name_karum_grom_niv">
        <source>spell_name_karum_grom_niv</source>
        <translation>Karum Grom Niv</translation>
    </message>
    <message id="spell_name_karum_grom_zar">
        <source>spell_name_karum_grom_zar</source>
        <translation>Karum Grom Zar</translation>
    </message>
    <message id="spell_name_karum_hask_dask">
        <source>spell_name_karum_hask_dask</source>
        <translation>Karum Hask Dask</translation>
    </message>
    <message id="spell_name_karum_hask_zar">
        <source>spell_name_karum_hask_zar</source>
        <translation>Karum Hask Zar</translation>
    </message>
    <message id="spell_name_karum_hul">
        <source>spell_name_karum_hul</source>
        <translation>Karum Hul</translation>
    </message>
    <message id="spell_name_karum_lis">
        <source>spell_name_karum_lis</source>
        <translation>Karum Lis</translation>
    </message>
    <message id="spell_name_karum_lis_brun">
        <source>spell_name_karum_lis_brun</source>
        <translation>Karum Lis Brun</translation>
    </message>
    <message id="spell_name_karum_lum">
        <source>spell_name_karum_lum</source>
        <translation>Karum Lum</translation>
    </message>
    <message id="spell_name_karum_nek">
        <source>spell_name_karum_nek</source>
        <translation>Karum Nek</translation>
    </message>
    <message id="spell_name_karum_niv">
        <source>spell_name_karum_niv</source>
        <translation>Karum Niv</translation>
    </message>
    <message id="spell_name_karum_pel">
        <source>spell_name_karum_pel</source>
        <translation>Karum Pel</translation>
    </message>
    <message id="spell_name_karum_pir">
        <source>spell_name_karum_pir</source>
        <translation>Karum Pir</translation>
    </message>
    <message id="spell_name_karum_quen">
        <source>spell_name_karum_quen</source>
        <translation>Karum Quen</translation>
    </message>
    <message id="spell_name_karum_quen_hul">
        <source>spell_name_karum_quen_hul</source>
        <translation>Karum Quen Hul</translation>
    </message>
    <message id="spell_name_karum_sim_gol">
        <source>spell_name_karum_sim_gol</source>
        <translation>Karum Sim Gol</translation>
    </message>
    <message id="spell_name_karum_sim_lis">
        <source>spell_name_karum_sim_lis</source>
        <translation>Karum Sim Lis</translation>
    </message>
    <message id="spell_name_karum_sim_pir">
        <source>spell_name_karum_sim_pir</source>
        <translation>Karum Sim Pir</translation>
    </message>
    <message id="spell_name_karum_sim_zar">
        <source>spell_name_karum_sim_zar</source>
        <translation>Karum Sim Zar</translation>
    </message>
    <message id="spell_name_karum_zar">
        <source>spell_name_karum_zar</source>
        <translation>Karum Zar</translation>
    </message>
    <message id="spell_name_kasin_fen">
        <source>spell_name_kasin_fen</source>
        <translation>Kasin Fen</translation>
    </message>
    <message id="spell_name_kasin_gol">
        <source>spell_name_kasin_gol</source>
        <translation>Kasin Gol</translation>
    </message>
    <message id="spell_name_kasta_brun">
        <source>spell_name_kasta_brun</source>
        <translation>Kasta Brun</translation>
    </message>
    <message id="spell_name_kasta_dask">
        <source>spell_name_kasta_dask</source>
        <translation>Kasta Dask</translation>
    </message>
    <message id="spell_name_kasta_hask_tel">
        <source>spell_name_kasta_hask_tel</source>
        <translation>Kasta Hask Tel</translation>
    </message>
    <message id="spell_name_kasta_nek">
        <source>spell_name_kasta_nek</source>
        <translation>Kasta Nek</translation>
    </message>
    <message id="spell_name_kasta_ost">
        <source>spell_name_kasta_ost</source>
        <translation>Kasta Ost</translation>
    </message>
    <message id="spell_name_kasta_sal">
        <source>spell_name_kasta_sal</source>
        <translation>Kasta Sal</translation>
    </message>
    <message id="spell_name_kasta_ulg">
        <source>spell_name_kasta_ulg</source>
        <translation>Kasta Ulg</translation>
    </message>
    <message id="spell_name_kasta_zar">
        <source>spell_name_kasta_zar</source>
        <translation>Kasta Zar</translation>
    </message>
    <message id="spell_name_kavor_brun_fen">
        <source>spell_name_kavor_brun_fen</source>
        <translation>Kavor Brun Fen</translation>
    </message>
    <message id="spell_name_kavor_dor_brun_fen">
        <source>spell_name_kavor_dor_brun_fen</source>
        <translation>Kavor Dor Brun Fen</translation>
    </message>
    <message id="spell_name_kavor_dor_nek">
        <source>spell_name_kavor_dor_nek</source>
        <translation>Kavor Dor Nek</translation>
    </message>
    <message id="spell_name_kavor_dor_niv_fen">
        <source>spell_name_kavor_dor_niv_fen</source>
        <translation>Kavor Dor Niv Fen</translation>
    </message>
    <message id="spell_name_kavor_dor_pel_brun">
        <source>spell_name_kavor_dor_pel_brun</source>
        <translation>Kavor Dor Pel Brun</translation>
    </message>
    <message id="spell_name_kavor_dor_pel_gol">
        <source>spell_name_kavor_dor_pel_gol</source>
        <translation>Kavor Dor Pel Gol</translation>
    </message>
    <message id="spell_name_kavor_dor_pel_niv">
        <source>spell_name_kavor_dor_pel_niv</source>
        <translation>Kavor Dor Pel Niv</translation>
    </message>
    <message id="spell_name_kavor_dor_pel_zar">
        <source>spell_name_kavor_dor_pel_zar</source>
        <translation>Kavor Dor Pel Zar</translation>
    </message>
    <message id="spell_name_kavor_dor_zar_ilm">
        <source>spell_name_kavor_dor_zar_ilm</source>
        <translation>Kavor Dor Zar Ilm</translation>
    </message>
    <message id="spell_name_kavor_gol_fen">
        <source>spell_name_kavor_gol_fen</source>
        <translation>Kavor Gol Fen</translation>
    </message>
    <message id="spell_name_kavor_grom_nek">
        <source>spell_name_kavor_grom_nek</source>
        <translation>Kavor Grom Nek</translation>
    </message>
    <message id="spell_name_kavor_niv_fen">
        <source>spell_name_kavor_niv_fen</source>
        <translation>Kavor Niv Fen</translation>
    </message>
    <message id="spell_name_kavor_oxar_gol">
        <source>spell_name_kavor_oxar_gol</source>
        <translation>Kavor Oxar Gol</translation>
    </message>
    <message id="spell_name_kavor_oxar_niv">
        <source>spell_name_kavor_oxar_niv</source>
        <translation>Kavor Oxar Niv</translation>
    </message>
    <message id="spell_name_kavor_pel_lum">
        <source>spell_name_kavor_pel_lum</source>
        <translation>Kavor Pel Lum</translation>
    </message>
    <message id="spell_name_kavor_pir">
        <source>spell_name_kavor_pir</source>
        <translation>Kavor Pir</translation>
    </message>
    <message id="spell_name_kavor_pir_brun">
        <source>spell_name_kavor_pir_brun</source>
        <translation>Kavor Pir Brun</translation>
    </message>
    <message id="spell_name_kavor_quil">
        <source>spell_name_kavor_quil</source>
        <translation>Kavor Quil</translation>
    </message>
    <message id="spell_name_kavor_rel_brun_fen">
        <source>spell_name_kavor_rel_brun_fen</source>
        <translation>Kavor Rel Brun Fen</translation>
    </message>
    <message id="spell_name_kavor_sim_brun_fen">
        <source>spell_name_kavor_sim_brun_fen</source>
        <translation>Kavor Sim Brun Fen</translation>
    </message>
    <message id="spell_name_kavor_sim_niv_fen">
        <source>spell_name_kavor_sim_niv_fen</source>
        <translation>Kavor Sim Niv Fen</translation>
    </message>
    <message id="spell_name_kavor_sim_pir">
        <source>spell_name_kavor_sim_pir</source>
        <translation>Kavor Sim Pir</translation>
    </message>
    <message id="spell_name_kavor_zar_fen">
        <source>spell_name_kavor_zar_fen</source>
        <translation>Kavor Zar Fen</translation>
    </message>
    <message id="spell_name_kavor_zar_ilm">
        <source>spell_name_kavor_zar_ilm</source>
        <translation>Kavor Zar Ilm</translation>
    </message>
    <message id="spell_name_kavor_zeth_pel_lum">
        <source>spell_name_kavor_zeth_pel_lum</source>
        <translation>Kavor Zeth Pel Lum</translation>
    </message>
    <message id="spell_name_kedra_hask_tel">
        <source>spell_name_kedra_hask_tel</source>
        <translation>Kedra Hask Tel</translation>
    </message>
    <message id="spell_name_kedra_pir">
        <source>spell_name_kedra_pir</source>
        <translation>Kedra Pir</translation>
    </message>
    <message id="spell_name_kedra_tel">
        <source>spell_name_kedra_tel</source>
        <translation>Kedra Tel</translation>
    </message>
    <message id="spell_name_kivne">
        <source>spell_name_kivne</source>
        <translation>Kivne</translation>
    </message>
    <message id="spell_name_kivne_quen_tel">
        <source>spell_name_kivne_quen_tel</source>
        <translation>Kivne Quen Tel</translation>
    </message>
    <message id="spell_name_meska_tel_fid">
        <source>spell_name_meska_tel_fid</source>
        <translation>Meska Tel Fid</translation>
    </message>
    <message id="spell_name_meska_tel_sorn">
        <source>spell_name_meska_tel_sorn</source>
        <translation>Meska Tel Sorn</translation>
    </message>
    <message id="spell_name_meska_tel_wyr">
        <source>spell_name_meska_tel_wyr</source>
        <translation>Meska Tel Wyr</translation>
    </message>
    <message id="spell_name_meska_tel_yth">
        <source>spell_name_meska_tel_yth</source>
        <translation>Meska Tel Yth</translation>
    </message>
    <message id="spell_name_mitor_pel_ary">
        <source>spell_name_mitor_pel_ary</source>
        <translation>Mitor Pel Ary</translation>
    </message>
    <message id="spell_name_mitor_zeth">
        <source>spell_name_mitor_zeth</source>
        <translation>Mitor Zeth</translation>
    </message>
    <message id="spell_name_mitor_zeth_lum">
        <source>spell_name_mitor_zeth_lum</source>
        <translation>Mitor Zeth Lum</translation>
    </message>
    <message id="spell_name_molen">
        <source>spell_name_molen</source>
        <translation>Molen</translation>
    </message>
    <message id="spell_name_molen_dor">
        <source>spell_name_molen_dor</source>
        <translation>Molen Dor</translation>
    </message>
    <message id="spell_name_molen_pel_ary">
        <source>spell_name_molen_pel_ary</source>
        <translation>Molen Pel Ary</translation>
    </message>
    <message id="spell_name_monar_ept">
        <source>spell_name_monar_ept</source>
        <translation>Monar Ept</translation>
    </message>
    <message id="spell_name_moran_dor_fen">
        <source>spell_name_moran_dor_fen</source>
        <translation>Moran Dor Fen</translation>
    </message>
    <message id="spell_name_moran_fen">
        <source>spell_name_moran_fen</source>
        <translation>Moran Fen</translation>
    </message>
    <message id="spell_name_moran_zeth_fen">
        <source>spell_name_moran_zeth_fen</source>
        <translation>Moran Zeth Fen</translation>
    </message>
    <message id="spell_name_morik_brun">
        <source>spell_name_morik_brun</source>
        <translation>Morik Brun</translation>
    </message>
    <message id="spell_name_morik_dask">
        <source>spell_name_morik_dask</source>
        <translation>Morik Dask</translation>
    </message>
    <message id="spell_name_morik_lum">
        <source>spell_name_morik_lum</source>
        <translation>Morik Lum</translation>
    </message>
    <message id="spell_name_morik_nek">
        <source>spell_name_morik_nek</source>
        <translation>Morik Nek</translation>
    </message>
    <message id="spell_name_morik_pel_ary">
        <source>spell_name_morik_pel_ary</source>
        <translation>Morik Pel Ary</translation>
    </message>
    <message id="spell_name_morik_ulg">
        <source>spell_name_morik_ulg</source>
        <translation>Morik Ulg</translation>
    </message>
    <message id="spell_name_morik_zar">
        <source>spell_name_morik_zar</source>
        <translation>Morik Zar</translation>
    </message>
    <message id="spell_name_motal_pel_ary">
        <source>spell_name_motal_pel_ary</source>
        <translation>Motal Pel Ary</translation>
    </message>
    <message id="spell_name_motal_sal">
        <source>spell_name_motal_sal</source>
        <translation>Motal Sal</translation>
    </message>
    <message id="spell_name_motal_zeth">
        <source>spell_name_motal_zeth</source>
        <translation>Motal Zeth</translation>
    </message>
    <message id="spell_name_motal_zeth_lum">
        <source>spell_name_motal_zeth_lum</source>
        <translation>Motal Zeth Lum</translation>
    </message>
    <message id="spell_name_moveo_dor_ilm">
        <source>spell_name_moveo_dor_ilm</source>
        <translation>Moveo Dor Ilm</translation>
    </message>
    <message id="spell_name_moveo_dor_tel_fid">
        <source>spell_name_moveo_dor_tel_fid</source>
        <translation>Moveo Dor Tel Fid</translation>
    </message>
    <message id="spell_name_moveo_dor_tel_sorn">
        <source>spell_name_moveo_dor_tel_sorn</source>
        <translation>Moveo Dor Tel Sorn</translation>
    </message>
    <message id="spell_name_moveo_dor_tel_wyr">
        <source>spell_name_moveo_dor_tel_wyr</source>
        <translation>Moveo Dor Tel Wyr</translation>
    </message>
    <message id="spell_name_moveo_dor_tel_yth">
        <source>spell_name_moveo_dor_tel_yth</source>
        <translation>Moveo Dor Tel Yth</translation>
    </message>
    <message id="spell_name_moveo_ilm">
        <source>spell_name_moveo_ilm</source>
        <translation>Moveo Ilm</translation>
    </message>
    <message id="spell_name_moveo_krah_lum">
        <source>spell_name_moveo_krah_lum</source>
        <translation>Moveo Krah Lum</translation>
    </message>
    <message id="spell_name_moveo_tel">
        <source>spell_name_moveo_tel</source>
        <translation>Moveo Tel</translation>
    </message>
    <message id="spell_name_moveo_tel_ost">
        <source>spell_name_moveo_tel_ost</source>
        <translation>Moveo Tel Ost</translation>
    </message>
    <message id="spell_name_moveo_zar_ilm">
        <source>spell_name_moveo_zar_ilm</source>
        <translation>Moveo Zar Ilm</translation>
    </message>
    <message id="spell_name_vedra_ary">
        <source>spell_name_vedra_ary</source>
        <translation>Vedra Ary</translation>
    </message>
    <message id="spell_name_vedun_krah_brun">
        <source>spell_name_vedun_krah_brun</source>
        <translation>Vedun Krah Brun</translation>
    </message>
    <message id="spell_name_vedun_krah_gol">
        <source>spell_name_vedun_krah_gol</source>
        <translation>Vedun Krah Gol</translation>
    </message>
    <message id="spell_name_vedun_krah_sal">
        <source>spell_name_vedun_krah_sal</source>
        <translation>Vedun Krah Sal</translation>
    </message>
    <message id="spell_name_vedun_krah_ulg">
        <source>spell_name_vedun_krah_ulg</source>
        <translation>Vedun Krah Ulg</translation>
    </message>
    <message id="spell_name_vedun_krah_zar">
        <source>spell_name_vedun_krah_zar</source>
        <translation>Vedun Krah Zar</translation>
    </message>
    <message id="spell_name_vedun_ost">
        <source>spell_name_vedun_ost</source>
        <translation>Vedun Ost</translation>
    </message>
    <message id="spell_name_vedun_pel_brun">
        <source>spell_name_vedun_pel_brun</source>
        <translation>Vedun Pel Brun</translation>
    </message>
    <message id="spell_name_vedun_pel_fen">
        <source>spell_name_vedun_pel_fen</source>
        <translation>Vedun Pel Fen</translation>
    </message>
    <message id="spell_name_vedun_pel_krah_brun">
        <source>spell_name_vedun_pel_krah_brun</source>
        <translation>Vedun Pel Krah Brun</translation>
    </message>
    <message id="spell_name_vedun_pel_krah_ulg">
        <source>spell_name_vedun_pel_krah_ulg</source>
        <translation>Vedun Pel Krah Ulg</translation>
    </message>
    <message id="spell_name_vedun_pel_krah_zar">
        <source>spell_name_vedun_pel_krah_zar</source>
        <translation>Vedun Pel Krah Zar</translation>
    </message>
    <message id="spell_name_vedun_pel_ulg">
        <source>spell_name_vedun_pel_ulg</source>
        <translation>Vedun Pel Ulg</translation>
    </message>
    <message id="spell_name_vedun_pel_zar">
        <source>spell_name_vedun_pel_zar</source>
        <translation>Vedun Pel Zar</translation>
    </message>
    <message id="spell_name_vedun_tel_brun">
        <source>spell_name_vedun_tel_brun</source>
        <translation>Vedun Tel Brun</translation>
    </message>
    <message id="spell_name_velan_dor">
        <source>spell_name_velan_dor</source>
        <translation>Velan Dor</translation>
    </message>
    <message id="spell_name_velan_sal">
        <source>spell_name_velan_sal</source>
        <translation>Velan Sal</translation>
    </message>
    <message id="spell_name_vemor_brun">
        <source>spell_name_vemor_brun</source>
        <translation>Vemor Brun</translation>
    </message>
    <message id="spell_name_vemor_dor_nek">
        <source>spell_name_vemor_dor_nek</source>
        <translation>Vemor Dor Nek</translation>
    </message>
    <message id="spell_name_vemor_gol">
        <source>spell_name_vemor_gol</source>
        <translation>Vemor Gol</translation>
    </message>
    <message id="spell_name_vemor_lis_zar">
        <source>spell_name_vemor_lis_zar</source>
        <translation>Vemor Lis Zar</translation>
    </message>
    <message id="spell_name_vemor_lum">
        <source>spell_name_vemor_lum</source>
        <translation>Vemor Lum</translation>
    </message>
    <message id="spell_name_vemor_niv">
        <source>spell_name_vemor_niv</source>
        <translation>Vemor Niv</translation>
    </message>
    <message id="spell_name_vemor_pel_brun">
        <source>spell_name_vemor_pel_brun</source>
        <translation>Vemor Pel Brun</translation>
    </message>
    <message id="spell_name_vemor_pel_gol">
        <source>spell_name_vemor_pel_gol</source>
        <translation>Vemor Pel Gol</translation>
    </message>
    <message id="spell_name_vemor_pel_niv">
        <source>spell_name_vemor_pel_niv</source>
        <translation>Vemor Pel Niv</translation>
    </message>
    <message id="spell_name_vemor_pel_zar">
        <source>spell_name_vemor_pel_zar</source>
        <translation>Vemor Pel Zar</translation>
    </message>
    <message id="spell_name_vemor_rel_lis_zar">
        <source>spell_name_vemor_rel_lis_zar</source>
        <translation>Vemor Rel Lis Zar</translation>
    </message>
    <message id="spell_name_vemor_zar">
        <source>spell_name_vemor_zar</source>
        <translation>Vemor Zar</translation>
    </message>
    <message id="spell_name_vesta_elu">
        <source>spell_name_vesta_elu</source>
        <translation>Vesta Elu</translation>
    </message>
    <message id="spell_name_vesta_nek">
        <source>spell_name_vesta_nek</source>
        <translation>Vesta Nek</translation>
    </message>
    <message id="spell_name_vesta_ulg">
        <source>spell_name_vesta_ulg</source>
        <translation>Vesta Ulg</translation>
    </message>
    <message id="spell_name_vetis_gol">
        <source>spell_name_vetis_gol</source>
        <translation>Vetis Gol</translation>
    </message>
    <message id="spell_name_vetis_krah">
        <source>spell_name_vetis_krah</source>
        <translation>Vetis Krah</translation>
    </message>
    <message id="time_hour_short">
        <source>time_hour_short</source>
        <translation>%1h</translation>
    </message>
    <message id="mana_leech">
        <source>mana_leech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="onslaught_caption">
        <source>onslaught_caption</source>
        <translation>Onslaught</translation>
    </message>
    <message id="ruse_caption">
        <source>ruse_caption</source>
        <translation>Ruse</translation>
    </message>
    <message id="momentum_caption">
        <source>momentum_caption</source>
        <translation>Momentum</translation>
    </message>
    <message id="transcendence_caption">
        <source>transcendence_caption</source>
        <translation>Transcendence</translation>
    </message>
    <message id="cleave_percent">
        <source>cleave_percent</source>
        <translation>Cleave</translation>
    </message>
    <message id="magic_shield_capacity_flat_bonus">
        <source>magic_shield_capacity_flat_bonus</source>
        <translation>Flat</translation>
    </message>
    <message id="magic_shield_capacity_percent_bonus">
        <source>magic_shield_capacity_percent_bonus</source>
        <translation>Percent</translation>
    </message>
    <message id="perfect_shot_range_extra_damage">
        <source>perfect_shot_range_extra_damage</source>
        <translation>At Range %1</translation>
    </message>
    <message id="damage_reflection_amount">
        <source>damage_reflection_amount</source>
        <translation>Damage Reflection</translation>
    </message>
    <message id="passiveability_name_giftoflife">
        <source>passiveability_name_giftoflife</source>
        <translation>Gift of Life</translation>
    </message>
    <message id="news_category_majorupdates">
        <source>news_category_majorupdates</source>
        <translation>Major Updates</translation>
    </message>
    <message id="news_category_majorupdates_tooltip">
        <source>news_category_majorupdates_tooltip</source>
        <translation>The big changes of the game world</translation>
    </message>
    <message id="news_category_support">
        <source>news_category_support</source>
        <translation>Support</translation>
    </message>
    <message id="news_category_support_tooltip">
        <source>news_category_support_tooltip</source>
        <translation>Notes of the customer support</translation>
    </message>
    <message id="news_category_usefulinfo">
        <source>news_category_usefulinfo</source>
        <translation>Useful Info</translation>
    </message>
    <message id="news_category_usefulinfo_tooltip">
        <source>news_category_usefulinfo_tooltip</source>
        <translation>Hints worth knowing</translation>
    </message>
    <message id="news_category_gamecontents">
        <source>news_category_gamecontents</source>
        <translation>Game Contents</translation>
    </message>
    <message id="news_category_gamecontents_tooltip">
        <source>news_category_gamecontents_tooltip</source>
        <translation>New content in the game world</translation>
    </message>
    <message id="news_category_clientfeatures">
        <source>news_category_clientfeatures</source>
        <translation>Client Features</translation>
    </message>
    <message id="news_category_clientfeatures_tooltip">
        <source>news_category_clientfeatures_tooltip</source>
        <translation>What is new in the client</translation>
    </message>
    <message id="news_dialog_caption">
        <source>news_dialog_caption</source>
        <translation>News</translation>
    </message>
    <message id="news_error_text">
        <source>news_error_text</source>
        <translation>The news could not be loaded.</translation>
    </message>
    <message id="calendar_caption">
        <source>calendar_caption</source>
        <translation>Event Calendar</translation>
    </message>
    <message id="calendar_serversave_explanation">
        <source>calendar_serversave_explanation</source>
        <translation>Events begin and end with the server save at 10:00 server time.</translation>
    </message>
    <message id="calendar_current_events_caption">
        <source>calendar_current_events_caption</source>
        <translation>Current Events</translation>
    </message>
    <message id="buttonbar_news_open_tooltip">
        <source>buttonbar_news_open_tooltip</source>
        <translation>Open the news</translation>
    </message>
    <message id="add_details_character">
        <source>add_details_character</source>
        <translation>Add details about %1</translation>
    </message>
    <message id="add_details_statement">
        <source>add_details_statement</source>
        <translation>Add details about the statement</translation>
    </message>
    <message id="add_details_text">
        <source>add_details_text</source>
        <translation>Add details about the text</translation>
    </message>
    <message id="bugreport_caption">
        <source>bugreport_caption</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="bugreport_description">
        <source>bugreport_description</source>
        <translation>Describe the bug as exactly as you can.</translation>
    </message>
    <message id="bugreport_not_allowed">
        <source>bugreport_not_allowed</source>
        <translation>You cannot report bugs at the moment.</translation>
    </message>
    <message id="bugreport_type_map">
        <source>bugreport_type_map</source>
        <translation>A fault of the map</translation>
    </message>
    <message id="bugreport_type_typo">
        <source>bugreport_type_typo</source>
        <translation>A typo</translation>
    </message>
    <message id="bugreport_type_technical">
        <source>bugreport_type_technical</source>
        <translation>A technical problem</translation>
    </message>
    <message id="bugreport_type_other">
        <source>bugreport_type_other</source>
        <translation>Something else</translation>
    </message>
    <message id="bugreport_not_allowed_reason_not_yet_set">
        <source>bugreport_not_allowed_reason_not_yet_set</source>
        <translation>The server has not yet told whether you may send bug reports. Please try again in a moment.</translation>
    </message>
    <message id="bugreport_not_allowed_reason_blacklisted">
        <source>bugreport_not_allowed_reason_blacklisted</source>
        <translation>This account may not send bug reports.</translation>
    </message>
    <message id="bugreport_not_allowed_reason_not_enough_loyalty">
        <source>bugreport_not_allowed_reason_not_enough_loyalty</source>
        <translation>Your account has not been with the game long enough to send bug reports.</translation>
    </message>
    <message id="bugreport_not_allowed_reason_too_many_reports">
        <source>bugreport_not_allowed_reason_too_many_reports</source>
        <translation>You have sent too many bug reports lately. Please wait before you send another one.</translation>
    </message>
    <message id="characters_left">
        <source>characters_left</source>
        <translation>%1 characters left</translation>
    </message>
    <message id="comment_caption">
        <source>comment_caption</source>
        <translation>Comment:</translation>
    </message>
    <message id="crashreport_dialog_basic_report_caption">
        <source>crashreport_dialog_basic_report_caption</source>
        <translation>Basic report</translation>
    </message>
    <message id="crashreport_dialog_basic_report_description">
        <source>crashreport_dialog_basic_report_description</source>
        <translation>The basic report holds the client's version and what it was doing.</translation>
    </message>
    <message id="crashreport_dialog_caption">
        <source>crashreport_dialog_caption</source>
        <translation>Crash Report</translation>
    </message>
    <message id="crashreport_dialog_description">
        <source>crashreport_dialog_description</source>
        <translation>The client closed unexpectedly last time. Please help us to fix the problem by sending a report.</translation>
    </message>
    <message id="crashreport_dialog_full_report_caption">
        <source>crashreport_dialog_full_report_caption</source>
        <translation>Full report</translation>
    </message>
    <message id="crashreport_dialog_full_report_description">
        <source>crashreport_dialog_full_report_description</source>
        <translation>The full report adds the last log messages and the crash dump.</translation>
    </message>
    <message id="crashreport_dialog_no_log_messages">
        <source>crashreport_dialog_no_log_messages</source>
        <translation>No log messages.</translation>
    </message>
    <message id="crashreport_dialog_send_full_report">
        <source>crashreport_dialog_send_full_report</source>
        <translation>Send Full Report</translation>
    </message>
    <message id="crashreport_dialog_user_comment">
        <source>crashreport_dialog_user_comment</source>
        <translation>What were you doing when the client closed?</translation>
    </message>
    <message id="enter_comment">
        <source>enter_comment</source>
        <translation>Please enter a comment.</translation>
    </message>
    <message id="give_translation_caption">
        <source>give_translation_caption</source>
        <translation>Translation (if not in English):</translation>
    </message>
    <message id="more_details_caption">
        <source>more_details_caption</source>
        <translation>More details:</translation>
    </message>
    <message id="name_caption">
        <source>name_caption</source>
        <translation>Name:</translation>
    </message>
    <message id="new_report_too_soon_error">
        <source>new_report_too_soon_error</source>
        <translation>You can send a new report only ten minutes after your last one.</translation>
    </message>
    <message id="reason_caption">
        <source>reason_caption</source>
        <translation>Reason:</translation>
    </message>
    <message id="report_violation_caption">
        <source>report_violation_caption</source>
        <translation>Report %1</translation>
    </message>
    <message id="report_violation_type_bot">
        <source>report_violation_type_bot</source>
        <translation>Bot/Macro</translation>
    </message>
    <message id="report_violation_type_statement">
        <source>report_violation_type_statement</source>
        <translation>Statement</translation>
    </message>
    <message id="report_violation_type_text">
        <source>report_violation_type_text</source>
        <translation>Text</translation>
    </message>
    <message id="screenshot_saved">
        <source>screenshot_saved</source>
        <translation>Screenshot (%1) saved to %2.</translation>
    </message>
    <message id="select_reason">
        <source>select_reason</source>
        <translation>Please select a reason.</translation>
    </message>
    <message id="select_violated_rule">
        <source>select_violated_rule</source>
        <translation>Select the violated rule</translation>
    </message>
    <message id="insulting_reason_caption">
        <source>insulting_reason_caption</source>
        <translation>Insulting</translation>
    </message>
    <message id="racist_reason_caption">
        <source>racist_reason_caption</source>
        <translation>Racist</translation>
    </message>
    <message id="sexually_related_reason_caption">
        <source>sexually_related_reason_caption</source>
        <translation>Sexually related</translation>
    </message>
    <message id="drug_related_reason_caption">
        <source>drug_related_reason_caption</source>
        <translation>Drug-related</translation>
    </message>
    <message id="harassing_reason_caption">
        <source>harassing_reason_caption</source>
        <translation>Harassing</translation>
    </message>
    <message id="generally_objectionable_reason_caption">
        <source>generally_objectionable_reason_caption</source>
        <translation>Generally objectionable</translation>
    </message>
    <message id="duplicated_statement_reason_caption">
        <source>duplicated_statement_reason_caption</source>
        <translation>Repeating a statement</translation>
    </message>
    <message id="badly_formatted_nonsensical_reason_caption">
        <source>badly_formatted_nonsensical_reason_caption</source>
        <translation>Badly formatted or nonsensical</translation>
    </message>
    <message id="advertising_brand_reason_caption">
        <source>advertising_brand_reason_caption</source>
        <translation>Advertising a brand or product</translation>
    </message>
    <message id="advertising_rl_reason_caption">
        <source>advertising_rl_reason_caption</source>
        <translation>Advertising something outside the game</translation>
    </message>
    <message id="advertising_money_reason_caption">
        <source>advertising_money_reason_caption</source>
        <translation>Trading for real money</translation>
    </message>
    <message id="religious_political_reason_caption">
        <source>religious_political_reason_caption</source>
        <translation>Religious or political</translation>
    </message>
    <message id="off_topic_reason_caption">
        <source>off_topic_reason_caption</source>
        <translation>Off topic</translation>
    </message>
    <message id="violating_language_restriction_reason_caption">
        <source>violating_language_restriction_reason_caption</source>
        <translation>Breaking a channel's language rule</translation>
    </message>
    <message id="disclosing_personal_data_reason_caption">
        <source>disclosing_personal_data_reason_caption</source>
        <translation>Disclosing personal data</translation>
    </message>
    <message id="supporting_rule_violation_reason_caption">
        <source>supporting_rule_violation_reason_caption</source>
        <translation>Supporting a rule violation</translation>
    </message>
    <message id="bug_abuse_reason_caption">
        <source>bug_abuse_reason_caption</source>
        <translation>Abusing a bug</translation>
    </message>
    <message id="using_unofficial_software_to_play_reason_caption">
        <source>using_unofficial_software_to_play_reason_caption</source>
        <translation>Using unofficial software to play</translation>
    </message>
    <message id="pretending_to_be_veltrak_reason_caption">
        <source>pretending_to_be_veltrak_reason_caption</source>
        <translation>Pretending to be Veltrak staff</translation>
    </message>
    <message id="wrong_information_about_veltrak_reason_caption">
        <source>wrong_information_about_veltrak_reason_caption</source>
        <translation>Spreading false information about Veltrak</translation>
    </message>
    <message id="boycott_veltrak_reason_caption">
        <source>boycott_veltrak_reason_caption</source>
        <translation>Calling for a boycott of Veltrak</translation>
    </message>
    <message id="false_information_to_veltrak_reason_caption">
        <source>false_information_to_veltrak_reason_caption</source>
        <translation>Giving Veltrak false information</translation>
    </message>
    <message id="account_theft_reason_caption">
        <source>account_theft_reason_caption</source>
        <translation>Account theft</translation>
    </message>
    <message id="attacking_veltrak_reason_caption">
        <source>attacking_veltrak_reason_caption</source>
        <translation>Attacking Veltrak's services</translation>
    </message>
    <message id="applicable_law_reason_caption">
        <source>applicable_law_reason_caption</source>
        <translation>Breaking the law</translation>
    </message>
    <message id="dravo_service_agreement_reason_caption">
        <source>dravo_service_agreement_reason_caption</source>
        <translation>Breaking the Dravo service agreement</translation>
    </message>
    <message id="right_third_party_reason_caption">
        <source>right_third_party_reason_caption</source>
        <translation>Breaking a third party's rights</translation>
    </message>
    <message id="insulting_name_example">
        <source>insulting_name_example</source>
        <translation>A name that insults others, such as a swear word.</translation>
    </message>
    <message id="racist_name_example">
        <source>racist_name_example</source>
        <translation>A name that attacks people for their origin or the colour of their skin.</translation>
    </message>
    <message id="sexually_related_name_example">
        <source>sexually_related_name_example</source>
        <translation>A name that refers to sex or to sexual body parts.</translation>
    </message>
    <message id="drug_related_name_example">
        <source>drug_related_name_example</source>
        <translation>A name that refers to drugs or to taking them.</translation>
    </message>
    <message id="harassing_name_example">
        <source>harassing_name_example</source>
        <translation>A name that mocks or threatens another player.</translation>
    </message>
    <message id="generally_objectionable_name_example">
        <source>generally_objectionable_name_example</source>
        <translation>A name that glorifies violence or is otherwise offensive.</translation>
    </message>
    <message id="advertising_brand_name_example">
        <source>advertising_brand_name_example</source>
        <translation>A name that advertises a brand, a product or a company.</translation>
    </message>
    <message id="advertising_rl_name_example">
        <source>advertising_rl_name_example</source>
        <translation>A name that advertises a web site or something else outside the game.</translation>
    </message>
    <message id="advertising_money_name_example">
        <source>advertising_money_name_example</source>
        <translation>A name that offers game goods or characters for real money.</translation>
    </message>
    <message id="religious_political_name_example">
        <source>religious_political_name_example</source>
        <translation>A name of a religious or political leader, or one that spreads such views.</translation>
    </message>
    <message id="supporting_rule_violation_name_example">
        <source>supporting_rule_violation_name_example</source>
        <translation>A name that calls others to break the rules.</translation>
    </message>
    <message id="insulting_statement_example">
        <source>insulting_statement_example</source>
        <translation>A statement that insults another player.</translation>
    </message>
    <message id="racist_statement_example">
        <source>racist_statement_example</source>
        <translation>A statement that attacks people for their origin or the colour of their skin.</translation>
    </message>
    <message id="sexually_related_statement_example">
        <source>sexually_related_statement_example</source>
        <translation>A statement that refers to sex or to sexual body parts.</translation>
    </message>
    <message id="drug_related_statement_example">
        <source>drug_related_statement_example</source>
        <translation>A statement that refers to drugs or to taking them.</translation>
    </message>
    <message id="harassing_statement_example">
        <source>harassing_statement_example</source>
        <translation>A statement that mocks, stalks or threatens another player.</translation>
    </message>
    <message id="generally_objectionable_statement_example">
        <source>generally_objectionable_statement_example</source>
        <translation>A statement that glorifies violence or is otherwise offensive.</translation>
    </message>
    <message id="duplicated_statement_statement_example">
        <source>duplicated_statement_statement_example</source>
        <translation>The same statement, said again and again.</translation>
    </message>
    <message id="badly_formatted_nonsensical_statement_example">
        <source>badly_formatted_nonsensical_statement_example</source>
        <translation>A statement of random letters, or one written so that nobody can read it.</translation>
    </message>
    <message id="advertising_brand_statement_example">
        <source>advertising_brand_statement_example</source>
        <translation>A statement that advertises a brand, a product or a company.</translation>
    </message>
    <message id="advertising_rl_statement_example">
        <source>advertising_rl_statement_example</source>
        <translation>A statement that advertises a web site or something else outside the game.</translation>
    </message>
    <message id="advertising_money_statement_example">
        <source>advertising_money_statement_example</source>
        <translation>A statement that offers game goods or characters for real money.</translation>
    </message>
    <message id="religious_political_statement_example">
        <source>religious_political_statement_example</source>
        <translation>A statement that preaches a religion or political views.</translation>
    </message>
    <message id="off_topic_statement_example">
        <source>off_topic_statement_example</source>
        <translation>A statement that does not belong in the channel it was made in.</translation>
    </message>
    <message id="violating_language_restriction_statement_example">
        <source>violating_language_restriction_statement_example</source>
        <translation>A statement in a language that the channel does not allow.</translation>
    </message>
    <message id="disclosing_personal_data_statement_example">
        <source>disclosing_personal_data_statement_example</source>
        <translation>A statement that tells another person's address, telephone number or other private details.</translation>
    </message>
    <message id="supporting_rule_violation_statement_example">
        <source>supporting_rule_violation_statement_example</source>
        <translation>A statement that calls others to break the rules.</translation>
    </message>
    <message id="bug_abuse_statement_example">
        <source>bug_abuse_statement_example</source>
        <translation>A statement that tells others how to abuse a fault of the game.</translation>
    </message>
    <message id="using_unofficial_software_to_play_statement_example">
        <source>using_unofficial_software_to_play_statement_example</source>
        <translation>A statement that offers or recommends a bot or another unofficial program to play with.</translation>
    </message>
    <message id="pretending_to_be_veltrak_statement_example">
        <source>pretending_to_be_veltrak_statement_example</source>
        <translation>A statement that claims to come from Veltrak or its staff.</translation>
    </message>
    <message id="wrong_information_about_veltrak_statement_example">
        <source>wrong_information_about_veltrak_statement_example</source>
        <translation>A statement that spreads false rumours about Veltrak.</translation>
    </message>
    <message id="boycott_veltrak_statement_example">
        <source>boycott_veltrak_statement_example</source>
        <translation>A statement that calls others to boycott Veltrak or the game.</translation>
    </message>
    <message id="false_information_to_veltrak_statement_example">
        <source>false_information_to_veltrak_statement_example</source>
        <translation>A statement that gives Veltrak false details, such as a false report.</translation>
    </message>
    <message id="account_theft_statement_example">
        <source>account_theft_statement_example</source>
        <translation>A statement that tries to get another player's account data.</translation>
    </message>
    <message id="attacking_veltrak_statement_example">
        <source>attacking_veltrak_statement_example</source>
        <translation>A statement that calls for attacks on Veltrak's servers or services.</translation>
    </message>
    <message id="applicable_law_statement_example">
        <source>applicable_law_statement_example</source>
        <translation>A statement that breaks the law, such as a threat of violence.</translation>
    </message>
    <message id="dravo_service_agreement_statement_example">
        <source>dravo_service_agreement_statement_example</source>
        <translation>A statement that breaks the Dravo service agreement.</translation>
    </message>
    <message id="right_third_party_statement_example">
        <source>right_third_party_statement_example</source>
        <translation>A statement that breaks another person's rights, such as a copyright.</translation>
    </message>
    <message id="using_unofficial_software_to_play_bot_example">
        <source>using_unofficial_software_to_play_bot_example</source>
        <translation>The character is played by a program, a bot or a macro, instead of by a person at the keyboard.</translation>
    </message>
    <message id="send">
        <source>send</source>
        <translation>Send</translation>
    </message>
    <message id="statement_caption">
        <source>statement_caption</source>
        <translation>Statement:</translation>
    </message>
    <message id="step_x_of_3">
        <source>step_x_of_3</source>
        <translation>Step %1 of 3: %2</translation>
    </message>
    <message id="translation_caption">
        <source>translation_caption</source>
        <translation>Translation:</translation>
    </message>
    <message id="verify_report">
        <source>verify_report</source>
        <translation>Check your report of the %1</translation>
    </message>
    <message id="configbackup_create_directory_failed">
        <source>configbackup_create_directory_failed</source>
        <translation>The folder for the settings could not be created: %1</translation>
    </message>
    <message id="configbackup_read_backup_failed">
        <source>configbackup_read_backup_failed</source>
        <translation>The backup file could not be read: %1</translation>
    </message>
    <message id="configbackup_unpack_failed">
        <source>configbackup_unpack_failed</source>
        <translation>The file is no settings backup.</translation>
    </message>
    <message id="configbackup_unsupported_format">
        <source>configbackup_unsupported_format</source>
        <translation>The backup holds entries that cannot be restored. Nothing was changed.</translation>
    </message>
    <message id="configbackup_write_file_failed">
        <source>configbackup_write_file_failed</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message id="configbackup_settings_kept">
        <source>configbackup_settings_kept</source>
        <translation>Your settings were left as they were.</translation>
    </message>
    <message id="configbackup_foreign_entry">
        <source>configbackup_foreign_entry</source>
        <translation>The backup holds %1, which is no settings file of the client. Nothing was changed.</translation>
    </message>
    <message id="configbackup_repeated_entry">
        <source>configbackup_repeated_entry</source>
        <translation>The backup holds %1 more than once. Nothing was changed.</translation>
    </message>
    <message id="configbackup_folder_in_the_way">
        <source>configbackup_folder_in_the_way</source>
        <translation>A folder stands where the backup puts the file %1.</translation>
    </message>
    <message id="configbackup_recovery_failed">
        <source>configbackup_recovery_failed</source>
        <translation>A settings import that was interrupted could not be finished or undone: %1
Some of your settings may be those of the backup; the client tries again at its next start.</translation>
    </message>
    <message id="configbackup_journal_unreadable">
        <source>configbackup_journal_unreadable</source>
        <translation>A settings import was interrupted, and its record cannot be read; it was kept as %1. Some of your settings may be those of the backup: import it again to have all of them.</translation>
    </message>
    <message id="configbackup_recovery_kept_files">
        <source>configbackup_recovery_kept_files</source>
        <translation>A settings import was interrupted, and some of its files were not as it had left them. They were kept as they are, together with the files beside them:
%1
Your settings may be partly those of the backup: look at these files and keep what you want of them.</translation>
    </message>
    <message id="configbackup_copy_in_the_way">
        <source>configbackup_copy_in_the_way</source>
        <translation>%1 lies where the import puts a copy of its own. Move it elsewhere, then import again.</translation>
    </message>
    <message id="graphics_setting_requires_restart_caption">
        <source>graphics_setting_requires_restart_caption</source>
        <translation>Restart Required</translation>
    </message>
    <message id="graphics_setting_requires_restart_text">
        <source>graphics_setting_requires_restart_text</source>
        <translation>The changed graphics settings take effect after a restart of the client.</translation>
    </message>
    <message id="howtoruleviolationreport_caption">
        <source>howtoruleviolationreport_caption</source>
        <translation>Reporting Rule Violations</translation>
    </message>
    <message id="howtoruleviolationreport_text">
        <source>howtoruleviolationreport_text</source>
        <translation>To report a rule violation, open the context menu on the character or the statement and choose the report entry.</translation>
    </message>
    <message id="off">
        <source>off</source>
        <translation>off</translation>
    </message>
    <message id="options">
        <source>options</source>
        <translation>Options</translation>
    </message>
    <message id="optionsmenu_action_bars">
        <source>optionsmenu_action_bars</source>
        <translation>Action Bars</translation>
    </message>
    <message id="optionsmenu_action_buttons_hotkeys">
        <source>optionsmenu_action_buttons_hotkeys</source>
        <translation>Action Buttons</translation>
    </message>
    <message id="optionsmenu_antialiasing_mode">
        <source>optionsmenu_antialiasing_mode</source>
        <translation>Antialiasing</translation>
    </message>
    <message id="optionsmenu_antialiasing_mode_help">
        <source>optionsmenu_antialiasing_mode_help</source>
        <translation>How the game window smooths scaled graphics.</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_help">
        <source>optionsmenu_auto_screenshots_help</source>
        <translation>Screenshots can be taken by themselves when something happens in the game.</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_help_events">
        <source>optionsmenu_auto_screenshots_help_events</source>
        <translation>Choose the events that take a screenshot.</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_select_events_caption">
        <source>optionsmenu_auto_screenshots_select_events_caption</source>
        <translation>Take a screenshot on:</translation>
    </message>
    <message id="optionsmenu_bar">
        <source>optionsmenu_bar</source>
        <translation>Bar %1</translation>
    </message>
    <message id="optionsmenu_basic_options">
        <source>optionsmenu_basic_options</source>
        <translation>Basic Options</translation>
    </message>
    <message id="optionsmenu_battle_sounds">
        <source>optionsmenu_battle_sounds</source>
        <translation>Battle Sounds</translation>
    </message>
    <message id="optionsmenu_button_bar">
        <source>optionsmenu_button_bar</source>
        <translation>Button Bar</translation>
    </message>
    <message id="optionsmenu_buttonbar_disable_button_tooltip">
        <source>optionsmenu_buttonbar_disable_button_tooltip</source>
        <translation>Hide the selected buttons (Shift or Ctrl and a click selects several, Ctrl+A all)</translation>
    </message>
    <message id="optionsmenu_buttonbar_disabled_buttons">
        <source>optionsmenu_buttonbar_disabled_buttons</source>
        <translation>Hidden buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_enable_button_tooltip">
        <source>optionsmenu_buttonbar_enable_button_tooltip</source>
        <translation>Show the selected buttons on the bar (Shift or Ctrl and a click selects several, Ctrl+A all)</translation>
    </message>
    <message id="optionsmenu_buttonbar_enabled_buttons">
        <source>optionsmenu_buttonbar_enabled_buttons</source>
        <translation>Shown buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_button_down_tooltip">
        <source>optionsmenu_buttonbar_move_button_down_tooltip</source>
        <translation>Move the button down</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_button_up_tooltip">
        <source>optionsmenu_buttonbar_move_button_up_tooltip</source>
        <translation>Move the button up</translation>
    </message>
    <message id="optionsmenu_clear_action_bar">
        <source>optionsmenu_clear_action_bar</source>
        <translation>Clear %1 action bar</translation>
    </message>
    <message id="optionsmenu_clear_actionbar_help">
        <source>optionsmenu_clear_actionbar_help</source>
        <translation>Removes every assignment of the chosen bars when the options are applied.</translation>
    </message>
    <message id="optionsmenu_colorize_loot">
        <source>optionsmenu_colorize_loot</source>
        <translation>Colour loot</translation>
    </message>
    <message id="optionsmenu_colorize_loot_help">
        <source>optionsmenu_colorize_loot_help</source>
        <translation>How looted objects are marked by their value.</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_caption">
        <source>optionsmenu_confirm_options_import_caption</source>
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_text">
        <source>optionsmenu_confirm_options_import_text</source>
        <translation>The imported settings replace your current ones. Continue?</translation>
    </message>
    <message id="optionsmenu_console">
        <source>optionsmenu_console</source>
        <translation>Console</translation>
    </message>
    <message id="optionsmenu_controls">
        <source>optionsmenu_controls</source>
        <translation>Controls</translation>
    </message>
    <message id="optionsmenu_default_hotkeys">
        <source>optionsmenu_default_hotkeys</source>
        <translation>Default Hotkeys</translation>
    </message>
    <message id="optionsmenu_default_hotkeys_basic_name">
        <source>optionsmenu_default_hotkeys_basic_name</source>
        <translation>Hotkeys</translation>
    </message>
    <message id="optionsmenu_disable_fps_limit">
        <source>optionsmenu_disable_fps_limit</source>
        <translation>No frame rate limit</translation>
    </message>
    <message id="optionsmenu_disable_fps_limit_help">
        <source>optionsmenu_disable_fps_limit_help</source>
        <translation>Draws as many frames as the computer can.</translation>
    </message>
    <message id="optionsmenu_effects">
        <source>optionsmenu_effects</source>
        <translation>Effects</translation>
    </message>
    <message id="optionsmenu_engine">
        <source>optionsmenu_engine</source>
        <translation>Graphics engine</translation>
    </message>
    <message id="optionsmenu_engine_tooltip">
        <source>optionsmenu_engine_tooltip</source>
        <translation>The graphics engine used from the next start on.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_auto">
        <source>optionsmenu_engine_tooltip_auto</source>
        <translation>The client currently runs with %1.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_disabled">
        <source>optionsmenu_engine_tooltip_disabled</source>
        <translation>Not offered on this system:</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_help">
        <source>optionsmenu_engine_tooltip_help</source>
        <translation>Choose another engine when the game window shows errors.</translation>
    </message>
    <message id="optionsmenu_expirewhenunused_enabled">
        <source>optionsmenu_expirewhenunused_enabled</source>
        <translation>Show expiry of unused objects</translation>
    </message>
    <message id="optionsmenu_expirewhenunused_help">
        <source>optionsmenu_expirewhenunused_help</source>
        <translation>Also shows the remaining time of objects that are not in use.</translation>
    </message>
    <message id="optionsmenu_export_all_options_dialog_caption">
        <source>optionsmenu_export_all_options_dialog_caption</source>
        <translation>Export</translation>
    </message>
    <message id="optionsmenu_file_export_error_caption">
        <source>optionsmenu_file_export_error_caption</source>
        <translation>Export Failed</translation>
    </message>
    <message id="optionsmenu_export_while_restoring">
        <source>optionsmenu_export_while_restoring</source>
        <translation>The settings are being restored from a backup. They can be exported once the restore has ended.</translation>
    </message>
    <message id="optionsmenu_apply_while_restoring">
        <source>optionsmenu_apply_while_restoring</source>
        <translation>The settings are being restored from a backup. Your changes can be applied once the restore has ended.</translation>
    </message>
    <message id="optionsmenu_file_export_success_caption">
        <source>optionsmenu_file_export_success_caption</source>
        <translation>Export Done</translation>
    </message>
    <message id="optionsmenu_file_export_success_text">
        <source>optionsmenu_file_export_success_text</source>
        <translation>The file was written.</translation>
    </message>
    <message id="optionsmenu_file_import_error_caption">
        <source>optionsmenu_file_import_error_caption</source>
        <translation>Import Failed</translation>
    </message>
    <message id="optionsmenu_file_import_info_caption">
        <source>optionsmenu_file_import_info_caption</source>
        <translation>Import Done</translation>
    </message>
    <message id="optionsmenu_file_import_info_text">
        <source>optionsmenu_file_import_info_text</source>
        <translation>The settings were imported. Some of them take effect after a restart of the client.</translation>
    </message>
    <message id="optionsmenu_file_import_progress_caption">
        <source>optionsmenu_file_import_progress_caption</source>
        <translation>Importing Settings</translation>
    </message>
    <message id="optionsmenu_file_import_progress_reading">
        <source>optionsmenu_file_import_progress_reading</source>
        <translation>Reading the backup...</translation>
    </message>
    <message id="optionsmenu_file_import_progress_text">
        <source>optionsmenu_file_import_progress_text</source>
        <translation>%1 of %2 files restored.</translation>
    </message>
    <message id="optionsmenu_file_import_success_caption">
        <source>optionsmenu_file_import_success_caption</source>
        <translation>Import Done</translation>
    </message>
    <message id="optionsmenu_file_import_success_text">
        <source>optionsmenu_file_import_success_text</source>
        <translation>The settings were imported.</translation>
    </message>
    <message id="optionsmenu_file_selection_all">
        <source>optionsmenu_file_selection_all</source>
        <translation>All files (*)</translation>
    </message>
    <message id="optionsmenu_file_selection_zip">
        <source>optionsmenu_file_selection_zip</source>
        <translation>ZIP files (*.zip)</translation>
    </message>
    <message id="optionsmenu_fps_display">
        <source>optionsmenu_fps_display</source>
        <translation>Current frame rate: %1</translation>
    </message>
    <message id="optionsmenu_fps_display_help">
        <source>optionsmenu_fps_display_help</source>
        <translation>The frames drawn per second just now.</translation>
    </message>
    <message id="optionsmenu_framerate_limit">
        <source>optionsmenu_framerate_limit</source>
        <translation>Frame rate limit</translation>
    </message>
    <message id="optionsmenu_framerate_limit_help">
        <source>optionsmenu_framerate_limit_help</source>
        <translation>The most frames drawn per second.</translation>
    </message>
    <message id="optionsmenu_game_window">
        <source>optionsmenu_game_window</source>
        <translation>Game Window</translation>
    </message>
    <message id="optionsmenu_gameplay">
        <source>optionsmenu_gameplay</source>
        <translation>Gameplay</translation>
    </message>
    <message id="optionsmenu_graphics">
        <source>optionsmenu_graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="optionsmenu_help">
        <source>optionsmenu_help</source>
        <translation>Help</translation>
    </message>
    <message id="optionsmenu_hud">
        <source>optionsmenu_hud</source>
        <translation>HUD</translation>
    </message>
    <message id="optionsmenu_hud_arc_distance">
        <source>optionsmenu_hud_arc_distance</source>
        <translation>Arc distance</translation>
    </message>
    <message id="optionsmenu_hud_arc_opacity">
        <source>optionsmenu_hud_arc_opacity</source>
        <translation>Arc opacity</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_caption">
        <source>optionsmenu_hud_arc_size_caption</source>
        <translation>Arc size</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_default">
        <source>optionsmenu_hud_arc_size_default</source>
        <translation>Default</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_large">
        <source>optionsmenu_hud_arc_size_large</source>
        <translation>Large</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_small">
        <source>optionsmenu_hud_arc_size_small</source>
        <translation>Small</translation>
    </message>
    <message id="optionsmenu_hud_style">
        <source>optionsmenu_hud_style</source>
        <translation>Display of hit points and mana</translation>
    </message>
    <message id="optionsmenu_import_all_options_dialog_caption">
        <source>optionsmenu_import_all_options_dialog_caption</source>
        <translation>Import</translation>
    </message>
    <message id="optionsmenu_individual_hotkeys">
        <source>optionsmenu_individual_hotkeys</source>
        <translation>Custom Hotkeys</translation>
    </message>
    <message id="optionsmenu_interface">
        <source>optionsmenu_interface</source>
        <translation>Interface</translation>
    </message>
    <message id="optionsmenu_keyboarddelay">
        <source>optionsmenu_keyboarddelay</source>
        <translation>Keyboard delay</translation>
    </message>
    <message id="optionsmenu_keyboarddelay_tooltip">
        <source>optionsmenu_keyboarddelay_tooltip</source>
        <translation>How long a held key waits before it repeats.</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_caption">
        <source>optionsmenu_keys_for_rotation_caption</source>
        <translation>Turn with</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_no_key_warning">
        <source>optionsmenu_keys_for_rotation_no_key_warning</source>
        <translation>No key is chosen to turn the character: the character can only be turned with hotkeys.</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_tooltip">
        <source>optionsmenu_keys_for_rotation_tooltip</source>
        <translation>The keys that, held with an arrow key, turn the character instead of moving it.</translation>
    </message>
    <message id="optionsmenu_light_effects_help">
        <source>optionsmenu_light_effects_help</source>
        <translation>Shows light and darkness in the game window.</translation>
    </message>
    <message id="optionsmenu_misc">
        <source>optionsmenu_misc</source>
        <translation>Misc.</translation>
    </message>
    <message id="optionsmenu_mouse_preset">
        <source>optionsmenu_mouse_preset</source>
        <translation>Mouse controls</translation>
    </message>
    <message id="optionsmenu_mouse_preset_help">
        <source>optionsmenu_mouse_preset_help</source>
        <translation>What the mouse buttons do in the game window.</translation>
    </message>
    <message id="optionsmenu_open_screenshot_directory">
        <source>optionsmenu_open_screenshot_directory</source>
        <translation>Open Screenshot Folder</translation>
    </message>
    <message id="optionsmenu_option_not_available_for_active_renderer">
        <source>optionsmenu_option_not_available_for_active_renderer</source>
        <translation>Not available with the current graphics engine.</translation>
    </message>
    <message id="optionsmenu_player_hud_help">
        <source>optionsmenu_player_hud_help</source>
        <translation>What is shown above your character.</translation>
    </message>
    <message id="optionsmenu_reset_all_options">
        <source>optionsmenu_reset_all_options</source>
        <translation>Reset All Options</translation>
    </message>
    <message id="optionsmenu_reset_all_options_warning">
        <source>optionsmenu_reset_all_options_warning</source>
        <translation>Every option except the hotkeys and the sounds is set back to its default.</translation>
    </message>
    <message id="optionsmenu_reset_confirmation">
        <source>optionsmenu_reset_confirmation</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message id="optionsmenu_reset_current_page_caption">
        <source>optionsmenu_reset_current_page_caption</source>
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_warning">
        <source>optionsmenu_reset_current_page_warning</source>
        <translation>The options of this page are set back to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_hotkeys_page_warning">
        <source>optionsmenu_reset_hotkeys_page_warning</source>
        <translation>The hotkeys of the current set are set back to their defaults, on the pages %1, %2 and %3.</translation>
    </message>
    <message id="optionsmenu_reset_tooltip">
        <source>optionsmenu_reset_tooltip</source>
        <translation>Set the options of this page back to their defaults</translation>
    </message>
    <message id="optionsmenu_screenshots">
        <source>optionsmenu_screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message id="optionsmenu_show_action_bar">
        <source>optionsmenu_show_action_bar</source>
        <translation>Show %1 action bars</translation>
    </message>
    <message id="optionsmenu_show_action_bar_help">
        <source>optionsmenu_show_action_bar_help</source>
        <translation>Which action bars are shown at each edge of the game window.</translation>
    </message>
    <message id="optionsmenu_show_advanced_options">
        <source>optionsmenu_show_advanced_options</source>
        <translation>Show advanced options</translation>
    </message>
    <message id="optionsmenu_show_light_effects">
        <source>optionsmenu_show_light_effects</source>
        <translation>Show light effects</translation>
    </message>
    <message id="optionsmenu_show_target_frame">
        <source>optionsmenu_show_target_frame</source>
        <translation>Mark the target</translation>
    </message>
    <message id="optionsmenu_show_target_frame_and_highlight">
        <source>optionsmenu_show_target_frame_and_highlight</source>
        <translation>Frame and highlight</translation>
    </message>
    <message id="optionsmenu_show_target_frame_help">
        <source>optionsmenu_show_target_frame_help</source>
        <translation>How the creature you attack is marked.</translation>
    </message>
    <message id="optionsmenu_show_target_frame_only">
        <source>optionsmenu_show_target_frame_only</source>
        <translation>Frame only</translation>
    </message>
    <message id="optionsmenu_show_target_highlight_only">
        <source>optionsmenu_show_target_highlight_only</source>
        <translation>Highlight only</translation>
    </message>
    <message id="optionsmenu_show_target_nothing">
        <source>optionsmenu_show_target_nothing</source>
        <translation>Not at all</translation>
    </message>
    <message id="optionsmenu_sound">
        <source>optionsmenu_sound</source>
        <translation>Sound</translation>
    </message>
    <message id="optionsmenu_sound_ambience_volume">
        <source>optionsmenu_sound_ambience_volume</source>
        <translation>Ambience</translation>
    </message>
    <message id="optionsmenu_sound_creatures_volume">
        <source>optionsmenu_sound_creatures_volume</source>
        <translation>Creatures</translation>
    </message>
    <message id="optionsmenu_sound_disabled_warning">
        <source>optionsmenu_sound_disabled_warning</source>
        <translation>No sound plays: turn up the master volume on the page %1.</translation>
    </message>
    <message id="optionsmenu_sound_no_audio_device">
        <source>optionsmenu_sound_no_audio_device</source>
        <translation>No sound plays: no audio device could be opened when the client started.</translation>
    </message>
    <message id="optionsmenu_sound_events_volume">
        <source>optionsmenu_sound_events_volume</source>
        <translation>Events</translation>
    </message>
    <message id="optionsmenu_sound_events_volume_info">
        <source>optionsmenu_sound_events_volume_info</source>
        <translation>Sounds of events such as raids and level ups.</translation>
    </message>
    <message id="optionsmenu_sound_items_volume">
        <source>optionsmenu_sound_items_volume</source>
        <translation>Objects</translation>
    </message>
    <message id="optionsmenu_sound_master_volume">
        <source>optionsmenu_sound_master_volume</source>
        <translation>Master volume</translation>
    </message>
    <message id="optionsmenu_sound_music_volume">
        <source>optionsmenu_sound_music_volume</source>
        <translation>Music</translation>
    </message>
    <message id="optionsmenu_sound_others_volume">
        <source>optionsmenu_sound_others_volume</source>
        <translation>Other players</translation>
    </message>
    <message id="optionsmenu_sound_own_volume">
        <source>optionsmenu_sound_own_volume</source>
        <translation>Own character</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_without_tab_enabled">
        <source>optionsmenu_sound_private_messages_without_tab_enabled</source>
        <translation>Private messages shown in %1</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_without_tab_enabled_help">
        <source>optionsmenu_sound_private_messages_without_tab_enabled_help</source>
        <translation>A sound for private messages that arrive without a tab of their own.</translation>
    </message>
    <message id="optionsmenu_sound_ui_volume">
        <source>optionsmenu_sound_ui_volume</source>
        <translation>Interface</translation>
    </message>
    <message id="optionsmenu_stay_logged_in_help">
        <source>optionsmenu_stay_logged_in_help</source>
        <translation>Ticks the login's box for staying logged in from the start.</translation>
    </message>
    <message id="optionsmenu_system_cursor_help">
        <source>optionsmenu_system_cursor_help</source>
        <translation>Uses the mouse cursor of your desktop instead of the game's own.</translation>
    </message>
    <message id="optionsmenu_ui_sounds">
        <source>optionsmenu_ui_sounds</source>
        <translation>UI Sounds</translation>
    </message>
    <message id="optionsmenu_use_backlog_help">
        <source>optionsmenu_use_backlog_help</source>
        <translation>Keeps the last frames, so that a screenshot can show the moment just before its event.</translation>
    </message>
    <message id="antialiasingmode_antialiasing">
        <source>antialiasingmode_antialiasing</source>
        <translation>Smooth</translation>
    </message>
    <message id="antialiasingmode_none">
        <source>antialiasingmode_none</source>
        <translation>None</translation>
    </message>
    <message id="antialiasingmode_retro">
        <source>antialiasingmode_retro</source>
        <translation>Sharp pixels</translation>
    </message>
    <message id="chat_channel_name_npcs_help">
        <source>chat_channel_name_npcs_help</source>
        <translation>Plays a sound when a non-player character speaks to you.</translation>
    </message>
    <message id="colorizelootstyle_compact">
        <source>colorizelootstyle_compact</source>
        <translation>Compact</translation>
    </message>
    <message id="colorizelootstyle_none">
        <source>colorizelootstyle_none</source>
        <translation>None</translation>
    </message>
    <message id="colorizelootstyle_normal">
        <source>colorizelootstyle_normal</source>
        <translation>Normal</translation>
    </message>
    <message id="spell_attack_help">
        <source>spell_attack_help</source>
        <translation>Plays the sounds of attack spells.</translation>
    </message>
    <message id="spell_healing_help">
        <source>spell_healing_help</source>
        <translation>Plays the sounds of healing spells.</translation>
    </message>
    <message id="spell_support_help">
        <source>spell_support_help</source>
        <translation>Plays the sounds of support spells.</translation>
    </message>
    <message id="optionsmenu_use_default_keyboarddelay">
        <source>optionsmenu_use_default_keyboarddelay</source>
        <translation>Use the default keyboard delay (%1 ms)</translation>
    </message>
    <message id="optionsmenu_use_keyboarddelay_critical">
        <source>optionsmenu_use_keyboarddelay_critical</source>
        <translation>A delay this short makes held keys repeat far too fast.</translation>
    </message>
    <message id="optionsmenu_use_keyboarddelay_warning">
        <source>optionsmenu_use_keyboarddelay_warning</source>
        <translation>A delay shorter than the default makes held keys repeat faster.</translation>
    </message>
    <message id="optionsmenu_vsync">
        <source>optionsmenu_vsync</source>
        <translation>Vertical synchronisation</translation>
    </message>
    <message id="optionsmenu_vsync_help">
        <source>optionsmenu_vsync_help</source>
        <translation>Draws frames in step with the screen to avoid tearing.</translation>
    </message>
    <message id="optionsmenu_allow_all_to_inspect_player">
        <source>optionsmenu_allow_all_to_inspect_player</source>
        <translation>Allow everyone to inspect my character</translation>
    </message>
    <message id="optionsmenu_allow_tooltip">
        <source>optionsmenu_allow_tooltip</source>
        <translation>Show tooltips</translation>
    </message>
    <message id="optionsmenu_ambient_light">
        <source>optionsmenu_ambient_light</source>
        <translation>Ambient light</translation>
    </message>
    <message id="optionsmenu_animated_mouse_cursor">
        <source>optionsmenu_animated_mouse_cursor</source>
        <translation>Animated mouse cursor</translation>
    </message>
    <message id="optionsmenu_ask_before_buying">
        <source>optionsmenu_ask_before_buying</source>
        <translation>Ask before buying</translation>
    </message>
    <message id="optionsmenu_ask_before_move_container_content_to_managed_containers_recursive">
        <source>optionsmenu_ask_before_move_container_content_to_managed_containers_recursive</source>
        <translation>Ask before moving contents to managed containers</translation>
    </message>
    <message id="optionsmenu_ask_before_sort_container_recursive">
        <source>optionsmenu_ask_before_sort_container_recursive</source>
        <translation>Ask before sorting containers</translation>
    </message>
    <message id="optionsmenu_ask_before_stow_container_content">
        <source>optionsmenu_ask_before_stow_container_content</source>
        <translation>Ask before stowing container contents</translation>
    </message>
    <message id="optionsmenu_auto_chase_off">
        <source>optionsmenu_auto_chase_off</source>
        <translation>Stop chasing when attacking</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_achievement">
        <source>optionsmenu_auto_screenshots_achievement</source>
        <translation>Achievement</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_bestiary_full">
        <source>optionsmenu_auto_screenshots_bestiary_full</source>
        <translation>Bestiary entry completed</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_bestiary_partly">
        <source>optionsmenu_auto_screenshots_bestiary_partly</source>
        <translation>Bestiary entry unlocked</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_boss_kill">
        <source>optionsmenu_auto_screenshots_boss_kill</source>
        <translation>Boss defeated</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_death_pve">
        <source>optionsmenu_auto_screenshots_death_pve</source>
        <translation>Death by a creature</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_death_pvp">
        <source>optionsmenu_auto_screenshots_death_pvp</source>
        <translation>Death by a player</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_enabled">
        <source>optionsmenu_auto_screenshots_enabled</source>
        <translation>Take screenshots automatically</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_gift_of_life">
        <source>optionsmenu_auto_screenshots_gift_of_life</source>
        <translation>Gift of life</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_level_up">
        <source>optionsmenu_auto_screenshots_level_up</source>
        <translation>Level up</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_low_hit_points">
        <source>optionsmenu_auto_screenshots_low_hit_points</source>
        <translation>Low hit points</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_new_max_damage">
        <source>optionsmenu_auto_screenshots_new_max_damage</source>
        <translation>New highest damage</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_new_max_healing">
        <source>optionsmenu_auto_screenshots_new_max_healing</source>
        <translation>New highest healing</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_player_kill_assist">
        <source>optionsmenu_auto_screenshots_player_kill_assist</source>
        <translation>Player kill assisted</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_player_kill_full">
        <source>optionsmenu_auto_screenshots_player_kill_full</source>
        <translation>Player killed</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_pvp_attack">
        <source>optionsmenu_auto_screenshots_pvp_attack</source>
        <translation>Attacked by a player</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_reward_chest">
        <source>optionsmenu_auto_screenshots_reward_chest</source>
        <translation>Reward chest</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_skill_up">
        <source>optionsmenu_auto_screenshots_skill_up</source>
        <translation>Skill up</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_tracked_loot">
        <source>optionsmenu_auto_screenshots_tracked_loot</source>
        <translation>Tracked loot</translation>
    </message>
    <message id="optionsmenu_big_mouse_cursor">
        <source>optionsmenu_big_mouse_cursor</source>
        <translation>Big mouse cursor</translation>
    </message>
    <message id="optionsmenu_client_help">
        <source>optionsmenu_client_help</source>
        <translation>Client help</translation>
    </message>
    <message id="optionsmenu_controlscheme_classic">
        <source>optionsmenu_controlscheme_classic</source>
        <translation>Classic Controls</translation>
    </message>
    <message id="optionsmenu_controlscheme_leftsmartclick">
        <source>optionsmenu_controlscheme_leftsmartclick</source>
        <translation>Left Smart-Click</translation>
    </message>
    <message id="optionsmenu_controlscheme_legacy">
        <source>optionsmenu_controlscheme_legacy</source>
        <translation>Regular Controls</translation>
    </message>
    <message id="optionsmenu_lootscheme_left">
        <source>optionsmenu_lootscheme_left</source>
        <translation>Loot with Left-Click</translation>
    </message>
    <message id="optionsmenu_lootscheme_right">
        <source>optionsmenu_lootscheme_right</source>
        <translation>Loot with Right-Click</translation>
    </message>
    <message id="optionsmenu_lootscheme_shift_right">
        <source>optionsmenu_lootscheme_shift_right</source>
        <translation>Loot with Shift+Right-Click</translation>
    </message>
    <message id="news_dialog_caption_help">
        <source>news_dialog_caption_help</source>
        <translation>Shows the news of the game.</translation>
    </message>
    <message id="optionsmenu_client_help_help">
        <source>optionsmenu_client_help_help</source>
        <translation>Explains any part of the window you click next.</translation>
    </message>
    <message id="optionsmenu_export_all_options_help">
        <source>optionsmenu_export_all_options_help</source>
        <translation>Saves all options and hotkeys to a file.</translation>
    </message>
    <message id="optionsmenu_export_minimap_help">
        <source>optionsmenu_export_minimap_help</source>
        <translation>Saves the explored minimap to a file.</translation>
    </message>
    <message id="optionsmenu_faq_help">
        <source>optionsmenu_faq_help</source>
        <translation>Opens the frequently asked questions in the web browser.</translation>
    </message>
    <message id="optionsmenu_import_all_options_help">
        <source>optionsmenu_import_all_options_help</source>
        <translation>Reads all options and hotkeys from a saved file.</translation>
    </message>
    <message id="optionsmenu_info_help">
        <source>optionsmenu_info_help</source>
        <translation>Shows the version and the licences of the client.</translation>
    </message>
    <message id="optionsmenu_manual_help">
        <source>optionsmenu_manual_help</source>
        <translation>Opens the manual in the web browser.</translation>
    </message>
    <message id="optionsmenu_rule_violation_help">
        <source>optionsmenu_rule_violation_help</source>
        <translation>Shows the rules of the game.</translation>
    </message>
    <message id="optionsmenu_tutor_help_help">
        <source>optionsmenu_tutor_help_help</source>
        <translation>Opens the help channel, where tutors answer questions.</translation>
    </message>
    <message id="optionsmenu_creatures_hud_enabled">
        <source>optionsmenu_creatures_hud_enabled</source>
        <translation>Show creature HUD</translation>
    </message>
    <message id="optionsmenu_creatures_hud_help">
        <source>optionsmenu_creatures_hud_help</source>
        <translation>Bars and name above other creatures.</translation>
    </message>
    <message id="optionsmenu_drag_and_drop_default_action_is_ask_for_amount">
        <source>optionsmenu_drag_and_drop_default_action_is_ask_for_amount</source>
        <translation>Ask for the amount when dragging a stack</translation>
    </message>
    <message id="optionsmenu_expireincontainers_enabled">
        <source>optionsmenu_expireincontainers_enabled</source>
        <translation>Expiry in containers</translation>
    </message>
    <message id="optionsmenu_expireincontainers_help">
        <source>optionsmenu_expireincontainers_help</source>
        <translation>Show how long objects in containers last.</translation>
    </message>
    <message id="optionsmenu_expireininventory_enabled">
        <source>optionsmenu_expireininventory_enabled</source>
        <translation>Expiry in the inventory</translation>
    </message>
    <message id="optionsmenu_expireininventory_help">
        <source>optionsmenu_expireininventory_help</source>
        <translation>Show how long equipped objects last.</translation>
    </message>
    <message id="optionsmenu_export_all_options">
        <source>optionsmenu_export_all_options</source>
        <translation>Export all options</translation>
    </message>
    <message id="optionsmenu_export_minimap">
        <source>optionsmenu_export_minimap</source>
        <translation>Export minimap</translation>
    </message>
    <message id="optionsmenu_faq">
        <source>optionsmenu_faq</source>
        <translation>FAQ</translation>
    </message>
    <message id="optionsmenu_fullscreen">
        <source>optionsmenu_fullscreen</source>
        <translation>Full screen</translation>
    </message>
    <message id="optionsmenu_game_window_scale_only_by_even_multiples">
        <source>optionsmenu_game_window_scale_only_by_even_multiples</source>
        <translation>Scale the game window by whole multiples</translation>
    </message>
    <message id="optionsmenu_highlight_object_mouse_target">
        <source>optionsmenu_highlight_object_mouse_target</source>
        <translation>Highlight the object under the mouse</translation>
    </message>
    <message id="optionsmenu_import_all_options">
        <source>optionsmenu_import_all_options</source>
        <translation>Import all options</translation>
    </message>
    <message id="optionsmenu_info">
        <source>optionsmenu_info</source>
        <translation>Info</translation>
    </message>
    <message id="optionsmenu_level_separator">
        <source>optionsmenu_level_separator</source>
        <translation>Separator level</translation>
    </message>
    <message id="optionsmenu_light_attenuation_clouds">
        <source>optionsmenu_light_attenuation_clouds</source>
        <translation>Cloud shadows</translation>
    </message>
    <message id="optionsmenu_manual">
        <source>optionsmenu_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="optionsmenu_npc_show_icon">
        <source>optionsmenu_npc_show_icon</source>
        <translation>Show NPC icons</translation>
    </message>
    <message id="optionsmenu_only_game_window">
        <source>optionsmenu_only_game_window</source>
        <translation>Game window only</translation>
    </message>
    <message id="optionsmenu_open_new_private_messages_in_new_tab">
        <source>optionsmenu_open_new_private_messages_in_new_tab</source>
        <translation>Open private messages in a new tab</translation>
    </message>
    <message id="optionsmenu_optimize_connection_stability">
        <source>optionsmenu_optimize_connection_stability</source>
        <translation>Optimise connection stability</translation>
    </message>
    <message id="optionsmenu_player_hud_besict_help">
        <source>optionsmenu_player_hud_besict_help</source>
        <translation>Bars, arcs and name of the own character.</translation>
    </message>
    <message id="optionsmenu_player_hud_enabled">
        <source>optionsmenu_player_hud_enabled</source>
        <translation>Show own HUD</translation>
    </message>
    <message id="optionsmenu_quick_loot_all_corpses_in_area">
        <source>optionsmenu_quick_loot_all_corpses_in_area</source>
        <translation>Quick loot all corpses around</translation>
    </message>
    <message id="optionsmenu_quicklogin">
        <source>optionsmenu_quicklogin</source>
        <translation>Quick login</translation>
    </message>
    <message id="optionsmenu_rotation_key_alt">
        <source>optionsmenu_rotation_key_alt</source>
        <translation>Alt</translation>
    </message>
    <message id="optionsmenu_rotation_key_ctrl">
        <source>optionsmenu_rotation_key_ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="optionsmenu_rotation_key_shift">
        <source>optionsmenu_rotation_key_shift</source>
        <translation>Shift</translation>
    </message>
    <message id="optionsmenu_rule_violation">
        <source>optionsmenu_rule_violation</source>
        <translation>Rule violation</translation>
    </message>
    <message id="optionsmenu_show_amount">
        <source>optionsmenu_show_amount</source>
        <translation>Show amount</translation>
    </message>
    <message id="optionsmenu_show_arcs">
        <source>optionsmenu_show_arcs</source>
        <translation>Show arcs</translation>
    </message>
    <message id="optionsmenu_show_bars">
        <source>optionsmenu_show_bars</source>
        <translation>Show bars</translation>
    </message>
    <message id="optionsmenu_show_boosted_creature_messages">
        <source>optionsmenu_show_boosted_creature_messages</source>
        <translation>Show boosted creature messages</translation>
    </message>
    <message id="optionsmenu_show_coldown">
        <source>optionsmenu_show_coldown</source>
        <translation>Show cooldown</translation>
    </message>
    <message id="optionsmenu_show_cooldown_bar">
        <source>optionsmenu_show_cooldown_bar</source>
        <translation>Show cooldown bar</translation>
    </message>
    <message id="optionsmenu_show_cooldown_number">
        <source>optionsmenu_show_cooldown_number</source>
        <translation>Show cooldown in seconds</translation>
    </message>
    <message id="optionsmenu_show_event_messages">
        <source>optionsmenu_show_event_messages</source>
        <translation>Show event messages</translation>
    </message>
    <message id="optionsmenu_show_frames">
        <source>optionsmenu_show_frames</source>
        <translation>Show frames</translation>
    </message>
    <message id="optionsmenu_show_frames_pvp">
        <source>optionsmenu_show_frames_pvp</source>
        <translation>Show PvP frames</translation>
    </message>
    <message id="optionsmenu_show_health">
        <source>optionsmenu_show_health</source>
        <translation>Show health</translation>
    </message>
    <message id="optionsmenu_show_hotkey">
        <source>optionsmenu_show_hotkey</source>
        <translation>Show hotkey</translation>
    </message>
    <message id="optionsmenu_show_hotkey_usage">
        <source>optionsmenu_show_hotkey_usage</source>
        <translation>Show hotkey use</translation>
    </message>
    <message id="optionsmenu_show_info_messages_help">
        <source>optionsmenu_show_info_messages_help</source>
        <translation>Messages about the game world in the console.</translation>
    </message>
    <message id="optionsmenu_show_info_messagese">
        <source>optionsmenu_show_info_messagese</source>
        <translation>Show info messages</translation>
    </message>
    <message id="optionsmenu_show_levels">
        <source>optionsmenu_show_levels</source>
        <translation>Show levels</translation>
    </message>
    <message id="optionsmenu_show_link_copy_warning">
        <source>optionsmenu_show_link_copy_warning</source>
        <translation>Warn before copying links</translation>
    </message>
    <message id="optionsmenu_show_loot_highlighting">
        <source>optionsmenu_show_loot_highlighting</source>
        <translation>Highlight loot</translation>
    </message>
    <message id="optionsmenu_show_loot_messages">
        <source>optionsmenu_show_loot_messages</source>
        <translation>Show loot messages</translation>
    </message>
    <message id="optionsmenu_show_mana">
        <source>optionsmenu_show_mana</source>
        <translation>Show mana</translation>
    </message>
    <message id="optionsmenu_show_marks">
        <source>optionsmenu_show_marks</source>
        <translation>Show marks</translation>
    </message>
    <message id="optionsmenu_show_messages">
        <source>optionsmenu_show_messages</source>
        <translation>Show messages</translation>
    </message>
    <message id="optionsmenu_show_name">
        <source>optionsmenu_show_name</source>
        <translation>Show name</translation>
    </message>
    <message id="optionsmenu_show_offline_training_messages">
        <source>optionsmenu_show_offline_training_messages</source>
        <translation>Show offline training messages</translation>
    </message>
    <message id="optionsmenu_show_other_status_messages">
        <source>optionsmenu_show_other_status_messages</source>
        <translation>Show others' status messages</translation>
    </message>
    <message id="optionsmenu_show_others_spells">
        <source>optionsmenu_show_others_spells</source>
        <translation>Show others' spells</translation>
    </message>
    <message id="optionsmenu_show_own_spells">
        <source>optionsmenu_show_own_spells</source>
        <translation>Show own spells</translation>
    </message>
    <message id="optionsmenu_show_potion_messages">
        <source>optionsmenu_show_potion_messages</source>
        <translation>Show potion messages</translation>
    </message>
    <message id="optionsmenu_show_private_messages">
        <source>optionsmenu_show_private_messages</source>
        <translation>Show private messages</translation>
    </message>
    <message id="optionsmenu_show_spell_parameters">
        <source>optionsmenu_show_spell_parameters</source>
        <translation>Show spell parameters</translation>
    </message>
    <message id="optionsmenu_show_status_messages">
        <source>optionsmenu_show_status_messages</source>
        <translation>Show status messages</translation>
    </message>
    <message id="optionsmenu_show_store_messages">
        <source>optionsmenu_show_store_messages</source>
        <translation>Show store messages</translation>
    </message>
    <message id="optionsmenu_show_text_effects">
        <source>optionsmenu_show_text_effects</source>
        <translation>Show text effects</translation>
    </message>
    <message id="optionsmenu_show_timestamps">
        <source>optionsmenu_show_timestamps</source>
        <translation>Show timestamps</translation>
    </message>
    <message id="optionsmenu_show_timestamps_seconds">
        <source>optionsmenu_show_timestamps_seconds</source>
        <translation>Timestamps with seconds</translation>
    </message>
    <message id="optionsmenu_sound_anthem_enabled">
        <source>optionsmenu_sound_anthem_enabled</source>
        <translation>Anthem</translation>
    </message>
    <message id="optionsmenu_sound_chat_enabled">
        <source>optionsmenu_sound_chat_enabled</source>
        <translation>Chat</translation>
    </message>
    <message id="optionsmenu_sound_creatures_attacks_enabled">
        <source>optionsmenu_sound_creatures_attacks_enabled</source>
        <translation>Creature attacks</translation>
    </message>
    <message id="optionsmenu_sound_creatures_death_enabled">
        <source>optionsmenu_sound_creatures_death_enabled</source>
        <translation>Creature deaths</translation>
    </message>
    <message id="optionsmenu_sound_creatures_noises_enabled">
        <source>optionsmenu_sound_creatures_noises_enabled</source>
        <translation>Creature noises</translation>
    </message>
    <message id="optionsmenu_sound_eating_enabled">
        <source>optionsmenu_sound_eating_enabled</source>
        <translation>Eating</translation>
    </message>
    <message id="optionsmenu_sound_global_messages_enabled">
        <source>optionsmenu_sound_global_messages_enabled</source>
        <translation>Global messages</translation>
    </message>
    <message id="optionsmenu_sound_guild_messages_enabled">
        <source>optionsmenu_sound_guild_messages_enabled</source>
        <translation>Guild messages</translation>
    </message>
    <message id="optionsmenu_sound_move_item_enabled">
        <source>optionsmenu_sound_move_item_enabled</source>
        <translation>Moving objects</translation>
    </message>
    <message id="optionsmenu_sound_party_enabled">
        <source>optionsmenu_sound_party_enabled</source>
        <translation>Party</translation>
    </message>
    <message id="optionsmenu_sound_party_messages_enabled">
        <source>optionsmenu_sound_party_messages_enabled</source>
        <translation>Party messages</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_enabled">
        <source>optionsmenu_sound_private_messages_enabled</source>
        <translation>Private messages</translation>
    </message>
    <message id="optionsmenu_sound_raid_messages_enabled">
        <source>optionsmenu_sound_raid_messages_enabled</source>
        <translation>Raid messages</translation>
    </message>
    <message id="optionsmenu_sound_spells_enabled">
        <source>optionsmenu_sound_spells_enabled</source>
        <translation>Spells</translation>
    </message>
    <message id="optionsmenu_sound_system_messages_enabled">
        <source>optionsmenu_sound_system_messages_enabled</source>
        <translation>System messages</translation>
    </message>
    <message id="optionsmenu_sound_team_finder_messages_enabled">
        <source>optionsmenu_sound_team_finder_messages_enabled</source>
        <translation>Team finder messages</translation>
    </message>
    <message id="optionsmenu_sound_ui_interactions_enabled">
        <source>optionsmenu_sound_ui_interactions_enabled</source>
        <translation>Interface interactions</translation>
    </message>
    <message id="optionsmenu_sound_vip_enabled">
        <source>optionsmenu_sound_vip_enabled</source>
        <translation>VIP list</translation>
    </message>
    <message id="optionsmenu_sound_weapons_enabled">
        <source>optionsmenu_sound_weapons_enabled</source>
        <translation>Weapons</translation>
    </message>
    <message id="optionsmenu_statusbar_help">
        <source>optionsmenu_statusbar_help</source>
        <translation>The bar with hit points and mana above the game window.</translation>
    </message>
    <message id="optionsmenu_statuspanel_help">
        <source>optionsmenu_statuspanel_help</source>
        <translation>The panel with the character's state in the sidebar.</translation>
    </message>
    <message id="optionsmenu_stay_logged_in">
        <source>optionsmenu_stay_logged_in</source>
        <translation>Stay logged in</translation>
    </message>
    <message id="optionsmenu_system_cursor">
        <source>optionsmenu_system_cursor</source>
        <translation>System mouse cursor</translation>
    </message>
    <message id="optionsmenu_tutor_help">
        <source>optionsmenu_tutor_help</source>
        <translation>Tutor help</translation>
    </message>
    <message id="optionsmenu_use_backlog">
        <source>optionsmenu_use_backlog</source>
        <translation>Keep a backlog of frames</translation>
    </message>
</context>
</TS>
