/*
 * Backs the QML dialog with an editable copy of the six flags, while the white list texts are read
 * from the session's storage. Edits change the copy alone until applyButtonClicked publishes the
 * whole wanted state as a game action. Storage signals later overwrite the copy and notify the QML
 * properties. connectToGameSession must run with a session that has a storage before applying has
 * any effect.
 */
#include "locateoptions/view/TLocateOptionsDialogController.h"

#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/SocialGameActions.h"
#include "shared/valuetypes/EWorldType.h"

namespace dravo::locateoptions {

namespace {

// The result has one more line break than names: Ann and Bob give two lines and then an empty one,
// and an empty set gives a single line break. setFromLines skips the empty lines, so the text
// converts back to the same set.
QString joinLinesFromSet(const std::set<QString> &names)
{
    QString text;
    for (const QString &name : names)
        text += name + QLatin1Char('\n');
    return text + QLatin1Char('\n');
}

// Names are kept as typed, blanks included; empty lines are no names.
std::set<QString> setFromLines(const QString &text)
{
    std::set<QString> names;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.insert(line);
    return names;
}

} // namespace

TLocateOptionsDialogController::TLocateOptionsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_RefusalDialog(pEngine, pParentItem)
{
    // The struct's defaults switch these two on; clearing them makes the dialog start with all six
    // flags off while no storage is connected.
    m_Flags.allowGuild = false;
    m_Flags.allowParty = false;
    m_RefusalDialog.setCloseOnButtonClick(true);
}

TLocateOptionsDialogController::~TLocateOptionsDialogController()
{
    // In a destructor the call resolves to this class's closeDialog, and m_RefusalDialog still
    // exists, so both dialogs can be closed here.
    closeDialog();
}

void TLocateOptionsDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The dialog closes while the old session is still set, and the old connections go before the
    // storage is released, so the previous session can no longer change the copy.
    closeDialog();
    m_StorageConnections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession)
        m_pStorage = m_pGameSession->getLocateOptionsStorage();
    if (m_pStorage) {
        using S = TLocateOptionsStorage;
        using C = TLocateOptionsDialogController;
        m_StorageConnections.add(
            connect(m_pStorage.get(), &S::allowEveryoneChanged, this, &C::onAllowEveryoneChanged));
        m_StorageConnections.add(
            connect(m_pStorage.get(), &S::allowedGroupsChanged, this, &C::onAllowedGroupsChanged));
        // The list signals are passed straight on, because characterWhitelist and guildWhitelist
        // read the storage on each call and there is no copy to refresh.
        m_StorageConnections.add(
            connect(m_pStorage.get(), &S::characterWhitelistChanged, this, &C::characterWhitelistChanged));
        m_StorageConnections.add(
            connect(m_pStorage.get(), &S::guildWhitelistChanged, this, &C::guildWhitelistChanged));
    }
    // The connections report later changes only, so the present state is fetched once by hand and
    // all properties are announced.
    onAllowEveryoneChanged();
    onAllowedGroupsChanged();
    emit characterWhitelistChanged();
    emit guildWhitelistChanged();
}

void TLocateOptionsDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TLocateOptionsDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == input::EGameActionType::ShowLocateOptions)
        showDialog();
}

void TLocateOptionsDialogController::showDialog()
{
    // The refusal needs a session with another world type; with no session the dialog opens.
    if (m_pGameSession && m_pGameSession->getWorldType() != ::shared::WorldTypeOptionalPvp) {
        m_RefusalDialog.setupMessageDialog(qtTrId("locateoptions_only_optional_pvp_caption"),
            qtTrId("locateoptions_only_optional_pvp_text"), gamewindow::makeOkButton());
        return;
    }
    createDialog();
    TDialogControllerBase::showDialog();
}

void TLocateOptionsDialogController::closeDialog()
{
    // The refusal dialog is closed on its own, as it can be open while the options dialog was
    // never created.
    if (m_RefusalDialog.dialogItem() || m_RefusalDialog.isOnDialogStack())
        m_RefusalDialog.closeDialog();
    // The base class closes a dialog that has an item or is on the stack; in any other state
    // destroyDialog is called instead.
    if (dialogItem() || isOnDialogStack())
        TDialogControllerBase::closeDialog();
    else
        destroyDialog();
}

void TLocateOptionsDialogController::closeButtonClicked()
{
    closeDialog();
}

void TLocateOptionsDialogController::applyButtonClicked(
    const QString &CharacterWhitelistString, const QString &GuildWhitelistString)
{
    if (!m_pStorage)
        return;
    // The flags come from the edited copy and the names from the text passed in, since this class
    // does not store typed text. The dialog stays open, and TLocateOptionsGameActionHandler works
    // out which names to add and remove.
    emit publishGameAction(std::make_shared<input::TGameActionUpdateLocateOptions>(
        input::TLocateOptionsData { m_Flags.allowEveryone, m_Flags.allowGuild, m_Flags.allowParty,
            m_Flags.allowVIPs, m_Flags.allowCharacterWhitelist, m_Flags.allowGuildWhitelist,
            setFromLines(CharacterWhitelistString), setFromLines(GuildWhitelistString) }));
}

void TLocateOptionsDialogController::onAllowEveryoneChanged()
{
    // Without a storage the flag becomes false. With one, the stored value replaces an edit not
    // yet applied.
    m_Flags.allowEveryone = m_pStorage && m_pStorage->getAllowEveryone();
    emit allowEveryoneChanged();
}

void TLocateOptionsDialogController::onAllowedGroupsChanged()
{
    if (m_pStorage) {
        // One signal covers five flags, so a stored change to any of them also replaces unapplied
        // edits to the other four; allowEveryone is left alone.
        const TLocateOptionFlags stored = m_pStorage->getFlags();
        m_Flags.allowGuild = stored.allowGuild;
        m_Flags.allowParty = stored.allowParty;
        m_Flags.allowVIPs = stored.allowVIPs;
        m_Flags.allowCharacterWhitelist = stored.allowCharacterWhitelist;
        m_Flags.allowGuildWhitelist = stored.allowGuildWhitelist;
    }
    emit allowedGroupsChanged();
}

void TLocateOptionsDialogController::setAllowEveryone(bool allow)
{
    // Setting the same value again emits nothing, which keeps QML bindings from notifying each
    // other in circles.
    if (allow == m_Flags.allowEveryone)
        return;
    m_Flags.allowEveryone = allow;
    emit allowEveryoneChanged();
}

// The member pointer selects the flag, so the five setters share one comparison and one
// notification.
void TLocateOptionsDialogController::setGroupFlag(bool TLocateOptionFlags::*pFlag, bool allow)
{
    if (m_Flags.*pFlag == allow)
        return;
    m_Flags.*pFlag = allow;
    emit allowedGroupsChanged();
}

void TLocateOptionsDialogController::setAllowGuild(bool allow)
{
    setGroupFlag(&TLocateOptionFlags::allowGuild, allow);
}

void TLocateOptionsDialogController::setAllowParty(bool allow)
{
    setGroupFlag(&TLocateOptionFlags::allowParty, allow);
}

void TLocateOptionsDialogController::setAllowVIPs(bool allow)
{
    setGroupFlag(&TLocateOptionFlags::allowVIPs, allow);
}

void TLocateOptionsDialogController::setAllowCharacterWhitelist(bool allow)
{
    setGroupFlag(&TLocateOptionFlags::allowCharacterWhitelist, allow);
}

void TLocateOptionsDialogController::setAllowGuildWhitelist(bool allow)
{
    setGroupFlag(&TLocateOptionFlags::allowGuildWhitelist, allow);
}

QString TLocateOptionsDialogController::characterWhitelist() const
{
    // No storage gives an empty string, unlike an empty list, which gives a line break.
    return m_pStorage ? joinLinesFromSet(m_pStorage->getCharacterWhitelist()) : QString();
}

QString TLocateOptionsDialogController::guildWhitelist() const
{
    return m_pStorage ? joinLinesFromSet(m_pStorage->getGuildWhitelist()) : QString();
}

} // namespace dravo::locateoptions
