#pragma once

#include <QString>

#include <cstdint>

namespace dravo::highscores {

// What the score column of a list holds.
enum class EValueType : int {
    Skill = 0,
    Points = 1,
    Score = 2,
};

// One row of a highscores page.
struct THighscoreEntry {
    std::uint32_t rank = 0;
    QString characterName;
    QString loyaltyTitle;
    // Already translated, promoted forms included.
    QString vocationText;
    QString worldName;
    std::uint16_t level = 0;
    // A character of the player's own account.
    bool ownCharacter = false;
    std::int64_t score = 0;

    friend bool operator==(const THighscoreEntry &a, const THighscoreEntry &b)
    {
        return a.rank == b.rank && a.characterName == b.characterName && a.loyaltyTitle == b.loyaltyTitle &&
            a.vocationText == b.vocationText && a.worldName == b.worldName && a.level == b.level &&
            a.ownCharacter == b.ownCharacter && a.score == b.score;
    }
};

// A filter choice the server offers: its value and the name shown for it.
struct THighscoresChoice {
    int value = 0;
    QString name;

    friend bool operator==(const THighscoresChoice &a, const THighscoresChoice &b)
    {
        return a.value == b.value && a.name == b.name;
    }
};

} // namespace dravo::highscores
