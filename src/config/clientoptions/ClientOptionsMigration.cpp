/*
 * Upgrades a stored options document one layout at a time. migrateClientOptions runs the steps in
 * version order and stamps the new version after each, so a step can rely on the names its
 * predecessors wrote. The steps take the document by value, copy a section out, edit the copy and
 * put the result back, because an object read from a QJsonValue is not a view into its parent.
 * Early steps work on separate topic sections; migrateToFlatOptions folds these into the single
 * options object, where the last two steps work.
 */
#include "config/clientoptions/ClientOptionsMigration.h"

#include "config/hotkeys/DefaultHotkeySets.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "shared/json/JsonReaders.h"
#include "shared/json/TJsonObjectValidator.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace dravo::config {
namespace {

// The version sits at the top level, beside the sections, so folding the sections into options
// leaves it in place.
const QString VersionKey = QStringLiteral("clientOptionsVersion");
// Several steps before the flattening edit this section. migrateToFlatOptions removes it, so a
// step added after that one has to look in options instead.
const QString GeneralOptions = QStringLiteral("generalOptions");

using TRename = std::pair<const char *, const char *>;

// Returns a copy, and an empty object when the member is missing or is not an object. Changes to
// the result reach the document only when the caller inserts it again.
QJsonObject asObject(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

// A missing member and one of another type both read as false.
bool asBool(const QJsonObject &object, const QString &key)
{
    return object.value(key).toBool(false);
}

// A version that fails the whole-number check reads as -1. The functions below count that as
// older, so a document without a version is migrated from the first step.
int readVersion(const QJsonObject &document)
{
    return ::shared::isJsonWholeNumber(document, VersionKey) ? document.value(VersionKey).toInt() : -1;
}

// The type an old member must have to be moved. It selects both the check in passes and the
// conversion in valueAs, so a new enumerator needs a case in each.
enum class EMemberType { Bool, WholeNumber, Number };

// Decides whether move may touch a member. The return after the switch is reached only by a value
// outside the enumerators.
bool passes(const QJsonObject &object, const QString &key, EMemberType type)
{
    switch (type) {
    case EMemberType::Bool:
        return ::shared::isJsonBool(object, key);
    case EMemberType::WholeNumber:
        return ::shared::isJsonWholeNumber(object, key);
    case EMemberType::Number:
        return ::shared::isJsonNumber(object, key);
    }
    return false;
}

// Relies on passes having accepted the value first: the Qt conversions do not report a mismatch
// but return a default, so a string read as Bool would silently become false.
QJsonValue valueAs(const QJsonValue &value, EMemberType type)
{
    switch (type) {
    case EMemberType::Bool:
        return value.toBool();
    case EMemberType::WholeNumber:
        return value.toInt();
    case EMemberType::Number:
        return value.toDouble();
    }
    return value;
}

// Moves the member when it passes the check; otherwise leaves both objects alone.
void move(QJsonObject &source, const QString &from, QJsonObject &target, const QString &to, EMemberType type)
{
    if (!passes(source, from, type))
        return;
    // The value is taken before the removal, since source and target may be the same object.
    // Removing before inserting also means that a member moved onto its own name there would
    // survive.
    const QJsonValue value = valueAs(source.value(from), type);
    source.remove(from);
    target.insert(to, value);
}

// The pairs of one list run in ascending order of the old name, so that of two
// old members with one new name the later one wins.
void moveAll(QJsonObject &source, std::vector<TRename> renames, QJsonObject &target, EMemberType type)
{
    // The list is a by-value copy, so sorting it does not disturb the caller, and the order in
    // which a caller writes its pairs has no effect on the result.
    std::sort(renames.begin(), renames.end(), [](const TRename &a, const TRename &b) {
        return QString::fromLatin1(a.first) < QString::fromLatin1(b.first);
    });
    for (const TRename &rename : renames)
        move(source, QString::fromLatin1(rename.first), target, QString::fromLatin1(rename.second), type);
}

// Renames highlightObjectUnderMouse within generalOptions; migrateToFlatOptions later carries the
// new name on to mouseHighlightTarget.
QJsonObject migrateHighlightMouseTarget(QJsonObject document)
{
    QJsonObject general = asObject(document, GeneralOptions);
    move(general, QStringLiteral("highlightObjectUnderMouse"), general,
        QStringLiteral("highlightMouseTarget"), EMemberType::Bool);
    // The insert is unconditional, so a document without generalOptions gets an empty one here.
    // The status step that follows in the same run then passes its guard on that section.
    document.insert(GeneralOptions, general);
    return document;
}

// Splits the creature display switches of generalOptions into separate player, creature and NPC
// switches in statusOptions. One old switch may feed two new ones: showCreatureNames set to false
// gives playerShowName false and creatureShowName false. A new member replaces one of the same
// name already in statusOptions.
QJsonObject migrateStatusOptions(QJsonObject document)
{
    if (!::shared::hasJsonMember(document, GeneralOptions))
        return document;
    QJsonObject general = asObject(document, GeneralOptions);
    QJsonObject status = asObject(document, QStringLiteral("statusOptions"));
    const std::vector<std::pair<const char *, std::vector<const char *>>> moves {
        { "showCreatureFrames", { "showFrames" } },
        { "showCreaturePvpFrames", { "showFramesPvp" } },
        { "showCreatureHealthBars", { "playerShowHealth", "creatureShowHealth" } },
        { "showCreatureManaBars", { "playerShowMana" } },
        { "showCreatureMarks", { "playerShowMarks", "creatureShowMarks" } },
        { "showCreatureNames", { "playerShowName", "creatureShowName" } },
        { "showNpcIcons", { "npcShowIcon" } },
    };
    // A switch that is missing or not a bool is skipped, which leaves the statusOptions members it
    // would feed as they were.
    for (const auto &entry : moves) {
        const QString from = QString::fromLatin1(entry.first);
        if (!::shared::isJsonBool(general, from))
            continue;
        for (const char *to : entry.second)
            status.insert(QString::fromLatin1(to), general.value(from).toBool());
        // The old member may go only after the inner loop, which reads it again for each new name.
        general.remove(from);
    }
    document.insert(GeneralOptions, general);
    document.insert(QStringLiteral("statusOptions"), status);
    return document;
}

// Wraps the one widget order in an outer array with an entry per sidebar. An order of ["a", "b"]
// becomes [["a", "b"]], so the old order belongs to the first entry.
QJsonObject migrateSidebarWidgetOrder(QJsonObject document)
{
    // The key is matched exactly as spelled here; a document without it is returned unchanged.
    const QString sidebarKey = QStringLiteral("sidebarWidgetsMangerOptions");
    if (!::shared::hasJsonMember(document, sidebarKey))
        return document;
    QJsonObject sidebar = asObject(document, sidebarKey);
    // Only an array is wrapped. Anything else under the old name stays where it is, and no new
    // member is written.
    if (sidebar.value(QStringLiteral("openWidgetsOrder")).type() == QJsonValue::Array) {
        // The order is held as a QJsonValue so that the braces below build a new array with it as
        // the single element, rather than a copy of the order itself.
        const QJsonValue order = sidebar.take(QStringLiteral("openWidgetsOrder"));
        sidebar.insert(QStringLiteral("openWidgetsOrderPerSidebar"), QJsonArray { order });
    }
    document.insert(sidebarKey, sidebar);
    return document;
}

// Renames the action bar switches inside the flat options object. Two of the old names,
// actionBarShowAction1 and actionBarShowAction2, are those migrateToFlatOptions writes, so an
// early showActionBar1 ends up as actionBarShowBottom1 after both steps.
QJsonObject migrateActionBarVisibility(QJsonObject document)
{
    const QString optionsKey = QStringLiteral("options");
    if (!::shared::hasJsonMember(document, optionsKey))
        return document;
    QJsonObject options = asObject(document, optionsKey);
    // The old right-bar switch governed what are now the bottom and the right bars.
    const QString right = QStringLiteral("actionBarShowRight");
    if (::shared::isJsonBool(options, right)) {
        const bool shown = options.take(right).toBool();
        options.insert(QStringLiteral("actionBarsShowBottom"), shown);
        options.insert(QStringLiteral("actionBarsShowRight"), shown);
    }
    // Source and target are the same object here. That works in place because no new name in the
    // list is also an old one, so no member is moved twice.
    moveAll(options,
        { { "actionBarShowLeft", "actionBarsShowLeft" }, { "actionBarShowAction1", "actionBarShowBottom1" },
            { "actionBarShowAction2", "actionBarShowBottom2" },
            { "actionBarShowAction3", "actionBarShowBottom3" } },
        options, EMemberType::Bool);
    document.insert(optionsKey, options);
    return document;
}

// Finishes a chain of names: quickLootAllCorpsesOnCoordinate gained its Enabled suffix in the
// flattening and becomes quickLootAllCorpsesInAreaEnabled here.
QJsonObject migrateQuickLootArea(QJsonObject document)
{
    const QString optionsKey = QStringLiteral("options");
    if (!::shared::hasJsonMember(document, optionsKey))
        return document;
    QJsonObject options = asObject(document, optionsKey);
    move(options, QStringLiteral("quickLootAllCorpsesOnCoordinateEnabled"), options,
        QStringLiteral("quickLootAllCorpsesInAreaEnabled"), EMemberType::Bool);
    document.insert(optionsKey, options);
    return document;
}

using TStep = QJsonObject (*)(QJsonObject);

} // namespace

// Adds the version or replaces the present one. migrateClientOptions calls it after each step,
// since the steps themselves do not touch the version.
void setClientOptionsVersion(QJsonObject &document, int version)
{
    document.insert(VersionKey, version);
}

// Turns each hotkey set from a map of key sequence to action into two binding lists, chatOff and
// chatOn, and replaces the classicControl switch with a controlScheme number. Set names are kept.
// Both lists receive the same own bindings, because the old layout made no difference between the
// chat modes.
QJsonObject migrateHotkeySetsToChatModes(QJsonObject document)
{
    // The default tables are built once and serve all sets, whatever their names.
    const QJsonObject defaults =
        hotkeySetToJson(defaultHotkeySet(QStringLiteral("GlobalShortcuts")).bindingTables);
    QJsonObject hotkeyOptions = asObject(document, QStringLiteral("hotkeyOptions"));
    const QJsonObject sets = asObject(hotkeyOptions, QStringLiteral("hotkeySets"));
    QJsonObject migratedSets;
    for (auto set = sets.begin(); set != sets.end(); ++set) {
        const QJsonObject bindings = set.value().toObject();
        // Each set starts from fresh copies of the default lists, so bindings appended for one set
        // cannot leak into the next.
        QJsonArray chatOff = defaults.value(QStringLiteral("chatOff")).toArray();
        QJsonArray chatOn = defaults.value(QStringLiteral("chatOn")).toArray();
        for (auto binding = bindings.begin(); binding != bindings.end(); ++binding) {
            // Own bindings follow the defaults in the list. A sequence that the defaults use as
            // well is not filtered out, so both entries are present.
            const QJsonObject entry { { QStringLiteral("keysequence"), binding.key() },
                { QStringLiteral("actionsetting"), binding.value() } };
            chatOff.append(entry);
            chatOn.append(entry);
        }
        migratedSets.insert(set.key(),
            QJsonObject { { QStringLiteral("chatOff"), chatOff }, { QStringLiteral("chatOn"), chatOn } });
    }
    // The converted sets replace the old object whole. Without any stored sets this writes an
    // empty object, and no set is made up from the defaults.
    hotkeyOptions.insert(QStringLiteral("hotkeySets"), migratedSets);
    document.insert(QStringLiteral("hotkeyOptions"), hotkeyOptions);

    QJsonObject general = asObject(document, GeneralOptions);
    // Classic control true becomes scheme 0 and false becomes 1. The member only has to be
    // present: one that is not a bool reads as false and gives 1. When it is missing, an existing
    // controlScheme stays.
    if (::shared::hasJsonMember(general, QStringLiteral("classicControl"))) {
        general.insert(
            QStringLiteral("controlScheme"), asBool(general, QStringLiteral("classicControl")) ? 0 : 1);
        general.remove(QStringLiteral("classicControl"));
        document.insert(GeneralOptions, general);
    }
    return document;
}

// Gathers the message switches of generalOptions and consoleOptions in messagesOptions. Without
// generalOptions the whole step is skipped, and consoleOptions stays as it is.
QJsonObject migrateMessageOptions(QJsonObject document)
{
    if (!::shared::hasJsonMember(document, GeneralOptions))
        return document;
    QJsonObject general = asObject(document, GeneralOptions);
    QJsonObject console = asObject(document, QStringLiteral("consoleOptions"));
    QJsonObject messages = asObject(document, QStringLiteral("messagesOptions"));
    // The names stay the same here; only the section changes.
    moveAll(general,
        { { "showTextualEffects", "showTextualEffects" },
            { "showMessagesInGameWindow", "showMessagesInGameWindow" },
            { "showPrivateMessagesInGameWindow", "showPrivateMessagesInGameWindow" } },
        messages, EMemberType::Bool);
    // Console switches gain a suffix that tells them apart in the shared section: showTimestamps
    // becomes showTimestampsInConsole, which the flattening turns into consoleShowTimestamps.
    moveAll(console,
        { { "showInfoMessages", "showInfoMessagesInConsole" },
            { "showEventMessages", "showEventMessagesInConsole" },
            { "showStatusMessages", "showStatusMessagesInConsole" },
            { "showStatusMessagesOfOthers", "showStatusMessagesOfOthersInConsole" },
            { "showTimestamps", "showTimestampsInConsole" }, { "showLevels", "showLevelsInConsole" },
            { "showLinkCopyWarning", "showLinkCopyWarning" } },
        messages, EMemberType::Bool);
    document.insert(GeneralOptions, general);
    // The section goes as a whole, including members that were not moved above, whereas
    // generalOptions keeps its remaining members.
    document.remove(QStringLiteral("consoleOptions"));
    document.insert(QStringLiteral("messagesOptions"), messages);
    return document;
}

// Folds the topic sections into one options object. The order of the takeSection calls matters for
// the last two: the graphics part writes into gameWindowOptions, which the last call then turns
// into clientWindowOptions.
QJsonObject migrateToFlatOptions(QJsonObject document)
{
    QJsonObject flat;
    // Takes a topic section out of the document; whatever is not moved from it is dropped.
    auto takeSection = [&document](const char *name, const std::function<void(QJsonObject &)> &handle) {
        const QString key = QString::fromLatin1(name);
        if (!::shared::hasJsonMember(document, key))
            return;
        // The handler works on a copy, so it may change the document itself in the meantime. The
        // section is removed afterwards, and a missing section never reaches its handler.
        QJsonObject section = asObject(document, key);
        handle(section);
        document.remove(key);
    };

    takeSection("actionBarsOptions", [&flat](QJsonObject &section) {
        moveAll(section,
            { { "showActionBar1", "actionBarShowAction1" }, { "showActionBar2", "actionBarShowAction2" },
                { "lockActionBars", "actionBarLocked" }, { "showHotkey", "actionButtonShowHotkey" },
                { "showAmount", "actionButtonShowAmount" },
                { "showSpellParameters", "actionButtonShowSpellParameters" },
                { "showCooldown", "actionButtonShowGraphicalCooldown" },
                { "showCooldownNumber", "actionButtonShowCooldownNumbers" },
                { "allowTooltip", "actionButtonAllowTooltip" } },
            flat, EMemberType::Bool);
    });
    takeSection("messagesOptions", [&flat](QJsonObject &section) {
        moveAll(section,
            { { "showInfoMessagesInConsole", "consoleShowInfoMessages" },
                { "showEventMessagesInConsole", "consoleShowEventMessages" },
                { "showStatusMessagesInConsole", "consoleShowStatusMessagesOwn" },
                { "showStatusMessagesOfOthersInConsole", "consoleShowStatusMessagesOfOthers" },
                { "showTimestampsInConsole", "consoleShowTimestamps" },
                { "showLevelsInConsole", "consoleShowLevels" },
                { "gameWindowShowTextualEffects", "gameWindowShowTextualEffects" },
                { "gameWindowShowMessagesInGameWindow", "gameWindowShowMessages" },
                { "gameWindowShowPrivateMessagesInGameWindow", "gameWindowShowPrivateMessages" },
                { "gameWindowShowOwnSpellsInGameWindow", "gameWindowShowOwnSpells" },
                { "gameWindowShowOthersSpellsInGameWindow", "gameWindowShowOthersSpells" },
                { "showLinkCopyWarning", "linkCopyWarningEnabled" } },
            flat, EMemberType::Bool);
    });
    // Many names already fit and are listed with themselves, because a member not named in the
    // list would be lost with the section.
    takeSection("statusOptions", [&flat](QJsonObject &section) {
        moveAll(section,
            { { "playerHudEnabled", "playerHudEnabled" }, { "playerShowName", "playerShowName" },
                { "playerShowHealth", "playerShowHealth" }, { "playerShowMana", "playerShowMana" },
                { "playerShowMarks", "playerShowMarks" }, { "creatureHudEnabled", "creatureHudEnabled" },
                { "creatureShowName", "creatureShowName" }, { "creatureShowHealth", "creatureShowHealth" },
                { "creatureShowMarks", "creatureShowMarks" }, { "npcShowIcon", "creatueShowNpcIcon" },
                { "showFramesPvp", "combatShowPvpFrames" }, { "showFrames", "combatShowFrames" } },
            flat, EMemberType::Bool);
        if (::shared::isJsonString(section, QStringLiteral("playerHudStyle")))
            flat.insert(QStringLiteral("playerHudShowBars"),
                section.value(QStringLiteral("playerHudStyle")).toString() == QLatin1String("bar"));
    });
    // Collects results of earlier steps too: highlightMouseTarget comes from the second step and
    // controlScheme from the first, where classicControl true ends up as controlSchemeIndex 0.
    takeSection("generalOptions", [&flat](QJsonObject &section) {
        moveAll(section,
            { { "useDefaultKeyboardDelay", "keyboardDelayUseDefault" },
                { "rotateWithCtrl", "rotateWithCtrl" }, { "rotateWithShift", "rotateWithShift" },
                { "rotateWithAlt", "rotateWithAlt" }, { "highlightMouseTarget", "mouseHighlightTarget" },
                { "animatedMouseCursor", "mouseAnimatedCursor" }, { "systemCursor", "mouseSystemCursor" },
                { "autoChase", "autoChaseEnabled" },
                { "quickLootAllCorpsesOnCoordinate", "quickLootAllCorpsesOnCoordinateEnabled" },
                { "showCooldownBar", "cooldownBarEnabled" },
                { "askBeforeBuyingStoreProducts", "storeAskBeforeBuyingProducts" },
                { "stayLoggedInByDefault", "sessionRemainLoggedIn" },
                { "dragAndDropDefaultActionIsMoveAll", "dragAndDropDefaultActionIsMoveAll" },
                { "allowAllToInspectPlayer", "inspectPlayerAllowAllEnabled" },
                { "optimizeConnectionStability", "connectionStabilityOptimizationEnabled" } },
            flat, EMemberType::Bool);
        moveAll(section,
            { { "controlScheme", "controlSchemeIndex" }, { "keyboardDelay", "keyboardDelayMs" } }, flat,
            EMemberType::WholeNumber);
        if (::shared::isJsonString(section, QStringLiteral("lootScheme"))) {
            // The scheme name becomes an index: "shiftright" gives 1, "left" gives 2 and any other
            // string 0. A member that is not a string writes no index at all.
            const QString scheme = section.value(QStringLiteral("lootScheme")).toString();
            int index = 0;
            if (scheme == QLatin1String("shiftright"))
                index = 1;
            else if (scheme == QLatin1String("left"))
                index = 2;
            flat.insert(QStringLiteral("lootSchemeIndex"), index);
        }
    });
    takeSection("graphicsOptions", [&flat, &document](QJsonObject &section) {
        moveAll(section,
            { { "antialiasing", "antialiasingEnabled" },
                { "gameWindowFixedSize", "gameWindowScaleOnlyByEvenMultiples" },
                { "lightEffects", "lightEffectsEnabled" }, { "quickLogin", "quickLogin" },
                { "vSync", "vSyncEnabled" } },
            flat, EMemberType::Bool);
        moveAll(section, { { "frameRateLimit", "frameRateLimit" }, { "renderer", "rendererIndex" } }, flat,
            EMemberType::WholeNumber);
        // Both old members share one new name. With clouds at 0.2 and indoor at 0.6 the result is
        // 0.6, as the indoor name sorts later.
        moveAll(section,
            { { "lightAttenuationClouds", "lightAttenuationCloudsIndoor" },
                { "lightAttenuationIndoor", "lightAttenuationCloudsIndoor" } },
            flat, EMemberType::Number);
        // The meaning is reversed: noFrameRateLimit true becomes frameRateLimitEnabled false.
        if (::shared::isJsonBool(section, QStringLiteral("noFrameRateLimit")))
            flat.insert(QStringLiteral("frameRateLimitEnabled"),
                !section.take(QStringLiteral("noFrameRateLimit")).toBool());
        // Old whole-number levels become fractions, so an ambientLight of 25 is stored as 0.25.
        if (::shared::isJsonWholeNumber(section, QStringLiteral("ambientLight")))
            flat.insert(QStringLiteral("lightAmbientLevel"),
                section.take(QStringLiteral("ambientLight")).toInt() * 0.01);
        // The level separator really did end up in the attenuation option.
        if (::shared::isJsonWholeNumber(section, QStringLiteral("levelSeparator")))
            flat.insert(QStringLiteral("lightAttenuationCloudsIndoor"),
                section.take(QStringLiteral("levelSeparator")).toInt() * 0.01);
        // Borderless belongs to the window, so it goes into gameWindowOptions while that section
        // is still in the document. The next takeSection call reads the section afresh and so sees
        // the added member.
        if (::shared::isJsonBool(section, QStringLiteral("borderlessWindow"))) {
            const bool borderless = section.take(QStringLiteral("borderlessWindow")).toBool();
            if (::shared::hasJsonMember(document, QStringLiteral("gameWindowOptions"))) {
                QJsonObject window = asObject(document, QStringLiteral("gameWindowOptions"));
                window.insert(QStringLiteral("clientWindowIsBorderless"), borderless);
                document.insert(QStringLiteral("gameWindowOptions"), window);
            }
        }
        // This one goes to the top level of the document, not into the flat options.
        if (::shared::isJsonBool(section, QStringLiteral("rendererChangeConfirmationRequired")))
            document.insert(QStringLiteral("rendererChangeConfirmationRequired"),
                section.take(QStringLiteral("rendererChangeConfirmationRequired")).toBool());
    });
    takeSection("gameWindowOptions", [&flat, &document](QJsonObject &section) {
        move(section, QStringLiteral("mapWindowHeight"), flat, QStringLiteral("mapWindowHeight"),
            EMemberType::WholeNumber);
        // Everything left after mapWindowHeight moves on under the new section name. The old key
        // is removed after this handler returns, which does not affect the new one.
        document.insert(QStringLiteral("clientWindowOptions"), section);
    });
    // Written even when nothing was moved, so the two later steps find an options object. An
    // options member already in the document is replaced.
    document.insert(QStringLiteral("options"), flat);
    return document;
}

// The lower bound keeps numbers below -1 out: -2 is not older, and no step would accept it either.
bool isOlderClientOptionsVersion(const QJsonObject &document)
{
    const int version = readVersion(document);
    return version >= -1 && version < CurrentClientOptionsVersion;
}

// A version above the current one is neither older nor current, so a caller can tell three cases
// apart with the two functions.
bool isCurrentClientOptionsVersion(const QJsonObject &document)
{
    return readVersion(document) == CurrentClientOptionsVersion;
}

QJsonObject migrateClientOptions(QJsonObject document)
{
    // Step k raises version k to k + 1; versions -1 and 0 both start at the first step.
    const std::array<TStep, CurrentClientOptionsVersion> steps {
        migrateHotkeySetsToChatModes,
        migrateHighlightMouseTarget,
        migrateStatusOptions,
        migrateMessageOptions,
        migrateSidebarWidgetOrder,
        migrateToFlatOptions,
        migrateActionBarVisibility,
        migrateQuickLootArea,
    };
    for (int step = 0; step < CurrentClientOptionsVersion; ++step) {
        // The version is read again in each round because the step before has just raised it. A
        // document at version 5 passes steps 0 to 4 untouched, runs step 5, is stamped 6, and goes
        // on until it is 8. One at version 9 matches no step.
        const int version = readVersion(document);
        if (version == step || (step == 0 && version == -1)) {
            document = steps[static_cast<std::size_t>(step)](document);
            setClientOptionsVersion(document, step + 1);
        }
    }
    return document;
}

} // namespace dravo::config
