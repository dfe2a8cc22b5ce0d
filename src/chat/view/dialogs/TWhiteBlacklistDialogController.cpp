/*
 * Carries the white and black lists between their store and a QML dialog. Showing copies the
 * switches and entries into members and row objects, the dialog edits those, and OK writes them
 * back, while Cancel drops them. The row objects belong to this controller and QML sees them
 * through two list properties, so a changed list has to be handed to the item again. Rows that
 * leave a list are deleted later and not at once.
 */
#include "chat/view/dialogs/TWhiteBlacklistDialogController.h"

#include "chat/storage/TWhiteBlacklist.h"
#include "chat/view/dialogs/TWhiteBlacklistQmlEntry.h"

#include <QVariant>

#include <vector>

namespace dravo::chat {
namespace {

constexpr const char *BlacklistSource = "blacklistSource";
constexpr const char *WhitelistSource = "whitelistSource";

// The rows get no parent, so they belong to the controller until releaseRows, a removal or the
// destructor deletes them. They start outside edit mode.
QList<QObject *> makeRows(const std::vector<TWhiteBlacklistEntry> &entries)
{
    QList<QObject *> rows;
    for (const auto &entry : entries)
        rows.append(new TWhiteBlacklistQmlEntry(entry.name, entry.permanent, false));
    return rows;
}

// Rows still named "new entry" were added but never named, and are dropped.
std::vector<TWhiteBlacklistEntry> entriesOfRows(const QList<QObject *> &rows)
{
    // The values are read by property name through the meta-object, so the names here must match
    // those TWhiteBlacklistQmlEntry declares; a wrong one would give an empty name and the row
    // would be skipped.
    std::vector<TWhiteBlacklistEntry> entries;
    for (const QObject *pRow : rows) {
        const QString name = pRow->property("name").toString();
        if (name.isEmpty() || name == TWhiteBlacklistQmlEntry::NewEntryName)
            continue;
        entries.push_back({ name, pRow->property("permanently").toBool() });
    }
    return entries;
}

} // namespace

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(
    std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist, QQmlEngine *pEngine, QQuickItem *pParentItem,
    QObject *pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController()
{
    // Rows passed to releaseRows earlier have left these lists, so none is deleted twice.
    qDeleteAll(m_BlacklistRows);
    qDeleteAll(m_WhitelistRows);
}

void TWhiteBlacklistDialogController::setSwitch(bool &value, bool newValue)
{
    if (value == newValue)
        return;
    value = newValue;
    emit displayDataChanged();
}

// QML may still show a row until its list property is replaced, so rows go
// on the next turn of the event loop.
void TWhiteBlacklistDialogController::releaseRows(QList<QObject *> &rows)
{
    for (QObject *pRow : rows)
        pRow->deleteLater();
    rows.clear();
}

void TWhiteBlacklistDialogController::setRowsProperty(const QList<QObject *> &rows, const char *property)
{
    if (QQuickItem *pItem = dialogItem())
        pItem->setProperty(property, QVariant::fromValue(rows));
}

void TWhiteBlacklistDialogController::createDialog()
{
    if (dialogItem() == nullptr)
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

void TWhiteBlacklistDialogController::closeDialog()
{
    // Slots that need the rows must read them before this call, as onOkClicked does, because both
    // lists are empty afterwards.
    releaseRows(m_BlacklistRows);
    releaseRows(m_WhitelistRows);
    if (QQuickItem *pItem = dialogItem()) {
        // An invalid value takes the rows out of the item before their deferred deletion runs.
        pItem->setProperty(BlacklistSource, QVariant());
        pItem->setProperty(WhitelistSource, QVariant());
    }
    TDialogControllerBase::closeDialog();
}

void TWhiteBlacklistDialogController::releaseDialog()
{
    destroyDialog();
}

void TWhiteBlacklistDialogController::showWhiteBlacklistDialog()
{
    if (!m_pWhiteBlacklist)
        return;
    // Read when the item is made; the item does not hear of this copy.
    m_BlacklistActive = m_pWhiteBlacklist->isBlacklistActive();
    m_WhitelistActive = m_pWhiteBlacklist->isWhitelistActive();
    m_IgnoreYelling = m_pWhiteBlacklist->isIgnoreYelling();
    m_IgnorePrivateMessages = m_pWhiteBlacklist->isIgnorePrivateMessages();
    m_AllowVips = m_pWhiteBlacklist->isAllowVips();
    createDialog();
    // If the dialog is shown again without a close, the old rows are still here; assigning over
    // them would leak them.
    releaseRows(m_BlacklistRows);
    m_BlacklistRows = makeRows(m_pWhiteBlacklist->getBlacklist());
    setRowsProperty(m_BlacklistRows, BlacklistSource);
    releaseRows(m_WhitelistRows);
    m_WhitelistRows = makeRows(m_pWhiteBlacklist->getWhitelist());
    setRowsProperty(m_WhitelistRows, WhitelistSource);
    showDialog();
}

void TWhiteBlacklistDialogController::addNewEntry(QList<QObject *> &rows, const char *property)
{
    // The older rows leave edit mode, so that only the new row of this list is in it.
    for (QObject *pRow : rows)
        static_cast<TWhiteBlacklistQmlEntry *>(pRow)->setEditmodeEnabled(false);
    auto *pEntry = new TWhiteBlacklistQmlEntry(TWhiteBlacklistQmlEntry::NewEntryName, false, true);
    emit pEntry->edditmodeEnabledChanged();
    rows.append(pEntry);
    setRowsProperty(rows, property);
}

void TWhiteBlacklistDialogController::removeEntryAtIndex(
    QList<QObject *> &rows, int rowIndex, const char *property)
{
    // An index out of range removes nothing and the property is just set again. With three rows, 0
    // to 2 are taken and 3 is not.
    QObject *pRemoved = rowIndex >= 0 && rowIndex < rows.size() ? rows.takeAt(rowIndex) : nullptr;
    // The item gets the shorter list before the row is marked for deletion.
    setRowsProperty(rows, property);
    if (pRemoved != nullptr)
        pRemoved->deleteLater();
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    addNewEntry(m_BlacklistRows, BlacklistSource);
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    addNewEntry(m_WhitelistRows, WhitelistSource);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    removeEntryAtIndex(m_BlacklistRows, RowIndex, BlacklistSource);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    removeEntryAtIndex(m_WhitelistRows, RowIndex, WhitelistSource);
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    if (m_pWhiteBlacklist) {
        m_pWhiteBlacklist->setBlacklistActive(m_BlacklistActive);
        m_pWhiteBlacklist->setWhitelistActive(m_WhitelistActive);
        m_pWhiteBlacklist->setIgnoreYelling(m_IgnoreYelling);
        m_pWhiteBlacklist->setIgnorePrivateMessages(m_IgnorePrivateMessages);
        m_pWhiteBlacklist->setAllowVips(m_AllowVips);
        // The whitelist goes first and the blacklist second. Both are read before closeDialog
        // releases the rows.
        m_pWhiteBlacklist->setLists(entriesOfRows(m_WhitelistRows), entriesOfRows(m_BlacklistRows));
    }
    closeDialog();
}

void TWhiteBlacklistDialogController::onCancelClicked()
{
    closeDialog();
    emit abort();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    releaseDialog();
}

} // namespace dravo::chat
