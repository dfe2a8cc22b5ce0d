/*
 * Opens and closes the sidebar widgets that exist once per kind, and passes game actions, frame
 * times and session changes on to the widget collections as well. toggleWidget leads to
 * openWidget, which makes a controller, stores it, prepares it and hands it to the sidebar
 * manager. Closing goes through onWidgetClosed, which destroys the controller, has the layout
 * saved and reports the kind hidden. Fixed kinds leave their map when closed, while keyed kinds
 * keep an empty entry, so an entry alone does not mean an open widget.
 */
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebarwidgets/SidebarWidgetKinds.h"
#include "gamewindow/sidebarwidgets/TStandInSidebarWidgetController.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "shared/style/StyleColours.h"

#include <QColor>
#include <QLoggingCategory>
#include <QQuickItem>

#include <array>

namespace dravo::gamewindow {
namespace {

Q_LOGGING_CATEGORY(widgetsManagerLog, "dravo.gamewindow.sidebarwidgets")

using namespace widgettype;

// The kinds of a fixed slot, in the order their widgets are stored.
constexpr std::array<EWidgetType, 15> FixedKindsStoreOrder { Skills, UnjustifiedPoints, Prey, SpellList,
    BossTracker, QuestTracker, LootTracker, LootAnalyser, WasteAnalyser, ImpactAnalyser, DamageInputAnalyser,
    ProgressAnalyser, HuntingSessionAnalyser, AnalyticsSelector, PartyHuntAnalyser };
// ... and in the order a session switch or a restore closes them.
constexpr std::array<EWidgetType, 15> FixedKindsCloseOrder { Skills, UnjustifiedPoints, Prey, SpellList,
    LootTracker, LootAnalyser, WasteAnalyser, BossTracker, QuestTracker, ImpactAnalyser, DamageInputAnalyser,
    ProgressAnalyser, HuntingSessionAnalyser, AnalyticsSelector, PartyHuntAnalyser };

bool isKeyedKind(EWidgetType type)
{
    return type == VipList || type == BestiaryTracker || type == BosscodexTracker || type == ImbuementTracker;
}

// The widgets whose actions the widgets themselves do not publish.
bool publishesGameActions(EWidgetType type)
{
    return type != UnjustifiedPoints;
}

constexpr EWidgetType HighestWidgetType = ImbuementTracker;

} // namespace

TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pGameWindowQuickItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
    if (m_pSidebarManager) {
        m_LifetimeConnections.add(
            connect(m_pSidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
                &TSidebarWidgetsManager::saveCurrentOpenWidgets));
        m_LifetimeConnections.add(connect(m_pSidebarManager.get(), &TSidebarManager::widgetsClosedToMakeRoom,
            this, &TSidebarWidgetsManager::onWidgetsClosedToMakeRoom));
        m_LifetimeConnections.add(connect(m_pSidebarManager.get(), &TSidebarManager::closingWidgetsToMakeRoom,
            this, &TSidebarWidgetsManager::onClosingWidgetsToMakeRoom));
        m_LifetimeConnections.add(connect(m_pSidebarManager.get(), &TSidebarManager::roomLeftByAWidget, this,
            &TSidebarWidgetsManager::onRoomLeftByAWidget));
        // What a sidebar closed for room does not come back once the sidebar has gone.
        m_LifetimeConnections.add(
            connect(m_pSidebarManager.get(), &TSidebarManager::numberOfSidebarsChanged, this, [this] {
                m_ClosedForRoom.keepOnlySidebars(
                    [this](TSidebarID id) { return m_pSidebarManager->isSidebarOpen(id); });
            }));
    }
    // The bare lookups insert empty entries, so closeEverything reports these two kinds hidden
    // even if they were never opened.
    m_KeyedWidgets[VipList];
    m_KeyedWidgets[ImbuementTracker];
}

// A widget the player opened does not vanish without a word: the status line
// and the server log name it and how to have it again, or which widget it
// comes back after.
void TSidebarWidgetsManager::onWidgetsClosedToMakeRoom(const QStringList &Titles)
{
    const QString titles = Titles.join(QStringLiteral(", "));
    // The two-argument arg fills both places in one pass, so a title that itself contains %1 or %2
    // is not replaced in turn.
    const QString text = m_ClosedUntil.isEmpty()
        ? qtTrId("sidebar_widgets_closed_for_room").arg(titles)
        : qtTrId("sidebar_widgets_closed_until_it_closes").arg(titles, m_ClosedUntil);
    // Used for one message; otherwise the next closing for room would name the same widget again.
    m_ClosedUntil.clear();
    qCInfo(widgetsManagerLog).noquote() << text;
    const QColor colour(shared::style::InformationMessageColor);
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, colour));
    emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        input::TGameActionAddTextMessage::SystemChatMessageType, text, colour));
}

void TSidebarWidgetsManager::registerWidget(EWidgetType type, TWidgetFactory factory)
{
    m_Factories[type] = std::move(factory);
}

void TSidebarWidgetsManager::addWidgetCollection(std::shared_ptr<ISidebarWidgetCollection> pCollection)
{
    m_Collections.push_back(std::move(pCollection));
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    // Nothing is saved and nothing is announced while the manager goes.
    m_LifetimeConnections.disconnectAll();
    for (const auto &pCollection : m_Collections) {
        // The collections are shared and may outlive this manager, so their connections to it are
        // cut. The interface need not be a QObject, hence the cast, which gives null for one that
        // is not.
        if (auto *pObject = dynamic_cast<QObject *>(pCollection.get()))
            pObject->disconnect(this);
    }
    m_SessionConnections.disconnectAll();
    disconnect(m_PremiumConnection);
    // Cleared directly rather than through onWidgetClosed, which would save the layout and emit
    // widgetHidden.
    m_FixedWidgets.clear();
    m_Collections.clear();
    m_KeyedWidgets.clear();
}

TSidebarWidgetsManager::TWidgetMap &TSidebarWidgetsManager::mapOf(EWidgetType type)
{
    return isKeyedKind(type) ? m_KeyedWidgets : m_FixedWidgets;
}

TSidebarWidgetControllerBase *TSidebarWidgetsManager::openWidget(EWidgetType type) const
{
    const TWidgetMap &widgets = isKeyedKind(type) ? m_KeyedWidgets : m_FixedWidgets;
    // A search with find adds no entry. A missing entry and the empty one of a closed keyed kind
    // both give null.
    const auto found = widgets.find(type);
    return found != widgets.end() ? found->second.get() : nullptr;
}

void TSidebarWidgetsManager::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TSidebarWidgetsManager::onPremiumTimeChanged);
    }
    // Checked by hand once, as the new storage may already be without premium and would then send
    // no change.
    onPremiumTimeChanged();
}

void TSidebarWidgetsManager::setMouseMapper(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    m_pMouseMapper = std::move(pMouseMapper);
}

bool TSidebarWidgetsManager::hasPremium() const
{
    // No storage counts as no premium, so the hunting session analyser cannot be opened then. One
    // already open stays, since onPremiumTimeChanged asks for a storage before it closes anything.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    // No widget comes back when premium returns.
    if (m_pPremiumTimeStorage && !hasPremium() && openWidget(HuntingSessionAnalyser))
        onWidgetClosed(HuntingSessionAnalyser, false);
}

void TSidebarWidgetsManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Cut first, so the configuration of the session being left cannot start a restore in the
    // middle of the switch.
    m_SessionConnections.disconnectAll();
    // Released before anything closes, so the switch never writes the layout
    // of the character that leaves.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    closeEverything();
    if (m_pSidebarManager) {
        // Back to one sidebar on the right and none on the left, after the closes above, so no
        // widget still stands in a sidebar that is taken away.
        m_pSidebarManager->setNumberOfSidebars(TSidebarManager::RightSide, 1);
        m_pSidebarManager->setNumberOfSidebars(TSidebarManager::LeftSide, 0);
    }
    // Stays null without a session: then there are no options and no restore connections, and the
    // collections below are handed null for both.
    std::shared_ptr<config::TCharacterConfigurationManager> pConfiguration;
    if (m_pGameSession)
        pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    if (pConfiguration) {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
        // A loaded configuration and changed options lead to the same slot, so either one rebuilds
        // the layout.
        m_SessionConnections.add(connect(pConfiguration.get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
    }
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged,
                this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
    }
    for (const auto &pCollection : m_Collections)
        pCollection->setGameSession(m_pGameSession, m_pSidebarOptions);
}

void TSidebarWidgetsManager::closeEverything()
{
    // What stands open from here on is the layout's or the new session's.
    m_ClosedForRoom.clear();
    for (const auto &pCollection : m_Collections)
        pCollection->closeAllWidgets();
    // onWidgetClosed emits widgetHidden whether or not the kind was open, so every fixed kind is
    // reported. The false leaves out the widgets' own options.
    for (const EWidgetType type : FixedKindsCloseOrder)
        onWidgetClosed(type, false);
    // Every keyed entry is reported hidden, open or not.
    std::vector<EWidgetType> keyed;
    // The types are copied out first, because onWidgetClosed writes to this map and slots on
    // widgetHidden run in between.
    for (const auto &entry : m_KeyedWidgets)
        keyed.push_back(entry.first);
    for (const EWidgetType type : keyed)
        onWidgetClosed(type, false);
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getActionType() == input::TGameActionToggleWidget::ActionType) {
        // The cast relies on the action type compared just above.
        const auto &toggle = static_cast<const input::TGameActionToggleWidget &>(*pGameAction);
        const EWidgetType type = toggle.getWidgetType();
        // A type within the known range that has no kind here is passed over without a warning;
        // the collections still receive the action below.
        if (findSidebarWidgetKind(type))
            toggleWidget(type, toggle.getSidebar());
        else if (type < 0 || type > HighestWidgetType)
            qCWarning(widgetsManagerLog) << "A toggle of the unknown widget type" << type << "is skipped";
    }
    // Forwarded after the toggle, so a widget this action has just opened receives it too, and one
    // it has just closed does not.
    for (const auto &pCollection : m_Collections)
        pCollection->handleGameAction(pGameAction);
    // The maps are walked in place. A widget may still ask to be closed from its handler, as
    // widgetClosed is connected queued and the controller is destroyed after the walk.
    for (const TWidgetMap *pWidgets : { &m_KeyedWidgets, &m_FixedWidgets }) {
        for (const auto &entry : *pWidgets) {
            if (entry.second)
                entry.second->handleGameAction(pGameAction);
        }
    }
}

void TSidebarWidgetsManager::toggleWidget(EWidgetType WidgetType, TSidebarID TargetSidebarId)
{
    if (!findSidebarWidgetKind(WidgetType))
        return;
    // An open widget is closed wherever it stands; the target sidebar plays no part then.
    if (openWidget(WidgetType)) {
        onWidgetClosed(WidgetType, true);
        return;
    }
    // Premium is asked for after the close above, so its lack stops an opening but never a
    // closing.
    if (WidgetType == HuntingSessionAnalyser && !hasPremium()) {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("battlelist_need_premium"), QColor(shared::style::InformationMessageColor)));
        return;
    }
    openWidget(WidgetType, TargetSidebarId);
}

// Needs a sidebar manager and a known kind and tests neither; toggleWidget makes sure of the kind.
void TSidebarWidgetsManager::openWidget(EWidgetType type, TSidebarID targetSidebarId)
{
    // Made completely before it is stored, so a QML failure leaves everything as it was.
    std::unique_ptr<TSidebarWidgetControllerBase> pController = makeWidget(type);
    TSidebarWidgetControllerBase *pRaw = pController.get();
    pRaw->widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(pRaw));
    pRaw->widgetQuickItem()->setObjectName(QStringLiteral("sidebarWidget%1").arg(type));
    // Storing over an open widget of the same kind would destroy its controller here.
    mapOf(type)[type] = std::move(pController);
    // Each opening gets its own number. If a kind opened as 4 is closed and opened again as 5, a
    // close still queued from 4 finds 5 in m_OpenSerials and is dropped.
    const std::uint64_t serial = m_NextSerial++;
    m_OpenSerials[type] = serial;
    // Queued, so the controller is not destroyed while it is still emitting widgetClosed.
    connect(
        pRaw, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, type, serial] {
            const auto open = m_OpenSerials.find(type);
            // A close that arrives after the widget was replaced leaves the new one alone.
            if (open == m_OpenSerials.end() || open->second == serial)
                onWidgetClosed(type, true);
        },
        Qt::QueuedConnection);
    if (publishesGameActions(type)) {
        connect(pRaw, &TSidebarWidgetControllerBase::publishGameAction, this,
            &TSidebarWidgetsManager::publishGameAction);
    }
    // The widget gets its session and its fold state before it enters a sidebar, so the sidebar
    // manager takes over one that is ready to show.
    pRaw->initializeWidget(m_pGameSession);
    maximizeWidgetIfLoginRampUpFinished(*pRaw);
    m_pSidebarManager->addWidget(targetSidebarId, pRaw);
    // Announced last, so a listener that looks the widget up finds it stored and initialised.
    emit widgetVisible(type);
}

std::unique_ptr<TSidebarWidgetControllerBase> TSidebarWidgetsManager::makeWidget(EWidgetType type) const
{
    if (const auto factory = m_Factories.find(type); factory != m_Factories.end())
        return factory->second({ m_pGameWindowQuickItem, m_pSidebarManager->qmlEngine(), m_pMouseMapper });
    const TSidebarWidgetKind &kind = *findSidebarWidgetKind(type);
    return std::make_unique<TStandInSidebarWidgetController>(
        type, qtTrId(kind.titleId), kind.size, m_pGameWindowQuickItem, m_pSidebarManager->qmlEngine());
}

void TSidebarWidgetsManager::maximizeWidgetIfLoginRampUpFinished(TSidebarWidgetControllerBase &widget) const
{
    // Without a session, or while the login ramp-up still runs, the fold state stays as the item
    // and initializeWidget left it.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        widget.maximizeWidget();
}

void TSidebarWidgetsManager::onWidgetClosed(EWidgetType Type, bool SaveWidgetOptions)
{
    TWidgetMap &widgets = mapOf(Type);
    std::unique_ptr<TSidebarWidgetControllerBase> pController;
    // Taken out of the map before anything else happens, so a lookup made while the widget saves
    // or is destroyed already finds the kind closed.
    if (auto found = widgets.find(Type); found != widgets.end())
        pController = std::move(found->second);
    // The lookup keeps the emptied entry of a keyed kind, or adds one if there was none; a fixed
    // kind loses its entry.
    if (isKeyedKind(Type))
        widgets[Type];
    else
        widgets.erase(Type);
    m_OpenSerials.erase(Type);
    // The widget's own options are saved while its controller still exists; the layout follows
    // once it has gone, so the closed widget is not part of it.
    if (pController && SaveWidgetOptions)
        pController->saveWidgetOptions();
    pController.reset();
    saveCurrentOpenWidgets();
    // Sent for a kind that was not open as well, so listeners must accept a repeated report.
    emit widgetHidden(Type);
}

void TSidebarWidgetsManager::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    for (const auto &pCollection : m_Collections)
        pCollection->updateWithTimestamp(CurrentTimestamp);
    // The trackers with a per-second refresh are looked up every frame; a
    // keyed kind keeps its entry once looked up.
    for (const EWidgetType type : { BosscodexTracker, ImbuementTracker }) {
        // The lookup adds an empty entry for BosscodexTracker on the first frame, and from then on
        // closeEverything reports that kind too.
        if (const auto &pWidget = m_KeyedWidgets[type])
            pWidget->updateWithTimestamp(CurrentTimestamp);
    }
    for (const EWidgetType type : { BossTracker, QuestTracker }) {
        // This overload only searches, so a closed fixed kind gains no entry from being asked for
        // every frame.
        if (TSidebarWidgetControllerBase *pWidget = openWidget(type))
            pWidget->updateWithTimestamp(CurrentTimestamp);
    }
}

} // namespace dravo::gamewindow
