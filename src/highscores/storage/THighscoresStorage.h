#pragma once

#include <QObject>

#include <memory>

namespace dravo::highscores {

// The highscore list last asked for.
class THighscoresStorage : public QObject {
    Q_OBJECT

public:
    THighscoresStorage() = default;
};

} // namespace dravo::highscores
