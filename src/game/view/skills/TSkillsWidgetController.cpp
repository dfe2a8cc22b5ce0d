/*
 * Fills the skills widget with rows and keeps their values, tooltips and progress bars current.
 * The constructor builds the rows once from a fixed table; later changes alter the entries, not
 * the list. Player data, premium time and the tooltip request all lead to refresh(), which
 * rewrites every row from the current session. Progress bar choices take another path: a menu
 * click goes through setProgressBarShown() to saveWidgetOptions(), and options changed elsewhere
 * come back through onWidgetOptionsChanged(). m_WidgetOptions is the working copy both directions
 * share.
 */
#include "game/view/skills/TSkillsWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/skills/TSkillsWidgetEntryData.h"
#include "game/view/QmlOwnedObjects.h"
#include "game/view/skills/ExperienceBoostStore.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/helpers/ControllerTexts.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "shared/experience/TExperienceGainChangeTracker.h"

#include <QQuickItem>

#include <algorithm>

namespace dravo::game {
namespace {

using Entry = TSkillsWidgetEntryData;

// The order here is the order on screen. A kind may appear twice, as EXPERIENCE_GAIN does with a
// value row and a button row, but should have just one NONE row, because valueEntry() looks value
// rows up by kind alone.
constexpr std::pair<int, Entry::ESeparatorType> SkillsWidgetRows[] = {
    { Entry::LEVEL, Entry::NONE },
    { Entry::EXPERIENCE, Entry::NONE },
    { Entry::EXPERIENCE_GAIN, Entry::NONE },
    { Entry::EXPERIENCE_GAIN, Entry::XP_BOOST_BUTTON },
    { Entry::HIT_POINTS, Entry::NONE },
    { Entry::MANA, Entry::NONE },
    { Entry::SOUL_POINTS, Entry::NONE },
    { Entry::CAPACITY, Entry::NONE },
    { Entry::SPEED, Entry::NONE },
    { Entry::FOOD, Entry::NONE },
    { Entry::STAMINA, Entry::NONE },
    { Entry::OFFLINE_TRAINING, Entry::NONE },
    { Entry::NO_VALUE, Entry::SEPARATOR },
    { Entry::MAGIC_LEVEL, Entry::NONE },
    { Entry::FIST_FIGHTING, Entry::NONE },
    { Entry::CLUB_FIGHTING, Entry::NONE },
    { Entry::SWORD_FIGHTING, Entry::NONE },
    { Entry::AXE_FIGHTING, Entry::NONE },
    { Entry::DISTANCE_FIGHTING, Entry::NONE },
    { Entry::SHIELDING, Entry::NONE },
    { Entry::FISHING, Entry::NONE },
    { Entry::NO_VALUE, Entry::SEPARATOR },
    { Entry::CRITICAL_HIT_CHANCE, Entry::CAPTION },
    { Entry::CRITICAL_HIT_CHANCE, Entry::NONE },
    { Entry::CRITICAL_EXTRA_DAMAGE, Entry::NONE },
    { Entry::LIFE_LEECH, Entry::NONE },
    { Entry::MANA_LEECH, Entry::NONE },
    { Entry::NO_VALUE, Entry::BIGGER_SPACE },
    { Entry::ONSLAUGHT, Entry::NONE },
    { Entry::RUSE, Entry::NONE },
    { Entry::MOMENTUM, Entry::NONE },
    { Entry::TRANSCENDENCE, Entry::NONE },
};

bool hasProgressBarKind(int kind)
{
    // The range test depends on the numeric order of the enum: a kind added between SHIELDING and
    // FISHING gets a progress bar without being named here.
    return kind == Entry::LEVEL || kind == Entry::MAGIC_LEVEL ||
        (kind >= Entry::SHIELDING && kind <= Entry::FISHING) || kind == Entry::STAMINA ||
        kind == Entry::OFFLINE_TRAINING;
}

} // namespace

TSkillsWidgetController::TSkillsWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : gamewindow::TSidebarWidgetControllerBase(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
    , m_Layout(std::begin(SkillsWidgetRows), std::end(SkillsWidgetRows))
{
    m_EntryUpdater.setExperienceGainChangeTracker(std::make_shared<shared::TExperienceGainChangeTracker>());
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    // The model holds raw pointers, while m_ValueEntries and m_SeparatorEntries own the entries.
    // So the model must be emptied before these containers are, as the destructor does.
    for (const auto &[kind, separatorType] : m_Layout) {
        TEntryPointer pEntry = makeQmlOwned<Entry>(kind, separatorType);
        m_SkillsModel.append(pEntry.get());
        if (separatorType == Entry::NONE) {
            pEntry->setProgressBarEnabled(m_WidgetOptions.invisibleProgressBars.count(kind) == 0);
            m_ValueEntries.emplace(kind, std::move(pEntry));
        } else {
            m_SeparatorEntries.push_back(std::move(pEntry));
        }
    }
    // Sent once after the last row, so that bindings which read the model while it was empty read
    // it again.
    emit skillsModelChanged();
    if (QQuickItem *pItem = widgetQuickItem()) {
        // QQuickItem has no C++ members for these signals, so they are connected by name. Such
        // names are checked at run time: a renamed signal or slot still compiles but no longer
        // connects.
        m_ItemConnections.add(
            connect(pItem, SIGNAL(requestContextMenu()), this, SLOT(onRequestContextMenu())));
        m_ItemConnections.add(connect(pItem, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow())));
        m_ItemConnections.add(
            connect(pItem, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked())));
    }
}

TSkillsWidgetController::~TSkillsWidgetController()
{
    m_ItemConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
    disconnect(m_PremiumTimeConnection);
    // The view drops its rows before the entries go.
    m_SkillsModel.clear();
    emit skillsModelChanged();
}

// Returns null for a kind without a value row, such as NO_VALUE, which occurs only as a separator.
TSkillsWidgetEntryData *TSkillsWidgetController::valueEntry(int kind) const
{
    const auto found = m_ValueEntries.find(kind);
    return found == m_ValueEntries.end() ? nullptr : found->second.get();
}

// Connections, options and providers of the old session are dropped before the new one is stored,
// so a session lacking one of these parts does not inherit it from its predecessor. With a null
// session refresh() returns early and the rows keep their last values. Premium time has its own
// connection and survives the change.
void TSkillsWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_EntryUpdater.setPlayerDataProvider(nullptr);
    m_EntryUpdater.setExperiencePerHourProvider(nullptr);
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            if (const auto pProgress = pConfiguration->getPart<cyclopedia::TProgressStorage>())
                m_EntryUpdater.setExperiencePerHourProvider(pProgress->getActualExperienceTracker());
        }
        const std::shared_ptr<TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
        m_EntryUpdater.setPlayerDataProvider(pPlayerData);
        if (pPlayerData) {
            m_SessionConnections.add(connect(pPlayerData.get(), &TPlayerData::playerDataChanged, this,
                &TSkillsWidgetController::onPlayerDataChanged));
        }
        if (m_pSidebarOptions) {
            m_SessionConnections.add(
                connect(m_pSidebarOptions.get(), &config::TSidebarOptions::skillsWidgetOptionsChanged, this,
                    &TSkillsWidgetController::onWidgetOptionsChanged));
        }
        // Loads the saved options by hand, as the signal connected above reports later changes
        // only.
        onWidgetOptionsChanged();
    }
    refresh();
}

// The updater receives the storage even if it is null, which takes the old provider away. In that
// case the rows are not refreshed here and change with the next refresh().
void TSkillsWidgetController::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    m_EntryUpdater.setPremiumStatusProvider(m_pPremiumTimeStorage);
    if (!m_pPremiumTimeStorage)
        return;
    m_PremiumTimeConnection = connect(m_pPremiumTimeStorage.get(), &TPremiumTimeStorage::premiumTimeChanged,
        this, &TSkillsWidgetController::onPlayerDataChanged);
    refresh();
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    refresh();
}

void TSkillsWidgetController::onBeforeTooltipShow()
{
    // The speed is read from the creature, and no connection here reports its changes. Refreshing
    // at this point brings it up to date before the tooltip appears.
    refresh();
}

void TSkillsWidgetController::refresh()
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;
    // Must come before the entries are updated, so that the player data they are filled from holds
    // the current speed. The creature is held weakly; once it is gone, the last speed stays.
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock())
        pPlayerData->setSpeed(pPlayer->getSpeed());
    for (const auto &entry : m_ValueEntries)
        m_EntryUpdater.updateSkillsWidgetEntry(*entry.second);
    const auto skillText = [&pPlayerData](int skill) {
        return gamewindow::formatDecimalTwoPlaces(pPlayerData->getSkill(skill).value);
    };
    // Rows that are not plain values are filled here instead of by the updater. The caption with
    // kind CRITICAL_HIT_CHANCE gets a tooltip with both critical values, and the EXPERIENCE_GAIN
    // row shows its button while a boost can be bought. Other rows get an empty tooltip and no
    // button.
    for (const TEntryPointer &pEntry : m_SeparatorEntries) {
        QString tooltip;
        switch (pEntry->getKind()) {
        case Entry::LIFE_LEECH:
            tooltip = qtTrId("life_leech_tooltip").arg(skillText(Entry::LIFE_LEECH));
            break;
        case Entry::MANA_LEECH:
            tooltip = qtTrId("mana_leech_tooltip").arg(skillText(Entry::MANA_LEECH));
            break;
        case Entry::CRITICAL_HIT_CHANCE:
        case Entry::CRITICAL_EXTRA_DAMAGE:
            tooltip = qtTrId("crit_damage_tooltip")
                          .arg(skillText(Entry::CRITICAL_HIT_CHANCE))
                          .arg(skillText(Entry::CRITICAL_EXTRA_DAMAGE));
            break;
        default:
            break;
        }
        pEntry->setTooltip(tooltip);
        pEntry->setShowButton(
            pEntry->getKind() == Entry::EXPERIENCE_GAIN && pPlayerData->isStoreExperienceBoostPurchasable());
    }
}

// Walks the layout rather than m_ValueEntries so that the menu lists the bars in screen order,
// with STAMINA before MAGIC_LEVEL. Testing for NONE leaves out captions and buttons that share a
// kind with a value row.
std::vector<int> TSkillsWidgetController::progressBarKinds() const
{
    std::vector<int> kinds;
    for (const auto &[kind, separatorType] : m_Layout) {
        if (separatorType == Entry::NONE && hasProgressBarKind(kind))
            kinds.push_back(kind);
    }
    return kinds;
}

void TSkillsWidgetController::onRequestContextMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pMenu)
        return;
    // The menu is a shared instance, so entries from its previous use have to go first.
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("rest_exp_counter")), &gamewindow::TContextMenuEntryItem::triggered, this,
        [this] {
            // The session is looked up when the entry is clicked, not when the menu is built,
            // because it may have been replaced or dropped in between.
            if (!m_pGameSession)
                return;
            if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
                if (const auto pProgress = pConfiguration->getPart<cyclopedia::TProgressStorage>())
                    pProgress->reset();
            }
        });
    pMenu->addSeparator();
    bool allShown = true;
    const std::vector<int> kinds = progressBarKinds();
    for (const int kind : kinds) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(Entry::getSkillEntryCaption(kind));
        pEntry->setCheckable(true);
        // Needs no null check: progressBarKinds() returns kinds of NONE rows, and the constructor
        // created a value entry for each of them.
        const bool shown = valueEntry(kind)->isProgressBarVisible();
        pEntry->setChecked(shown);
        allShown = allShown && shown;
        // Connected after setChecked(), so setting the initial check mark does not count as a
        // click and changes no option.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::toggled, this,
            [this, kind](bool checked) { setProgressBarShown(kind, checked); });
    }
    pMenu->addSeparator();
    gamewindow::TContextMenuEntryItem *pAll = pMenu->addEntry(qtTrId("show_all_skill_bars"));
    pAll->setCheckable(true);
    pAll->setChecked(allShown);
    // The list is captured by value because the local one is gone by the time the entry is
    // toggled. Each bar whose state really changes is saved separately; one hidden bar among the
    // others means a single save.
    connect(pAll, &gamewindow::TContextMenuEntryItem::toggled, this, [this, kinds](bool checked) {
        for (const int kind : kinds)
            setProgressBarShown(kind, checked);
    });
    pMenu->requestShow();
}

// The store is not opened here; the request is published as a game action. It names the category
// for which TPremiumPanelController::onStoreDeeplinkChanged() starts no highlight.
void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    emit publishGameAction(makeOpenExperienceBoostStoreAction());
}

void TSkillsWidgetController::setProgressBarShown(int kind, bool shown)
{
    // Works on a copy so that the result can be compared with the stored set. Hiding FISHING with
    // an empty set gives a set of one, which differs and is saved; hiding it again changes nothing
    // and returns before saving.
    std::set<std::int32_t> invisible = m_WidgetOptions.invisibleProgressBars;
    if (TSkillsWidgetEntryData *pEntry = valueEntry(kind))
        pEntry->setProgressBarEnabled(shown);
    if (shown)
        invisible.erase(kind);
    else
        invisible.insert(kind);
    if (invisible == m_WidgetOptions.invisibleProgressBars)
        return;
    // The working copy is updated before saving, since saveWidgetOptions() hands over
    // m_WidgetOptions as a whole.
    m_WidgetOptions.invisibleProgressBars = std::move(invisible);
    saveWidgetOptions();
}

void TSkillsWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // Has to be assigned before the loop. setProgressBarShown() then finds each bar already
    // matching the stored set, so it updates the entries without saving. If the old copy were
    // still in place, loading options would write them back.
    m_WidgetOptions = m_pSidebarOptions->skillsWidgetOptions();
    setInitialContentHeightAndMaximized(m_WidgetOptions.contentHeight, m_WidgetOptions.contentMaximized);
    for (const int kind : progressBarKinds())
        setProgressBarShown(kind, m_WidgetOptions.invisibleProgressBars.count(kind) == 0);
}

void TSkillsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Height and maximized state are taken from the widget at this moment, so a change to a
    // progress bar also saves the current size. Without sidebar options nothing is written, and
    // the choice lives on in m_WidgetOptions alone.
    m_WidgetOptions.contentMaximized = isMaximized();
    m_WidgetOptions.contentHeight = maximizedContentHeight();
    m_pSidebarOptions->setSkillsWidgetOptions(m_WidgetOptions);
}

} // namespace dravo::game
