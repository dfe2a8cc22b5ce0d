/*
 * Keeps the account's characters, worlds and premium state, and turns them into what the QML
 * dialog shows and what a login needs. The setters store incoming data; updateCharacterModel
 * filters, wraps and sorts it into row objects, and the confirm, search and last-selected lookups
 * work on those rows. Sorting, filter and pin settings are written to the client options, whose
 * change signal leads back here and rebuilds the table. Showing the dialog starts an inactivity
 * timer, a server-save timer and an application-wide event filter; closing it takes all three down
 * again.
 */
#include "authentication/view/characterselection/TCharacterSelectionController.h"

#include "authentication/login/WorldEndpointCheck.h"
#include "authentication/view/characterselection/TCharacterInformationModelData.h"
#include "config/clientoptions/EClientOption.h"
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/dialogs/TPreventAutoCloseEventFilter.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/crypto/THashHelper.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/DisplayNames.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <tuple>

namespace dravo::authentication {

using authentication::TCharacterListEntry;
using authentication::TWorldListEntry;
using config::EClientOption;
using Enums = qmlcomponents::TDravoEnumsQmlType;

namespace {

constexpr int AutoCloseMilliseconds = 30000;
constexpr int ServerSaveCheckMilliseconds = 1000;
// Inclusive bound: with 13 days left the status text is highlighted and the premium button appears
// for state 1, with 14 neither happens.
constexpr std::uint16_t PremiumDaysBeforeWarning = 13;
// The features every advertisement strip starts with one of.
constexpr game::EPremiumFeature PreferredPremiumFeatures[] = { 0, 3, 2, 5, 6, 1, 32, 34 };

// Ties references to the compared fields, so two entries are checked without copying them. A field
// left out of this list does not count as a change, and setCharacterData would then ignore an
// update that differs in that field alone.
auto characterFields(const TCharacterListEntry &c)
{
    return std::tie(c.name, c.worldId, c.level, c.vocation, c.isMale, c.isHidden, c.isMainCharacter,
        c.tutorial, c.dailyRewardState, c.outfitId, c.headColor, c.torsoColor, c.legsColor, c.detailColor,
        c.firstAddOn, c.secondAddOn);
}

auto worldFields(const TWorldListEntry &w)
{
    return std::tie(w.id, w.name, w.externalAddressUnprotected, w.externalAddressProtected,
        w.externalPortUnprotected, w.externalPortProtected, w.location, w.previewState, w.pvpType);
}

bool sameCharacters(const authentication::TCharacterList &a, const authentication::TCharacterList &b)
{
    // The form of std::equal with both end iterators reports lists of different length as unequal
    // instead of reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const auto &x, const auto &y) { return characterFields(x) == characterFields(y); });
}

bool sameWorlds(const authentication::TWorldList &a, const authentication::TWorldList &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        // The key is compared as well as the entry, because characters find their world through
        // the key and not through the id stored in the entry.
        return x.first == y.first && worldFields(x.second) == worldFields(y.second);
    });
}

// Used when a character's world id has no entry in m_Worlds. The rules type is set to -1
// explicitly; the other fields keep what TWorldListEntry gives them.
TWorldListEntry defaultWorld()
{
    TWorldListEntry world;
    world.pvpType = -1;
    return world;
}

Enums::EDailyRewardState dailyRewardState(std::int32_t value)
{
    // The number is cast without a range check, so a value outside the enumeration can come
    // through; dailyRewardRank gives such a value a rank of its own.
    return static_cast<Enums::EDailyRewardState>(value);
}

// Sort key for the reward column, independent of the enumeration's own values. Ascending order
// puts rewards still to be collected first (0), then collected ones (1), then unavailable ones
// (2); an unknown state gets -1 and comes before them all.
int dailyRewardRank(Enums::EDailyRewardState state)
{
    switch (state) {
    case Enums::DailyRewardStateCollected:
        return 1;
    case Enums::DailyRewardStateNotCollected:
        return 0;
    case Enums::DailyRewardStateNotAvailable:
        return 2;
    }
    return -1;
}

// Pins are stored as digests of names, not as names. Setting, removing and looking up a pin must
// all go through this function: with another encoding or hash, pins already stored in the options
// would no longer match their characters.
QByteArray pinnedNameDigest(const QString &name)
{
    return shared::THashHelper().calculateSha256(name.toLocal8Bit());
}

} // namespace

// Null client options are accepted: the getters then return fixed defaults and the setters of
// options do nothing. Without a random number generator the controller creates one for itself. The
// table starts empty and is filled by setCharacterData.
TCharacterSelectionController::TCharacterSelectionController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<::shared::TRandomNumberGenerator> pRandomNumberGenerator)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pRandomNumberGenerator(pRandomNumberGenerator ? std::move(pRandomNumberGenerator)
                                                      : std::make_shared<::shared::TRandomNumberGenerator>())
    , m_pPreventAutoCloseEventFilter(new gamewindow::TPreventAutoCloseEventFilter(this))
    , m_LastServerSaveCheck(QDateTime::currentSecsSinceEpoch())
{
    // Both travel through queued connections to the authentication process.
    qRegisterMetaType<authentication::TCharacterLoginData>();
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    game::TPremiumMessage::createPremiumMessageMap(m_PremiumMessages, true);
    // Where the platform supports it, numeric mode sorts "Knight 2" before "Knight 10", which a
    // plain text comparison would reverse.
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Fires once per period without input; each event reported by the filter starts the period
    // again through onPreventAutoclose.
    m_AutoCloseTimer.setSingleShot(true);
    m_AutoCloseTimer.setInterval(AutoCloseMilliseconds);
    // Whole seconds of inactivity: Qt would round a timer this long to the second.
    m_AutoCloseTimer.setTimerType(Qt::PreciseTimer);
    m_ServerSaveCheckTimer.setInterval(ServerSaveCheckMilliseconds);

    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::characterSelectionControllerOptionsChanged,
            this, &TCharacterSelectionController::onOptionsChanged);
    connect(m_pPreventAutoCloseEventFilter, &gamewindow::TPreventAutoCloseEventFilter::preventAutoClose, this,
        &TCharacterSelectionController::onPreventAutoclose);
    connect(&m_AutoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer);
    m_ConnectionManager.add(connect(
        &m_ServerSaveCheckTimer, &QTimer::timeout, this, &TCharacterSelectionController::checkServerSave));

    emit showOutfitsChanged();
    updateCharacterModel();
    emit sortingChanged();
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    // The filter is a child of this controller and is destroyed with it, after this body has run,
    // so it is taken off the application while it still exists.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_pPreventAutoCloseEventFilter);
    clearCharacterList();
    m_PremiumFeatures.clear();
    emit premiumFeaturesChanged();
}

void TCharacterSelectionController::clearCharacterList()
{
    // The list is emptied and announced before the rows are deleted. Deleting first would leave
    // QML holding a model of dangling pointers until it handled the signal.
    const QList<QObject *> oldRows = m_CharacterList;
    m_CharacterList.clear();
    emit characterListChanged();
    qDeleteAll(oldRows);
}

void TCharacterSelectionController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml")));
}

void TCharacterSelectionController::showCharacterSelection()
{
    // Chosen before the dialog exists, so its QML finds the advertisement strip already filled.
    // Each showing draws a new selection.
    choosePremiumFeatures();
    createDialog();
    showDialog();
    m_AutoCloseTimer.start();
    m_ServerSaveCheckTimer.start();
    // Installed on the application object, so input counts as activity wherever in the program it
    // arrives. Qt does not install the same filter twice, so showing an open dialog again does no
    // harm.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(m_pPreventAutoCloseEventFilter);
}

void TCharacterSelectionController::closeCharacterSelection()
{
    // The filter goes before the timers stop: an event reported after the stop would start the
    // auto-close timer again and later cancel a dialog that is already closed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_pPreventAutoCloseEventFilter);
    closeDialog();
    m_AutoCloseTimer.stop();
    m_ServerSaveCheckTimer.stop();
}

QString TCharacterSelectionController::accountPremiumStatus() const
{
    // The checks are ordered by precedence: a frozen or suspended account says so whatever its
    // premium state, and the remaining days are shown when none of the special cases applies.
    if (m_AccountStatus == 1)
        return qtTrId("characterselection_status_frozen");
    if (m_AccountStatus == 2)
        return qtTrId("characterselection_status_suspended");
    if (m_PremiumState == 0)
        return qtTrId("characterselection_status_free");
    if (m_PremiumState == 2)
        return qtTrId("characterselection_status_free_premium");

    const bool warn = m_PremiumDays <= PremiumDaysBeforeWarning;
    // The singular has a text of its own, so 1 day takes the first branch, while 0 and 2 both use
    // the plural.
    const QString days = m_PremiumDays == 1
        ? qtTrId("characterselection_status_premiumtime").arg(1)
        : qtTrId("characterselection_status_premiumtime_plural").arg(m_PremiumDays);
    // Placeholders are numbered by argument, not by position: %2 opens the font tag, %4 is the
    // text with the days and %3 closes the tag. Without a warning %2 and %3 are empty, leaving
    // just the days in the parentheses. Passing all four in one call keeps a percent sign in a
    // translated text from being replaced by a later argument.
    return QStringLiteral("%1 (%2%4%3)")
        .arg(qtTrId("characterselection_status_premium"),
            warn ? QStringLiteral("<font color=%1>").arg(QColor(shared::style::AlertTextColor).name())
                 : QString(),
            warn ? QStringLiteral("</font>") : QString(), days);
}

QList<QObject *> TCharacterSelectionController::characterList() const
{
    return m_CharacterList;
}

uint TCharacterSelectionController::sortColumn() const
{
    // The fallback is column 1, which rowComesBefore sorts by character name.
    return m_pClientOptions
        ? static_cast<uint>(m_pClientOptions->getIntOption(EClientOption::characterSelectionSortColumn))
        : 1u;
}

Qt::SortOrder TCharacterSelectionController::sortOrder() const
{
    const bool ascending = m_pClientOptions &&
        m_pClientOptions->getBoolOption(EClientOption::characterSelectionSortAscendingOrder);
    return ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

bool TCharacterSelectionController::showGetPremiumButton() const
{
    if (m_PremiumState == 0)
        return true;
    // State 2 gets no button, however few days are stored. State 1 gets it from 13 days downwards.
    return m_PremiumState == 1 && m_PremiumDays <= PremiumDaysBeforeWarning;
}

bool TCharacterSelectionController::isPremium() const
{
    return m_PremiumState != 0;
}

QList<QObject *> TCharacterSelectionController::premiumFeaturesModel() const
{
    return m_PremiumFeatures;
}

bool TCharacterSelectionController::showHiddenCharacters() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::characterSelectionShowHidden);
}

bool TCharacterSelectionController::showOutfits() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::characterSelectionShowOutfits);
}

bool TCharacterSelectionController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == Enums::AntialiasingModeAntialiasing;
}

void TCharacterSelectionController::setLastSelectedCharacterName(const QString &name)
{
    if (m_LastSelectedCharacterName == name)
        return;
    m_LastSelectedCharacterName = name;
    // The rows themselves are unchanged, but lastSelectedIndex is announced through this signal,
    // so QML would keep the old index without it.
    emit characterListChanged();
}

// Finds the row with this name and confirms it, so a login by name passes the same world check and
// fills the same pending list as one chosen in the table.
void TCharacterSelectionController::loginCharacterByName(const QString &name)
{
    int row = 0;
    for (int i = 0; i < m_CharacterList.size(); ++i) {
        if (static_cast<TCharacterInformationModelData *>(m_CharacterList.at(i))->characterName() == name) {
            row = i;
            break;
        }
    }
    onCharacterSelectionConfirmed({ row });
}

int TCharacterSelectionController::lastSelectedIndex() const
{
    for (int i = 0; i < m_CharacterList.size(); ++i) {
        // The cast holds because updateCharacterModel is the one place that fills the list, and it
        // adds nothing but TCharacterInformationModelData objects.
        if (static_cast<TCharacterInformationModelData *>(m_CharacterList.at(i))->characterName() ==
            m_LastSelectedCharacterName)
            return i;
    }
    // Also the answer when the table is empty, so a caller must not take the index as proof that a
    // row exists.
    return 0;
}

void TCharacterSelectionController::clearTutorialFlag(const QString &name)
{
    if (name.isEmpty())
        return;
    for (auto &character : m_Characters) {
        if (character.name == name)
            character.tutorial = false;
    }
    // Pending logins carry their own copy of the flag, made when the selection was confirmed, so
    // clearing it in m_Characters alone would leave them with the old value.
    for (auto &login : m_PendingCharacterLogins) {
        if (login.characterName == name)
            login.tutorial = false;
    }
}

void TCharacterSelectionController::setPremiumStatus(int state, std::uint16_t days)
{
    if (m_PremiumState == state && m_PremiumDays == days)
        return;
    m_PremiumState = state;
    m_PremiumDays = days;
    emit accountPremiumStatusChanged();
}

void TCharacterSelectionController::setCharacterData(
    const authentication::TCharacterList &characters, const authentication::TWorldList &worlds)
{
    // Unchanged data keeps the existing rows and spares QML a reset of the table. Local edits
    // count as a difference: after clearTutorialFlag or a reward reset, a list that still has the
    // old values is taken over and replaces the edits.
    if (sameCharacters(m_Characters, characters) && sameWorlds(m_Worlds, worlds))
        return;
    m_Characters = characters;
    m_Worlds = worlds;
    updateCharacterModel();
}

void TCharacterSelectionController::setAccountStatus(int status)
{
    m_AccountStatus = status;
}

bool TCharacterSelectionController::recoverySetupComplete() const
{
    return m_RecoverySetupComplete;
}

void TCharacterSelectionController::setRecoverySetupComplete(bool complete)
{
    if (m_RecoverySetupComplete == complete)
        return;
    m_RecoverySetupComplete = complete;
    emit recoverySetupCompleteChanged();
}

const std::vector<authentication::TCharacterLoginData> &
TCharacterSelectionController::pendingCharacterLogins() const
{
    return m_PendingCharacterLogins;
}

void TCharacterSelectionController::onCancelClicked()
{
    closeCharacterSelection();
    emit abort();
}

// The indices refer to the sorted, filtered rows on screen, not to m_Characters, so each is
// translated into a name and looked up again. All confirmed characters are collected in
// m_PendingCharacterLogins, but a login is requested for the first one alone.
void TCharacterSelectionController::onCharacterSelectionConfirmed(const QList<int> &selectedCharacters)
{
    m_PendingCharacterLogins.clear();
    QString problem;
    for (int index : selectedCharacters) {
        // Indices outside the table are skipped, so a selection that is stale after a rebuild or
        // made on an empty table cannot read past the list.
        if (index < 0 || index >= m_CharacterList.size())
            continue;
        const QString name =
            static_cast<TCharacterInformationModelData *>(m_CharacterList.at(index))->characterName();
        const auto character = std::find_if(m_Characters.begin(), m_Characters.end(),
            [&name](const TCharacterListEntry &entry) { return entry.name == name; });
        if (character == m_Characters.end())
            continue;
        // A world the login service did not describe properly cannot be
        // connected to; say so instead of starting a login that must fail.
        // Checked before the lookup below adds an empty entry for the world.
        if (m_PendingCharacterLogins.empty())
            problem = authentication::worldEndpointProblem(m_Worlds, character->worldId);
        // Adds a default world if the id is unknown, then copies the entry, so the login data is
        // built from a complete object in either case.
        const auto world = m_Worlds.try_emplace(character->worldId, defaultWorld()).first->second;
        m_PendingCharacterLogins.push_back({ name, world.externalAddressUnprotected,
            world.externalAddressProtected, world.externalPortUnprotected, world.externalPortProtected,
            world.name, character->tutorial, character->isMale });
    }
    // Nothing usable was selected: no signal is sent, and the pending logins of an earlier
    // confirmation are gone as well.
    if (m_PendingCharacterLogins.empty())
        return;
    if (!problem.isEmpty()) {
        // A refusal drops the whole selection, so pendingCharacterLogins does not offer characters
        // for which no login was requested.
        m_PendingCharacterLogins.clear();
        emit characterLoginRefused(problem);
        return;
    }
    emit requestCharacterLogin(m_PendingCharacterLogins.front());
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenGetPremiumUrl>(0u));
}

void TCharacterSelectionController::onMorePremiumFeaturesClicked()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::OpenPremiumFeaturesPage));
}

void TCharacterSelectionController::onControllerFinished()
{
    destroyDialog();
}

void TCharacterSelectionController::setShowHiddenCharacters(bool show)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(EClientOption::characterSelectionShowHidden, show);
}

void TCharacterSelectionController::setShowOutfits(bool show)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(EClientOption::characterSelectionShowOutfits, show);
}

void TCharacterSelectionController::onOptionsChanged()
{
    emit showOutfitsChanged();
    updateCharacterModel();
    emit sortingChanged();
}

void TCharacterSelectionController::setSortOrder(uint column, Qt::SortOrder sortOrder)
{
    if (!m_pClientOptions)
        return;
    // The settings are written and the table is left alone; it is sorted anew when the options
    // report the change to onOptionsChanged.
    m_pClientOptions->setIntOption(EClientOption::characterSelectionSortColumn, static_cast<int>(column));
    m_pClientOptions->setBoolOption(
        EClientOption::characterSelectionSortAscendingOrder, sortOrder == Qt::AscendingOrder);
}

void TCharacterSelectionController::onPinnedChanged(const QString &charName, bool isPinned)
{
    if (!m_pClientOptions)
        return;
    // Works on a copy of the pins and hands the whole set back. A name that is not among the
    // account's characters changes nothing in it.
    config::TPinnedCharacters pinned = m_pClientOptions->getPinnedCharacters();
    for (const auto &character : m_Characters) {
        if (character.name != charName)
            continue;
        if (isPinned)
            pinned.insert(pinnedNameDigest(character.name));
        else
            pinned.erase(pinnedNameDigest(character.name));
    }
    m_pClientOptions->setPinnedCharacters(pinned);
}

int TCharacterSelectionController::getCharacterIndexForSearchString(const QString &searchString) const
{
    for (int i = 0; i < m_CharacterList.size(); ++i) {
        // The first row in display order wins, so the result depends on the current sorting. An
        // empty search string is contained in every name and gives row 0 if there is one.
        if (static_cast<TCharacterInformationModelData *>(m_CharacterList.at(i))
                ->characterName()
                .contains(searchString, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void TCharacterSelectionController::manageAccountPressed()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::OpenAccountManagementPage));
}

void TCharacterSelectionController::onAutocloseTimer()
{
    onCancelClicked();
}

void TCharacterSelectionController::onPreventAutoclose()
{
    // Starting a running QTimer restarts it, so the full 30 seconds count from the latest event.
    m_AutoCloseTimer.start();
}

void TCharacterSelectionController::checkServerSave()
{
    checkServerSaveAt(QDateTime::currentSecsSinceEpoch());
}

void TCharacterSelectionController::checkServerSaveAt(qint64 secondsSinceEpoch)
{
    // True when a server save falls between the previous check and this one. With the last check
    // at 1000 and a save at 1500, a check at 1501 resets the rewards; the next one compares 1501
    // with 1500 and does nothing. The time of the last check outlives the dialog, so a save that
    // happened while it was closed is noticed at the first tick after reopening.
    if (m_LastServerSaveCheck < shared::lastServerSaveDateTime(secondsSinceEpoch).toSecsSinceEpoch()) {
        for (auto &character : m_Characters) {
            // Rewards that are unavailable stay so; a save turns just the collected ones back into
            // collectable ones.
            if (character.dailyRewardState == Enums::DailyRewardStateCollected)
                character.dailyRewardState = Enums::DailyRewardStateNotCollected;
        }
        updateCharacterModel();
    }
    m_LastServerSaveCheck = secondsSinceEpoch;
}

bool TCharacterSelectionController::isPinnedName(const QString &name) const
{
    return m_pClientOptions && m_pClientOptions->getPinnedCharacters().count(pinnedNameDigest(name)) > 0;
}

void TCharacterSelectionController::updateCharacterModel()
{
    // The old rows live on until characterListChanged has been sent, for the reason given in
    // clearCharacterList.
    const QList<QObject *> oldRows = m_CharacterList;
    m_CharacterList.clear();

    const bool showHidden = showHiddenCharacters();
    QList<TCharacterInformationModelData *> rows;
    for (const auto &character : m_Characters) {
        if (character.isHidden && !showHidden)
            continue;
        const auto found = m_Worlds.find(character.worldId);
        // find is used instead of the index operator, so building the table adds no empty worlds
        // to m_Worlds; a character with an unknown world still gets its row.
        const TWorldListEntry world = found != m_Worlds.end() ? found->second : defaultWorld();

        TCharacterInformationModelData::TValues values;
        values.characterName = character.name;
        values.level = QString::number(character.level);
        values.vocation = character.vocation;
        values.world = world.previewState != 0
            ? world.name + QStringLiteral(", ") + qtTrId("characterselection_experimental_world")
            : world.name;
        values.worldRules = shared::worldPvpTypeDisplayName(world.pvpType);
        values.outfit = { character.outfitId, character.headColor, character.torsoColor, character.legsColor,
            character.detailColor, character.firstAddOn, character.secondAddOn };
        values.dailyRewardState = dailyRewardState(character.dailyRewardState);
        values.isMainCharacter = character.isMainCharacter;
        values.isPinned = isPinnedName(character.name);
        values.isHidden = character.isHidden;
        rows.append(new TCharacterInformationModelData(values));
    }

    const int column = static_cast<int>(sortColumn());
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    // The column and direction are read once before sorting, so all comparisons of one sort follow
    // the same rule, as std::sort demands.
    std::sort(rows.begin(), rows.end(),
        [&](const auto *a, const auto *b) { return rowComesBefore(*a, *b, column, ascending); });
    for (auto *row : rows)
        m_CharacterList.append(row);

    emit characterListChanged();
    qDeleteAll(oldRows);
}

// Orders by pin first, then by the chosen column, then by name. It must remain a strict ordering:
// equal rows have to compare false both ways, or std::sort has undefined behaviour.
bool TCharacterSelectionController::rowComesBefore(const TCharacterInformationModelData &a,
    const TCharacterInformationModelData &b, int column, bool ascending) const
{
    int c = 0;
    switch (column) {
    case 0:
        c = a.outfitId() - b.outfitId();
        break;
    case 1:
        c = m_Collator.compare(a.characterName(), b.characterName());
        break;
    case 2:
        c = dailyRewardRank(a.dailyRewardState()) - dailyRewardRank(b.dailyRewardState());
        break;
    // Levels are decimal numbers; compared as such, because the collator's
    // numeric mode is not available on every platform.
    case 3:
        // Gives -1, 0 or 1: for levels 12 and 8 it is 1 - 0 = 1, so 8 comes first in ascending
        // order, where comparing the texts would put "12" first.
        c = (a.level().toInt() > b.level().toInt()) - (a.level().toInt() < b.level().toInt());
        break;
    case 4:
        c = m_Collator.compare(a.vocation(), b.vocation());
        break;
    case 5:
        c = m_Collator.compare(a.world(), b.world());
        break;
    default:
        break;
    }
    if (!ascending)
        c = -c;
    // Checked after the sign was flipped and without using it, so pinned characters stay on top in
    // both directions.
    if (a.isPinned() != b.isPinned())
        return a.isPinned();
    if (c != 0)
        return c < 0;
    // Ties are broken by ascending name even in a descending sort. An unknown column leaves c at 0
    // and so ends up here too.
    return m_Collator.compare(a.characterName(), b.characterName()) < 0;
}

// Fills the strip with three different features: one from PreferredPremiumFeatures and two from
// whatever remains. The list holds plain pointers to messages that m_PremiumMessages keeps alive.
void TCharacterSelectionController::choosePremiumFeatures()
{
    m_PremiumFeatures.clear();
    emit premiumFeaturesChanged();

    std::vector<game::EPremiumFeature> keys;
    for (const auto &entry : m_PremiumMessages)
        keys.push_back(entry.first);
    // Three draws without repetition need at least three messages; with fewer the strip stays
    // empty.
    if (keys.size() > 2) {
        const auto take = [&](game::EPremiumFeature feature) {
            m_PremiumFeatures.append(m_PremiumMessages.at(feature).get());
            // Removing the drawn feature keeps it from being drawn twice. The preferred features
            // must therefore all be keys of m_PremiumMessages, since neither lookup here checks
            // for a miss.
            keys.erase(std::find(keys.begin(), keys.end(), feature));
        };
        const int preferredCount = static_cast<int>(std::size(PreferredPremiumFeatures));
        take(PreferredPremiumFeatures[m_pRandomNumberGenerator->uniform(0, preferredCount - 1)]);
        for (int i = 0; i < 2; ++i)
            take(keys.at(static_cast<std::size_t>(
                m_pRandomNumberGenerator->uniform(0, static_cast<int>(keys.size()) - 1))));
    }
    emit premiumFeaturesChanged();
}

} // namespace dravo::authentication
