import QtQuick 2.15
import QtQuick.Layouts 1.15

// The gameplay page's three lines; the basic page shows them too.
OptionCheckBoxLines {
    lines: [ { name: "allowAllToInspectPlayer", text: "optionsmenu_allow_all_to_inspect_player" },
        { name: "autoChaseOff", text: "optionsmenu_auto_chase_off" },
        { name: "quickLootAllCorpsesInArea", text: "optionsmenu_quick_loot_all_corpses_in_area" } ]
}
