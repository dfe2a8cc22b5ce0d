/*
 * Turns the bindings of the current hotkey set and chat mode into rows for the view, and turns
 * edited rows back into bindings in a working copy. refreshHotkeyModel builds the rows from the
 * working copy, and storeRowsInWorkingCopy replaces the table with what the rows hold. Editing a
 * key or an action changes a row and stores the rows, while switching the set, the chat mode or
 * the filter only rebuilds them. A rebuild deletes the old rows, so an edit has to be stored
 * before one. The client options are written only by writeOptions and writeOptionsAndRebuild.
 */
#include "options/view/hotkeys/THotkeysQMLOptionsPage.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/hotkeys/DefaultHotkeySets.h"
#include "game/IGameSession.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "inputhandling/actionbars/HotkeyObjectSettings.h"
#include "options/view/hotkeys/TDravoHotkeyActionSettingQmlWrapper.h"

#include <algorithm>
#include <map>
#include <utility>

namespace dravo::options {
namespace {

using config::THotkeyActionSetting;
using config::THotkeyBinding;
using Row = TDravoHotkeyActionSettingQmlWrapper;

// The antialiasing mode that scales smoothly, as the object dialog draws it.
constexpr int AntialiasingSmooth = 1;
constexpr const char *GlobalShortcuts = "GlobalShortcuts";

// Where a row stands in the list: custom bindings, action-button triggers,
// then the other named actions.
enum ERowGroup { CustomRows = 0, ActionButtonRows = 1, NamedActionRows = 2 };

// The group is kept beside the row because it comes from the game action table, which the
// comparison does not look at again.
struct TSortedRow {
    ERowGroup group;
    Row *pRow;
};

// Orders by the number of key combinations first, so a sequence of one comes before any sequence
// of two, and an empty sequence comes before both.
bool keySequenceLess(const QKeySequence &left, const QKeySequence &right)
{
    if (left.count() != right.count())
        return left.count() < right.count();
    for (int i = 0; i < left.count(); ++i) {
        if (left[i] != right[i])
            return left[i] < right[i];
    }
    return false;
}

// Strict weak ordering for the sort: group first, then the description for action rows or the keys
// for custom rows. Custom rows without a first key go to the end of their group.
bool compareHotkeyRows(const TSortedRow &left, const TSortedRow &right)
{
    if (left.group != right.group)
        return left.group < right.group;
    if (left.group != CustomRows)
        return left.pRow->descriptionText() < right.pRow->descriptionText();
    const QKeySequence &leftFirst = left.pRow->firstKey();
    const QKeySequence &rightFirst = right.pRow->firstKey();
    // Also taken when both first keys are empty, so below this point at most one of them is. That
    // keeps the two empty checks from contradicting each other.
    if (leftFirst == rightFirst)
        return keySequenceLess(left.pRow->secondKey(), right.pRow->secondKey());
    if (leftFirst.isEmpty())
        return false;
    if (rightFirst.isEmpty())
        return true;
    return keySequenceLess(leftFirst, rightFirst);
}

// An empty filter is contained in every text, so without a filter this lets all rows through.
bool contains(const QString &text, const QString &filter)
{
    return text.contains(filter, Qt::CaseInsensitive);
}

bool keysMatch(const Row &row, const QString &filter)
{
    return contains(row.firstHotkeyText(), filter) || contains(row.secondHotkeyText(), filter);
}

// The keys of every named action in one pass over the table: the first two
// bindings of exactly that action, in binding order.
std::map<QString, std::vector<QKeySequence>> namedActionKeys(const config::THotkeyBindingTable &table)
{
    std::map<QString, std::vector<QKeySequence>> keys;
    for (const THotkeyBinding &binding : table.get<config::TByTableOrder>()) {
        // Bindings without an action name belong to the custom rows, which refreshHotkeyModel
        // collects itself.
        if (binding.setting.action.isEmpty())
            continue;
        // Comparing with a setting that has nothing but the action name leaves out bindings that
        // carry further values beside it.
        THotkeyActionSetting plain;
        plain.action = binding.setting.action;
        if (binding.setting != plain)
            continue;
        // The entry is created only when a key is about to be added, so no list in the result is
        // empty and callers may use front() unchecked.
        std::vector<QKeySequence> &actionKeys = keys[plain.action];
        // A row has two key slots: with F1, F2 and F3 bound to one action, F1 and F2 are returned.
        if (actionKeys.size() < 2)
            actionKeys.push_back(binding.keySequence);
    }
    return keys;
}

// A table entry without an action object counts as an ordinary named action.
bool isActionButtonTrigger(const std::shared_ptr<input::IGameAction> &pAction)
{
    return pAction && pAction->getActionType() == input::TGameActionActionButtonTriggered::ActionType;
}

// The same bindings in any order: the rows are sorted, the table keeps the
// order keys were bound in.
bool sameBindings(const config::THotkeyBindingTable &left, const config::THotkeyBindingTable &right)
{
    // Needed because the check below runs only from left to right: with F1 on the left and F1 and
    // F2 on the right, each left binding would be found although the tables differ.
    if (left.size() != right.size())
        return false;
    const auto &rightByKey = right.get<config::TByKeySequence>();
    return std::all_of(left.begin(), left.end(), [&rightByKey](const THotkeyBinding &binding) {
        const auto found = rightByKey.find(binding.keySequence);
        return found != rightByKey.end() && found->setting == binding.setting;
    });
}

// Only the four exact names have a preset of their own. A set called "Druid" gives "Druid", while
// "druid" or "My set" gives the global shortcuts.
QString presetOfSet(const QString &setName)
{
    for (const char *preset : { "Knight", "Paladin", "Sorcerer", "Druid" }) {
        if (setName == QLatin1String(preset))
            return setName;
    }
    return QString::fromLatin1(GlobalShortcuts);
}

} // namespace

THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_setNameDialog(QString(), QString(), MaximumSetNameLength, pEngine, pParentItem)
    , m_messageDialog(pEngine, pParentItem)
    , m_spellDialog(pEngine, pParentItem, input::TAssignActionDialogControllerBase::OptionsPageActionBarId,
          pSpellInfoStorage)
    , m_objectDialog(pEngine, pParentItem, input::TAssignActionDialogControllerBase::OptionsPageActionBarId)
    , m_textDialog(pEngine, pParentItem, input::TAssignActionDialogControllerBase::OptionsPageActionBarId)
    , m_recordDialog(std::move(pEventFilterManager), pEngine, pParentItem)
{
    // refreshHotkeyModel makes one row per entry of this table, so it has to be filled before the
    // first rebuild.
    input::initializeHotkeyGameActionTable();
    m_messageDialog.setCloseOnButtonClick(true);
    // In these dialogs the button index stands for a row of this page, so there is no action bar
    // to choose as a target.
    for (input::TAssignActionDialogControllerBase *pDialog :
        std::initializer_list<input::TAssignActionDialogControllerBase *> {
            &m_spellDialog, &m_objectDialog, &m_textDialog })
        pDialog->setShowActionBarTarget(false);
    connect(&m_setNameDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &THotkeysQMLOptionsPage::onPresetTextEntered);
    connect(&m_messageDialog, &gamewindow::TMessageDialogController::acceptClicked, this,
        &THotkeysQMLOptionsPage::onMessageDialogConfirmed);
    // Passed on signal to signal: the page sends out the dialog's game action as its own.
    // handleGameAction is the way back in, to the same dialog.
    connect(&m_objectDialog, &input::TAssignObjectActionDialogController::publishGameAction, this,
        &THotkeysQMLOptionsPage::publishGameAction);
    connect(&m_objectDialog, &input::TAssignObjectActionDialogController::requestAssignObject, this,
        &THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction);
    connect(&m_textDialog, &input::TAssignTextActionDialogController::requestAssignText, this,
        &THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction);
    connect(&m_spellDialog, &input::TAssignSpellActionDialogController::requestAssignSpell, this,
        &THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction);
    connect(&m_recordDialog, &input::TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
        &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting);
}

// The page owns its rows through m_rows, hidden ones included. m_shownRows points to some of the
// same objects and must not be deleted as well.
THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    qDeleteAll(m_rows);
}

// Starts over from the given options: edits that were not written are dropped with the old working
// copy. The view mode stays as it is.
void THotkeysQMLOptionsPage::readOptions(const config::TClientOptions &options)
{
    m_workingCopy = options.getHotkeyOptions();
    m_chatModeOn = options.getChatOptions().chatModeOn;
    m_rotateWithAlt = options.getBoolOption(config::EClientOption::rotateWithAlt);
    m_rotateWithShift = options.getBoolOption(config::EClientOption::rotateWithShift);
    m_rotateWithCtrl = options.getBoolOption(config::EClientOption::rotateWithCtrl);
    m_objectDialog.setClientSettingSmoothFiltering(options.getAntialiasingMode() == AntialiasingSmooth);
    m_nameFilter.clear();
    // Without an edited row, a key sequence that still arrives from the record dialog is ignored.
    m_pEditedRow.clear();
    emit autoswitchHotkeyPresetChanged();
    emit hotkeySetsChanged();
    refreshHotkeyModel();
}

void THotkeysQMLOptionsPage::writeOptions(config::TClientOptions &options) const
{
    // The rows are stored in a copy, so custom rows that have no key yet stay in the page's own
    // working copy.
    config::THotkeyOptions written = m_workingCopy;
    storeRowsInWorkingCopy(written, false);
    keepLiveOrderOfUnchangedBindings(written, options.getHotkeyOptions());
    options.setHotkeyOptions(written);
}

// Stores into the working copy itself, so custom rows without keys disappear from the page here,
// unlike in writeOptions.
void THotkeysQMLOptionsPage::writeOptionsAndRebuild(config::TClientOptions &options)
{
    storeRowsInWorkingCopy(m_workingCopy, false);
    // Has to run before setHotkeyOptions, which replaces the order it reads.
    keepLiveOrderOfUnchangedBindings(m_workingCopy, options.getHotkeyOptions());
    options.setHotkeyOptions(m_workingCopy);
    refreshHotkeyModel();
}

// Works on the whole table of the current set and chat mode, the only one that storing the rows
// rewrites. If the options have F2 before F1 and the rows gave F1 before F2 with the same
// settings, the table of the options is taken back. One differing binding leaves the complete
// table in row order.
void THotkeysQMLOptionsPage::keepLiveOrderOfUnchangedBindings(
    config::THotkeyOptions &written, const config::THotkeyOptions &live) const
{
    const auto set = live.getHotkeySets().find(written.getCurrentHotkeySetName());
    // A set that was added or renamed on the page is not in the options under this name, so there
    // is no order to keep.
    if (set == live.getHotkeySets().end())
        return;
    const auto table = set->second.bindingTables.find(chatMode());
    if (table == set->second.bindingTables.end())
        return;
    config::THotkeyBindingTable &own = written.getHotkeySet(written.getCurrentHotkeySetName())[chatMode()];
    if (sameBindings(own, table->second))
        own = table->second;
}

// Changes only which rows are visible. The rows of the other modes are still built and stored, so
// their bindings are not lost.
void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit hotkeyModeChanged();
    refreshHotkeyModel();
}

void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool enabled)
{
    if (enabled == m_workingCopy.isAutoSwitchHotkeyPreset())
        return;
    m_workingCopy.setAutoSwitchHotkeyPreset(enabled);
    emit autoswitchHotkeyPresetChanged();
}

// The rebuilt rows come from the other chat mode's table. Edits must already be in the working
// copy: storing the old rows after the switch would put them into the wrong table.
void THotkeysQMLOptionsPage::setChatModeOn(bool on)
{
    if (on == m_chatModeOn)
        return;
    m_chatModeOn = on;
    emit hotkeySetsChanged();
    refreshHotkeyModel();
}

int THotkeysQMLOptionsPage::hotkeySetNamesIndex() const
{
    return config::getHotkeySetIndex(m_workingCopy, currentSetName());
}

void THotkeysQMLOptionsPage::setHotkeySetNamesIndex(int index)
{
    // An index outside the names is ignored; with three sets only 0 to 2 are accepted.
    if (index == hotkeySetNamesIndex() || index < 0 || index >= hotkeySetNamesModel().size())
        return;
    m_workingCopy.setCurrentHotkeySetByIndex(index);
    emit hotkeySetsChanged();
    refreshHotkeyModel();
}

void THotkeysQMLOptionsPage::setNameFilter(const QString &filter)
{
    if (filter == m_nameFilter)
        return;
    m_nameFilter = filter;
    // The rebuild also reports the new filter, as nameFilter shares its change signal with the
    // list.
    refreshHotkeyModel();
}

// Needs no rebuild: the values are read when the record dialog is opened and the keys in use are
// collected.
void THotkeysQMLOptionsPage::setRotationKeys(bool withAlt, bool withShift, bool withCtrl)
{
    m_rotateWithAlt = withAlt;
    m_rotateWithShift = withShift;
    m_rotateWithCtrl = withCtrl;
}

void THotkeysQMLOptionsPage::setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    m_spellDialog.spellList().connectToGameSession(pGameSession);
    // Without a session there is no factory, and showObjectOfRow then leaves rows without a
    // picture. Rows that exist already are not touched until the next rebuild.
    m_pAppearanceInstanceFactory = pGameSession ? pGameSession->getAppearanceInstanceFactory() : nullptr;
    m_objectDialog.setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
}

void THotkeysQMLOptionsPage::closeAllDialogs()
{
    m_setNameDialog.closeDialog();
    m_messageDialog.closeDialog();
    m_spellDialog.closeDialog();
    m_objectDialog.closeDialog();
    m_textDialog.closeDialog();
    m_recordDialog.closeDialog();
}

// Replaces all rows by new ones made from the working copy. Row pointers taken before the call are
// invalid afterwards, except for a row that was removed from m_rows first.
void THotkeysQMLOptionsPage::refreshHotkeyModel()
{
    const config::THotkeySets &sets = m_workingCopy.getHotkeySets();
    config::THotkeyBindingTable table;
    // Looks up with find so that merely showing a set does not create a table in the working copy.
    // Without a table the named actions appear without keys and there are no custom rows.
    if (const auto set = sets.find(currentSetName()); set != sets.end()) {
        if (const auto found = set->second.bindingTables.find(chatMode());
            found != set->second.bindingTables.end())
            table = found->second;
    }

    std::vector<TSortedRow> sorted;
    const std::map<QString, std::vector<QKeySequence>> keys = namedActionKeys(table);
    for (const auto &[name, pAction] : input::getHotkeyGameActionTable()) {
        THotkeyActionSetting setting;
        setting.action = name;
        auto *pRow = new Row(setting);
        if (const auto found = keys.find(name); found != keys.end()) {
            pRow->setFirstKey(found->second.front());
            // With two keys in the list, back() is the second one. With a single key the second
            // slot stays empty.
            if (found->second.size() > 1)
                pRow->setSecondKey(found->second.back());
        }
        const bool trigger = isActionButtonTrigger(pAction);
        const bool shownInMode =
            trigger ? m_mode == EHotkeyMode::ActionButtons : m_mode == EHotkeyMode::DefaultHotkeys;
        // Hidden rows are kept in m_rows as well, because storing clears the table and binds again
        // from all rows. Dropping them here would delete their bindings at the next edit.
        pRow->setVisible(shownInMode &&
            (contains(pRow->descriptionText(), m_nameFilter) || keysMatch(*pRow, m_nameFilter)));
        sorted.push_back({ trigger ? ActionButtonRows : NamedActionRows, pRow });
    }

    std::vector<Row *> customRows;
    for (const THotkeyBinding &binding : table.get<config::TByTableOrder>()) {
        if (!binding.setting.action.isEmpty())
            continue;
        // Bindings with equal settings share one row: the same text on F5 and then on F6 gives a
        // row with F5 in the first slot and F6 in the second.
        const auto same = std::find_if(customRows.begin(), customRows.end(),
            [&binding](const Row *pRow) { return pRow->actionSetting() == binding.setting; });
        if (same != customRows.end()) {
            (*same)->setSecondKey(binding.keySequence);
            continue;
        }
        auto *pRow = new Row(binding.setting, binding.keySequence);
        showObjectOfRow(*pRow);
        customRows.push_back(pRow);
    }
    for (Row *pRow : customRows) {
        pRow->setVisible(m_mode == EHotkeyMode::CustomHotkeys &&
            (contains(pRow->chatText(), m_nameFilter) || keysMatch(*pRow, m_nameFilter)));
        sorted.push_back({ CustomRows, pRow });
    }
    // Rows that compare equal, such as actions with the same description, keep the order in which
    // they were made.
    std::stable_sort(sorted.begin(), sorted.end(), &compareHotkeyRows);

    std::vector<Row *> rows;
    QList<QObject *> shown;
    rows.reserve(sorted.size());
    for (const TSortedRow &entry : sorted) {
        rows.push_back(entry.pRow);
        if (entry.pRow->isVisible())
            shown.append(entry.pRow);
    }
    // The old rows move into the local list and are deleted only after the signal, so the view can
    // switch to the new objects while the old ones still exist.
    std::swap(rows, m_rows);
    m_shownRows = std::move(shown);
    emit hotkeyListModelChanged();
    qDeleteAll(rows);
}

// Does nothing for rows that use no object, and nothing while there is no factory.
void THotkeysQMLOptionsPage::showObjectOfRow(Row &row) const
{
    const THotkeyActionSetting &setting = row.actionSetting();
    if (setting.useObject == 0 || !m_pAppearanceInstanceFactory)
        return;
    const appearances::TObjectAppearanceInstanceTypeID objectType = input::objectTypeOf(setting, nullptr);
    row.setObject(objectType,
        m_pAppearanceInstanceFactory->createObjectInstanceFromTypeID(
            objectType, appearances::TAnimationInfo()));
}

// Rewrites the table of the current set and the shown chat mode from all rows, visible or not.
// With keepRowsWithoutKeys a custom row without keys is stored under an empty key sequence, from
// which the next rebuild makes the row again.
void THotkeysQMLOptionsPage::storeRowsInWorkingCopy(
    config::THotkeyOptions &options, bool keepRowsWithoutKeys) const
{
    const QString setName = options.getCurrentHotkeySetName();
    // Binding alone would leave keys in place that the rows no longer have.
    options.getHotkeySet(setName)[chatMode()].clear();
    for (const Row *pRow : m_rows) {
        const THotkeyActionSetting &setting = pRow->actionSetting();
        // A row with an empty setting is not stored, so it is gone after the next rebuild.
        if (setting.isEmpty())
            continue;
        // The first key is bound before the second so that a rebuild finds them in the same slots.
        // A row with only F6 in its second slot comes back with F6 in the first.
        if (!pRow->firstKey().isEmpty())
            options.setHotkey(setName, chatMode(), pRow->firstKey(), setting);
        if (!pRow->secondKey().isEmpty())
            options.setHotkey(setName, chatMode(), pRow->secondKey(), setting);
        // Only a custom row is lost without a binding: the named actions'
        // rows come back from the action table.
        if (pRow->firstKey().isEmpty() && pRow->secondKey().isEmpty() && keepRowsWithoutKeys &&
            setting.action.isEmpty())
            options.setHotkey(setName, chatMode(), QKeySequence(), setting);
    }
}

// The view counts only the visible rows. If the rows are A, B and C and the filter hides B, shown
// index 1 is C, which is row 2.
int THotkeysQMLOptionsPage::rowOfShownIndex(int shownIndex) const
{
    if (shownIndex < 0 || shownIndex >= m_shownRows.size())
        return -1;
    const QObject *pShown = m_shownRows.at(shownIndex);
    const auto found = std::find(m_rows.begin(), m_rows.end(), pShown);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(
    int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    const int row = rowOfShownIndex(HotkeyActionSettingIndex);
    if (row < 0 || (KeySequenceIndex != 0 && KeySequenceIndex != 1))
        return;
    openRecordDialogForRow(m_rows.at(static_cast<std::size_t>(row)), KeySequenceIndex);
}

void THotkeysQMLOptionsPage::openRecordDialogForRow(Row *pRow, int keyIndex)
{
    m_pEditedRow = pRow;
    const QKeySequence current = keyIndex == 0 ? pRow->firstKey() : pRow->secondKey();
    std::set<QKeySequence> occupied = m_workingCopy.getUsedKeySequences(
        currentSetName(), chatMode(), m_rotateWithCtrl, m_rotateWithShift, m_rotateWithAlt);
    // The key being replaced must not count as taken by another action. The row's other key stays
    // in the set.
    occupied.erase(current);
    m_recordDialog.showDialog(m_chatModeOn, config::isMovementHotkeyAction(pRow->actionSetting()), current,
        pRow->descriptionText(), occupied);
}

// Puts the chosen sequence in the slot that held the replaced one; an empty sequence clears that
// slot. The list is not rebuilt, so the row keeps its place even if its new key would sort
// elsewhere.
void THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting(
    QKeySequence NewKeySequence)
{
    Row *pRow = m_pEditedRow.data();
    // The pointer becomes null by itself when a rebuild deletes the row while the record dialog is
    // open.
    if (pRow == nullptr)
        return;
    const QKeySequence &replaced = m_recordDialog.getPreviousKeySequence();
    // Decided before the loop below, which can take keys from this row too. If both slots match,
    // for instance because both are empty, the first is used.
    const bool first = pRow->firstKey() == replaced;
    if (!first && pRow->secondKey() != replaced)
        return;
    // A key does one thing: whatever had it loses it.
    if (!NewKeySequence.isEmpty()) {
        // Goes through all rows, so a key is also taken from rows that the mode or the filter
        // hides.
        for (Row *pOther : m_rows)
            pOther->removeKey(NewKeySequence);
    }
    if (first)
        pRow->setFirstKey(NewKeySequence);
    else
        pRow->setSecondKey(NewKeySequence);
    // Keyless rows are kept here, or a custom row that just lost its last key to another row would
    // be lost with it.
    storeRowsInWorkingCopy(m_workingCopy, true);
}

void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    const int row = rowOfShownIndex(HotkeyActionSettingIndex);
    if (row >= 0)
        showEditActionContextMenu(row);
}

void THotkeysQMLOptionsPage::requestAddNewCustomHotkey()
{
    showEditActionContextMenu(-1);
}

// Opens the menu for a row of m_rows, or with -1 for a custom hotkey that does not exist yet. The
// entries only open dialogs; the change itself happens when a dialog reports its assignment.
void THotkeysQMLOptionsPage::showEditActionContextMenu(int row)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (pMenu == nullptr)
        return;
    Row *pRow = row >= 0 ? m_rows.at(static_cast<std::size_t>(row)) : nullptr;
    const THotkeyActionSetting setting = pRow ? pRow->actionSetting() : THotkeyActionSetting();
    // An index beyond the rows makes the assignment a new row.
    const auto index = static_cast<input::TActionButtonID>(row);
    std::pair<std::uint16_t, QString> spell { 0, QString() };
    // Spells are stored as chat text, so the text is parsed to tell the two apart; an identifier
    // of 0 means plain text. Without the spell storage a spell is offered as text.
    if (!setting.chatText.isEmpty() && m_pSpellInfoStorage != nullptr)
        spell = m_pSpellInfoStorage->parseSpellText(setting.chatText);
    const bool isSpell = spell.first != 0;
    const bool isObject = setting.useObject != 0;
    const bool isText = !setting.chatText.isEmpty() && !isSpell;
    const auto entryText = [](bool edit, const char *what) {
        return qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(what));
    };

    // The menu is a shared instance, so entries from an earlier use have to go first.
    pMenu->clearEntries();
    // The handlers run after this method has returned, so they capture copies and no references to
    // its locals.
    connect(pMenu->addEntry(entryText(isSpell, "actionbar_contextmenu_spell")),
        &gamewindow::TContextMenuEntryItem::triggered, this, [this, index, isSpell, spell] {
            if (isSpell) {
                m_spellDialog.closeDialog();
                m_spellDialog.setActionButton(index, spell.first, spell.second);
            } else {
                m_spellDialog.showForActionButton(index);
            }
        });
    connect(pMenu->addEntry(entryText(isObject, "actionbar_contextmenu_object")),
        &gamewindow::TContextMenuEntryItem::triggered, this, [this, index, isObject, setting] {
            if (isObject)
                m_objectDialog.setActionButton(index, input::objectTypeOf(setting, nullptr), setting.useType,
                    setting.equipSmartMode, false);
            else
                m_objectDialog.showForActionButton(index);
        });
    connect(pMenu->addEntry(entryText(isText, "actionbar_contextmenu_text")),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        [this, index, setting, hasRow = pRow != nullptr] {
            m_textDialog.closeDialog();
            // A new hotkey starts with automatic sending switched on; an existing row passes its
            // own value.
            m_textDialog.setActionButton(index, setting.chatText, hasRow ? setting.sendAutomatically : true);
        });
    // The rows of named actions have neither text nor object, so they get no entry for clearing.
    if (isSpell || isObject || isText) {
        pMenu->addSeparator();
        // The row may be deleted by a rebuild while the menu is open; the guarded pointer then
        // turns the entry into a no-op.
        const QPointer<Row> pCleared(pRow);
        connect(pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action")),
            &gamewindow::TContextMenuEntryItem::triggered, this, [this, pCleared] {
                if (pCleared)
                    clearCustomRow(pCleared.data());
            });
    }
    pMenu->requestShow();
}

void THotkeysQMLOptionsPage::clearCustomRow(Row *pRow)
{
    const auto found = std::find(m_rows.begin(), m_rows.end(), pRow);
    if (found == m_rows.end())
        return;
    // Removed before storing, so that its bindings are left out, and before the rebuild, which
    // would otherwise delete the row a second time. From here on this method is responsible for
    // deleting it.
    m_rows.erase(found);
    storeRowsInWorkingCopy(m_workingCopy, true);
    refreshHotkeyModel();
    // Deletion waits for the event loop, so code that is still handling an event of this row can
    // finish first.
    pRow->deleteLater();
}

Row *THotkeysQMLOptionsPage::assignmentRow(input::TActionButtonID index, bool &isNew)
{
    isNew = index >= m_rows.size();
    if (!isNew)
        return m_rows.at(index);
    // The new row is not visible yet; it appears when finishAssignment rebuilds the list.
    auto *pRow = new Row(THotkeyActionSetting());
    m_rows.push_back(pRow);
    return pRow;
}

// Stores before rebuilding, because the rebuild reads only the working copy. For a new row the
// caller's pointer is invalid afterwards, since the row was replaced by one made from its stored
// binding.
void THotkeysQMLOptionsPage::finishAssignment(bool isNew)
{
    storeRowsInWorkingCopy(m_workingCopy, true);
    if (isNew)
        refreshHotkeyModel();
}

void THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction(input::TActionButtonID HotkeyActionSettingIndex,
    appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    bool isNew = false;
    Row *pRow = assignmentRow(HotkeyActionSettingIndex, isNew);
    // Starts from an empty setting, so a text or spell the row had before does not remain beside
    // the object.
    THotkeyActionSetting setting;
    input::assignObjectToSetting(setting, ObjectAppearanceInstanceTypeID, UseObjectType, UseEquipSmartMode);
    pRow->setActionSetting(setting);
    // An existing row is not rebuilt after the assignment, so its picture has to be updated here.
    showObjectOfRow(*pRow);
    finishAssignment(isNew);
}

void THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction(
    input::TActionButtonID HotkeyActionSettingIndex, QString Text, bool SendAutomatically)
{
    bool isNew = false;
    Row *pRow = assignmentRow(HotkeyActionSettingIndex, isNew);
    THotkeyActionSetting setting;
    setting.chatText = Text;
    setting.sendAutomatically = SendAutomatically;
    pRow->setActionSetting(setting);
    finishAssignment(isNew);
}

void THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction(
    input::TActionButtonID HotkeyActionSettingIndex, std::uint16_t Spell, QString Parameters)
{
    // Checked before assignmentRow, which would otherwise already have added an empty row.
    if (m_pSpellInfoStorage == nullptr)
        return;
    bool isNew = false;
    Row *pRow = assignmentRow(HotkeyActionSettingIndex, isNew);
    THotkeyActionSetting setting;
    // The spell is saved as the text that casts it, which showEditActionContextMenu parses back
    // into the spell and its parameters.
    setting.chatText = m_pSpellInfoStorage->composeSpellText(Spell, Parameters);
    setting.sendAutomatically = true;
    pRow->setActionSetting(setting);
    finishAssignment(isNew);
}

// One dialog serves adding, renaming and copying. The request remembered here tells
// onPresetTextEntered what the entered name is for.
void THotkeysQMLOptionsPage::askForSetName(
    ESetNameRequest request, const char *captionId, const char *descriptionId, const QString &text)
{
    m_setNameRequest = request;
    m_setNameDialog.closeDialog();
    m_setNameDialog.setCaption(qtTrId(captionId));
    m_setNameDialog.setDescription(qtTrId(descriptionId));
    m_setNameDialog.showDialogWithText(text);
}

void THotkeysQMLOptionsPage::requestAddPreset()
{
    askForSetName(ESetNameRequest::Add, "add_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRenameCurrentPreset()
{
    askForSetName(
        ESetNameRequest::Rename, "rename_hokey_preset_caption", "rename_hokey_preset_text", currentSetName());
}

void THotkeysQMLOptionsPage::requestCloneCurrentPreset()
{
    askForSetName(ESetNameRequest::Copy, "copy_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    // The page always keeps one set to bind keys in.
    if (m_workingCopy.getHotkeySets().size() <= 1)
        return;
    m_messageRequest = EMessageRequest::RemoveCurrentSet;
    m_messageDialog.setupMessageDialog(qtTrId("delete_hokey_caption"),
        qtTrId("delete_hokey_text").arg(currentSetName()), gamewindow::makeOkCancelButtons());
}

bool THotkeysQMLOptionsPage::refuseTakenSetName(const QString &name)
{
    if (m_workingCopy.getHotkeySets().count(name) == 0)
        return false;
    // The notice uses the same dialog as the question about removal, so a pending removal is
    // cancelled; confirming the notice must not delete a set.
    m_messageRequest = EMessageRequest::None;
    m_messageDialog.setupMessageDialog(
        qtTrId("warning"), qtTrId("hotkeyoptions_preset_name_taken").arg(name), gamewindow::makeOkButton());
    return true;
}

void THotkeysQMLOptionsPage::selectSet(const QString &name, bool rebuild)
{
    m_workingCopy.setCurrentHotkeySet(name);
    emit hotkeySetsChanged();
    if (rebuild)
        refreshHotkeyModel();
}

void THotkeysQMLOptionsPage::onPresetTextEntered(QString EnteredText)
{
    // Taking the request out means one question is answered once, even if the entered name is
    // empty or refused.
    const ESetNameRequest request = std::exchange(m_setNameRequest, ESetNameRequest::None);
    if (EnteredText.isEmpty())
        return;
    config::THotkeySets &sets = m_workingCopy.getHotkeySets();
    switch (request) {
    case ESetNameRequest::Add:
        if (refuseTakenSetName(EnteredText))
            return;
        m_workingCopy.setHotkeySetBindings(
            EnteredText, config::getDefaultHotkeyMappings(QString::fromLatin1(GlobalShortcuts)));
        selectSet(EnteredText, true);
        break;
    case ESetNameRequest::Rename: {
        // The unchanged name is checked first, as it would otherwise be reported as taken by the
        // set itself.
        if (EnteredText == currentSetName() || refuseTakenSetName(EnteredText))
            return;
        // The set moves to the new name with its action bar mappings and the tables of both chat
        // modes. Until selectSet runs, the current name refers to a set that no longer exists, so
        // nothing may look it up in between.
        config::THotkeySet renamed = std::move(sets[currentSetName()]);
        sets.erase(currentSetName());
        sets[EnteredText] = std::move(renamed);
        // The rows stay: they show the same bindings under the new name.
        selectSet(EnteredText, false);
        break;
    }
    case ESetNameRequest::Copy: {
        if (refuseTakenSetName(EnteredText))
            return;
        // The copy is complete before the new name is inserted, so it does not depend on a
        // reference into the sets staying valid.
        const config::THotkeySet copy = sets[currentSetName()];
        sets[EnteredText] = copy;
        selectSet(EnteredText, true);
        break;
    }
    case ESetNameRequest::None:
        break;
    }
}

void THotkeysQMLOptionsPage::onMessageDialogConfirmed()
{
    if (std::exchange(m_messageRequest, EMessageRequest::None) != EMessageRequest::RemoveCurrentSet)
        return;
    config::THotkeySets &sets = m_workingCopy.getHotkeySets();
    // Checked again because the working copy can have been replaced while the question was open.
    // It also guarantees that a name is left for front() below.
    if (sets.size() <= 1)
        return;
    sets.erase(currentSetName());
    selectSet(m_workingCopy.hotkeySetNames().front(), true);
}

// Resets only the table of the shown chat mode; the other mode and the action bar mappings stay.
// The preset follows the current name, so a "Knight" set renamed to "Main" gets the global
// shortcuts. If the preset has no table for this mode, the table becomes empty.
void THotkeysQMLOptionsPage::resetCurrentSetToDefault()
{
    const config::THotkeySet defaults = config::loadDefaultHotkeySet(presetOfSet(currentSetName()));
    config::THotkeyBindingTable &table = m_workingCopy.getHotkeySet(currentSetName())[chatMode()];
    const auto found = defaults.bindingTables.find(chatMode());
    table = found != defaults.bindingTables.end() ? found->second : config::THotkeyBindingTable();
    refreshHotkeyModel();
}

void THotkeysQMLOptionsPage::clearActionBarOfCurrentSet(std::uint8_t actionBar)
{
    // The rows show only the binding tables, so no rebuild is needed. Erasing a bar without
    // mappings changes nothing.
    m_workingCopy.getHotkeySets()[currentSetName()].actionBarMappings.erase(actionBar);
}

void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_objectDialog.handleGameAction(pGameAction);
}

} // namespace dravo::options
