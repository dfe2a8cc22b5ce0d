#pragma once

#include "config/sidebar/SidebarWidgetOptions.h"
#include "game/view/skills/TSkillsWidgetEntryUpdater.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <QList>
#include <QMetaObject>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {

class TPremiumTimeStorage;
class TSkillsWidgetEntryData;

// The skills widget: a fixed list of the character's values, refreshed from
// the player data, with a bar per skill that the player may hide through the
// context menu. The hidden bars and the widget's size are kept with the
// character.
class TSkillsWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> skillsModel READ skillsModel NOTIFY skillsModelChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/skillswidget.qml";

    TSkillsWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TSkillsWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);
    // Shows or hides the bar of a kind and stores the choice when it changed.
    void setProgressBarShown(int kind, bool shown);

    QList<QObject *> skillsModel() const { return m_SkillsModel; }
    // The value row of a kind; null for kinds the widget does not list.
    TSkillsWidgetEntryData *valueEntry(int kind) const;
    const config::TSkillsWidgetOptions &widgetOptions() const { return m_WidgetOptions; }

signals:
    void skillsModelChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onPlayerDataChanged();
    void onBeforeTooltipShow();
    void onRequestContextMenu();
    void onStoreXpBoostButtonClicked();

private:
    using TEntryPointer = std::shared_ptr<TSkillsWidgetEntryData>;

    void refresh();
    std::vector<int> progressBarKinds() const;

    QList<QObject *> m_SkillsModel;
    std::map<int, TEntryPointer> m_ValueEntries;
    std::vector<TEntryPointer> m_SeparatorEntries;
    config::TSkillsWidgetOptions m_WidgetOptions;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumTimeConnection;
    std::vector<std::pair<int, TSkillsWidgetEntryData::ESeparatorType>> m_Layout;
    TSkillsWidgetEntryUpdater m_EntryUpdater { true };
    ::shared::TQtConnectionManager m_ItemConnections;
};

} // namespace dravo::game
