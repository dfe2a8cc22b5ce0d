#pragma once

#include <QJsonArray>

#include <vector>

namespace dravo::config {

// The buttons of the control-button panel.
enum class EControlButton : int {
    skillsWidget,
    battleListWidget,
    partyWidget,
    vipWidget,
    spellListWidget,
    skillWheelDialog,
    questDialog,
    questTrackerWidget,
    unjustifiedPoinsWidget,
    preyDialog,
    preyWidget,
    rewardWallDialog,
    analyticsSelectorWidget,
    compendiumDialog,
    cyclopediaDialog,
    bosscodexDialog,
    bossslotsDialog,
    bosscodexTrackerWidget,
    bestiaryTrackerWidget,
    imbuementTrackerWidget,
    exaltationForgeDialog,
    friendsDialog,
    lenshelpFunction,
    highscoresDialog,
};

constexpr int NumberOfControlButtons = 24;

// Unknown names and elements that are no strings are dropped; duplicates stay.
std::vector<EControlButton> controlButtonsFromJson(const QJsonArray &names);
QJsonArray controlButtonsToJson(const std::vector<EControlButton> &buttons);

} // namespace dravo::config
