/*
 * Feeds the forge's history tab: rows come from the exaltation storage, and pages are asked for by
 * publishing game actions. The request methods leave the model alone; rows and page numbers follow
 * when the storage emits historyChanged, which runs onHistoryChanged. That method puts the sorted
 * entries into the model and then emits the controller's own historyChanged for the page
 * properties. Showing the tab asks for the first page, hiding it empties the model.
 */
#include "exaltation/view/TExaltationForgeHistoryPageController.h"

#include "exaltation/view/TUpgradeableObjectModel.h"
#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/DateTimeFormatting.h"

#include <QColor>

#include <algorithm>

namespace dravo::exaltation {
namespace {

const QColor HighlightColour(shared::style::ForgeHistoryHighlightColor);

} // namespace

QHash<int, QByteArray> TExaltationForgeHistoryPageController::THistoryModel::roleNames() const
{
    return { { DateStringRole, "dateString" }, { ActionStringRole, "actionString" },
        { DetailsStringRole, "detailsString" } };
}

QVariant TExaltationForgeHistoryPageController::THistoryModel::elementData(
    const TExaltationStorage::THistoryEntry &entry, int role) const
{
    switch (role) {
    case DateStringRole:
        return shared::formatTimestampWithSeconds(entry.timestamp);
    case ActionStringRole:
        // The action is escaped before it goes into the font tag, so markup in it shows as text.
        // The two-argument arg fills both places in one pass, so a %1 or %2 within the action is
        // not replaced again.
        return entry.highlighted ? QStringLiteral("<font color=\"%1\">%2</font>")
                                       .arg(HighlightColour.name(), entry.action.toHtmlEscaped())
                                 : entry.action.toHtmlEscaped();
    case DetailsStringRole:
        return entry.details;
    default:
        return QVariant();
    }
}

void TExaltationForgeHistoryPageController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old storage's signal has to be cut here, or it would go on refreshing this page after a
    // switch of session.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    if (m_pStorage) {
        m_Connections.add(connect(m_pStorage.get(), &TExaltationStorage::historyChanged, this,
            &TExaltationForgeHistoryPageController::onHistoryChanged));
    }
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::showDialogTab()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::ExaltationForgeHistoryFirstPage));
    // Fills the rows from what the storage already holds, since hideDialogTab emptied them and the
    // requested page may come later.
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::hideDialogTab()
{
    m_Model.clear();
}

QVariant TExaltationForgeHistoryPageController::exaltationHistoryModel() const
{
    return qmlModel(m_Model);
}

ushort TExaltationForgeHistoryPageController::currentPageId() const
{
    return m_pStorage ? m_pStorage->getHistoryPage() : 0;
}

ushort TExaltationForgeHistoryPageController::numberOfPages() const
{
    return m_pStorage ? m_pStorage->getHistoryPageCount() : 0;
}

void TExaltationForgeHistoryPageController::requestPreviousPage()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::ExaltationForgeHistoryPreviousPage));
}

void TExaltationForgeHistoryPageController::requestNextPage()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::ExaltationForgeHistoryNextPage));
}

void TExaltationForgeHistoryPageController::onHistoryChanged()
{
    if (m_pStorage) {
        std::vector<TExaltationStorage::THistoryEntry> entries = m_pStorage->getHistoryEntries();
        // Sorted on a copy, so the storage keeps its own order. Entries with equal times stay as
        // they were: 10, 30, 10 becomes 30, 10, 10 with the first ten still ahead.
        std::stable_sort(entries.begin(), entries.end(),
            [](const auto &a, const auto &b) { return a.timestamp > b.timestamp; });
        m_Model.setElements(std::move(entries));
    }
    emit historyChanged();
}

} // namespace dravo::exaltation
