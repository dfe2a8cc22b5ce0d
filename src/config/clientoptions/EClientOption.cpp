/*
 * Turns the macro list of client options into two lookup tables: the key text of an option, found
 * by its numeric value, and the groups of options whose changes share a signal. Both tables are
 * function-local statics, built on first use and constant afterwards. The list order ties them
 * together, because it sets the enumerator values, the slots of the name table and the numeric
 * ranges some groups are written with.
 */
#include "config/clientoptions/EClientOption.h"

#include <algorithm>
#include <vector>

namespace dravo::config {
namespace {

// Expands the same list as the enum, in the same order, so slot n gets the name of the option with
// value n. NumberOfClientOptions must equal the length of the list, since index moves on once per
// entry.
std::array<QString, NumberOfClientOptions> makeClientOptionNames()
{
    std::array<QString, NumberOfClientOptions> names;
    std::size_t index = 0;
#define DRAVO_OPTION_NAME(name, ...) names[index++] = QStringLiteral(#name);
#define DRAVO_TEXT_NAME(name) names[index++] = QStringLiteral(#name);
    DRAVO_CLIENT_OPTIONS(DRAVO_OPTION_NAME, DRAVO_OPTION_NAME, DRAVO_OPTION_NAME, DRAVO_TEXT_NAME)
#undef DRAVO_OPTION_NAME
#undef DRAVO_TEXT_NAME
    return names;
}

const std::array<QString, NumberOfClientOptions> &names()
{
    static const std::array<QString, NumberOfClientOptions> table = makeClientOptionNames();
    return table;
}

// Both ends are included: range(21, 24) gives the four options 21, 22, 23 and 24. Ids in except
// are left out.
TClientOptionGroup range(int first, int last, std::vector<int> except = {})
{
    TClientOptionGroup group;
    for (int id = first; id <= last; ++id) {
        if (std::find(except.begin(), except.end(), id) == except.end())
            group.insert(static_cast<EClientOption>(id));
    }
    return group;
}

TClientOptionGroup of(std::initializer_list<EClientOption> options)
{
    return TClientOptionGroup(options);
}

// Position carries the meaning: entry n belongs to entry n of GroupSignals in TClientOptions.cpp,
// so a new group goes to the same place in both. The numeric ranges follow the list order, so an
// option inserted ahead of a range shifts which options it covers. An option may stand in several
// groups, as colorizeLootStyle does.
std::array<TClientOptionGroup, NumberOfOptionGroups> makeGroups()
{
    using O = EClientOption;
    return { {
        range(0, 20),
        of({ O::openNewPrivateMessagesInNewTab, O::consoleShowJoinLeaveMessages, O::consoleShowEventMessages,
            O::consoleShowInfoMessages, O::consoleShowStatusMessagesOfOthers, O::consoleShowStatusMessagesOwn,
            O::gameWindowShowBoostedCreatureMessages, O::gameWindowShowHotkeyUsageMessages,
            O::gameWindowShowLootMessages, O::gameWindowShowMessages,
            O::gameWindowShowOfflineTrainingMessages, O::gameWindowShowOthersSpells,
            O::gameWindowShowOwnSpells, O::gameWindowShowPotionMessages, O::gameWindowShowPrivateMessages,
            O::gameWindowShowStoreMessages, O::gameWindowShowTextualEffects, O::colorizeLootStyle }),
        of({ O::consoleShowLevels, O::consoleShowTimestamps, O::consoleShowTimestampsSeconds }),
        of({ O::lightEffectsEnabled, O::gameWindowScaleOnlyByEvenMultiples, O::gameWindowShowTextualEffects,
            O::antialiasingMode }),
        range(86, 101),
        of({ O::combatShowFrames, O::combatShowPvpFrames, O::gameWindowShowTragetFrame }),
        of({ O::controlSchemeIndex, O::lootSchemeIndex }),
        of({ O::rotateWithAlt, O::rotateWithCtrl, O::rotateWithShift }),
        of({ O::screnshotsOnlyGameWindow, O::screenshotsUseBacklog }),
        of({ O::statusBarEnabled }),
        of({ O::statusPanelEnabled }),
        of({ O::gameWindowUpperPaneHeight, O::gameWindowLowerPaneHeight, O::gameWindowResizingMode,
            O::antialiasingMode, O::cooldownBarEnabled }),
        of({ O::colorizeLootStyle }),
        of({ O::colorizeLootStyle, O::showExpireInInventory, O::showExpireWhenUnused }),
        range(21, 24),
        of({ O::colorizeLootStyle, O::showExpireInContainers, O::showExpireWhenUnused }),
        of({ O::marketShowLockerOnly }),
        of({ O::mouseAnimatedCursor, O::mouseBigCursor, O::mouseSystemCursor }),
        range(141, 179, { static_cast<int>(O::soundMasterVolumeOld) }),
        of({ O::showFpsLagIndicator }),
        of({ O::containerSortBackpacksFirst, O::containerSortRecursive,
            O::containerSortRecursiveShowWarningAgain, O::containerMoveToManagedContainerRecursive,
            O::containerMoveToManagedContainerRecursiveWarning }),
    } };
}

} // namespace

// Registering the type lets EClientOption travel through queued signal connections; the two calls
// after it only force the tables to be built now.
void initializeClientOptionNames()
{
    qRegisterMetaType<EClientOption>();
    names();
    getClientOptionGroups();
}

// at() throws std::out_of_range for a value outside the list.
const QString &getClientOptionName(EClientOption option)
{
    return names().at(static_cast<std::size_t>(option));
}

const std::array<TClientOptionGroup, NumberOfOptionGroups> &getClientOptionGroups()
{
    static const std::array<TClientOptionGroup, NumberOfOptionGroups> groups = makeGroups();
    return groups;
}

} // namespace dravo::config
