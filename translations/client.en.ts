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
    <message id="context_premium_feature">
        <source>context_premium_feature</source>
        <translation>(Premium)</translation>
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
    <message id="launcher_start_failed">
        <source>launcher_start_failed</source>
        <translation>The launcher could not be started. Please start it yourself.</translation>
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
    <message id="character_trade_due_payment_caption">
        <source>character_trade_due_payment_caption</source>
        <translation>Character Trade Payment Due</translation>
    </message>
    <message id="character_trade_due_payment_text">
        <source>character_trade_due_payment_text</source>
        <translation>Payment is due for the following characters you sold or bought in the character trade:</translation>
    </message>
    <message id="character_trade_due_payment_remind_tomorrow">
        <source>character_trade_due_payment_remind_tomorrow</source>
        <translation>Remind Me Tomorrow</translation>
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
    <message id="sidebar_panel_minimap">
        <source>sidebar_panel_minimap</source>
        <translation>Minimap</translation>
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
</context>
</TS>
