#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "inputhandling/spelllists/TSpellListDataModel.h"

#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {

class TSpellInfoStorage;

// The spell list widget: the spells of the spell table as the player filters
// them, sorted by name, with the selected spell's details. The filters and
// the widget's size are kept with the character and written back whenever
// the player changes them.
class TSpellListWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *spellListModel READ spellListModel CONSTANT)

public:
    static constexpr const char *QmlFile = "qrc:/qml/spelllistwidget.qml";

    TSpellListWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage);
    ~TSpellListWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QObject *spellListModel() { return &m_SpellList; }
    // Says the spell's words, as the player would type them; a spell that
    // takes a parameter is said without one. Needs a session.
    Q_INVOKABLE void castSpell(int enumId);
    input::TSpellListDataModelSortFilterProxy &spellList() { return m_SpellList; }

public slots:
    void onShowContextMenu();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void changeFilters(void (*change)(input::TSpellListFilters &, bool), bool checked);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<const TSpellInfoStorage> m_pSpellInfoStorage;
    input::TSpellListDataModelSortFilterProxy m_SpellList;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    bool m_ApplyingStoredOptions = false;
};

} // namespace dravo::game
