/*
 * Declares the one object through which QML sees the whole cyclopedia. The tabs are owned in an
 * array whose index is the tab's DialogTab value, and m_dialogTab names the active one. Game
 * actions come in through handleGameAction and leave through the publishGameAction signal, while
 * the request slots take what the view asks for. The back history is a deque of contexts, and
 * whether it is empty is what the view reads as backPossible. The game session is handed in after
 * construction and shared from then on.
 */
#pragma once

#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <array>
#include <deque>
#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::cyclopedia {

class TMonsterDialogController;
class TMonsterBonusEffectsDialogController;

// The cyclopedia: one dialog of eight tabs. It decides which tab is active,
// opens on the open-cyclopedia action at the tab and object it names, keeps
// the views left behind so that the back button returns to them, and shows
// the player's gold and bonus points in its footer.
class TCyclopediaDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *itemInfoDialogController READ itemInfoDialogController CONSTANT)
    Q_PROPERTY(QObject *monstersDialogController READ monstersDialogController CONSTANT)
    Q_PROPERTY(QObject *characterInfoDialogController READ characterInfoDialogController CONSTANT)
    Q_PROPERTY(QObject *bonusEffectsDialogController READ bonusEffectsDialogController CONSTANT)
    Q_PROPERTY(QObject *mapDialogController READ mapDialogController CONSTANT)
    Q_PROPERTY(QObject *housesDialogController READ housesDialogController CONSTANT)
    Q_PROPERTY(QObject *bosscodexDialogController READ bosscodexDialogController CONSTANT)
    Q_PROPERTY(QObject *bossSlotsDialogController READ bossSlotsDialogController CONSTANT)
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(
        QString monsterBonusPointsString READ monsterBonusPointsString NOTIFY monsterBonusPointsChanged)
    Q_PROPERTY(bool backPossible READ backPossible NOTIFY navigationBacklogChanged)

public:
    // The values double as indices into m_tabs, which has BossSlots + 1 = 9 slots, so BossSlots
    // has to stay the highest value; a tab added after it must also replace it in the array's
    // size. They are not the page numbers of the open-cyclopedia action: the houses tab answers to
    // page 5 there but has the value 6 here, so a page cannot simply be cast to a DialogTab.
    enum DialogTab {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosscodex = 7,
        BossSlots = 8,
    };
    // The meta-object system has to know the enum for the dialogTab property and the slots taking
    // a DialogTab to work from QML.
    Q_ENUM(DialogTab)

    static constexpr std::size_t MaximumNavigationBacklog = 100;

    TCyclopediaDialogController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TCyclopediaDialogController() override;

    // The tabs whose controllers live in other views (the boss lists, the map,
    // houses, item and character information) are installed by the client;
    // until then their tab cannot become active.
    void installTab(DialogTab tab, std::unique_ptr<ICyclopediaDialogTab> pTab);
    // The pointer is borrowed: the tabs are owned by m_tabs, so a caller must neither delete one
    // nor keep it beyond the controller's life.
    ICyclopediaDialogTab *tabController(DialogTab tab) const;
    TMonsterDialogController *monsterDialogController() const;
    TMonsterBonusEffectsDialogController *bonusEffectsController() const;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // The dialog keeps no reference; the tabs that show premium offers do.
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialog() override;
    using gamewindow::TDialogControllerBase::showDialog;

    // The properties behind these getters are CONSTANT and have no change signal, so a QML binding
    // that has already read one is not told of a tab installed later. Tabs therefore belong in
    // place before the view is created.
    QObject *itemInfoDialogController() const { return tabController(ItemInfo); }
    QObject *monstersDialogController() const { return tabController(Monsters); }
    QObject *characterInfoDialogController() const { return tabController(CharacterInfo); }
    QObject *bonusEffectsDialogController() const { return tabController(BonusEffects); }
    QObject *mapDialogController() const { return tabController(Map); }
    QObject *housesDialogController() const { return tabController(Houses); }
    QObject *bosscodexDialogController() const { return tabController(Bosscodex); }
    QObject *bossSlotsDialogController() const { return tabController(BossSlots); }
    DialogTab dialogTab() const { return m_dialogTab; }
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    quint64 totalGoldBalance() const;
    QString totalGoldBalanceString() const;
    QString monsterBonusPointsString() const;
    // Derived from the deque on each call, so whatever fills or empties the deque must emit
    // navigationBacklogChanged, or the view keeps the old answer.
    bool backPossible() const { return !m_navigationBacklog.empty(); }
    const std::deque<TCyclopediaDialogContext> &navigationBacklog() const { return m_navigationBacklog; }

    // The tab whose alternative the context is.
    static DialogTab tabOfContext(const TCyclopediaDialogContext &context);

signals:
    // Qt's meta-object system records parameter types as they are spelled, so signals and slots
    // here carry the full namespace even where a short name would compile.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void goldBalanceChanged();
    void monsterBonusPointsChanged();
    void navigationBacklogChanged();

public slots:
    // This overload would hide the showDialog of the base class; the using-declaration above keeps
    // both callable.
    virtual void showDialog(dravo::cyclopedia::TCyclopediaDialogController::DialogTab Tab);
    virtual void captureNavigationBacklogContextIfNeedAndShowDialog(
        dravo::cyclopedia::TCyclopediaDialogController::DialogTab NewTab);
    void closeDialog() override;
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void requestClose();
    void requestTabSwitch(dravo::cyclopedia::TCyclopediaDialogController::DialogTab NewTab);
    void requestOpenManageQuickLootDialog();
    void requestBack();

private slots:
    void onSwitchToItemInfoDialogRequested(int AppearanceTypeID);

private:
    void setDialogTab(DialogTab tab);
    void showItemInformation(std::uint16_t objectType);
    void pushActiveTabContext();
    void pushNavigationBacklogContext(const TCyclopediaDialogContext &context);
    void clearNavigationBacklog();
    void openFromAction(const input::IGameAction &action);
    void filterBosscodexForBoss(std::uint16_t bossRaceId);

    ::shared::TQtConnectionManager m_connections;
    // Indexed by DialogTab; the first slot stays empty.
    std::array<std::unique_ptr<ICyclopediaDialogTab>, BossSlots + 1> m_tabs;
    DialogTab m_dialogTab = NoTabInitialState;
    // Shared ownership: a session stays alive at least as long as it is held here.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::deque<TCyclopediaDialogContext> m_navigationBacklog;
};

} // namespace dravo::cyclopedia
