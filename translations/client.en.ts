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
</context>
</TS>
