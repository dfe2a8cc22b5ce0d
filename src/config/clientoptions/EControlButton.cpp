/*
 * Converts control buttons between enum values and the names used in JSON, through one
 * bidirectional table built on first use. Reading searches the table by name and writing searches
 * it by button, and both keep the order of the list they are given.
 */
#include "config/clientoptions/EControlButton.h"

#include <QString>

#include <boost/bimap.hpp>

namespace dravo::config {
namespace {

using TControlButtonNames = boost::bimap<EControlButton, QString>;

// Each name must stand at the position of its enumerator, since the loop pairs names[value] with
// the button of that value: 2 becomes "partyWidget". Two swapped names would change what stored
// lists mean.
TControlButtonNames makeControlButtonNames()
{
    const char *const names[NumberOfControlButtons] = {
        "skillsWidget",
        "battleListWidget",
        "partyWidget",
        "vipWidget",
        "spellListWidget",
        "skillWheelDialog",
        "questDialog",
        "questTrackerWidget",
        "unjustifiedPoinsWidget",
        "preyDialog",
        "preyWidget",
        "rewardWallDialog",
        "analyticsSelectorWidget",
        "compendiumDialog",
        "cyclopediaDialog",
        "bosscodexDialog",
        "bossslotsDialog",
        "bosscodexTrackerWidget",
        "bestiaryTrackerWidget",
        "imbuementTrackerWidget",
        "exaltationForgeDialog",
        "friendsDialog",
        "lenshelpFunction",
        "highscoresDialog",
    };
    TControlButtonNames table;
    for (int value = 0; value < NumberOfControlButtons; ++value)
        table.insert({ static_cast<EControlButton>(value), QString::fromLatin1(names[value]) });
    return table;
}

const TControlButtonNames &controlButtonNames()
{
    static const TControlButtonNames names = makeControlButtonNames();
    return names;
}

} // namespace

std::vector<EControlButton> controlButtonsFromJson(const QJsonArray &names)
{
    std::vector<EControlButton> buttons;
    for (const QJsonValue &name : names) {
        // The lookup runs before the type check, but its result counts only for a string:
        // ["questDialog", 7, "questDialog"] gives questDialog twice.
        const auto found = controlButtonNames().right.find(name.toString());
        if (name.isString() && found != controlButtonNames().right.end())
            buttons.push_back(found->second);
    }
    return buttons;
}

QJsonArray controlButtonsToJson(const std::vector<EControlButton> &buttons)
{
    QJsonArray names;
    for (const EControlButton button : buttons) {
        // A value outside the enum has no entry and is left out.
        const auto found = controlButtonNames().left.find(button);
        if (found != controlButtonNames().left.end())
            names.append(found->second);
    }
    return names;
}

} // namespace dravo::config
