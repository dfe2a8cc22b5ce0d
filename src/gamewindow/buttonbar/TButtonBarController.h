#pragma once

#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QVariantList>

#include <array>
#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::gamewindow {

class TButtonBarHighlightButton;
class TButtonBarModel;
class TMessageDialogController;

// The button bar panel: the player's configurable buttons, each toggling a
// sidebar widget (checked while it is open) or opening a dialog, the drop-down
// that shows them, and the options and logout buttons. Every click becomes a
// game action; the controller itself opens nothing.
class TButtonBarController : public TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *buttonsModel READ buttonsModel CONSTANT)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariantList checkedButtons READ checkedButtons NOTIFY buttonDownChanged)
    Q_PROPERTY(bool controlButtonsVisible READ controlButtonsVisible WRITE setControlButtonsVisible NOTIFY
            controlButtonsVisibleChanged)
    Q_PROPERTY(
        bool highlightRewardWallButton READ highlightRewardWallButton NOTIFY highlightRewardWallButtonChanged)
    Q_PROPERTY(bool highlightExaltationForgeDialogButton READ highlightExaltationForgeDialogButton NOTIFY
            highlightExaltationForgeDialogButtonChanged)
    Q_PROPERTY(QObject *socialButtonController READ socialButtonController CONSTANT)
    Q_PROPERTY(QObject *cyclopediaButtonController READ cyclopediaButtonController CONSTANT)
    Q_PROPERTY(QObject *bosscodexButtonController READ bosscodexButtonController CONSTANT)
    Q_PROPERTY(QObject *newsButtonController READ newsButtonController CONSTANT)
    Q_PROPERTY(QObject *storeButtonController READ storeButtonController CONSTANT)

public:
    // The kinds of configurable button, by the values the options store.
    enum EButtons {
        SKILLS_WIDGET,
        BATTLE_WIDGET,
        PARTY_WIDGET,
        VIP_WIDGET,
        SPELLS_WIDGET,
        SKILL_WHEEL_DIALOG,
        QUEST_DIALOG,
        QUEST_TRACKER_WIDGET,
        UNJUSTIFIED_WIDGET,
        PREY_DIALOG,
        PREY_WIDGET,
        DAILY_REWARD_DIALOG,
        ANALYTICS_WIDGET,
        COMPENDIUM_DIALOG,
        CYCLOPEDIA_DIALOG,
        BOSSCODEX_DIALOG,
        BOSSSLOTS_DIALOG,
        BOSSCODEX_TRACKER_WIDGET,
        BESTIARY_TRACKER_WIDGET,
        IMBUEMENT_TRACKER_WIDGET,
        EXALTATION_FORGE_DIALOG,
        SOCIAL_DIALOG,
        LENSHELP,
        HIGHSCORES_DIALOG,
    };
    Q_ENUM(EButtons)

    static constexpr const char *QmlFile = "qrc:/qml/ButtonBarPanel.qml";

    TButtonBarController(std::shared_ptr<config::TClientOptions> pClientOptions,
        QQuickItem *pDialogPlaceholder, QQmlEngine *pEngine);
    ~TButtonBarController() override;

    QObject *buttonsModel() const;
    bool hasPremiumStatus() const;
    QVariantList checkedButtons() const;
    bool isButtonChecked(int button) const;
    bool controlButtonsVisible() const { return m_ControlButtonsVisible; }
    void setControlButtonsVisible(bool visible);
    bool highlightRewardWallButton() const { return m_HighlightRewardWall; }
    // Lit by the forge's button, which the forge sets like the others.
    bool highlightExaltationForgeDialogButton() const;
    TMessageDialogController *logoutConfirmation() const { return m_pLogoutConfirmation.get(); }
    // The button that opens the page showing its news when clicked (the
    // social, cyclopedia and bosscodex buttons); set before the panel's item
    // is made, which reads them once.
    void setHighlightButton(EButtons button, std::unique_ptr<TButtonBarHighlightButton> pHighlightButton);
    // The store's button beside the configurable ones; set like the highlight buttons.
    void setStoreButton(std::unique_ptr<TButtonBarHighlightButton> pStoreButton);
    // Null for a button without news of its own.
    TButtonBarHighlightButton *highlightButton(int button) const;
    QObject *socialButtonController() const;
    QObject *cyclopediaButtonController() const;
    QObject *bosscodexButtonController() const;
    QObject *newsButtonController() const;
    QObject *storeButtonController() const;

    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

signals:
    void buttonDownChanged();
    void premiumTimeChanged();
    void controlButtonsVisibleChanged();
    void highlightRewardWallButtonChanged();
    void highlightExaltationForgeDialogButtonChanged();

public slots:
    // A configurable button (an EButtonBarAction value) was clicked.
    void onButtonClicked(int Button);
    void onDropdownButtonClicked();
    void onOptionsButtonClicked();
    void onLogoutButtonClicked();
    void onConfigureButtonsClicked();
    void onWidgetVisible(dravo::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(dravo::gamewindow::EWidgetType WidgetType);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;

private slots:
    void onButtonOptionsChanged();
    void onLogoutRequestConfirmedOrCanceled(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onSidebarPanelsOptionsChanged();

private:
    void setWidgetVisible(EWidgetType type, bool visible);
    void storeControlButtonsVisible();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::unique_ptr<TButtonBarHighlightButton> m_pStoreButton;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    std::unique_ptr<TMessageDialogController> m_pLogoutConfirmation;
    std::unique_ptr<TButtonBarModel> m_pButtonModel;
    // Whether the widget of each kind (0 to 23) is open.
    std::array<bool, 24> m_WidgetVisible {};
    bool m_ControlButtonsVisible = false;
    bool m_HighlightRewardWall = false;
    std::map<int, std::unique_ptr<TButtonBarHighlightButton>> m_HighlightButtons;
};

using EButtonBarAction = TButtonBarController::EButtons;

} // namespace dravo::gamewindow
