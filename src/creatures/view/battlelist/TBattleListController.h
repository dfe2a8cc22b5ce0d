/*
 * Links one battle-list item in QML to the game: rows reach the item through m_Proxy, and mouse
 * events come back through slots that take plain ints. Several properties read straight from
 * m_Options and share optionsChanged, so a single signal refreshes them together.
 * TBattleListControllerStorage builds the controller, connects the item's signals, gives the proxy
 * its source model, and then calls initializeWidget and setPremiumTimeStorage, in that order.
 */
#pragma once

#include "config/sidebar/SidebarWidgetOptions.h"
#include "creatures/battlelist/EBattleListWidgetFilterKey.h"
#include "creatures/view/battlelist/TBattleListDataModelSortFilterProxy.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "inputhandling/mouse/MouseContext.h"

#include <QVariant>

#include <cstdint>
#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {
class TPremiumTimeStorage;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::creatures {

// One battle-list widget: its options (sort order, filters, name), its view of
// the shared rows, its configuration menu, and the game actions that hovering,
// clicking and picking a row as target stand for.
class TBattleListController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ name NOTIFY optionsChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariant battleListModel READ battleListModel CONSTANT)
    // The character fights a creature the list shows: the player works with it.
    Q_PROPERTY(bool showsAttackTarget READ showsAttackTarget NOTIFY showsAttackTargetChanged)

public:
    // Repeats the values of the plain creatures:: enumerators inside the class, where Q_ENUM can
    // make them known to QML by name. The numbers are taken over one by one, so a key has the same
    // value in both enums; a new filter that QML should name needs an entry here as well.
    enum class EBattleListWidgetFilterKey : int {
        HIDE_PLAYERS = creatures::HIDE_PLAYERS,
        HIDE_KNIGHTS = creatures::HIDE_KNIGHTS,
        HIDE_PALADINS = creatures::HIDE_PALADINS,
        HIDE_DRUIDS = creatures::HIDE_DRUIDS,
        HIDE_SORCERERS = creatures::HIDE_SORCERERS,
        HIDE_NPCS = creatures::HIDE_NPCS,
        HIDE_MONSTERS = creatures::HIDE_MONSTERS,
        HIDE_NON_SKULLED_PLAYERS = creatures::HIDE_NON_SKULLED_PLAYERS,
        HIDE_PARTY_MEMBERS = creatures::HIDE_PARTY_MEMBERS,
        HIDE_PLAYER_SUMMONS = creatures::HIDE_PLAYER_SUMMONS,
        HIDE_MEMBERS_OF_OWN_GUILD = creatures::HIDE_MEMBERS_OF_OWN_GUILD,
        // Has no value of its own and so becomes one more than the entry before it: if that were
        // 10, this would be 11. It has to stay last.
        _EBattleListWidgetFilterKey_AfterLast,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    static constexpr const char *QmlFile = "qrc:/qml/battlelist.qml";

    TBattleListController(creatures::TBattleListID battleListID,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper, QQuickItem *pParentItem,
        QQmlEngine *pEngine);
    ~TBattleListController() override;

    // Called when the item is already connected and the proxy has its source. The session may be
    // empty, as the storage passes on whatever it holds.
    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Can run several times in the life of a list: once at creation and again whenever the storage
    // receives another premium object, which may be null.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    creatures::TBattleListID battleListID() const { return m_BattleListID; }
    const config::TBattleListWidgetOptions &options() const { return m_Options; }
    // Not const, because the owner attaches the shared row model from outside. The proxy is a
    // member, so the reference lasts only as long as the controller.
    TBattleListDataModelSortFilterProxy &proxy() { return m_Proxy; }
    gamewindow::TGenericEnterTextDialogController &editNameDialog() { return m_EditNameDialog; }

    bool filterButtonsVisible() const { return m_Options.showFilters; }
    bool isPartyView() const { return m_Options.isPartyView; }
    // Stored as entered; escaped here because the widget shows it as rich text.
    QString name() const { return m_Options.name.toHtmlEscaped(); }
    bool isPrimary() const { return m_Options.isPrimary; }
    bool hasPremiumStatus() const;
    // Declared CONSTANT above, so QML bindings get no change signal for it; the same model has to
    // be returned for the whole life of the controller.
    QVariant battleListModel() const;
    // A stored result, as current as the last updateShowsAttackTarget call, which the storage
    // makes after replacing the rows.
    bool showsAttackTarget() const { return m_ShowsAttackTarget; }
    // Looks whether the list shows the creature (0: none) among its rows.
    void updateShowsAttackTarget(std::uint32_t attackTargetID);

signals:
    void optionsChanged();
    void premiumTimeChanged();
    void showsAttackTargetChanged();
    // Carries the number instead of a pointer, so a queued receiver can look the list up and
    // notice when it has already gone.
    void battleListClosed(dravo::creatures::TBattleListID BattleListID);

public slots:
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onFilterButtonsVisibleClicked();
    void saveWidgetOptions() override;
    // The parameter type is written out in full because moc records type names as text.
    bool isFilterActive(dravo::creatures::TBattleListController::EBattleListWidgetFilterKey FilterKey) const;
    void toggleFilter(dravo::creatures::TBattleListController::EBattleListWidgetFilterKey FilterKey);
    void requestOpenSecondaryBattleList();
    void requestEditName();
    void onNewNameEntered(QString EnteredName);
    void requestMakePrimary();
    void removeThisBattleListOptionsIfNotSpecialBattleList();
    void onThisWidgetOptionsChanged(dravo::creatures::TBattleListID BattleListID);
    void onContextMenuControllerMenuClosed();
    // Creature slots take int because they are connected by signature text to signals of the QML
    // item; a changed parameter type would still build, but the connection would fail at run time.
    // Ids are 32 bits wide on both sides, so -1 here and 4294967295 as std::uint32_t are the same
    // bits.
    void onCurrentlyHoveredCreatureChanged(int CreatureID);
    void onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onCreatureTargetSelected(int CreatureIDRaw);

protected slots:
    void onWidgetOptionsChanged() override;

private:
    input::TGameActionList creatureGameActions(std::uint32_t creatureID) const;
    input::EMouseContext mouseContext() const;
    void updateRowCursor(const input::TGameActionList &actions) const;
    void showCreatureContextMenu(const input::TGameActionList &actions);
    void removeOwnOptions();

    gamewindow::TGenericEnterTextDialogController m_EditNameDialog;
    creatures::TBattleListID m_BattleListID;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    TBattleListDataModelSortFilterProxy m_Proxy;
    std::uint32_t m_ContextMenuCreatureID = 0;
    std::uint32_t m_HoveredCreatureID = 0;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    config::TBattleListWidgetOptions m_Options;
    bool m_ShowsAttackTarget = false;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    // Identifies one single connection, so it can be cut without touching others between the same
    // objects.
    QMetaObject::Connection m_PremiumConnection;
    QMetaObject::Connection m_MenuClosedConnection;
};

} // namespace dravo::creatures
