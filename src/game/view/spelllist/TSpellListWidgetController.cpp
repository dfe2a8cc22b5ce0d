/*
 * Carries the filter choices of the spell list between the stored sidebar options, the list model
 * and the context menu, and casts a spell by publishing its words as a chat action. Stored options
 * flow into the list through onWidgetOptionsChanged. A toggled menu line changes the list's
 * filters, and the list's configChanged signal leads to saveWidgetOptions, which writes them back.
 * A flag held while stored options are applied keeps the two directions from feeding each other.
 * Loading and saving need a session with sidebar options, which initializeWidget supplies.
 */
#include "game/view/spelllist/TSpellListWidgetController.h"

#include "chat/modes/ChatmessageMode.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/ChatGameActions.h"

#include <limits>
#include <utility>

namespace dravo::game {
namespace {

using input::TSpellListFilters;

// The stored options and the list's filters hold the same twelve choices.
struct TFilterField {
    bool config::TSpellListWidgetOptions::*option;
    bool TSpellListFilters::*filter;
};

// Loading and saving both run over this table, so a new choice needs a row here. Without one it
// would not reach the list, and a save would store the default of a freshly built options object
// for it.
const TFilterField FilterFields[] = {
    { &config::TSpellListWidgetOptions::showOnlyCurrentVocation, &TSpellListFilters::onlyCurrentVocation },
    { &config::TSpellListWidgetOptions::showOnlyCurrentLevel, &TSpellListFilters::onlyCurrentLevel },
    { &config::TSpellListWidgetOptions::showUnkownSpells, &TSpellListFilters::showUnknownSpells },
    { &config::TSpellListWidgetOptions::showDruidSpells, &TSpellListFilters::showDruidSpells },
    { &config::TSpellListWidgetOptions::showKnightSpells, &TSpellListFilters::showKnightSpells },
    { &config::TSpellListWidgetOptions::showPaladinSpells, &TSpellListFilters::showPaladinSpells },
    { &config::TSpellListWidgetOptions::showSorcererSpells, &TSpellListFilters::showSorcererSpells },
    { &config::TSpellListWidgetOptions::showAttackSpellGroup, &TSpellListFilters::showAttackSpells },
    { &config::TSpellListWidgetOptions::showHealingSpellGroup, &TSpellListFilters::showHealingSpells },
    { &config::TSpellListWidgetOptions::showSupportSpellGroup, &TSpellListFilters::showSupportSpells },
    { &config::TSpellListWidgetOptions::showPremiumOnlySpells, &TSpellListFilters::showPremiumSpells },
    { &config::TSpellListWidgetOptions::showFreeSpells, &TSpellListFilters::showFreeAccountSpells },
};

// One line of the context menu: its text, whether it is checked for the
// filters, and what ticking or unticking it does to them.
struct TMenuLine {
    // A null id marks a separator; its two functions are null as well and must not be called.
    const char *textId;
    // Plain function pointers are enough because the lambdas in the table capture nothing.
    bool (*checked)(const TSpellListFilters &);
    void (*change)(TSpellListFilters &, bool);
};

// The menu shows the lines in this order. The known-spells line works the other way round from the
// rest: it is ticked while showUnknownSpells is false, and ticking it sets that filter to false.
const TMenuLine MenuLines[] = {
    { QT_TRID_NOOP("spelllist_only_current_vocation"),
        [](const TSpellListFilters &f) { return f.onlyCurrentVocation; },
        [](TSpellListFilters &f, bool on) { f.onlyCurrentVocation = on; } },
    { QT_TRID_NOOP("spelllist_only_current_level"),
        [](const TSpellListFilters &f) { return f.onlyCurrentLevel; },
        [](TSpellListFilters &f, bool on) { f.onlyCurrentLevel = on; } },
    { QT_TRID_NOOP("spelllist_show_only_known_spells"),
        [](const TSpellListFilters &f) { return !f.showUnknownSpells; },
        [](TSpellListFilters &f, bool on) { f.showUnknownSpells = !on; } },
    { nullptr, nullptr, nullptr },
    { QT_TRID_NOOP("druid"), [](const TSpellListFilters &f) { return f.showDruidSpells; },
        [](TSpellListFilters &f, bool on) { f.showDruidSpells = on; } },
    { QT_TRID_NOOP("knight"), [](const TSpellListFilters &f) { return f.showKnightSpells; },
        [](TSpellListFilters &f, bool on) { f.showKnightSpells = on; } },
    { QT_TRID_NOOP("paladin"), [](const TSpellListFilters &f) { return f.showPaladinSpells; },
        [](TSpellListFilters &f, bool on) { f.showPaladinSpells = on; } },
    { QT_TRID_NOOP("sorcerer"), [](const TSpellListFilters &f) { return f.showSorcererSpells; },
        [](TSpellListFilters &f, bool on) { f.showSorcererSpells = on; } },
    { QT_TRID_NOOP("spelllist_all_vocations"),
        [](const TSpellListFilters &f) {
            // Ticked while the four vocations are on together, so switching off druid alone leaves
            // this line unticked the next time the menu is built.
            return f.showDruidSpells && f.showKnightSpells && f.showPaladinSpells && f.showSorcererSpells;
        },
        [](TSpellListFilters &f, bool on) {
            // Gives the four filters one value: unticking turns them all off and does not bring
            // back an earlier mix.
            f.showDruidSpells = f.showKnightSpells = f.showPaladinSpells = f.showSorcererSpells = on;
        } },
    { nullptr, nullptr, nullptr },
    { QT_TRID_NOOP("spell_attack"), [](const TSpellListFilters &f) { return f.showAttackSpells; },
        [](TSpellListFilters &f, bool on) { f.showAttackSpells = on; } },
    { QT_TRID_NOOP("spell_healing"), [](const TSpellListFilters &f) { return f.showHealingSpells; },
        [](TSpellListFilters &f, bool on) { f.showHealingSpells = on; } },
    { QT_TRID_NOOP("spell_support"), [](const TSpellListFilters &f) { return f.showSupportSpells; },
        [](TSpellListFilters &f, bool on) { f.showSupportSpells = on; } },
    { QT_TRID_NOOP("spelllist_all_spell_groups"),
        [](const TSpellListFilters &f) {
            return f.showAttackSpells && f.showHealingSpells && f.showSupportSpells;
        },
        [](TSpellListFilters &f, bool on) {
            // Works like the vocation line, here for the three spell groups.
            f.showAttackSpells = f.showHealingSpells = f.showSupportSpells = on;
        } },
    { nullptr, nullptr, nullptr },
    { QT_TRID_NOOP("spelllist_premium_only"), [](const TSpellListFilters &f) { return f.showPremiumSpells; },
        [](TSpellListFilters &f, bool on) { f.showPremiumSpells = on; } },
    { QT_TRID_NOOP("spelllist_free_account"),
        [](const TSpellListFilters &f) { return f.showFreeAccountSpells; },
        [](TSpellListFilters &f, bool on) { f.showFreeAccountSpells = on; } },
};

} // namespace

TSpellListWidgetController::TSpellListWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
    std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage)
    : gamewindow::TSidebarWidgetControllerBase(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_SpellList(pSpellInfoStorage)
{
    // The view reaches the controller through this property, which the destructor sets back to
    // null.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    // Kept apart from the session connections, so it outlasts a change of session. While no
    // options are attached, saveWidgetOptions simply returns.
    m_Connections.add(connect(&m_SpellList, &input::TSpellListDataModelSortFilterProxy::configChanged, this,
        &TSpellListWidgetController::saveWidgetOptions));
}

TSpellListWidgetController::~TSpellListWidgetController()
{
    // Comes first so that no signal from the list or the options calls into a controller that is
    // being torn down.
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    // The view must not read the list while the members go.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
}

void TSpellListWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // May run again for another session, or with null to let go of the current one. The old
    // options may live on elsewhere, and without this their signals would still arrive here.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
        if (m_pSidebarOptions) {
            m_SessionConnections.add(
                connect(m_pSidebarOptions.get(), &config::TSidebarOptions::spellListWidgetOptionsChanged,
                    this, &TSpellListWidgetController::onWidgetOptionsChanged));
            // The signal reports later changes, so what is already stored has to be loaded by a
            // direct call.
            onWidgetOptionsChanged();
        }
    }
    // Reached with a null session too, and after the stored filters are in place.
    m_SpellList.connectToGameSession(m_pGameSession);
}

void TSpellListWidgetController::onWidgetOptionsChanged()
{
    // While the flag is set, a nested call would start applying options again in the middle of
    // setFilters.
    if (!m_pSidebarOptions || m_ApplyingStoredOptions)
        return;
    const config::TSpellListWidgetOptions options = m_pSidebarOptions->spellListWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    TSpellListFilters filters = m_SpellList.filters();
    for (const TFilterField &field : FilterFields)
        filters.*field.filter = options.*field.option;
    // All twelve choices go into the list before anything is written back,
    // so that a first changed choice cannot replace the stored ones not yet
    // applied.
    m_ApplyingStoredOptions = true;
    // Compared before setFilters, after which both sides would be equal and the change could no
    // longer be seen.
    const bool changed = filters != m_SpellList.filters();
    m_SpellList.setFilters(filters);
    m_ApplyingStoredOptions = false;
    // Has to follow the clearing of the flag, since saveWidgetOptions returns early while it is
    // set. If storing makes the options signal a change, the next round finds equal filters and
    // ends here.
    if (changed)
        saveWidgetOptions();
}

void TSpellListWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || m_ApplyingStoredOptions)
        return;
    // Starts from a new object and replaces the stored options as a whole; nothing of the old set
    // is merged in.
    config::TSpellListWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    const TSpellListFilters &filters = m_SpellList.filters();
    for (const TFilterField &field : FilterFields)
        options.*field.option = filters.*field.filter;
    m_pSidebarOptions->setSpellListWidgetOptions(options);
}

void TSpellListWidgetController::changeFilters(void (*change)(TSpellListFilters &, bool), bool checked)
{
    // Works on a copy, so a line that changes four filters reaches the list as a single setFilters
    // call. Storing is left to the configChanged connection.
    TSpellListFilters filters = m_SpellList.filters();
    change(filters, checked);
    m_SpellList.setFilters(filters);
}

void TSpellListWidgetController::onShowContextMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pMenu)
        return;
    // The menu controller is a shared instance, so entries from an earlier opening have to go
    // first.
    pMenu->clearEntries();
    const TSpellListFilters &filters = m_SpellList.filters();
    for (const TMenuLine &line : MenuLines) {
        if (!line.textId) {
            pMenu->addSeparator();
            continue;
        }
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(line.textId));
        pEntry->setCheckable(true);
        // Set before toggled is connected; afterwards it could run changeFilters while the menu is
        // still being built.
        pEntry->setChecked(line.checked(filters));
        // The function pointer is copied into the lambda because it outlives this loop pass. With
        // this as the context object, Qt drops the connection when the controller is destroyed.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::toggled, this,
            [this, change = line.change](bool checked) { changeFilters(change, checked); });
    }
    pMenu->requestShow();
}

void TSpellListWidgetController::castSpell(int enumId)
{
    // The id must fit into 16 bits before the cast below: 65537 would wrap to 1 and name a
    // different spell. Zero, negative ids and a missing session or storage end the call without a
    // message.
    if (!m_pGameSession || m_pSpellInfoStorage == nullptr || enumId <= 0 ||
        enumId > std::numeric_limits<std::uint16_t>::max())
        return;
    const QString words =
        m_pSpellInfoStorage->composeSpellText(static_cast<std::uint16_t>(enumId), QString()).trimmed();
    // Words that are blank after trimming publish nothing, so no empty chat message goes out.
    if (words.isEmpty())
        return;
    // The spell leaves as spoken chat text. This class just publishes the action and leaves the
    // sending to its receiver.
    emit publishGameAction(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(
        words, static_cast<std::int32_t>(chat::ESpeechVolume::Say)));
}

} // namespace dravo::game
