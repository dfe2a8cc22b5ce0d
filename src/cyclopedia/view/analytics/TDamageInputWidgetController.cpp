/*
 * Presents the damage a character has taken: totals, a graph, and lists by type, by source and by
 * type within one chosen source. TDamageInputStorage holds the data and the display settings; its
 * change signals lead to the handlers here, which rebuild the rows and hand them to the models.
 * Rows go in sorted by identifier, and the proxies around the models order them by value for
 * display. Menu choices are written to the storage and not kept in the controller.
 * initializeWidget must have set a session before there is anything to show.
 */
#include "cyclopedia/view/analytics/TDamageInputWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "game/IGameSession.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {
namespace {

// The rows hold 32-bit amounts; a larger one shows the largest.
std::uint32_t shownAmount(std::uint64_t amount)
{
    // For example, 5,000,000,000 becomes 4,294,967,295 instead of wrapping round to 705,032,704.
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(amount, std::numeric_limits<std::uint32_t>::max()));
}

double fractionOf(std::uint64_t part, std::uint64_t total)
{
    // 50 of 200 gives 0.25; a total of 0 gives 0.0, where the division would give NaN.
    return total == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(total);
}

QString grouped(std::uint64_t amount)
{
    return shared::formatNumberWithThousandSeparators(
        static_cast<qint64>(std::min<std::uint64_t>(amount, std::numeric_limits<qint64>::max())));
}

QString displayName(const TDamageTakenSource &source)
{
    // A nameless source gets a translated caption, so a source has to be looked up by this name
    // and not by m_name.
    return source.m_name.isEmpty() ? qtTrId("damageinput_other_damage_source") : source.m_name;
}

// The types in ascending order, as the keyed models merge them.
std::vector<TDamageWithType> typedRows(const std::vector<TDamageTypeAmount> &amounts, std::uint64_t total)
{
    std::vector<TDamageWithType> rows;
    rows.reserve(amounts.size());
    // The fraction uses the full amounts, so the cap in shownAmount does not affect it.
    for (const TDamageTypeAmount &amount : amounts)
        rows.push_back(
            { amount.m_damageType, shownAmount(amount.m_amount), fractionOf(amount.m_amount, total) });
    std::sort(rows.begin(), rows.end(), TDamageIdentifierLess());
    return rows;
}

// "  name amount (percentage%)" for every row of a sorted model.
void appendRows(QStringList &lines, const QAbstractItemModel &model, int nameRole, int valueStringRole,
    int percentageRole, bool noDataLine)
{
    if (model.rowCount() == 0 && noDataLine)
        lines << qtTrId("damageinput_nodata");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // Given three strings at once, arg fills the places in a single pass, so a "%1" inside a
        // source's name is left alone.
        lines << QStringLiteral("  %1 %2 (%3%)")
                     .arg(index.data(nameRole).toString(), index.data(valueStringRole).toString(),
                         index.data(percentageRole).toString());
    }
}

} // namespace

TDamageInputWidgetController::TDamageInputWidgetController(
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::damageInputAnalyserWidgetOptions,
              &config::TSidebarOptions::setDamageInputAnalyserWidgetOptions,
              &config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged })
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TDamageInputWidgetController::~TDamageInputWidgetController() = default;

// Looked up anew on each call, so a change of session takes effect at once. The returned pointer
// keeps the storage alive while the caller works with it.
std::shared_ptr<TDamageInputStorage> TDamageInputWidgetController::storage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<TDamageInputStorage>() : nullptr;
}

void TDamageInputWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Called for a null session as well, because it cuts the old session's connections before the
    // early return.
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    if (pManager == nullptr)
        return;
    using Self = TDamageInputWidgetController;
    const auto pStorage = storage();
    if (pStorage) {
        m_SessionConnections.add(
            connect(pStorage.get(), &TDamageInputStorage::configurationChangedFromUserInput, this,
                &Self::widgetConfigurationChanged));
    }
    m_SessionConnections.add(
        connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &Self::widgetConfigurationChanged));
    attachSidebarOptions(*pManager);
    if (pStorage) {
        m_SessionConnections.add(connect(pStorage.get(), &TDamageInputStorage::damageTakenDataChanged, this,
            &Self::onDamageTakenDataChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TDamageInputStorage::damageTakenGraphChanged, this,
            &Self::onDamageTakenGraphChanged));
    }
    // The connections report later changes only, so the present state is loaded by hand: size,
    // lists, graph and then the display settings.
    onWidgetOptionsChanged();
    onDamageTakenDataChanged();
    onDamageTakenGraphChanged();
    emit widgetConfigurationChanged();
}

bool TDamageInputWidgetController::showDamageGraph() const
{
    // Read from the storage each time, as are the other three settings; without a storage the
    // answer is false.
    const auto pStorage = storage();
    return pStorage && pStorage->getShowDamageGraph();
}

bool TDamageInputWidgetController::showDamageTypeList() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getShowDamageTypes();
}

bool TDamageInputWidgetController::showDamageSourceList() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getShowDamageSources();
}

bool TDamageInputWidgetController::showSessionValues() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getShowSessionValues();
}

QString TDamageInputWidgetController::totalDamageString() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return qtTrId("dummy_unknown");
    // The same flag picks the rows in onDamageTakenDataChanged, so the total and the lists
    // describe the same set of values.
    return grouped(pStorage->getShowSessionValues() ? pStorage->getSessionDamageTaken()
                                                    : pStorage->getRecentDamageTaken());
}

QString TDamageInputWidgetController::maxDpsTakenString() const
{
    const auto pStorage = storage();
    return pStorage ? grouped(pStorage->getMaxDamageTakenPerSecond()) : qtTrId("dummy_unknown");
}

// Returns a reference into the storage, so the caller must hold the storage's shared pointer for
// as long as it uses the list.
const std::vector<TDamageTakenSource> &TDamageInputWidgetController::currentSources(
    const TDamageInputStorage &storage) const
{
    return storage.getShowSessionValues() ? storage.getTopSessionSources() : storage.getTopRecentSources();
}

void TDamageInputWidgetController::onDamageTakenDataChanged()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const bool session = pStorage->getShowSessionValues();
    // Must come from the same mode as the rows: session amounts over a recent total could give
    // fractions above 1.
    const std::uint64_t total =
        session ? pStorage->getSessionDamageTaken() : pStorage->getRecentDamageTaken();
    m_Types.model().setItems(typedRows(
        session ? pStorage->getSessionDamageTakenByType() : pStorage->getRecentDamageTakenByType(), total));
    const std::vector<TDamageTakenSource> &sources = currentSources(*pStorage);
    std::vector<TDamageWithSource> rows;
    rows.reserve(sources.size());
    for (const TDamageTakenSource &source : sources)
        rows.push_back(
            { displayName(source), shownAmount(source.m_total), fractionOf(source.m_total, total) });
    // The source model is keyed by name, so the rows go in by name; m_Sources then puts the
    // largest first.
    std::sort(rows.begin(), rows.end(), TDamageIdentifierLess());
    m_Sources.model().setItems(std::move(rows));
    // Refreshes the open breakdown with the new amounts, or closes it when its source has left the
    // list.
    updateDetailedDamageSourceModel(sources);
    emit damageTakenValuesChanged();
}

void TDamageInputWidgetController::updateDetailedDamageSourceModel(
    const std::vector<TDamageTakenSource> &sources)
{
    for (const TDamageTakenSource &source : sources) {
        // m_DetailedSource holds a display name, so nameless sources match by their caption. When
        // it is empty no source matches, and the clearing below runs.
        if (displayName(source) == m_DetailedSource) {
            // The shares are of this source's own total, not of all damage: 50 of one type from a
            // source with 200 gives 0.25.
            m_Detail.model().setItems(typedRows(source.m_amountsByType, source.m_total));
            return;
        }
    }
    // The name is cleared before the signal, so that listeners already read the empty one.
    m_DetailedSource.clear();
    emit detailedDamageSourceChanged();
    m_Detail.model().setItems({});
}

void TDamageInputWidgetController::onDamageSourceDetailsRequested(QString DamageSourceName)
{
    // Asking for the source that is already open closes it: the name becomes empty, and the update
    // below then empties the detail model.
    const QString name = DamageSourceName == m_DetailedSource ? QString() : DamageSourceName;
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_DetailedSource = name;
    emit detailedDamageSourceChanged();
    // Fills the breakdown at once instead of at the next damage change. A name that is not among
    // the current top sources is cleared again.
    updateDetailedDamageSourceModel(currentSources(*pStorage));
}

void TDamageInputWidgetController::onDamageTakenGraphChanged()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const TDamageInputStorage::TGraph &graph = pStorage->getDamageTakenGraphValues();
    // Takes its size from the storage's graph type, so the transform below fills it exactly.
    std::array<double, std::tuple_size_v<TDamageInputStorage::TGraph>> values {};
    std::transform(graph.begin(), graph.end(), values.begin(), [](std::int32_t value) {
        // The storage's graph holds amounts, never below 0.
        return static_cast<double>(std::max(value, 0));
    });
    // The factor follows the display mode, 1 for session values and 1/15 for recent ones, so the
    // points belong to the mode they were built in.
    m_GraphData =
        analyticsview::graphPoints(values.data(), values.size(), showSessionValues() ? 1.0 : 1.0 / 15.0);
    // The axis is fitted before the signal goes out, so that listeners find points and axis that
    // belong together.
    analytics::fitAxisMaximum(*std::max_element(values.begin(), values.end()), m_GraphMaxY);
    emit damageTakenGraphChanged();
}

QString TDamageInputWidgetController::buildClipboardText() const
{
    // Without a storage the text is empty, not a summary of unknown values.
    if (!storage())
        return QString();
    QStringList lines { qtTrId("damageinput_summary_caption"),
        QStringLiteral("%1 %2").arg(qtTrId("damageinput_total"), totalDamageString()),
        QStringLiteral("%1 %2").arg(qtTrId("damageinput_maximum"), maxDpsTakenString()),
        qtTrId("damageinput_damagetype_caption") };
    // Read from the sorting proxy, so the text lists the rows largest first, as the widget's model
    // does.
    appendRows(lines, m_Types, TDamageTypedModel::TypeNameRole, TDamageTypedModel::ValueStringRole,
        TDamageTypedModel::PercentageRole, true);
    lines << qtTrId("damageinput_damagesource_caption");
    appendRows(lines, m_Sources, TDamageSourceModel::SourceNameRole, TDamageSourceModel::ValueStringRole,
        TDamageSourceModel::PercentageRole, true);
    // The breakdown is added only while a source is open, under that source's name.
    if (m_Detail.rowCount() > 0) {
        lines << m_DetailedSource;
        appendRows(lines, m_Detail, TDamageTypedModel::TypeNameRole, TDamageTypedModel::ValueStringRole,
            TDamageTypedModel::PercentageRole, false);
    }
    return lines.join(QLatin1Char('\n'));
}

void TDamageInputWidgetController::onShowContextMenu()
{
    const auto pStorage = storage();
    // The storage is tested first, so without one the shared menu keeps its entries.
    if (!pStorage || !clearContextMenu())
        return;
    // Each entry reaches the storage through the session when it is chosen.
    const auto withStorage = [this](auto action) {
        // Takes any arguments, so one wrapper serves plain entries and checkable ones, which pass
        // their new state. If the storage is gone by then, the choice does nothing.
        return [this, action](auto... arguments) {
            if (const auto pCurrent = storage())
                action(*pCurrent, arguments...);
        };
    };
    addMenuEntry("damageinput_reset", withStorage([](TDamageInputStorage &s) { s.reset(); }));
    // The entry below keeps a copy and sets the opposite, so the choice does what its caption says
    // even if the mode changes while the menu is open.
    const bool session = pStorage->getShowSessionValues();
    addMenuEntry(session ? "damageinput_show_recent_values" : "damageinput_show_session_values",
        withStorage([session](TDamageInputStorage &s) { s.setShowSessionValues(!session); }));
    addMenuSeparator();
    addCheckableMenuEntry("damageinput_show_graph", pStorage->getShowDamageGraph(),
        withStorage([](TDamageInputStorage &s, bool checked) { s.setShowDamageGraph(checked); }));
    addCheckableMenuEntry("damageinput_show_types_list", pStorage->getShowDamageTypes(),
        withStorage([](TDamageInputStorage &s, bool checked) { s.setShowDamageTypes(checked); }));
    addCheckableMenuEntry("damageinput_show_sources_list", pStorage->getShowDamageSources(),
        withStorage([](TDamageInputStorage &s, bool checked) { s.setShowDamageSources(checked); }));
    addMenuSeparator();
    // The text is built when the entry is chosen, not when the menu opens, so it holds the values
    // of that moment.
    addMenuEntry("copy_to_clipboard", [this] {
        emit publishGameAction(
            std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(buildClipboardText()));
    });
    showContextMenu();
}

} // namespace dravo::cyclopedia
