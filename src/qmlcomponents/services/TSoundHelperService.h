#pragma once

#include "sound/trigger/TSoundTriggerData.h"

#include <QObject>

#include <memory>

namespace dravo::input {
class IGameAction;
}

namespace dravo::qmlcomponents {

// Plays interface sounds for QML ("SoundHelper") and native interface code by
// publishing sound-trigger game actions, which the client routes to the sound
// subsystem.
class TSoundHelperService : public QObject {
    Q_OBJECT

public:
    // Sound identifiers of the sound catalogue.
    enum ESound {
        SCREENSHOT = 2773,
        BUTTON_PRESS = 2774,
        BUTTON_RELEASE = 2775,
        STORE_ANIMATION_RATTLING = 2780,
        STORE_ANIMATION_BUY = 2781,
        CHAT_MESSAGE_ARRIVED = 2782,
        PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
        SEND_CHAT_MESSAGE = 2784,
        OPEN_DIALOG_OR_WIDGET = 2785,
        VIP_LIST_LOGOUT = 2806,
        VIP_LIST_LOGIN = 2807,
    };
    Q_ENUM(ESound)

    // The one service of the process; it lives until the program exits.
    static std::shared_ptr<TSoundHelperService> instance();

    // Plays a numeric sound effect of the catalogue as an interface sound.
    Q_INVOKABLE void playSound(dravo::qmlcomponents::TSoundHelperService::ESound Sound);
    void playSound(sound::TSoundEffectID numericSoundEffectID);
    void playSound(const sound::TSoundTriggerData &Sound);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    TSoundHelperService() = default;
};

} // namespace dravo::qmlcomponents
