#pragma once

#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TStoreOpenParameters.h"
#include "shared/highlighttimer/THighlightTimer.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// The button bar's store button: opens the store where the server last
// pointed it, and blinks for ten minutes when the server points somewhere or
// announces new or discounted offers. The marks stay until the server clears
// them.
class TStoreButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 10 * 60 * 1000;

    TStoreButtonController();

    bool highlighted() const { return m_HighlightTimer.isHighlighted(); }
    bool newFlag() const { return m_NewFlag; }
    bool saleFlag() const { return m_SaleFlag; }
    const store::TStoreOpenParameters &storeDeeplink() const { return m_StoreDeeplink; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onOpenStoreButtonClicked();
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession);
    void onStoreDeeplinkChanged(dravo::store::TStoreOpenParameters StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

private:
    // The indicators protect their highlight from an empty deeplink.
    ::shared::THighlightTimer m_HighlightTimer { HighlightMilliseconds };
    store::TStoreOpenParameters m_StoreDeeplink;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_NewFlag = false;
    bool m_SaleFlag = false;
};

} // namespace dravo::gamewindow
