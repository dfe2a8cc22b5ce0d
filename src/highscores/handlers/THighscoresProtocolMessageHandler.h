#pragma once

#include <QObject>

#include <memory>

namespace dravo::highscores {

class THighscoresStorage;

// Turns the server's highscore lists into the storage.
class THighscoresProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pHighscoresStorage)
        : m_pHighscoresStorage(std::move(pHighscoresStorage))
    {
    }

private:
    std::shared_ptr<THighscoresStorage> m_pHighscoresStorage;
};

} // namespace dravo::highscores
