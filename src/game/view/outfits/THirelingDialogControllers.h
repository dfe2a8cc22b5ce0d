#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::gamewindow {
class TGenericEnterTextDialogController;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::game {

class IGameSession;

// Asks for the name and sex of a hireling the player buys in the store and
// hands them back to the store, which completes the purchase.
class THirelingConfigurationDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT

public:
    using gamewindow::TDialogControllerBase::showDialog;

    THirelingConfigurationDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);

    void createDialog() override;
    std::uint32_t offerID() const { return m_OfferID; }

signals:
    // Sex 1 male, 2 female.
    void hirelingConfigurationDone(quint32 OfferIDForHireling, QString ChosenName, int ChosenSex);

public slots:
    // Starts over with empty fields for this offer.
    void showDialog(quint32 OfferIDForHireling);
    void requestClose();
    void requestHireling(const QString &HirelingName, int Sex);

private:
    std::uint32_t m_OfferID = 0;
};

// Asks for a hireling's new name when the server offers the change, and
// sends it on as a game action.
class THirelingNameChangeController : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t MaximumHirelingNameLength = 30;

    THirelingNameChangeController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~THirelingNameChangeController() override;

    virtual void connectToGameSession(std::shared_ptr<IGameSession> pGameSession);
    virtual void onShowHirelingNameChangeConfiguration(std::uint32_t CreatureID, std::uint32_t ObjectID);

    gamewindow::TGenericEnterTextDialogController &nameDialog() const { return *m_pNameDialog; }
    const QString &enteredName() const { return m_EnteredName; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void onNameEntered(const QString &name);

    std::unique_ptr<gamewindow::TGenericEnterTextDialogController> m_pNameDialog;
    std::shared_ptr<IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::uint32_t m_CreatureID = 0;
    std::uint32_t m_ObjectID = 0;
    QString m_EnteredName;
};

} // namespace dravo::game
