#pragma once

#include "game/blessings/TBlessingDialogData.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::game {

class IGameSession;
class TPremiumTimeStorage;
class TQmlBlessingDialogData;

// The character's blessings with their charges, what promotion and premium
// take off the death losses, the current death penalties and the history of
// blessing events; leads into the store where a blessing or premium is missing.
class TBlessingsDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *blessingsData READ blessingsData CONSTANT FINAL)

public:
    TBlessingsDialogController(
        QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);
    ~TBlessingsDialogController() override;

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    // The shown data; null while the dialog is closed.
    QObject *blessingsData() const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void showBlessings(dravo::game::TBlessingDialogData BlessingDialogData);
    void closeDialog() override;
    void onPremiumStatusChanged();
    void requestOpenStoreWithPremiumCategory();
    void requestOpenStoreWithBlessingOffer(int BlessingId);
    void requestClose();

private:
    bool isPremium() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumTimeConnection;
    TQmlBlessingDialogData *m_pDialogData = nullptr;
};

} // namespace dravo::game
