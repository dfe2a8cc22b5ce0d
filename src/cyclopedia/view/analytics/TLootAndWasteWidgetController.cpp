/*
 * Runs one widget class for two sides, loot and waste, with the mode given at construction
 * choosing the texts, settings, signals and storage values. Unlike a controller that holds its
 * storage, it looks the storage up through the session on each use, and every caller copes with a
 * null result. Item changes pass through a short timer before the rows are merged, while changed
 * metrics rebuild the graph at once. Menu entries and the target dialog write to the storage,
 * which reports back through the signals connected in initializeWidget().
 */
#include "cyclopedia/view/analytics/TLootAndWasteWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "game/IGameSession.h"
#include "shared/textformatting/NumberFormatting.h"

namespace dravo::cyclopedia {
namespace {

// Picks the getter, setter and change signal of the sidebar options for one side. It takes the
// mode as an argument because the base class is constructed before m_Mode is set.
TAnalyticsWidgetControllerBase::TOptionsRecord recordOf(TLootAndWasteWidgetController::EMode mode)
{
    using config::TSidebarOptions;
    if (mode == TLootAndWasteWidgetController::Loot) {
        return { &TSidebarOptions::lootAnalyserWidgetOptions, &TSidebarOptions::setLootAnalyserWidgetOptions,
            &TSidebarOptions::lootAnalyserWidgetOptionsChanged };
    }
    return { &TSidebarOptions::wasteAnalyserWidgetOptions, &TSidebarOptions::setWasteAnalyserWidgetOptions,
        &TSidebarOptions::wasteAnalyserWidgetOptionsChanged };
}

// The translation id of the side: "loot_..." or "waste_...".
QByteArray sideId(TLootAndWasteWidgetController::EMode mode, const char *suffix)
{
    // Loot with the suffix "reset" gives "loot_reset". The result owns its characters, so a
    // pointer from constData() is valid only as long as the returned array lives.
    return (mode == TLootAndWasteWidgetController::Loot ? QByteArray("loot_") : QByteArray("waste_")) +
        suffix;
}

} // namespace

TLootAndWasteWidgetController::TLootAndWasteWidgetController(
    EMode mode, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine, recordOf(mode))
    , m_Mode(mode)
    , m_GaugeTargetDialog(qtTrId(sideId(mode, "gaugetarget_caption").constData()),
          qtTrId(sideId(mode, "gaugetarget_description").constData()), 9, pEngine, pGameWindowQuickItem)
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    m_OwnConnections.add(
        connect(&m_GaugeTargetDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &TLootAndWasteWidgetController::onGaugeTargetValueChanged));
    // Each further change restarts the single shot, so a burst of item changes leads to one merge
    // after the last of them.
    m_RefreshTimer.setInterval(1);
    m_RefreshTimer.setSingleShot(true);
    m_OwnConnections.add(connect(
        &m_RefreshTimer, &QTimer::timeout, this, &TLootAndWasteWidgetController::updateDisplayedItems));
}

TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    m_OwnConnections.disconnectAll();
}

void TLootAndWasteWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An open menu was built from the old session's flags and premium status, so it is closed
    // before the session changes.
    clearContextMenu();
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    if (pManager == nullptr)
        return;
    using Self = TLootAndWasteWidgetController;
    // Looked up only after attachSession(), because storage() goes through the attached session.
    if (const std::shared_ptr<TGainWasteStorage> pStorage = storage()) {
        const bool loot = m_Mode == Loot;
        // Only the signal of the own side is connected, so a loot widget does not refresh when
        // supplies are used up.
        m_SessionConnections.add(connect(pStorage.get(),
            loot ? &TGainWasteStorage::lootedItemsChanged : &TGainWasteStorage::wastedItemsChanged, this,
            &Self::onItemsChanged));
        // Prices set by the user change what the listed items are worth, so they trigger the same
        // refresh as changed items. The widget also works without a price storage.
        if (const auto pPrices = pManager->getPart<TItemPriceStorage>()) {
            m_SessionConnections.add(connect(pPrices.get(),
                &TItemPriceStorage::configurationChangedFromUserInput, this, &Self::onItemsChanged));
        }
        m_SessionConnections.add(connect(pStorage.get(),
            loot ? &TGainWasteStorage::lootedItemsMetricsChanged
                 : &TGainWasteStorage::wastedItemsMetricsChanged,
            this, &Self::onItemsMetricsChanged));
        m_SessionConnections.add(
            connect(pStorage.get(), &TGainWasteStorage::configurationChangedFromUserInput, this,
                &Self::onCharacterBasedLootWasteOptionsChanged));
    }
    m_SessionConnections.add(
        connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &Self::onCharacterBasedLootWasteOptionsChanged));
    attachSidebarOptions(*pManager);
    // The first fill is done directly and does not wait for the timer.
    updateDisplayedItems();
    onItemsMetricsChanged();
    // Has no effect while the configuration is still loading; the connection to
    // configurationLoadedForCharacter above then brings the options in later.
    onCharacterBasedLootWasteOptionsChanged();
    onWidgetOptionsChanged();
    emit gainWasteValueChanged();
}

// Null without a session, without a configuration manager or when the manager lacks this part. The
// returned pointer shares ownership, so the storage stays alive while the caller uses it.
std::shared_ptr<TGainWasteStorage> TLootAndWasteWidgetController::storage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<TGainWasteStorage>() : nullptr;
}

bool TLootAndWasteWidgetController::isConfigurationLoaded() const
{
    if (!m_pGameSession)
        return false;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager && pManager->isConfigurationLoaded();
}

// Translates the mode for the storage methods that take the side as an argument instead of having
// one variant for each.
EGainWasteSide TLootAndWasteWidgetController::side() const
{
    return m_Mode == Loot ? EGainWasteSide::Looted : EGainWasteSide::Wasted;
}

QString TLootAndWasteWidgetController::gainWasteValueString() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return QStringLiteral("0");
    return shared::formatLargeNumberWithLengthVariants(
        m_Mode == Loot ? pStorage->getLootedTotalValue() : pStorage->getWastedTotalValue());
}

double TLootAndWasteWidgetController::gainWastePerHour() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0.0;
    return m_Mode == Loot ? pStorage->getLootedValuePerHour() : pStorage->getWastedValuePerHour();
}

// The formatter gets a whole amount, so the rate is truncated first.
QString TLootAndWasteWidgetController::gainWastePerHourString() const
{
    return shared::formatLargeNumberWithLengthVariants(analyticsview::truncatedAmount(gainWastePerHour()));
}

QString TLootAndWasteWidgetController::translationPrefix() const
{
    return m_Mode == Loot ? QStringLiteral("loot_") : QStringLiteral("waste_");
}

QString TLootAndWasteWidgetController::imagePrefix() const
{
    return m_Mode == Loot ? QStringLiteral("loot") : QStringLiteral("waste");
}

// The stored wish alone, without regard to premium. The menus show this flag, while
// isGaugeVisible() decides what is really displayed.
bool TLootAndWasteWidgetController::gaugeFlag() const
{
    const auto pStorage = storage();
    return pStorage && (m_Mode == Loot ? pStorage->getGainGaugeVisible() : pStorage->getWasteGaugeVisible());
}

bool TLootAndWasteWidgetController::graphFlag() const
{
    const auto pStorage = storage();
    return pStorage && (m_Mode == Loot ? pStorage->getGainGraphVisible() : pStorage->getWasteGraphVisible());
}

// Without a storage the wish is dropped silently.
void TLootAndWasteWidgetController::setGaugeFlag(bool visible)
{
    if (const auto pStorage = storage())
        m_Mode == Loot ? pStorage->setGainGaugeVisible(visible) : pStorage->setWasteGaugeVisible(visible);
}

void TLootAndWasteWidgetController::setGraphFlag(bool visible)
{
    if (const auto pStorage = storage())
        m_Mode == Loot ? pStorage->setGainGraphVisible(visible) : pStorage->setWasteGraphVisible(visible);
}

// Needs premium on top of the wish, so the stored flag survives a time without premium.
bool TLootAndWasteWidgetController::isGaugeVisible() const
{
    return hasPremium() && gaugeFlag();
}

bool TLootAndWasteWidgetController::isGraphVisible() const
{
    return hasPremium() && graphFlag();
}

double TLootAndWasteWidgetController::gaugeTargetValue() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0.0;
    return m_Mode == Loot ? pStorage->getGainGaugeTarget() : pStorage->getWasteGaugeTarget();
}

QString TLootAndWasteWidgetController::gaugeTargetValueString() const
{
    return shared::formatLargeNumberWithLengthVariants(analyticsview::truncatedAmount(gaugeTargetValue()));
}

// Gauge and graph visibility depend on premium, so they are read again.
void TLootAndWasteWidgetController::premiumStatusChanged()
{
    emit characterBasedWidgetOptionsChanged();
}

void TLootAndWasteWidgetController::onItemsChanged()
{
    m_RefreshTimer.start();
}

// Merges the current rows into the model instead of replacing them. Without a storage the model
// keeps the rows it has.
void TLootAndWasteWidgetController::updateDisplayedItems()
{
    if (const auto pStorage = storage())
        m_Model.mergeRows(pStorage->getItemRows(side()));
}

void TLootAndWasteWidgetController::onItemsMetricsChanged()
{
    // Cleared first, so the graph is empty and not outdated when there is no storage.
    m_History.clear();
    if (const auto pStorage = storage()) {
        // The kept axis maximum is passed along with the request, which must come before the
        // points are announced, since both are shown together.
        const auto values = pStorage->getGraphValues(side(), m_GraphMaxY);
        m_History = analyticsview::graphPoints(values.data(), values.size(), 1.0);
    }
    emit gainWasteValueChanged();
}

// Takes the dialog's text as a double. Text such as "abc" fails to parse and leaves the target
// alone, as does a missing storage.
void TLootAndWasteWidgetController::onGaugeTargetValueChanged(QString TargetValueString)
{
    bool ok = false;
    const double target = TargetValueString.toDouble(&ok);
    const auto pStorage = storage();
    if (!ok || !pStorage)
        return;
    // The storage stores and announces only a changed target.
    m_Mode == Loot ? pStorage->setGainGaugeTarget(target) : pStorage->setWasteGaugeTarget(target);
}

// Holds the signal back until the character's configuration is loaded, so the item does not show
// default settings for a moment.
void TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged()
{
    if (isConfigurationLoaded())
        emit characterBasedWidgetOptionsChanged();
}

// Clears this widget's side alone; the other side of the shared storage is not addressed.
void TLootAndWasteWidgetController::resetSide()
{
    if (const auto pStorage = storage())
        pStorage->resetSide(side());
    m_GraphMaxY = 1.0;
}

void TLootAndWasteWidgetController::showGaugeTargetDialog()
{
    const double target = gaugeTargetValue();
    // The limits are applied before the cast, because converting a double outside the int range is
    // undefined. A target of 3000000000 is shown as 2147483647, and -5 as 0.
    const int shown = target >= 2147483647.0 ? 2147483647 : static_cast<int>(std::max(target, 0.0));
    m_GaugeTargetDialog.showDialogWithText(QString::number(shown));
}

void TLootAndWasteWidgetController::addSetGaugeTargetEntry()
{
    // The temporary id lives until the call returns, which is long enough for an entry to be
    // created from it.
    addMenuEntry(sideId(m_Mode, "set_gauge_target").constData(), [this] { showGaugeTargetDialog(); });
}

void TLootAndWasteWidgetController::requestConfigurationContextMenu()
{
    // clearContextMenu() stands last, so an existing menu is left alone when the other conditions
    // already rule out a new one.
    if (!m_pGameSession || !hasPremiumStorage() || !clearContextMenu())
        return;
    addMenuEntry(sideId(m_Mode, "reset").constData(), [this] { resetSide(); });
    addMenuSeparator();
    // Asked once and captured by the entries, so a click acts on the status the menu was built
    // with.
    const bool premium = hasPremium();
    if (premium)
        addSetGaugeTargetEntry();
    const QString shortcut = premiumShortcut(premium);
    // The check mark shows the stored wish even without premium. A click then opens the store and
    // leaves the flag as it is.
    addCheckableMenuEntry(
        sideId(m_Mode, "show_gauge").constData(), gaugeFlag(),
        [this, premium](bool checked) { premium ? setGaugeFlag(checked) : publishOpenPremiumStore(); },
        shortcut);
    addCheckableMenuEntry(
        sideId(m_Mode, "show_graph").constData(), graphFlag(),
        [this, premium](bool checked) { premium ? setGraphFlag(checked) : publishOpenPremiumStore(); },
        shortcut);
    showContextMenu();
}

// Has no branch for the store, since isGaugeVisible() shows the gauge only with premium.
void TLootAndWasteWidgetController::requestGaugeContextMenu()
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    addSetGaugeTargetEntry();
    addCheckableMenuEntry(sideId(m_Mode, "show_gauge").constData(), gaugeFlag(),
        [this](bool checked) { setGaugeFlag(checked); });
    showContextMenu();
}

// The graph has no target, so switching it on or off is the only entry. The click writes the flag
// directly, as in the gauge's menu.
void TLootAndWasteWidgetController::requestGraphContextMenu()
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    addCheckableMenuEntry(sideId(m_Mode, "show_graph").constData(), graphFlag(),
        [this](bool checked) { setGraphFlag(checked); });
    showContextMenu();
}

} // namespace dravo::cyclopedia
