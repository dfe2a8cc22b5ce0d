#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <QString>

#include <functional>
#include <memory>

namespace dravo::config {
class TCharacterConfigurationManager;
class TSidebarOptions;
struct TSidebarWidgetBaseOptions;
} // namespace dravo::config

namespace dravo::game {
class TPremiumTimeStorage;
}

namespace dravo::gamewindow {
class TContextMenuEntryItem;
}

namespace dravo::cyclopedia {

// What every analytics widget shares: its size kept in one record of the
// character's sidebar options, the premium state that unlocks gauges and
// graphs, the store offer shown instead without premium, and the client's
// single context menu.
class TAnalyticsWidgetControllerBase : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT

public:
    // The widget's record in the sidebar options and its change signal.
    struct TOptionsRecord {
        const config::TSidebarWidgetBaseOptions &(config::TSidebarOptions::*get)() const;
        void (config::TSidebarOptions::*set)(const config::TSidebarWidgetBaseOptions &);
        void (config::TSidebarOptions::*changed)();
    };

    TAnalyticsWidgetControllerBase(const QUrl &qmlUrl, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        TOptionsRecord optionsRecord);
    ~TAnalyticsWidgetControllerBase() override;

    // Premium changes are announced through premiumStatusChanged.
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    bool hasPremium() const;
    bool hasPremiumStorage() const { return m_pPremiumTimeStorage != nullptr; }

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

protected:
    // Cuts the session's connections and keeps the session; the character's
    // configuration manager when there is one.
    config::TCharacterConfigurationManager *attachSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Follows the widget's record in the character's sidebar options.
    void attachSidebarOptions(config::TCharacterConfigurationManager &manager);
    // Called on every premium change and when the storage is set.
    virtual void premiumStatusChanged() { }
    // The store's premium offers, shown instead of a premium feature.
    void publishOpenPremiumStore();

    // Menu building on the client's context menu; all do nothing without
    // one. An entry's action is cut when the widget goes before the menu.
    static bool clearContextMenu();
    gamewindow::TContextMenuEntryItem *addMenuEntry(
        const char *textId, std::function<void()> onTriggered, const QString &shortcut = QString());
    gamewindow::TContextMenuEntryItem *addCheckableMenuEntry(const char *textId, bool checked,
        std::function<void(bool)> onToggled, const QString &shortcut = QString());
    static void addMenuSeparator();
    static void showContextMenu();
    // Empty with premium, the premium hint without.
    QString premiumShortcut(bool premium) const;

    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;

private:
    TOptionsRecord m_OptionsRecord;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
};

} // namespace dravo::cyclopedia
