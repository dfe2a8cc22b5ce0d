#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::tutorial {

class TTutorialProgressUploader;

// Reports the tutorial's progress and switches the client in and out of
// tutorial mode: its own options and no context menu while it runs.
class TTutorialSessiondumpGameActionHandler : public QObject {
    Q_OBJECT

public:
    TTutorialSessiondumpGameActionHandler(
        std::shared_ptr<TTutorialProgressUploader> pUploader, QString characterName);
    ~TTutorialSessiondumpGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TTutorialProgressUploader> m_pUploader;
    QString m_CharacterName;
};

} // namespace dravo::tutorial
