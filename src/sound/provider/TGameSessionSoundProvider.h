#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace dravo::sound {

class TSoundStorage;

// Lets the sound controller reach the sounds of the current game session and
// hear when there are new ones to play.
class TGameSessionSoundProvider : public QObject {
    Q_OBJECT

public:
    explicit TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> pSoundStorage);
    ~TGameSessionSoundProvider() override;

    const std::shared_ptr<TSoundStorage> &getSoundStorage() const { return m_pSoundStorage; }

signals:
    void soundsToPlayChanged();

public slots:
    void onSoundsToPlayChanged();

private:
    std::shared_ptr<TSoundStorage> m_pSoundStorage;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace dravo::sound
