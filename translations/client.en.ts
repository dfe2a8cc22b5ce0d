<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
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
        <translation>Ok</translation>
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
    <message id="connecting_caption">
        <source>connecting_caption</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>connecting_description</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
</context>
</TS>
