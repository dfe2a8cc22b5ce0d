/*
 * Drives the highscores dialog between QML, the protocol handler and the session's storage.
 * Opening the dialog or clicking a button sends a request and raises the loading flag; the reply
 * lands in the storage, whose signals lead to onHighScoresUpdated or onHighScoresError, and both
 * lower the flag again. Getters for the lists and paging numbers read the storage directly, so
 * dataChanged has to follow each stored reply. The controller itself keeps just the selected
 * positions, the checked world types, the two display flags and the current page object. Without a
 * session or storage the getters fall back to neutral values.
 */
#include "highscores/view/THighscoresDialogController.h"

#include "game/IGameSession.h"
#include "highscores/handlers/THighscoresProtocolMessageHandler.h"
#include "highscores/storage/THighscoresStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <exception>

Q_LOGGING_CATEGORY(highscoresDialogLog, "dravo.highscores.dialog")

namespace dravo::highscores {

namespace {

constexpr int PageRequest = 0;
constexpr int OwnPlaceRequest = 1;
constexpr int ResultCodeNoData = 1;
// Sent as the world name when the dialog opens, before any list of worlds has to be known.
const QString OwnWorld = QStringLiteral("OWN");

// The check boxes of the world types, in the protocol's order 0..4.
constexpr std::array<const char *, 5> WorldTypeTextIds { "highscores_world_pvp_open",
    "highscores_world_pvp_optional", "highscores_world_pvp_hardcore", "highscores_world_pvp_retro_open",
    "highscores_world_pvp_retro_hardcore" };

template<typename TChoices>
int positionOf(const TChoices &choices, int value)
{
    // Choices are looked up by value because positions and values need not agree: with the values
    // -1, 3, 4, looking for 4 gives position 2.
    const auto found = std::find_if(choices.begin(), choices.end(),
        [value](const THighscoresChoice &choice) { return choice.value == value; });
    // A value that is not offered selects the first choice. An empty list gives 0 as well, which
    // currentVocationFilter and currentCategory catch with their upper bound check.
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

QStringList namesOf(const std::vector<THighscoresChoice> &choices)
{
    QStringList names;
    for (const THighscoresChoice &choice : choices)
        names.append(choice.name);
    return names;
}

} // namespace

THighscoresDialogController::THighscoresDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<::shared::IClockService> pClock)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClock(std::move(pClock))
{
}

THighscoresDialogController::~THighscoresDialogController() = default;

std::shared_ptr<THighscoresStorage> THighscoresDialogController::storage() const
{
    // Fetched anew on each call, so callers follow a change of session and must handle null.
    return m_pGameSession ? m_pGameSession->getHighscoresStorage() : nullptr;
}

void THighscoresDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The dialog is reset and the old connections are cut before the session is replaced, so that
    // replies to the former session can no longer change this dialog.
    closeDialog();
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // A null session gives a null storage; then nothing is connected and the rebuild below empties
    // the world-type model.
    if (const auto pStorage = storage()) {
        m_connections.add(connect(pStorage.get(), &THighscoresStorage::highScoresError, this,
            &THighscoresDialogController::onHighScoresError));
        m_connections.add(connect(pStorage.get(), &THighscoresStorage::highScoresUpdated, this,
            &THighscoresDialogController::onHighScoresUpdated));
    }
    rebuildWorldTypeModel();
}

void THighscoresDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/HighscorePage.qml")));
}

void THighscoresDialogController::showDialog()
{
    // Starts from the reset state even when the dialog is already open, so old selections do not
    // leak into a new showing.
    closeDialog();
    // The item is created only if none exists at this point.
    if (!dialogItem())
        createDialog();
    TDialogControllerBase::showDialog();
}

void THighscoresDialogController::closeDialog()
{
    // With -1 the current... helpers return their defaults until a reply selects real positions.
    // It also differs from every position a reply can select, so even position 0 then counts as a
    // change and is signalled.
    m_selectedWorldIndex = -1;
    m_selectedVocationIndex = -1;
    m_selectedCategoryIndex = -1;
    m_selectedWorldTypes.clear();
    setShowLoadingComponent(false);
    // Available is the resting state; an earlier "no data" reply must not hide the list at the
    // next opening.
    setDataAvailable(true);
    TDialogControllerBase::closeDialog();
}

void THighscoresDialogController::requestClose()
{
    closeDialog();
}

void THighscoresDialogController::handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    if (!pGameAction || pGameAction->getActionType() != input::EGameActionType::OpenHighscoresDialog)
        return;
    // Has to come before the request: showDialog resets the dialog and with it the loading flag,
    // which would otherwise be cleared right after being set.
    showDialog();
    if (!m_pGameSession)
        return;
    try {
        if (const auto pHandler = m_pGameSession->getHighscoresProtocolMessageHandler()) {
            // Opens with page 1 of category 0 for the own world, all vocations' default filter -1
            // and no world types. The arguments are fixed because the selections were just reset
            // and the storage may not hold any choices yet.
            pHandler->requestHighscores(PageRequest, 1, 0, OwnWorld, -1, {});
            setShowLoadingComponent(true);
        }
    } catch (const std::exception &error) {
        // The flag is still false here, as it is raised only after requestHighscores returns, so
        // there is nothing to undo.
        qCWarning(highscoresDialogLog).noquote() << "The highscores could not be asked for:" << error.what();
    }
}

void THighscoresDialogController::request(int requestType, std::uint32_t page, bool withWorldTypes)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getHighscoresProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        setShowLoadingComponent(false);
        return;
    }
    try {
        // Positions are translated to protocol values at the moment of sending, so a filter
        // changed by the player takes effect with the next request of whatever kind.
        // requestHighscores throws for a value outside its range.
        pHandler->requestHighscores(requestType, page, currentCategory(), currentWorldName(),
            currentVocationFilter(), withWorldTypes ? m_selectedWorldTypes : std::vector<int> {});
        setShowLoadingComponent(true);
    } catch (const std::exception &error) {
        qCWarning(highscoresDialogLog).noquote() << "The highscores could not be asked for:" << error.what();
        // Lowered explicitly, since an earlier request may have left the flag raised.
        setShowLoadingComponent(false);
    }
}

// A page outside the list (or of an empty list) is not asked for.
void THighscoresDialogController::requestPage(bool allowed, std::uint32_t page)
{
    if (!allowed || page == 0) {
        setShowLoadingComponent(false);
        return;
    }
    request(PageRequest, page, true);
}

void THighscoresDialogController::applyFilters()
{
    // Changed filters give a different list in which the old page number means nothing, so it
    // starts at page 1.
    requestPage(true, 1);
}

void THighscoresDialogController::onClickedFirstPage()
{
    requestPage(true, 1);
}

void THighscoresDialogController::onClickedPreviousPage()
{
    const auto pStorage = storage();
    const std::uint32_t current = pStorage ? pStorage->currentPage() : 0;
    // For page 0 the unsigned subtraction wraps to 4294967295, but the first argument is false
    // then and the number is never used. From page 3 this asks for page 2.
    requestPage(current > 1, current - 1);
}

void THighscoresDialogController::onClickedNextPage()
{
    const auto pStorage = storage();
    const std::uint32_t current = pStorage ? pStorage->currentPage() : 0;
    // On page 4 of 5 this asks for page 5; on page 5 of 5 the condition fails and nothing is sent.
    requestPage(pStorage && current < pStorage->totalPages(), current + 1);
}

void THighscoresDialogController::onClickedLastPage()
{
    const auto pStorage = storage();
    // An empty list has 0 total pages, which requestPage rejects.
    requestPage(pStorage != nullptr, pStorage ? pStorage->totalPages() : 0);
}

void THighscoresDialogController::onClickedShowMyPlaceButton()
{
    const auto pStorage = storage();
    // Calls request directly because requestPage would refuse page 0, which is possible here
    // before the first reply. World types are left out of this request, whatever is checked.
    request(OwnPlaceRequest, pStorage ? pStorage->currentPage() : 0, false);
}

void THighscoresDialogController::toggleSelectedWorldType(int WorldType)
{
    const auto found = std::find(m_selectedWorldTypes.begin(), m_selectedWorldTypes.end(), WorldType);
    // Removing keeps the order of the others: with 0, 3, 1 checked, toggling 3 leaves 0, 1, and
    // toggling it again gives 0, 1, 3.
    if (found != m_selectedWorldTypes.end())
        m_selectedWorldTypes.erase(found);
    else
        m_selectedWorldTypes.push_back(WorldType);
}

QString THighscoresDialogController::currentWorldName() const
{
    const auto pStorage = storage();
    // Position 0 is the "all worlds" entry that availableWorlds puts in front, so names start at
    // 1: position 3 is worldNames()[2]. Both 0 and -1 give an empty name, which the handler takes
    // as all worlds.
    if (!pStorage || m_selectedWorldIndex < 1 || m_selectedWorldIndex > pStorage->worldNames().size())
        return {};
    return pStorage->worldNames().at(m_selectedWorldIndex - 1);
}

int THighscoresDialogController::currentVocationFilter() const
{
    const auto pStorage = storage();
    // The position can be unset or lie beyond the offered choices, as it arrives from QML
    // unchecked. Either way the result is -1, the lowest filter value the handler accepts.
    if (!pStorage || m_selectedVocationIndex < 0 ||
        m_selectedVocationIndex >= static_cast<int>(pStorage->vocationFilters().size()))
        return -1;
    return pStorage->vocationFilters()[static_cast<std::size_t>(m_selectedVocationIndex)].value;
}

int THighscoresDialogController::currentCategory() const
{
    const auto pStorage = storage();
    if (!pStorage || m_selectedCategoryIndex < 0 ||
        m_selectedCategoryIndex >= static_cast<int>(pStorage->categories().size()))
        return 0;
    return pStorage->categories()[static_cast<std::size_t>(m_selectedCategoryIndex)].value;
}

void THighscoresDialogController::setShowLoadingComponent(bool show)
{
    if (m_showLoadingComponent == show)
        return;
    m_showLoadingComponent = show;
    emit showLoadingComponentChanged();
}

void THighscoresDialogController::setDataAvailable(bool available)
{
    if (m_dataAvailable == available)
        return;
    m_dataAvailable = available;
    emit dataAvailableChanged();
}

void THighscoresDialogController::setSelectedIndex(
    int &member, int index, void (THighscoresDialogController::*pSignal)())
{
    // Signals only on a real change, so a QML control that writes the value back in response does
    // not start an endless loop.
    if (member == index)
        return;
    member = index;
    emit(this->*pSignal)();
}

void THighscoresDialogController::setIndexOfSelectedWorld(int index)
{
    setSelectedIndex(m_selectedWorldIndex, index, &THighscoresDialogController::indexOfSelectedWorldChanged);
}

void THighscoresDialogController::setIndexOfSelectedVocation(int index)
{
    setSelectedIndex(
        m_selectedVocationIndex, index, &THighscoresDialogController::indexOfSelectedVocationChanged);
}

void THighscoresDialogController::setIndexOfSelectedCategory(int index)
{
    setSelectedIndex(
        m_selectedCategoryIndex, index, &THighscoresDialogController::indexOfSelectedCategoryChanged);
}

void THighscoresDialogController::rebuildWorldTypeModel()
{
    // The checked types are replaced by those the reply was computed for, so toggles not yet
    // applied are dropped.
    m_selectedWorldTypes.clear();
    const auto pStorage = storage();
    if (!pStorage) {
        m_worldTypeModel.clear();
        return;
    }
    const std::vector<int> &checked = pStorage->selectedWorldTypes();
    std::vector<TWorldTypeRow> rows;
    // Walks the fixed types, not the stored ones, so the model always gets five rows. Stored types
    // 3, 0 check rows 0 and 3 and leave m_selectedWorldTypes as 0, 3; a stored value outside 0..4
    // has no effect.
    for (int worldType = 0; worldType < static_cast<int>(WorldTypeTextIds.size()); ++worldType) {
        const bool isChecked = std::find(checked.begin(), checked.end(), worldType) != checked.end();
        rows.push_back(
            { worldType, qtTrId(WorldTypeTextIds[static_cast<std::size_t>(worldType)]), isChecked });
        if (isChecked)
            m_selectedWorldTypes.push_back(worldType);
    }
    m_worldTypeModel.setElements(std::move(rows));
}

void THighscoresDialogController::onHighScoresUpdated()
{
    const auto pStorage = storage();
    if (pStorage) {
        // QML may still read the old page while the new one is bound.
        if (m_pHighscoresData)
            m_pHighscoresData->deleteLater();
        // The constructor takes a copy of the rows, so the shown page does not depend on later
        // changes in the storage.
        m_pHighscoresData = new THighscoresData(pStorage->entries());
        m_pHighscoresData->setParent(this);
    }
    setDataAvailable(true);
    setShowLoadingComponent(false);
    int worldIndex = 0;
    if (pStorage && !pStorage->selectedWorldName().isEmpty()) {
        const int position = pStorage->worldNames().indexOf(pStorage->selectedWorldName());
        // Shifted by one for the "all worlds" entry: the second name gets position 2. An empty or
        // unknown name selects position 0.
        worldIndex = position < 0 ? 0 : position + 1;
    }
    setIndexOfSelectedWorld(worldIndex);
    setIndexOfSelectedVocation(
        pStorage ? positionOf(pStorage->vocationFilters(), pStorage->selectedVocationFilter()) : 0);
    setIndexOfSelectedCategory(
        pStorage ? positionOf(pStorage->categories(), pStorage->selectedCategory()) : 0);
    rebuildWorldTypeModel();
    // Comes last, so that bindings re-read the getters when page object, positions and world types
    // already belong to the same reply.
    emit dataChanged();
}

// Any error reply ends the wait; only "no data" hides the list.
void THighscoresDialogController::onHighScoresError()
{
    // The rows and selections stay untouched, because an error reply changes only the result code
    // in the storage.
    const auto pStorage = storage();
    if (pStorage && pStorage->resultCode() == ResultCodeNoData)
        setDataAvailable(false);
    setShowLoadingComponent(false);
}

QStringList THighscoresDialogController::availableWorlds() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return {};
    // The extra first entry shifts all names by one; currentWorldName and onHighScoresUpdated
    // depend on that shift.
    return QStringList { qtTrId("highscores_worlds_all") } + pStorage->worldNames();
}

QStringList THighscoresDialogController::availableVocations() const
{
    const auto pStorage = storage();
    return pStorage ? namesOf(pStorage->vocationFilters()) : QStringList {};
}

QStringList THighscoresDialogController::availableCategories() const
{
    const auto pStorage = storage();
    return pStorage ? namesOf(pStorage->categories()) : QStringList {};
}

int THighscoresDialogController::selectedPage() const
{
    const auto pStorage = storage();
    // Capped before the cast, because a page number above 2147483647 does not fit the int that QML
    // gets.
    return pStorage ? static_cast<int>(std::min<std::uint32_t>(pStorage->currentPage(), INT32_MAX)) : 0;
}

int THighscoresDialogController::totalPages() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(std::min<std::uint32_t>(pStorage->totalPages(), INT32_MAX)) : 0;
}

int THighscoresDialogController::selectedIndex() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->selectedIndex() : 0;
}

bool THighscoresDialogController::showLoyaltyTitle() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showLoyaltyTitle();
}

THighscoresDialogController::EValueType THighscoresDialogController::valueType() const
{
    const auto pStorage = storage();
    // The cast relies on both enums using the same numbers.
    return pStorage ? static_cast<EValueType>(pStorage->valueType()) : Points;
}

// A list computed "in the future" by a clock that runs ahead reads as fresh.
QString THighscoresDialogController::dataActualisationText() const
{
    const auto pStorage = storage();
    if (!pStorage || !m_pClock)
        return {};
    const qint64 now = m_pClock->getCurrentDateTime().toMSecsSinceEpoch();
    // The storage counts seconds and the clock milliseconds. With lastUpdate 1000 and now 1090000
    // the age is 90000 ms; with now 995000 the difference of -5000 is raised to 0.
    const qint64 age = std::max<qint64>(0, now - 1000 * static_cast<qint64>(pStorage->lastUpdate()));
    return qtTrId("highscores_refreshtext").arg(shared::formatMillisecondsAsText(age));
}

} // namespace dravo::highscores
