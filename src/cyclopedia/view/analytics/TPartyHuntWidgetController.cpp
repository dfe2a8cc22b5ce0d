/*
 * Presents the session's party hunt storage to QML. Totals and loot type are read from the storage
 * on demand, while the members are copied into a list model behind a proxy that sorts them by
 * name. Binding a session first lets go of the old storage, timer and party flag connection, then
 * wires the new ones and announces all values once by hand. The session length runs with the clock
 * while the player is in a party and stops at the stored leave time otherwise. A leader's menu
 * sends requests to the protocol handler, whereas a player outside a party resets the storage
 * directly.
 */
#include "cyclopedia/view/analytics/TPartyHuntWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "game/IGameSession.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {
namespace {

// Cut at 0 because a negative value would become a huge unsigned one: -1 would read as
// 18446744073709551615.
qulonglong partyHuntAmount(std::int64_t value)
{
    return static_cast<qulonglong>(std::max<std::int64_t>(value, 0));
}

// Keeps the sign, which a balance needs when the waste exceeds the gain.
QString partyHuntNumber(std::int64_t value)
{
    return shared::formatNumberWithThousandSeparators(static_cast<qint64>(value));
}

// Shared by the proxy and the clipboard text, so both list the members in the same order.
bool partyHuntNameLess(const QString &left, const QString &right)
{
    return QString::compare(left, right, Qt::CaseInsensitive) < 0;
}

} // namespace

// QML delegates find the values by these names, so renaming one breaks them without a compile
// error.
QHash<int, QByteArray> TPartyHuntMembersListModel::roleNames() const
{
    return {
        { CharacterIdRole, "characterID" },
        { NameRole, "name" },
        { IsInPartyRole, "isInParty" },
        { GainRole, "gain" },
        { WasteRole, "waste" },
        { BalanceRole, "balance" },
        { DamageRole, "damage" },
        { HealingRole, "healing" },
        { IsLeaderRole, "isLeader" },
    };
}

QVariant TPartyHuntMembersListModel::elementData(const TPartyMemberData &element, int role) const
{
    switch (role) {
    case CharacterIdRole:
        return static_cast<uint>(element.m_characterID);
    case NameRole:
        return element.m_name;
    case IsInPartyRole:
        return element.m_isInParty;
    case GainRole:
        return partyHuntAmount(element.m_gain);
    case WasteRole:
        return partyHuntAmount(element.m_waste);
    case BalanceRole:
        // Stays signed, unlike the amounts around it, because a balance can fall below 0.
        return static_cast<qlonglong>(element.m_balance);
    case DamageRole:
        return partyHuntAmount(element.m_damageDealt);
    case HealingRole:
        return partyHuntAmount(element.m_healingDone);
    case IsLeaderRole:
        // Leadership is not stored per member but worked out on each read, which is why
        // setPartyLeaderID has to announce the role itself.
        return element.m_characterID == m_PartyLeaderID;
    default:
        return {};
    }
}

void TPartyHuntMembersListModel::setPartyLeaderID(std::uint32_t partyLeaderID)
{
    if (m_PartyLeaderID == partyLeaderID)
        return;
    m_PartyLeaderID = partyLeaderID;
    // A new leader changes two rows, the old one and the new one, so the role is announced for the
    // whole range. An empty model has no last row to name, hence the check.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
}

TPartyHuntMembersListModelSortFilterProxy::TPartyHuntMembersListModelSortFilterProxy(QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // Without a sort column the proxy would keep the source order. With dynamic sorting on, later
    // changes to the members are sorted in as well.
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_Members);
    invalidate();
}

bool TPartyHuntMembersListModelSortFilterProxy::lessThan(
    const QModelIndex &left, const QModelIndex &right) const
{
    // Names that differ only in case count as equal, so neither is less than the other.
    return partyHuntNameLess(left.data(TPartyHuntMembersListModel::NameRole).toString(),
        right.data(TPartyHuntMembersListModel::NameRole).toString());
}

TPartyHuntWidgetController::TPartyHuntWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::partyHuntAnalyserWidgetOptions,
              &config::TSidebarOptions::setPartyHuntAnalyserWidgetOptions,
              &config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged })
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    m_SessionLengthTimer.setInterval(SessionLengthRefreshMilliseconds);
    // Each tick only emits the notify signal, and QML then reads the string again. The timer
    // starts once the player is found to be in a party.
    connect(&m_SessionLengthTimer, &QTimer::timeout, this, &TPartyHuntWidgetController::sessionLengthChanged);
}

TPartyHuntWidgetController::~TPartyHuntWidgetController()
{
    disconnect(m_PartyFlagConnection);
}

void TPartyHuntWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Done before the new session is attached, so that without one the getters fall back to zero
    // values and the clock stands still.
    disconnect(m_PartyFlagConnection);
    m_pPartyHuntStorage.reset();
    m_SessionLengthTimer.stop();
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    if (m_pGameSession) {
        using Self = TPartyHuntWidgetController;
        m_pPartyHuntStorage = m_pGameSession->getPartyHuntStorage();
        if (TPartyHuntStorage *pStorage = m_pPartyHuntStorage.get()) {
            // The data signal has two receivers: this one lets QML read the totals again, the slot
            // connected below refills the member model.
            m_SessionConnections.add(connect(
                pStorage, &TPartyHuntStorage::partyHuntDataChanged, this, &Self::partyHuntDataChanged));
            m_SessionConnections.add(connect(
                pStorage, &TPartyHuntStorage::sessionStartChanged, this, &Self::sessionLengthChanged));
            m_SessionConnections.add(
                connect(pStorage, &TPartyHuntStorage::lootTypeChanged, this, &Self::lootTypeChanged));
            m_SessionConnections.add(connect(
                pStorage, &TPartyHuntStorage::partyHuntDataChanged, this, &Self::onPartyHuntDataChanged));
            m_SessionConnections.add(connect(
                pStorage, &TPartyHuntStorage::partyLeaderIDChanged, this, &Self::onPartyLeaderIDChanged));
        }
        // The player's creature may not exist yet when the session is attached, so the connection
        // is tried now and again when the creature is added.
        m_SessionConnections.add(
            connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &Self::tryConnectToPlayerPartyStateSignal));
        tryConnectToPlayerPartyStateSignal();
        if (pManager != nullptr) {
            attachSidebarOptions(*pManager);
            onWidgetOptionsChanged();
        }
    }
    // Sent with or without a session, so QML also drops the old figures when the session goes
    // away. The two slots then empty the members and clear the leader.
    emit partyHuntDataChanged();
    emit sessionLengthChanged();
    emit lootTypeChanged();
    onPartyHuntDataChanged();
    onPartyLeaderIDChanged();
}

// The session holds the creature weakly. The returned pointer keeps it alive for the caller and is
// null once it is gone.
std::shared_ptr<creatures::TCreature> TPartyHuntWidgetController::playerCreature() const
{
    return m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
}

bool TPartyHuntWidgetController::playerIsPartyMember() const
{
    const auto pPlayer = playerCreature();
    return pPlayer && pPlayer->isPartyMember();
}

void TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal()
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
        return;
    // The creature may be a new object or the one already connected; dropping the old connection
    // keeps the slot from running twice per change.
    disconnect(m_PartyFlagConnection);
    m_PartyFlagConnection = connect(pPlayer.get(), &creatures::TCreature::playerPartyFlagChanged, this,
        &TPartyHuntWidgetController::onPlayerPartyFlagChagned);
    // The flag may have been set before the connection was made, so its present state is taken
    // over by hand.
    onPlayerPartyFlagChagned();
}

void TPartyHuntWidgetController::onPlayerPartyFlagChagned()
{
    // A missing creature would look like a player who left the party, so timer and leave time are
    // left untouched.
    if (!playerCreature())
        return;
    if (playerIsPartyMember())
        m_SessionLengthTimer.start();
    else
        m_SessionLengthTimer.stop();
    // Written on joining as well as on leaving, but sessionEnd reads it only while the player is
    // not in a party.
    m_LeaveTimestamp = static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
    emit sessionLengthChanged();
}

std::int64_t TPartyHuntWidgetController::sessionEnd() const
{
    return playerIsPartyMember() ? QDateTime::currentSecsSinceEpoch()
                                 : static_cast<std::int64_t>(m_LeaveTimestamp);
}

QString TPartyHuntWidgetController::sessionLengthString() const
{
    std::uint32_t minutes = 0;
    if (m_pPartyHuntStorage && m_pPartyHuntStorage->getSessionStart() != 0) {
        // A start ahead of the local clock wraps to a long session rather
        // than a negative one.
        const auto seconds =
            static_cast<std::uint32_t>(sessionEnd() - m_pPartyHuntStorage->getSessionStart());
        minutes = seconds / 60;
    }
    // A start at 1000 and an end at 8500 give 7500 seconds, thus 125 minutes and "02:05h". A start
    // of 0 means no session and gives "00:00h". Hours are padded to two digits but not cut, so 100
    // hours show in full.
    return QStringLiteral("%1:%2h")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TPartyHuntWidgetController::lootTypeString() const
{
    // Without a storage the text falls back to the market type, the same state that resetLocally
    // sets with false.
    return qtTrId(m_pPartyHuntStorage && m_pPartyHuntStorage->getLootType() ? "partyhunt_loot_type_leader"
                                                                            : "partyhunt_loot_type_market");
}

qulonglong TPartyHuntWidgetController::totalGain() const
{
    return m_pPartyHuntStorage ? partyHuntAmount(m_pPartyHuntStorage->getTotalGain()) : 0;
}

qulonglong TPartyHuntWidgetController::totalWaste() const
{
    return m_pPartyHuntStorage ? partyHuntAmount(m_pPartyHuntStorage->getTotalWaste()) : 0;
}

qlonglong TPartyHuntWidgetController::totalBalance() const
{
    return m_pPartyHuntStorage ? static_cast<qlonglong>(m_pPartyHuntStorage->getTotalBalance()) : 0;
}

void TPartyHuntWidgetController::onPartyHuntDataChanged()
{
    // The whole list is replaced each time, and with an empty one when there is no storage.
    m_MembersProxy.membersModel().setElements(
        m_pPartyHuntStorage ? m_pPartyHuntStorage->getPartyMembers() : std::vector<TPartyMemberData> {});
}

void TPartyHuntWidgetController::onPartyLeaderIDChanged()
{
    m_MembersProxy.membersModel().setPartyLeaderID(
        m_pPartyHuntStorage ? m_pPartyHuntStorage->getPartyLeaderID() : 0);
}

// Changes the local storage and sends nothing to the server. Once the start is 0 the length reads
// "00:00h" whatever the leave time says.
void TPartyHuntWidgetController::resetLocally()
{
    if (!m_pPartyHuntStorage)
        return;
    m_pPartyHuntStorage->setPartyMembers({}, {});
    m_pPartyHuntStorage->setLootType(false);
    m_pPartyHuntStorage->setSessionStart(0);
    m_pPartyHuntStorage->setPartyLeaderID(0);
    m_LeaveTimestamp = 0;
}

void TPartyHuntWidgetController::requestConfigurationContextMenu()
{
    if (!clearContextMenu())
        return;
    const auto pPlayer = playerCreature();
    // Also requires the storage, so the leader check and the branch below can use both pointers
    // without testing them again. Without a storage the player counts as outside a party, and the
    // local reset then does nothing.
    const bool inParty = m_pPartyHuntStorage && pPlayer && pPlayer->isPartyMember();
    const bool leads = inParty && pPlayer->getID() == m_pPartyHuntStorage->getPartyLeaderID();
    bool anyEntry = false;
    if (leads) {
        const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
        addMenuEntry("partyhunt_rest_for_group", [pHandler] {
            if (pHandler)
                pHandler->requestPartyHuntReset();
        });
        if (hasPremium()) {
            // Remembered as it was when the menu opened, so the entry does what its label says
            // even if the type changes meanwhile. With leader prices on, it offers the market type
            // and sends 0; otherwise it offers the leader type and sends 1.
            const bool leaderPrices = m_pPartyHuntStorage->getLootType();
            addMenuEntry(leaderPrices ? "partyhunt_set_loot_type_market" : "partyhunt_set_loot_type_leader",
                [pHandler, leaderPrices] {
                    if (pHandler)
                        pHandler->requestSetPartyHuntLootType(leaderPrices ? 0 : 1);
                });
        }
        anyEntry = true;
    } else if (!inParty) {
        addMenuEntry("partyhunt_rest_local", [this] { resetLocally(); });
        anyEntry = true;
    }
    // A member who does not lead gets no entry above, so the separator is left out and only the
    // copy entry is shown.
    if (anyEntry)
        addMenuSeparator();
    // The text is built when the entry is chosen, so it holds the figures of that moment.
    addMenuEntry("copy_to_clipboard", [this] {
        emit publishGameAction(
            std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(buildClipboardText()));
    });
    showContextMenu();
}

QString TPartyHuntWidgetController::buildClipboardText() const
{
    if (!m_pPartyHuntStorage)
        return {};
    const TPartyHuntStorage &storage = *m_pPartyHuntStorage;
    QStringList lines;
    if (storage.getSessionStart() != 0) {
        lines << qtTrId("huntinganalyser_session_time")
                     .arg(shared::formatLocalTimestamp(storage.getSessionStart(), true),
                         shared::formatLocalTimestamp(sessionEnd(), true));
    }
    const auto line = [](const char *labelId, const QString &value) -> QString {
        // Both arguments are filled in by one call, so a percent sign followed by a digit in the
        // label is not taken for a placeholder.
        return QStringLiteral("%1: %2").arg(qtTrId(labelId), value);
    };
    lines << line("huntinganalyser_sessionlength", sessionLengthString());
    lines << line("partyhunt_loot_type_label", lootTypeString());
    lines << line("huntinganalyser_gain", partyHuntNumber(storage.getTotalGain()));
    lines << line("huntinganalyser_waste", partyHuntNumber(storage.getTotalWaste()));
    lines << line("huntinganalyser_gain_waste_sum", partyHuntNumber(storage.getTotalBalance()));
    // A copy, because sorting must not reorder the storage's own list. The stable sort keeps names
    // that are equal apart from case in storage order.
    std::vector<TPartyMemberData> members = storage.getPartyMembers();
    std::stable_sort(members.begin(), members.end(),
        [](const auto &left, const auto &right) { return partyHuntNameLess(left.m_name, right.m_name); });
    for (const TPartyMemberData &member : members) {
        lines << (member.m_characterID == storage.getPartyLeaderID()
                ? QStringLiteral("%1 (Leader)").arg(member.m_name)
                : member.m_name);
        // The stated return type forces a finished QString; where the plus operator yields a
        // string builder, the lambda could otherwise return references to temporaries.
        const auto memberLine = [&line](const char *labelId, std::int64_t value) -> QString {
            return QLatin1Char('\t') + line(labelId, partyHuntNumber(value));
        };
        lines << memberLine("huntinganalyser_gain", member.m_gain);
        lines << memberLine("huntinganalyser_waste", member.m_waste);
        lines << memberLine("huntinganalyser_gain_waste_sum", member.m_balance);
        lines << memberLine("damage", member.m_damageDealt);
        lines << memberLine("healing", member.m_healingDone);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace dravo::cyclopedia
