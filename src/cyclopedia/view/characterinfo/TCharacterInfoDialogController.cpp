/*
 * Runs the character information page between a game session and QML. A request sets the current
 * kind of information and either rebuilds the page from the session's storage or asks the server
 * through the protocol handler. The storage's update signal leads to one slot, which throws away
 * the old page objects of that kind and builds new ones if the kind is the current one. QML may
 * still hold pointers to replaced objects, so these are taken out, the change is announced, and
 * their deletion is left to the event loop. Storage and handler come from the session and can be
 * null, which makes most actions do nothing.
 */
#include "cyclopedia/view/characterinfo/TCharacterInfoDialogController.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceType.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "cyclopedia/view/characterinfo/CharacterInfoQmlData.h"
#include "cyclopedia/view/characterinfo/TAchievementInfoController.h"
#include "cyclopedia/view/characterinfo/TOutfitsMountsSummonSkinsModel.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TCombatPlayerStatisticsProvider.h"
#include "game/player/TGeneralPlayerStatisticsProvider.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/protocol/GameProtocolValues.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "game/view/skills/ExperienceBoostStore.h"
#include "gamewindow/account/TAccountInfoQmlData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "shared/experience/TNullExperienceGainChangeTracker.h"
#include "shared/experience/TNullExperiencePerHourProvider.h"

#include <QLoggingCategory>

#include <limits>

namespace dravo::cyclopedia {

namespace {

Q_LOGGING_CATEGORY(characterInfoTabLog, "dravo.cyclopedia.characterinfotab")

using Entry = game::TSkillsWidgetEntryData;
using EDataType = ECharacterInfoDataType;

// Puts a new object in place of the one QML reads; the old one goes once QML
// has moved to the new one, on a later turn of the event loop.
template<typename T>
void replaceShown(std::unique_ptr<T> &pShown, std::unique_ptr<T> pNew)
{
    // The new object is in place before the old one is scheduled for deletion, so a getter called
    // in between returns the new pointer. With nothing shown before, the exchange yields null and
    // the branch is skipped. Callers emit dataModelChanged afterwards, while the old object is
    // still alive.
    if (std::unique_ptr<T> pOld = std::exchange(pShown, std::move(pNew)))
        pOld.release()->deleteLater();
}

// Page number put into the action that openItemInformation publishes.
constexpr int ItemInfoCyclopediaPage = 0;
// Action code that sendTitleChoice writes into the friend system message, both for setting and for
// resetting a title.
constexpr int ChooseTitleAction = 14;
constexpr int FirstEquipmentSlot = 1;
// Both ends are included, so updateInspection makes ten slot entries, for slots 1 to 10. A slot's
// place in the list is its number minus FirstEquipmentSlot.
constexpr int LastShownEquipmentSlot = 10;
// The antialiasing mode that smooths scaled pictures.
constexpr int SmoothAntialiasingMode = 1;

// Deaths and kills are the two kinds whose kept data may be some page other than the first.
// requestCharacterInfo and previousPaginatedPage depend on this distinction.
bool isPaged(EDataType dataType)
{
    return dataType == EDataType::RecentDeaths || dataType == EDataType::RecentPvpKills;
}

// Pages come as 64-bit numbers; the request carries an int.
int boundedPage(std::uint64_t page)
{
    // The minimum is taken in 64 bits before the cast, so a large number saturates instead of
    // turning negative: 3000000000 becomes 2147483647.
    return static_cast<int>(std::min<std::uint64_t>(page, std::numeric_limits<int>::max()));
}

// Empties a list that QML reads. The objects live on until the event loop runs again, so delegates
// bound to them stay valid until they have seen the change.
void deleteListLater(QList<QObject *> &objects)
{
    for (QObject *pObject : objects)
        pObject->deleteLater();
    // The pointers must leave the list here: the destructor deletes whatever is still in it, and
    // an object already scheduled for deletion would otherwise be deleted twice.
    objects.clear();
}

} // namespace

TCharacterInfoDialogController::TCharacterInfoDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pAchievementInfoController(std::make_shared<TAchievementInfoController>())
    , m_pErrorDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
{
    // The entry updater gets both experience helpers once, as null objects, before any entry is
    // filled. Later only its player data provider is exchanged, by the two statistics pages and by
    // connectToGameSession.
    m_entryUpdater.setExperiencePerHourProvider(
        std::make_shared<dravo::shared::TNullExperiencePerHourProvider>());
    m_entryUpdater.setExperienceGainChangeTracker(
        std::make_shared<dravo::shared::TNullExperienceGainChangeTracker>());
    // The dialog closes itself on a button click, so onErrorMessageOkClicked only has to pass on
    // the consequence of the error.
    m_pErrorDialog->setCloseOnButtonClick(true);
    connect(m_pErrorDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TCharacterInfoDialogController::onErrorMessageOkClicked);
}

// The lists hold plain pointers to objects without a parent, so they are deleted by hand; the
// single objects belong to smart pointers and go by themselves. Objects replaced earlier are no
// longer in the lists and are left to the event loop.
TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    qDeleteAll(m_characterStatsFirstBlock);
    qDeleteAll(m_characterStatsSecondBlock);
    qDeleteAll(m_characterConcoctionsBlock);
    qDeleteAll(m_characterDeaths);
    qDeleteAll(m_characterKills);
    qDeleteAll(m_inspectPlayerList);
}

// Maps a menu choice to the kind of data to request. The two main menu entries have no data of
// their own: BattleMainMenu leads to the deaths, and StatsMainMenu falls through to the general
// statistics.
ECharacterInfoDataType TCharacterInfoDialogController::dataTypeOfCategory(EDialogCategory category)
{
    switch (category) {
    case BattleMainMenu:
    case Deaths:
        return EDataType::RecentDeaths;
    case CombatStats:
        return EDataType::CombatStats;
    case Kills:
        return EDataType::RecentPvpKills;
    case Achievements:
        return EDataType::Achievements;
    case Items:
        return EDataType::ItemSummary;
    case OutfitsMountsSummonSkins:
        return EDataType::OutfitsAndMounts;
    case StorePurchases:
        return EDataType::StoreSummary;
    case InspectCharacter:
        return EDataType::Inspection;
    case Titles:
        return EDataType::Titles;
    default:
        return EDataType::GeneralStats;
    }
}

// Not a full inverse of dataTypeOfCategory: choosing BattleMainMenu stores RecentDeaths, which
// reads back as Deaths. Kinds without a page, such as BaseInformation or Badges, read back as
// GeneralStats.
TCharacterInfoDialogController::EDialogCategory TCharacterInfoDialogController::categoryOfDataType(
    ECharacterInfoDataType dataType)
{
    switch (dataType) {
    case EDataType::CombatStats:
        return CombatStats;
    case EDataType::RecentDeaths:
        return Deaths;
    case EDataType::RecentPvpKills:
        return Kills;
    case EDataType::Achievements:
        return Achievements;
    case EDataType::ItemSummary:
        return Items;
    case EDataType::OutfitsAndMounts:
        return OutfitsMountsSummonSkins;
    case EDataType::StoreSummary:
        return StorePurchases;
    case EDataType::Inspection:
        return InspectCharacter;
    case EDataType::Titles:
        return Titles;
    default:
        return GeneralStats;
    }
}

// Null until a session is connected. A non-null result also proves that m_pGameSession is set,
// which openOutfitDialog and updateCombatStats use when they call the session without checking it
// again.
std::shared_ptr<TCharacterInfoStorage> TCharacterInfoDialogController::storage() const
{
    return m_pGameSession ? m_pGameSession->getCharacterInfoStorage() : nullptr;
}

std::shared_ptr<TCyclopediaProtocolMessageHandler> TCharacterInfoDialogController::handler() const
{
    return m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
}

// Order matters: the old session's signals are cut off before the session pointer changes, so no
// update of the old storage can reach the page afterwards. The kind goes back to its initial
// value, and nothing is requested until the tab is shown. A null session is accepted here and
// leaves storage() and handler() null.
void TCharacterInfoDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    // An error of the previous session's character no longer applies.
    m_pErrorDialog->closeDialog();
    // The provider holds statistics from the previous session; without this, entries made before
    // new statistics arrive would be filled from them.
    m_entryUpdater.setPlayerDataProvider(nullptr);
    m_dataType = EDataType::Inspection;
    m_pGameSession = std::move(pGameSession);
    m_pAchievementInfoController->connectToGameSession(m_pGameSession);
}

// Saves the current kind and page for restoreContext. Without a storage page 1 is saved, and a
// page too large for the signed 64-bit field is cut to that field's maximum.
TCyclopediaDialogContext TCharacterInfoDialogController::captureContext() const
{
    const auto pStorage = storage();
    const std::uint64_t page = pStorage ? pStorage->getCurrentPage(m_dataType) : 1;
    return TCharacterInfoCyclopediaContext { static_cast<std::int32_t>(m_dataType),
        static_cast<std::int64_t>(std::min<std::uint64_t>(page, std::numeric_limits<std::int64_t>::max())) };
}

// Starts a fresh view of the character in m_characterId, so that id has to be set beforehand. The
// storage is connected first, then emptied, and then the base information and the chosen kind are
// requested. The connections made here last until hideDialogTab or connectToGameSession drops
// them.
void TCharacterInfoDialogController::showDialogTab(ECharacterInfoDataType Category)
{
    if (const auto pStorage = storage()) {
        m_connections.add(connect(pStorage.get(), &TCharacterInfoStorage::infoUpdated, this,
            &TCharacterInfoDialogController::onCharacterInfoUpdated));
        m_connections.add(connect(pStorage.get(), &TCharacterInfoStorage::errorReceived, this,
            &TCharacterInfoDialogController::onErrorReceived));
        pStorage->clearAll();
        if (const auto pHandler = handler())
            pHandler->requestCharacterInfo(m_characterId, EDataType::BaseInformation);
    }
    // Forced, because the kind is often the same as at the last showing, and an unforced call
    // would then return without asking for anything.
    requestCharacterInfo(Category, true);
}

void TCharacterInfoDialogController::showDialogTab()
{
    // Shows the kind that was current last, which is Inspection after a new session was connected.
    showDialogTab(m_dataType);
}

void TCharacterInfoDialogController::hideDialogTab()
{
    if (const auto pStorage = storage())
        pStorage->clearAll();
    // clearPageData has no case for base information, so its object is taken out here. The member
    // is null at once, while the local pointer keeps the object alive until the function ends,
    // after clearPageData has emitted dataModelChanged and QML could read the null.
    const std::unique_ptr<TCharacterBaseQmlInfo> pOldBaseInfo = std::move(m_pCharacterBaseInfo);
    clearPageData({ EDataType::BaseInformation, EDataType::GeneralStats, EDataType::CombatStats,
        EDataType::RecentDeaths, EDataType::RecentPvpKills, EDataType::Achievements, EDataType::ItemSummary,
        EDataType::OutfitsAndMounts, EDataType::StoreSummary, EDataType::Inspection, EDataType::Badges,
        EDataType::Titles });
    m_connections.disconnectAll();
}

// Switches to the saved kind first and then asks for the saved page, since
// requestCharacterInfoPage does not change the current kind. If the kind is already current, the
// first call returns early and just the page request goes out. A saved page below 1, such as 0 or
// -5, becomes 1, which also keeps a negative number from turning into a huge unsigned one.
void TCharacterInfoDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<TCharacterInfoCyclopediaContext>(CyclopediaContext);
    const auto dataType = static_cast<EDataType>(context.dataType);
    requestCharacterInfo(dataType, false);
    requestCharacterInfoPage(dataType, context.page < 1 ? 1 : static_cast<std::uint64_t>(context.page));
}

// Makes a kind current and shows its first page, from kept data if possible. Without force, asking
// for the current kind again does nothing, so repeated clicks on one category send no requests.
void TCharacterInfoDialogController::requestCharacterInfo(ECharacterInfoDataType dataType, bool force)
{
    if (!force && dataType == m_dataType)
        return;
    // Set before anything is rebuilt, because onCharacterInfoUpdated builds page objects only for
    // the kind that is current.
    m_dataType = dataType;
    if (const auto pStorage = storage()) {
        // Kept data of a paged kind counts only if it is page 1. If the player left the deaths on
        // page 3 and comes back, the test fails, the kept page is cleared and page 1 is requested.
        if (pStorage->hasData(dataType) && (!isPaged(dataType) || pStorage->getCurrentPage(dataType) == 1)) {
            // The player's choice rebuilds the page; kept data that cannot be
            // shown leaves it empty instead of reaching the event loop.
            try {
                // Runs the same path as an answer from the server. Rebuilding is needed even
                // though the data is unchanged, because the general and combat pages share the
                // second block and the other page may have filled it meanwhile.
                onCharacterInfoUpdated(dataType);
            } catch (const std::exception &error) {
                qCWarning(characterInfoTabLog)
                    << "Cannot show the kept character information" << int(dataType) << error.what();
            }
        } else {
            // The kept page goes first; otherwise hasData would still be true for it and
            // dataIsLoading would not report the wait for the new answer.
            pStorage->clear(dataType);
            if (const auto pHandler = handler())
                pHandler->requestCharacterInfoPage(m_characterId, dataType, EntriesPerPage, 1);
        }
    }
    // Sent in all cases past the early return, even without a storage, because both properties are
    // derived from m_dataType, which has just been set.
    emit dialogCategoryChanged();
    emit dataIsLoadingChanged();
}

// Sends the request and nothing else: the current page is read from the storage, so this call does
// not itself move the page number that QML sees.
void TCharacterInfoDialogController::requestCharacterInfoPage(
    ECharacterInfoDataType dataType, std::uint64_t page)
{
    if (const auto pHandler = handler())
        pHandler->requestCharacterInfoPage(m_characterId, dataType, EntriesPerPage, boundedPage(page));
}

// Without a session this reports loading, since there is nothing to show yet.
bool TCharacterInfoDialogController::dataIsLoading() const
{
    const auto pStorage = storage();
    return !pStorage || !pStorage->hasData(m_dataType);
}

QObject *TCharacterInfoDialogController::characterBaseInfo() const
{
    return m_pCharacterBaseInfo.get();
}

QObject *TCharacterInfoDialogController::accountInfos() const
{
    return m_pAccountInfos.get();
}

QObject *TCharacterInfoDialogController::combatStats() const
{
    return m_pCombatStats.get();
}

QObject *TCharacterInfoDialogController::achievementsController() const
{
    return m_pAchievementInfoController.get();
}

QObject *TCharacterInfoDialogController::itemSummary() const
{
    return m_pItemSummary.get();
}

QObject *TCharacterInfoDialogController::outfitMountModel() const
{
    return m_pOutfitMountModel.get();
}

QObject *TCharacterInfoDialogController::storePurchases() const
{
    return m_pStorePurchases.get();
}

QObject *TCharacterInfoDialogController::titlesInfo() const
{
    return m_pTitlesInfo.get();
}

int TCharacterInfoDialogController::currentPage() const
{
    const auto pStorage = storage();
    return pStorage ? boundedPage(pStorage->getCurrentPage(m_dataType)) : 1;
}

int TCharacterInfoDialogController::numberOfPages() const
{
    const auto pStorage = storage();
    return pStorage ? boundedPage(pStorage->getNumberOfPages(m_dataType)) : 1;
}

// Without client options the answer is false, as for any mode other than the smoothing one.
bool TCharacterInfoDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == SmoothAntialiasingMode;
}

// Unforced, so a category that maps to the current kind has no effect: choosing BattleMainMenu
// while the deaths are shown changes nothing.
void TCharacterInfoDialogController::setDialogCategory(EDialogCategory Category)
{
    requestCharacterInfo(dataTypeOfCategory(Category), false);
}

void TCharacterInfoDialogController::openStoreWithXpBoostCategory()
{
    // The store action is published before the one that closes the cyclopedia, and receivers get
    // them in this order.
    emit publishGameAction(game::makeOpenExperienceBoostStoreAction());
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::CloseCyclopedia));
}

void TCharacterInfoDialogController::openBlessingsDialog()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getBlessingsProtocolMessageHandler() : nullptr)
        pHandler->askServerForBlessingsDialog();
}

void TCharacterInfoDialogController::openItemInformation(int TypeID)
{
    input::TCyclopediaPage page;
    page.page = ItemInfoCyclopediaPage;
    page.objectTypeID = static_cast<std::uint16_t>(TypeID);
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
}

// Steps back within deaths or kills. On page 1 nothing is sent, and the test also keeps the
// unsigned page number from going below 1.
void TCharacterInfoDialogController::previousPaginatedPage()
{
    const auto pStorage = storage();
    if (!pStorage || !isPaged(m_dataType))
        return;
    const std::uint64_t page = pStorage->getCurrentPage(m_dataType);
    if (page > 1)
        requestCharacterInfoPage(m_dataType, page - 1);
}

// Asks for the following page as long as the storage reports more of them: on page 2 of 3 page 3
// is requested, on page 3 of 3 nothing is.
void TCharacterInfoDialogController::nextPaginatedPage()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const std::uint64_t page = pStorage->getCurrentPage(m_dataType);
    if (page < pStorage->getNumberOfPages(m_dataType))
        requestCharacterInfoPage(m_dataType, page + 1);
}

// Opens the outfit dialog with one entry of the outfits page chosen. The clicked id fills its own
// field, and the other two kinds take the first entry of their lists. For a click on mount 5,
// mountId is 5, while outfit and summon skin are the first ones listed. The model must exist,
// since the colours come from it, and with none of the three flags set nothing opens.
void TCharacterInfoDialogController::openOutfitDialog(
    int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin)
{
    const auto pStorage = storage();
    if (!pStorage || !m_pOutfitMountModel || !(IsOutfit || IsMount || IsSummonSkin))
        return;
    const auto pOutfits = pStorage->getOutfitsMountsSummonSkins();
    const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler();
    const auto pOutfitDialogStorage = m_pGameSession->getOutfitDialogStorage();
    if (!pOutfits || !pPlayerHandler || !pOutfitDialogStorage)
        return;
    auto pData = std::make_shared<game::TSelectOutfitDialogData>();
    const auto id = static_cast<std::uint16_t>(OutfitID);
    // If several flags are set, the outfit goes before the mount and the mount before the summon
    // skin, so the id lands in one field.
    if (IsOutfit) {
        pData->outfitId = id;
        pData->isMounted = false;
    } else if (IsMount) {
        pData->mountId = id;
    } else {
        pData->summonId = id;
    }
    pData->dialogMode = game::TSelectOutfitDialogData::CharacterInfoShowSelection;
    const TOutfitColours &outfitColours = m_pOutfitMountModel->outfitColours();
    const TOutfitColours &mountColours = m_pOutfitMountModel->mountColours();
    pData->outfitColors = { outfitColours.head, outfitColours.torso, outfitColours.legs,
        outfitColours.detail };
    pData->mountColors = { mountColours.head, mountColours.torso, mountColours.legs, mountColours.detail };
    // The dialog gets the whole list. In the same pass the add-ons of the chosen outfit are picked
    // up, because the click delivers an id without them; an id that is not in the list leaves
    // addOns at its default.
    for (const TCharacterInfoPlayerOutfitData &outfit : pOutfits->outfits) {
        pData->outfits.push_back({ outfit.id, outfit.name, outfit.storeOfferId, outfit.addons, 0 });
        if (IsOutfit && outfit.id == id)
            pData->addOns = outfit.addons;
    }
    // For a mount or summon skin click an outfit is still filled in, together with its own
    // add-ons. With no outfits listed both fields keep their defaults.
    if (!IsOutfit && !pOutfits->outfits.empty()) {
        pData->outfitId = pOutfits->outfits.front().id;
        pData->addOns = pOutfits->outfits.front().addons;
    }
    for (const TCharacterInfoMountData &mount : pOutfits->mounts)
        pData->mounts.push_back({ mount.id, mount.name, mount.storeOfferId, 0 });
    if (!IsMount && !pOutfits->mounts.empty())
        pData->mountId = pOutfits->mounts.front().id;
    for (const TCharacterInfoSummonSkinData &summonSkin : pOutfits->summonSkins)
        pData->summons.push_back({ summonSkin.id, summonSkin.name, summonSkin.storeOfferId, 0 });
    if (!IsSummonSkin && !pOutfits->summonSkins.empty())
        pData->summonId = pOutfits->summonSkins.front().id;
    // Stored before the signal is emitted, so that a receiver that runs directly finds this
    // selection and not the previous one.
    pOutfitDialogStorage->m_pSelectOutfitDialogData = std::move(pData);
    emit pPlayerHandler->showSelectOutfitDialog();
}

// Common end of both ways to change the title. A title id sets that title and 0 removes the
// present one. Without a session or friends handler nothing is sent.
void TCharacterInfoDialogController::sendTitleChoice(std::uint8_t titleId)
{
    const auto pFriends = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
    if (!pFriends)
        return;
    protobuf::protocol::GameclientMessageFriendSystemAction message;
    message.set_action(ChooseTitleAction);
    message.set_value_7(titleId);
    emit pFriends->sendFriendSystemAction(message);
}

void TCharacterInfoDialogController::resetCharacterTitle()
{
    sendTitleChoice(0);
}

// Offers one entry, whose effect depends on the title clicked. If title 7 is current, the menu on
// 7 offers the reset and sends 0, while the menu on 9 offers to set it and sends 9.
void TCharacterInfoDialogController::showContextMenuForCharacterTitleID(uint CharacerTitleId)
{
    auto *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pTitlesInfo || !m_pGameSession || !pMenu)
        return;
    // The menu is one shared instance, so entries from its previous use are removed before the new
    // one is added.
    pMenu->clearEntries();
    const bool isCurrent = CharacerTitleId == m_pTitlesInfo->currentTitleId();
    const auto titleId = static_cast<std::uint8_t>(isCurrent ? 0U : CharacerTitleId);
    gamewindow::TContextMenuEntryItem *pEntry =
        pMenu->addEntry(qtTrId(isCurrent ? "charinfo_character_title_context_rest_title"
                                         : "charinfo_character_title_context_set_title"),
            QString());
    // The id is captured by value because the entry is triggered after this function has returned.
    // With this controller as the context object, Qt drops the connection when the controller is
    // destroyed.
    connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this,
        [this, titleId] { sendTitleChoice(titleId); });
    pMenu->requestShow();
}

// Requests the skill wheel without touching m_dataType, so the shown page stays as it is. The own
// character's id 0 is replaced by the real creature id here, and if the player's creature is not
// known, no request is sent.
void TCharacterInfoDialogController::openSkillWheelDialog()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    std::uint32_t characterId = m_characterId;
    if (characterId == 0) {
        const auto pCreatures = m_pGameSession->getCreatureStorage();
        if (!pCreatures || !pCreatures->getPlayerCreature())
            return;
        characterId = pCreatures->getPlayerCreatureID();
    }
    pHandler->requestCharacterInfo(characterId, EDataType::SkillWheel);
}

// Reached from the storage's signal and directly from requestCharacterInfo. The objects of the
// updated kind are cleared even if another kind is current, so an outdated page is not kept; new
// ones are built only for the current kind. Base information is handled first because it is shown
// beside any kind.
void TCharacterInfoDialogController::onCharacterInfoUpdated(ECharacterInfoDataType DataType)
{
    emit dataIsLoadingChanged();
    if (DataType == EDataType::BaseInformation) {
        updateBaseInformation();
        return;
    }
    // Must come before the building below: the lists are appended to, so without it each update
    // would add the same rows again.
    clearPageData({ DataType });
    if (DataType != m_dataType)
        return;
    const auto pStorage = storage();
    // Cases that return have had their change announced by the function they call or by
    // clearPageData. Cases that break rely on the shared signal at the end, so a new case has to
    // take one of these two ways.
    switch (DataType) {
    case EDataType::GeneralStats:
        updateGeneralStats();
        updateAccountInfo();
        return;
    case EDataType::CombatStats:
        updateCombatStats();
        return;
    case EDataType::RecentDeaths:
        if (pStorage) {
            for (const TCharacterInfoDeathData &death : pStorage->getRecentDeaths())
                m_characterDeaths.append(
                    new TDeathQmlData(static_cast<std::uint32_t>(death.time), death.description));
        }
        break;
    case EDataType::RecentPvpKills:
        if (pStorage) {
            for (const TCharacterInfoKillData &kill : pStorage->getRecentPvpKills())
                m_characterKills.append(
                    new TKillQmlData(static_cast<std::uint32_t>(kill.time), kill.description, kill.kind));
        }
        break;
    case EDataType::Achievements:
        m_pAchievementInfoController->updateAchievements();
        return;
    case EDataType::ItemSummary:
        updateItemSummary();
        break;
    case EDataType::OutfitsAndMounts:
        updateOutfits();
        break;
    case EDataType::StoreSummary:
        if (pStorage)
            m_pStorePurchases = std::make_unique<TStorePurchasesQmlData>(pStorage->getStorePurchases());
        break;
    case EDataType::Inspection:
        updateInspection();
        return;
    case EDataType::Titles:
        updateTitles();
        return;
    default:
        return;
    }
    // clearPageData already emitted this signal when the page was empty; this one makes QML read
    // the rebuilt objects.
    emit dataModelChanged();
}

// The old object is replaced directly, since clearPageData does not handle this kind, and QML goes
// from the old to the new information without an empty state between.
void TCharacterInfoDialogController::updateBaseInformation()
{
    if (const auto pStorage = storage())
        replaceShown(
            m_pCharacterBaseInfo, std::make_unique<TCharacterBaseQmlInfo>(pStorage->getBaseInformation()));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::clearPageData(std::initializer_list<ECharacterInfoDataType> dataTypes)
{
    // Single objects are taken out now and deleted once QML let go of them:
    // views of their models may still hold them until the next turn of the
    // event loop.
    std::vector<std::unique_ptr<QObject>> takenOut;
    // Moves any of the typed pointers into the common list, which leaves the member null. Objects
    // that were never built are skipped, so no null gets into the list.
    const auto takeOut = [&takenOut](auto &pObject) {
        if (pObject)
            takenOut.emplace_back(std::move(pObject));
    };
    for (const EDataType dataType : dataTypes) {
        switch (dataType) {
        case EDataType::GeneralStats:
            deleteListLater(m_characterStatsFirstBlock);
            // The second block is filled by both the general and the combat page, so clearing
            // either kind empties it.
            deleteListLater(m_characterStatsSecondBlock);
            takeOut(m_pAccountInfos);
            break;
        case EDataType::CombatStats:
            deleteListLater(m_characterStatsSecondBlock);
            deleteListLater(m_characterConcoctionsBlock);
            takeOut(m_pCombatStats);
            break;
        case EDataType::RecentDeaths:
            deleteListLater(m_characterDeaths);
            break;
        case EDataType::RecentPvpKills:
            deleteListLater(m_characterKills);
            break;
        case EDataType::Achievements:
            m_pAchievementInfoController->reset();
            break;
        case EDataType::ItemSummary:
            takeOut(m_pItemSummary);
            break;
        case EDataType::OutfitsAndMounts:
            takeOut(m_pOutfitMountModel);
            break;
        case EDataType::StoreSummary:
            takeOut(m_pStorePurchases);
            break;
        case EDataType::Inspection:
            deleteListLater(m_inspectPlayerList);
            break;
        case EDataType::Titles:
            takeOut(m_pTitlesInfo);
            break;
        default:
            break;
        }
    }
    // Emitted between taking the objects out and scheduling their deletion: bindings read null or
    // empty lists here while the old objects still exist. It is one signal however many kinds were
    // passed.
    emit dataModelChanged();
    for (std::unique_ptr<QObject> &pObject : takenOut)
        pObject.release()->deleteLater();
}

// Creates an entry and fills it from the updater's present data provider, so the provider has to
// be set before this is called. The caller takes ownership, in practice by appending the entry to
// one of the block lists.
QObject *TCharacterInfoDialogController::fillEntry(int kind)
{
    auto *pEntry = new Entry(kind);
    m_entryUpdater.updateSkillsWidgetEntry(*pEntry);
    // The entry shows a bar only where its kind has one.
    pEntry->setProgressBarEnabled(true);
    return pEntry;
}

// Fills both blocks in display order, as the lists are shown to QML in the order of appending.
// Without statistics the rows are still created, from whatever provider the updater already has.
void TCharacterInfoDialogController::updateGeneralStats()
{
    const auto pStorage = storage();
    const auto pStatistics = pStorage ? pStorage->getGeneralStatistics() : nullptr;
    std::shared_ptr<game::TGeneralPlayerStatisticsProvider> pProvider;
    if (pStatistics) {
        pProvider = std::make_shared<game::TGeneralPlayerStatisticsProvider>(pStatistics);
        m_entryUpdater.setPlayerDataProvider(pProvider);
    }
    for (const int kind : { Entry::LEVEL, Entry::EXPERIENCE, Entry::EXPERIENCE_GAIN })
        m_characterStatsFirstBlock.append(fillEntry(kind));
    // The boost button has the same kind as the experience gain row before it but its own display
    // type. It skips the updater, and its button appears only if statistics exist and say that a
    // boost can be bought.
    auto *pBoostButton = new Entry(Entry::EXPERIENCE_GAIN, Entry::XP_BOOST_BUTTON);
    pBoostButton->setShowButton(pProvider && pProvider->isStoreExperienceBoostPurchasable());
    m_characterStatsFirstBlock.append(pBoostButton);
    for (const int kind : { Entry::HIT_POINTS, Entry::MANA, Entry::SOUL_POINTS, Entry::CAPACITY, Entry::SPEED,
             Entry::FOOD, Entry::STAMINA, Entry::OFFLINE_TRAINING })
        m_characterStatsFirstBlock.append(fillEntry(kind));
    for (const int kind :
        { Entry::MAGIC_LEVEL, Entry::FIST_FIGHTING, Entry::CLUB_FIGHTING, Entry::SWORD_FIGHTING,
            Entry::AXE_FIGHTING, Entry::DISTANCE_FIGHTING, Entry::SHIELDING, Entry::FISHING })
        m_characterStatsSecondBlock.append(fillEntry(kind));
    emit dataModelChanged();
}

// Builds the account part of the general statistics page. Badges are copied from this module's
// type into the friends module's type, which the QML object takes. Without account data the member
// stays null after the preceding clear.
void TCharacterInfoDialogController::updateAccountInfo()
{
    const auto pStorage = storage();
    if (const auto pAccount = pStorage ? pStorage->getAccountInfos() : nullptr) {
        std::vector<friends::TAccountBadge> badges;
        for (const TAccountBadge &badge : pAccount->badges)
            badges.push_back({ badge.id, badge.name });
        replaceShown(m_pAccountInfos,
            std::make_unique<gamewindow::TAccountInfoQmlData>(pAccount->canShowAccountInfos,
                pAccount->isOnline, pAccount->isPremium, pAccount->loyaltyTitle, std::move(badges)));
    }
    emit dataModelChanged();
}

// Builds the combat page from one provider shared by the statistics object and the entry updater.
// The rows of the second block are made even without statistics, while concoctions need them.
void TCharacterInfoDialogController::updateCombatStats()
{
    const auto pStorage = storage();
    if (const auto pStatistics = pStorage ? pStorage->getCombatStatistics() : nullptr) {
        auto pProvider = std::make_shared<game::TCombatPlayerStatisticsProvider>(pStatistics);
        // Plain assignment is enough here, because onCharacterInfoUpdated has just cleared this
        // kind and the member is null. Called without that clear, it would delete an object QML
        // may still hold.
        m_pCombatStats = std::make_unique<TCombatStatsQmlData>(pProvider);
        m_entryUpdater.setPlayerDataProvider(pProvider);
        const auto pAppearances = m_pGameSession->getAppearancesManager();
        for (const auto &concoction : pStatistics->pMessage->concoctions()) {
            const auto typeId = static_cast<std::uint16_t>(concoction.appearance_type_id());
            // The type is looked up only after hasAppearanceType has confirmed it; an unknown
            // type, or a session without appearances, gives a concoction with an empty name.
            const QString name = pAppearances &&
                    pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId)
                ? pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId).m_Name
                : QString();
            m_characterConcoctionsBlock.append(
                new TConcoctionQmlData(typeId, concoction.seconds_remaining(), name));
        }
    }
    // Caption and spacer rows are made directly, without fillEntry, as they carry no value for the
    // updater to fill.
    m_characterStatsSecondBlock.append(new Entry(Entry::CRITICAL_HIT_CHANCE, Entry::CAPTION));
    for (const int kind :
        { Entry::CRITICAL_HIT_CHANCE, Entry::CRITICAL_EXTRA_DAMAGE, Entry::LIFE_LEECH, Entry::MANA_LEECH })
        m_characterStatsSecondBlock.append(fillEntry(kind));
    m_characterStatsSecondBlock.append(new Entry(Entry::NO_VALUE, Entry::BIGGER_SPACE));
    for (const int kind : { Entry::ONSLAUGHT, Entry::RUSE, Entry::MOMENTUM, Entry::TRANSCENDENCE })
        m_characterStatsSecondBlock.append(fillEntry(kind));
    emit dataModelChanged();
}

// Like the outfits, the proxy is built afresh for each update after the old one was taken out. The
// elements go into its source model first, and then the proxy is sorted by its first column.
void TCharacterInfoDialogController::updateItemSummary()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_pItemSummary = std::make_unique<TItemSummaryModelSortFilterProxy>(m_pClientOptions);
    m_pItemSummary->model().setElements(pStorage->getItemSummary());
    m_pItemSummary->sort(0, Qt::AscendingOrder);
    m_pItemSummary->invalidate();
}

void TCharacterInfoDialogController::updateOutfits()
{
    const auto pStorage = storage();
    const auto pOutfits = pStorage ? pStorage->getOutfitsMountsSummonSkins() : nullptr;
    if (!pOutfits)
        return;
    m_pOutfitMountModel = std::make_unique<TOutfitMountSummonSkinsListDataModelSortFilterProxy>();
    m_pOutfitMountModel->model().setRecords(*pOutfits);
    // The colours are kept in the model as well, since openOutfitDialog reads them back from there
    // when an entry is clicked.
    m_pOutfitMountModel->setColorIndices(pOutfits->outfitColours, pOutfits->mountColours);
}

// Builds a list of fixed shape: ten equipment slots in order, then one entry without a slot for
// the character's outfit. Slots with no record keep their empty entry, so QML can address a slot
// by position. If there are no records at all, the list stays empty instead.
void TCharacterInfoDialogController::updateInspection()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const std::vector<TCharacterInfoInspectedObject> records = pStorage->getInspection();
    if (records.empty())
        return;
    std::vector<game::TInspectObjectQMLData *> equipment;
    for (int slot = FirstEquipmentSlot; slot <= LastShownEquipmentSlot; ++slot)
        equipment.push_back(new game::TInspectObjectQMLData(slot));
    equipment.push_back(new game::TInspectObjectQMLData(gamewindow::TInspectObjectData::NoSlot));
    const auto dataOf = [](const TCharacterInfoInspectedObject &record) {
        return gamewindow::TInspectObjectData(record.name, record.slot, record.details,
            record.pAppearanceInstance, record.countText,
            std::vector<std::uint32_t>(record.imbuementSlotValues.begin(), record.imbuementSlotValues.end()));
    };
    for (const TCharacterInfoInspectedObject &record : records) {
        // Slot 1 goes to index 0 and slot 10 to index 9. Records outside this range are skipped
        // here, and of two records for one slot the later one stays.
        if (record.slot >= FirstEquipmentSlot && record.slot <= LastShownEquipmentSlot)
            equipment[static_cast<std::size_t>(record.slot - FirstEquipmentSlot)]->setInspectObjectData(
                dataOf(record));
    }
    // The outfit is recognised by the type of its appearance and is looked for only in the last
    // record. The list is known not to be empty at this point, so back() is valid.
    if (std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(records.back().pAppearanceInstance))
        equipment.back()->setInspectObjectData(dataOf(records.back()));
    // From here on the member list owns the entries, and clearPageData or the destructor deletes
    // them.
    for (game::TInspectObjectQMLData *pSlot : equipment)
        m_inspectPlayerList.append(pSlot);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::updateTitles()
{
    if (const auto pStorage = storage()) {
        replaceShown(m_pTitlesInfo, std::make_unique<TCharacterTitlesInfoQmlData>(pStorage->getTitles()));
    }
    emit dataModelChanged();
}

// Shows a message for the three refusals it knows. Any other error is remembered but opens no
// dialog and emits nothing.
void TCharacterInfoDialogController::onErrorReceived(
    ECharacterInfoDataType DataType, ECharacterInfoErrorType Error)
{
    Q_UNUSED(DataType)
    m_lastError = Error;
    const char *pMessage = nullptr;
    switch (Error) {
    case ECharacterInfoErrorType::NoData:
        pMessage = "charinfo_error_no_data";
        break;
    case ECharacterInfoErrorType::NoPermissionForCharacter:
        pMessage = "charinfo_error_no_permission_for_character";
        break;
    case ECharacterInfoErrorType::NoPermissionForInspect:
        pMessage = "charinfo_error_no_permission_for_inspect";
        break;
    default:
        return;
    }
    m_pErrorDialog->setupMessageDialog(qtTrId("error"), qtTrId(pMessage), gamewindow::makeOkButton());
    m_pErrorDialog->showDialog();
    // These two errors are signalled at once, with the dialog just opened. A refused inspection is
    // signalled later, when the player confirms the message.
    if (Error == ECharacterInfoErrorType::NoData)
        emit errorLoadingCharacter();
    else if (Error == ECharacterInfoErrorType::NoPermissionForCharacter)
        emit noPermissionsToViewCharacter();
}

// The click carries no information about the message, so the kind of error comes from m_lastError,
// which onErrorReceived set last.
void TCharacterInfoDialogController::onErrorMessageOkClicked()
{
    if (m_lastError == ECharacterInfoErrorType::NoPermissionForInspect)
        emit noPermissionsToInspectCharacter();
}

} // namespace dravo::cyclopedia
