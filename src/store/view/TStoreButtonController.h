#pragma once

#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "input/gameactions/TStoreOpenParameters.h"
#include "shared/highlighttimer/THighlightTimer.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::store {

// The button bar's store button: opens the store where the server last
// pointed it, and blinks for ten minutes when the server points somewhere or
// announces new or discounted offers. The marks stay until the server clears
// them.
class TStoreButtonController : public gamewindow::TButtonBarHighlightButton {
    Q_OBJECT
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 10 * 60 * 1000;

    TStoreButtonController();

    bool highlighted() const override { return m_HighlightTimer.isHighlighted(); }
    void onClicked() override { onOpenStoreButtonClicked(); }
    QUrl viewSource() const override { return QUrl(QStringLiteral("qrc:/qml/StoreButton.qml")); }
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    bool newFlag() const { return m_NewFlag; }
    bool saleFlag() const { return m_SaleFlag; }
    const TStoreOpenParameters &storeDeeplink() const { return m_StoreDeeplink; }

public slots:
    void onOpenStoreButtonClicked();
    void onStoreDeeplinkChanged(TStoreOpenParameters StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

private:
    // The indicators protect their highlight from an empty deeplink.
    ::shared::THighlightTimer m_HighlightTimer { HighlightMilliseconds };
    TStoreOpenParameters m_StoreDeeplink;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_NewFlag = false;
    bool m_SaleFlag = false;
};

} // namespace dravo::store
