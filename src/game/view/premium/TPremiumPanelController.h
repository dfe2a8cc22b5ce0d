#pragma once

#include "game/premium/TPremiumMessage.h"
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "input/gameactions/TStoreOpenParameters.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QMetaObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::game {

// The sidebar panel that advertises premium features to accounts without
// them and reminds premium accounts whose time runs out. Expanded it lists the
// features the server named last; new features or a store deep link highlight
// its maximize button for a while.
class TPremiumPanelController : public gamewindow::TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> premiumMessages READ premiumMessages NOTIFY premiumMessagesChanged FINAL)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged FINAL)
    Q_PROPERTY(
        bool highlightMaximizeButton READ highlightMaximizeButton NOTIFY highlightMaximizeButtonChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/PremiumPanel.qml";
    static constexpr int FeatureListHighlightMilliseconds = 5000;
    static constexpr int DeeplinkHighlightMilliseconds = 600000;

    TPremiumPanelController();
    ~TPremiumPanelController() override;

    // Whether the panel is offered: without premium-time data, to a free
    // account without an end time, and while fewer than four whole days of
    // premium remain.
    static bool computePanelVisibility(const game::TPremiumTimeStorage *pPremiumTimeStorage);

    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void attachPanelQuickItem(QQuickItem *pItem) override;
    void detachPanelQuickItem() override;

    QList<QObject *> premiumMessages() const { return m_PremiumMessages; }
    bool isMaximized() const { return m_IsMaximized; }
    bool highlightMaximizeButton() const { return m_HighlightMaximizeButton; }
    bool isPanelVisible() const;
    // How long the highlight still lasts; -1 while none runs.
    int remainingHighlightMilliseconds() const { return m_HighlightTimer.remainingTime(); }

    Q_INVOKABLE void maximizePanel();
    Q_INVOKABLE void minimizePanel();

signals:
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    void isVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;
    void onNewPremiumFeatureList(std::vector<dravo::game::EPremiumFeature> PremiumFeatureList);
    void onStoreDeeplinkChanged(dravo::store::TStoreOpenParameters OpenParameters);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

private:
    void startHighlight(int milliseconds);
    // Shown again, the panel starts minimized.
    void showMinimized();

    TPremiumMessage::TPremiumMessageMap m_PremiumMessageMap;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumTimeConnection;
    QMetaObject::Connection m_ItemVisibilityConnection;
    QList<QObject *> m_PremiumMessages;
    bool m_IsMaximized = false;
    bool m_HighlightMaximizeButton = false;
    QTimer m_HighlightTimer;
};

} // namespace dravo::game
