/*
 * Feeds small JSON documents to migrateClientOptions and compares the whole result with an
 * expected document, so a leftover or missing member fails a case just as a wrong value does. A
 * table of rows covers the member moves and value conversions from versions 0 to 7, along with
 * documents that must come back untouched. Two separate tests check how old hotkey sets turn into
 * one binding array per chat mode, and how setClientOptionsVersion replaces a former value.
 * Expected documents go through parse as well, so both sides are compared as QJsonObject and
 * member order in the literals has no effect.
 */
#include "config/clientoptions/ClientOptionsMigration.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace dravo::config;

// Malformed text records a failure that prints the literal, yet the caller still gets a value:
// fromJson then gives a null document, whose object() is empty. Literals need an object at the top
// level, because object() is also empty for an array.
QJsonObject parse(const char *json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    // EXPECT and not ASSERT, since the fatal macros return without a value and only compile in
    // functions returning void.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

struct MigrationRow {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    // The version member is part of the case. When it is absent, fractional (2.5) or text ("7"),
    // the document is handled as version 0: those rows gain an empty hotkeySets object, which the
    // version 1 rows do not.
    const char *input;
    // The complete result, not a subset. For inputs from versions 0 to 7 it holds an "options"
    // object even if nothing moved into it, and the number 8 as version.
    const char *expected;
};

class ClientOptionsMigrationTest : public ::testing::TestWithParam<MigrationRow> { };

// Only the end state is checked, so a row for an old version depends on the later steps too. For
// example, classicControl true from version 0 arrives as controlSchemeIndex 0, in the same member
// that controlScheme 2 from version 5 fills.
TEST_P(ClientOptionsMigrationTest, BringsTheDocumentToTheCurrentLayout)
{
    const QJsonObject migrated = migrateClientOptions(parse(GetParam().input));
    // Numbers are compared as exact doubles, so an ambientLight of 40 has to come out as the very
    // double that 0.4 parses to. The streamed JSON shows the actual document when a row fails.
    EXPECT_EQ(migrated, parse(GetParam().expected)) << QJsonDocument(migrated).toJson().toStdString();
}

// Several rows pin precedence. With clouds 0.3, indoor 0.6 and levelSeparator 20, the separator
// wins as 20 / 100 = 0.2; without it, indoor wins with 0.6. borderlessWindow survives only if
// gameWindowOptions exists as well. Values of the wrong type are mostly dropped, such as
// ambientLight 40.5 or showHotkey 1, with exceptions: classicControl "yes" counts as not true and
// gives index 1, an unmatched lootScheme such as "Left" gives 0, and a textual actionBarShowRight
// stays under its old name.
INSTANTIATE_TEST_SUITE_P(Versions, ClientOptionsMigrationTest,
    ::testing::Values(MigrationRow { "current", R"({"clientOptionsVersion": 8, "generalOptions": {"x": 1}})",
                          R"({"clientOptionsVersion": 8, "generalOptions": {"x": 1}})" },
        MigrationRow { "newer", R"({"clientOptionsVersion": 9, "statusOptions": {}})",
            R"({"clientOptionsVersion": 9, "statusOptions": {}})" },
        MigrationRow { "negative", R"({"clientOptionsVersion": -3})", R"({"clientOptionsVersion": -3})" },
        MigrationRow { "noVersion", R"({})",
            R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "fractionalVersion", R"({"clientOptionsVersion": 2.5})",
            R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "textVersion", R"({"clientOptionsVersion": "7"})",
            R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "v0ClassicControl",
            R"({"clientOptionsVersion": 0, "generalOptions": {"classicControl": true}})",
            R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {"controlSchemeIndex": 0},
                         "clientOptionsVersion": 8})" },
        MigrationRow { "v0ClassicControlOff", R"({"generalOptions": {"classicControl": false}})",
            R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {"controlSchemeIndex": 1},
                         "clientOptionsVersion": 8})" },
        MigrationRow { "v0ClassicControlText", R"({"generalOptions": {"classicControl": "yes"}})",
            R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {"controlSchemeIndex": 1},
                         "clientOptionsVersion": 8})" },
        MigrationRow { "v1WithoutGeneralOptions", R"({"clientOptionsVersion": 1})",
            R"({"options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "v1HighlightUnderMouse",
            R"({"clientOptionsVersion": 1, "generalOptions": {"highlightObjectUnderMouse": false}})",
            R"({"options": {"mouseHighlightTarget": false}, "clientOptionsVersion": 8})" },
        MigrationRow { "v2CreatureBarsForPlayerAndCreatures",
            R"({"clientOptionsVersion": 2, "generalOptions": {"showCreatureHealthBars": true,
                         "showNpcIcons": false, "showCreatureFrames": "no"}})",
            R"({"options": {"playerShowHealth": true, "creatureShowHealth": true,
                         "creatueShowNpcIcon": false}, "clientOptionsVersion": 8})" },
        MigrationRow { "v3MessagesAndConsole",
            R"({"clientOptionsVersion": 3, "generalOptions": {"showTextualEffects": false},
                         "consoleOptions": {"showTimestamps": false, "showLinkCopyWarning": false, "other": 1}})",
            R"({"options": {"consoleShowTimestamps": false, "linkCopyWarningEnabled": false},
                         "clientOptionsVersion": 8})" },
        MigrationRow { "v4SidebarOrder",
            R"({"clientOptionsVersion": 4, "sidebarWidgetsMangerOptions": {"openWidgetsOrder": [1, 2]}})",
            R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [[1, 2]]},
                         "options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5ActionBars",
            R"({"clientOptionsVersion": 5, "actionBarsOptions": {"showActionBar1": true,
                         "showActionBar2": false, "lockActionBars": true, "showHotkey": 1}})",
            R"({"options": {"actionBarShowBottom1": true, "actionBarShowBottom2": false,
                         "actionBarLocked": true}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5General",
            R"({"clientOptionsVersion": 5, "generalOptions": {"controlScheme": 2, "keyboardDelay": 100.5,
                         "quickLootAllCorpsesOnCoordinate": true, "lootScheme": "shiftright"}})",
            R"({"options": {"controlSchemeIndex": 2, "quickLootAllCorpsesInAreaEnabled": true,
                         "lootSchemeIndex": 1}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5LootSchemeLeft",
            R"({"clientOptionsVersion": 5, "generalOptions": {"lootScheme": "left"}})",
            R"({"options": {"lootSchemeIndex": 2}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5LootSchemeWrongCase",
            R"({"clientOptionsVersion": 5, "generalOptions": {"lootScheme": "Left"}})",
            R"({"options": {"lootSchemeIndex": 0}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5AmbientLightAndFrameRate",
            R"({"clientOptionsVersion": 5, "graphicsOptions": {"ambientLight": 40, "noFrameRateLimit": true,
                         "renderer": 3}})",
            R"({"options": {"lightAmbientLevel": 0.4, "frameRateLimitEnabled": false, "rendererIndex": 3},
                         "clientOptionsVersion": 8})" },
        MigrationRow { "v5FractionalAmbientLightDropped",
            R"({"clientOptionsVersion": 5, "graphicsOptions": {"ambientLight": 40.5}})",
            R"({"options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5LevelSeparatorWinsTheAttenuation",
            R"({"clientOptionsVersion": 5, "graphicsOptions": {"lightAttenuationClouds": 0.3,
                         "lightAttenuationIndoor": 0.6, "levelSeparator": 20}})",
            R"({"options": {"lightAttenuationCloudsIndoor": 0.2}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5IndoorAttenuationWinsOverClouds",
            R"({"clientOptionsVersion": 5, "graphicsOptions": {"lightAttenuationClouds": 0.3,
                         "lightAttenuationIndoor": 0.6}})",
            R"({"options": {"lightAttenuationCloudsIndoor": 0.6}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5BorderlessIntoTheWindowOptions",
            R"({"clientOptionsVersion": 5, "graphicsOptions": {"borderlessWindow": true,
                         "rendererChangeConfirmationRequired": false},
                         "gameWindowOptions": {"mapWindowHeight": 300, "clientWindowPositionX": 10}})",
            R"({"clientWindowOptions": {"clientWindowIsBorderless": true, "clientWindowPositionX": 10},
                         "rendererChangeConfirmationRequired": false,
                         "options": {"mapWindowHeight": 300}, "clientOptionsVersion": 8})" },
        MigrationRow { "v5BorderlessLostWithoutWindowOptions",
            R"({"clientOptionsVersion": 5, "graphicsOptions": {"borderlessWindow": true}})",
            R"({"options": {}, "clientOptionsVersion": 8})" },
        MigrationRow { "v6RightBarsGovernBottomAndRight",
            R"({"clientOptionsVersion": 6, "options": {"actionBarShowRight": false,
                         "actionBarShowAction2": true}})",
            R"({"options": {"actionBarsShowBottom": false, "actionBarsShowRight": false,
                         "actionBarShowBottom2": true}, "clientOptionsVersion": 8})" },
        MigrationRow { "v6RightBarsAsTextKept",
            R"({"clientOptionsVersion": 6, "options": {"actionBarShowRight": "no"}})",
            R"({"options": {"actionBarShowRight": "no"}, "clientOptionsVersion": 8})" },
        MigrationRow { "v7QuickLootArea",
            R"({"clientOptionsVersion": 7, "options": {"quickLootAllCorpsesOnCoordinateEnabled": false}})",
            R"({"options": {"quickLootAllCorpsesInAreaEnabled": false}, "clientOptionsVersion": 8})" }),
    [](const auto &info) { return std::string(info.param.name); });

// The input has no version, so it takes the version 0 path. The single set "Mine" must become two
// arrays, chatOff and chatOn, each starting with the default shortcuts and ending with the two
// bindings of the set.
TEST(ClientOptionsMigrationHotkeyTest, OldSetsGetTheGlobalShortcutsBeforeTheirOwnBindingsInBothChatModes)
{
    const QJsonObject migrated =
        migrateClientOptions(parse(R"({"hotkeyOptions": {"currentHotkeySetName": "Mine",
        "hotkeySets": {"Mine": {"F2": {"action": "Logout"}, "F1": {"chatText": "hi"}}}}})"));
    const QJsonObject hotkeys = migrated.value("hotkeyOptions").toObject();
    EXPECT_EQ(hotkeys.value("currentHotkeySetName").toString(), QStringLiteral("Mine"));
    // A missing level gives an empty object here instead of an error, so it shows up below as a
    // binding count of 0.
    const QJsonObject set = hotkeys.value("hotkeySets").toObject().value("Mine").toObject();

    struct Row {
        const char *chatMode;
        // Number of default bindings, and therefore also the index of the first binding that came
        // from the old set: 63 of 65 entries for chatOff, 54 of 56 for chatOn.
        int defaults;
        const char *firstKey;
    };
    for (const Row row : { Row { "chatOff", 63, "Ctrl+B" }, Row { "chatOn", 54, "Ctrl+A" } }) {
        const QJsonArray bindings = set.value(row.chatMode).toArray();
        // Fatal on purpose of the lines below, as first() needs a non-empty array and the later
        // indexes rely on this size. A mismatch in chatOff ends the test before chatOn is looked
        // at.
        ASSERT_EQ(bindings.size(), row.defaults + 2) << row.chatMode;
        EXPECT_EQ(
            bindings.first().toObject().value("keysequence").toString(), QString::fromLatin1(row.firstKey));
        // F1 precedes F2 although the input lists F2 first, because QJsonObject keeps its keys
        // sorted. The old key moves into keysequence and its value is carried over whole as
        // actionsetting.
        EXPECT_EQ(bindings.at(row.defaults).toObject(),
            parse(R"({"keysequence": "F1", "actionsetting": {"chatText": "hi"}})"));
        EXPECT_EQ(bindings.at(row.defaults + 1).toObject(),
            parse(R"({"keysequence": "F2", "actionsetting": {"action": "Logout"}})"));
    }
}

// The former member is text, so this also shows that the old type does not matter: the document is
// changed in place and ends with the number 8 as its one member.
TEST(ClientOptionsMigrationHotkeyTest, VersionIsWrittenOverAnyFormerMember)
{
    QJsonObject document { { "clientOptionsVersion", "old" } };
    setClientOptionsVersion(document, 8);
    EXPECT_EQ(document, parse(R"({"clientOptionsVersion": 8})"));
}

} // namespace
