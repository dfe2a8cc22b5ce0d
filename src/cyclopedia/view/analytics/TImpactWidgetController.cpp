/*
 * Feeds the impact widget's QML item from the TImpactStorage of the attached game session.
 * initializeWidget() fetches that storage, wires its signals and then announces every group of
 * values, so the item reads them anew. Most getters read the storage at the moment they are called
 * and fall back to zero or false without one; only the graph points, the axis maxima and the
 * damage type rows are kept here and rebuilt by slots. User input goes the other way: menu entries
 * and dialogs write to the storage, whose signals then refresh the display.
 */
#include "cyclopedia/view/analytics/TImpactWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "game/IGameSession.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>

namespace dravo::cyclopedia {

using analyticsview::formatRoundedUpWithLengthVariants;
using shared::formatLargeNumberWithLengthVariants;

TImpactWidgetController::TImpactWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::impactAnalyserWidgetOptions,
              &config::TSidebarOptions::setImpactAnalyserWidgetOptions,
              &config::TSidebarOptions::impactAnalyserWidgetOptionsChanged })
    , m_DpsTargetDialog(qtTrId("impact_dps_target_input_caption"),
          qtTrId("impact_dps_target_input_description"), 9, pEngine, pGameWindowQuickItem)
    , m_HpsTargetDialog(qtTrId("impact_hps_target_input_caption"),
          qtTrId("impact_hps_target_input_description"), 9, pEngine, pGameWindowQuickItem)
{
    // The QML item reaches this object through the property, so its bindings can read the values
    // and call the slots.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    using Dialog = gamewindow::TGenericEnterTextDialogController;
    // storeTarget() parses the entered text as an int, so both dialogs are limited to whole
    // numbers.
    m_DpsTargetDialog.setIntOnly(true);
    m_HpsTargetDialog.setIntOnly(true);
    m_OwnConnections.add(connect(
        &m_DpsTargetDialog, &Dialog::textEntered, this, &TImpactWidgetController::onDpsTargetValueSelected));
    m_OwnConnections.add(connect(
        &m_HpsTargetDialog, &Dialog::textEntered, this, &TImpactWidgetController::onHpsTargetValueSelected));
    // Many damage changes within one turn of the event loop rebuild the list once.
    m_UpdateTimer.setInterval(0);
    // With a single shot, start() on a timer that is already running only restarts it. Ten damage
    // signals before the event loop gets to the timer thus cause one call of
    // onDamageValuesChanged().
    m_UpdateTimer.setSingleShot(true);
    m_OwnConnections.add(
        connect(&m_UpdateTimer, &QTimer::timeout, this, &TImpactWidgetController::onDamageValuesChanged));
}

// The connections are cut before the members are destroyed, so a signal sent by a dialog or the
// timer on its way out no longer reaches the slots of a half destroyed object.
TImpactWidgetController::~TImpactWidgetController()
{
    m_DpsTargetDialog.closeDialog();
    m_HpsTargetDialog.closeDialog();
    m_OwnConnections.disconnectAll();
}

// Can be called again for another session or for none. Open target dialogs are closed first, since
// a number entered for the old session would otherwise be stored as a target of the new one. The
// storage stays null when there is no manager or the manager has no such part.
void TImpactWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_DpsTargetDialog.closeDialog();
    m_HpsTargetDialog.closeDialog();
    m_pImpactStorage.reset();
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    if (pManager != nullptr)
        m_pImpactStorage = pManager->getPart<TImpactStorage>();
    if (m_pImpactStorage) {
        TImpactStorage *pStorage = m_pImpactStorage.get();
        using Self = TImpactWidgetController;
        // Damage takes the detour over the timer because its slot rebuilds a whole list, while
        // healing has no list and is passed on directly. The overload without arguments is chosen
        // because it keeps the interval set in the constructor.
        m_SessionConnections.add(connect(
            pStorage, &TImpactStorage::damageDataChanged, &m_UpdateTimer, qOverload<>(&QTimer::start)));
        m_SessionConnections.add(
            connect(pStorage, &TImpactStorage::healingDataChanged, this, &Self::healingValuesChanged));
        m_SessionConnections.add(
            connect(pStorage, &TImpactStorage::sessionLengthChanged, this, &Self::sessionLengthChanged));
        m_SessionConnections.add(connect(
            pStorage, &TImpactStorage::configurationChangedFromUserInput, this, &Self::optionsChanged));
        m_SessionConnections.add(
            connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &Self::optionsChanged));
        m_SessionConnections.add(
            connect(pStorage, &TImpactStorage::graphValuesChanged, this, &Self::onGraphValuesChanged));
        m_SessionConnections.add(
            connect(pStorage, &TImpactStorage::allTimeMaxChanged, this, &Self::allTimeValuesChanged));
        attachSidebarOptions(*pManager);
        onWidgetOptionsChanged();
    }
    // These signals are sent without a storage too, so that the item drops the old session's
    // values and shows the fallbacks.
    emit damageValuesChanged();
    emit healingValuesChanged();
    emit sessionLengthChanged();
    emit optionsChanged();
    emit allTimeValuesChanged();
    // Called as a slot instead of emitting graphValuesChanged() alone, because the graph getters
    // return kept lists that must be rebuilt or emptied first.
    onGraphValuesChanged();
}

// Decides for the rates, their maxima, the damage types and the graph's time step whether session
// or recent numbers are used. Without a storage it reports recent values.
bool TImpactWidgetController::showSessionValues() const
{
    return m_pImpactStorage && m_pImpactStorage->getShowSessionValues();
}

// The sum is the session's in both views; showSessionValues() has no influence on it.
QString TImpactWidgetController::damageSumString() const
{
    return formatLargeNumberWithLengthVariants(m_pImpactStorage ? m_pImpactStorage->getSessionDamage() : 0);
}

QString TImpactWidgetController::maxDpsString() const
{
    if (!m_pImpactStorage)
        return QStringLiteral("0");
    return formatRoundedUpWithLengthVariants(showSessionValues()
            ? m_pImpactStorage->getMaxSessionDamagePerSecond()
            : m_pImpactStorage->getMaxCurrentDamagePerSecond());
}

// Changes as time passes even when no damage is dealt, which is why its property is announced by
// sessionLengthChanged() and not by the damage signal.
double TImpactWidgetController::damagePerSecond() const
{
    if (!m_pImpactStorage)
        return 0.0;
    return showSessionValues() ? m_pImpactStorage->getSessionDamagePerSecond()
                               : m_pImpactStorage->getCurrentDamagePerSecond();
}

QString TImpactWidgetController::dpsString() const
{
    return formatRoundedUpWithLengthVariants(damagePerSecond());
}

// The stored wish alone is not enough: the gauge also needs premium. The wish itself stays
// untouched when premium ends, so the gauge comes back with premium without being chosen again.
bool TImpactWidgetController::isDpsGaugeVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->getDesiredDpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::dpsTargetValue() const
{
    return m_pImpactStorage ? m_pImpactStorage->getDpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::dpsTargetValueString() const
{
    return formatRoundedUpWithLengthVariants(dpsTargetValue());
}

bool TImpactWidgetController::isDpsGraphVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->getDesiredDpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::damageAllTimeMaxString() const
{
    return formatLargeNumberWithLengthVariants(m_pImpactStorage ? m_pImpactStorage->getMaxDamageImpact() : 0);
}

// The list of damage types needs no premium, unlike the gauges and graphs.
bool TImpactWidgetController::isDamageTypesVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->getDesiredDamageTypesVisible();
}

QString TImpactWidgetController::healingSumString() const
{
    return formatLargeNumberWithLengthVariants(m_pImpactStorage ? m_pImpactStorage->getSessionHealing() : 0);
}

QString TImpactWidgetController::maxHpsString() const
{
    if (!m_pImpactStorage)
        return QStringLiteral("0");
    return formatRoundedUpWithLengthVariants(showSessionValues()
            ? m_pImpactStorage->getMaxSessionHealingPerSecond()
            : m_pImpactStorage->getMaxCurrentHealingPerSecond());
}

double TImpactWidgetController::healingPerSecond() const
{
    if (!m_pImpactStorage)
        return 0.0;
    return showSessionValues() ? m_pImpactStorage->getSessionHealingPerSecond()
                               : m_pImpactStorage->getCurrentHealingPerSecond();
}

QString TImpactWidgetController::hpsString() const
{
    return formatRoundedUpWithLengthVariants(healingPerSecond());
}

bool TImpactWidgetController::isHpsGaugeVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->getDesiredHpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::hpsTargetValue() const
{
    return m_pImpactStorage ? m_pImpactStorage->getHpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::hpsTargetValueString() const
{
    return formatRoundedUpWithLengthVariants(hpsTargetValue());
}

bool TImpactWidgetController::isHpsGraphVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->getDesiredHpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::healingAllTimeMaxString() const
{
    return formatLargeNumberWithLengthVariants(
        m_pImpactStorage ? m_pImpactStorage->getMaxHealingImpact() : 0);
}

// The visibility getters ask hasPremium() on each call and keep no copy, so announcing the options
// is enough to show or hide gauges and graphs.
void TImpactWidgetController::premiumStatusChanged()
{
    emit optionsChanged();
}

// Builds one row per damage type that occurred, with the type's index, its amount and its share of
// the total. Amounts of 0, 30, 0 and 70 with a total of 100 give two rows: type 1 with 0.3 and
// type 3 with 0.7. Without a storage the list becomes empty.
void TImpactWidgetController::onDamageValuesChanged()
{
    std::vector<TTypedDamage> typed;
    if (m_pImpactStorage) {
        const bool session = showSessionValues();
        const auto byType = session ? m_pImpactStorage->getSessionDamageByType()
                                    : m_pImpactStorage->getLastHourDamageByType();
        // The total has to cover the same span as the amounts by type. Last hour amounts divided
        // by a session total would give shares that no longer add up to 1.
        const std::uint64_t total =
            session ? m_pImpactStorage->getSessionDamage() : m_pImpactStorage->getLastHourDamage();
        for (std::size_t type = 0; type < byType.size(); ++type) {
            if (byType[type] == 0)
                continue;
            // The total holds every type, so it is never 0 here.
            typed.push_back({ static_cast<std::int32_t>(type), byType[type],
                static_cast<double>(byType[type]) / static_cast<double>(std::max<std::uint64_t>(total, 1)) });
        }
    }
    m_TypedDamage.model().setItems(std::move(typed));
    // The rows were added in the order of their type index, so the sorted model has to order them
    // again after the new items are in.
    m_TypedDamage.invalidate();
    emit damageValuesChanged();
}

void TImpactWidgetController::onGraphValuesChanged()
{
    // Clearing the lists keeps the last session's curves from staying on screen.
    if (!m_pImpactStorage) {
        m_DpsGraphData.clear();
        m_HpsGraphData.clear();
        emit graphValuesChanged();
        return;
    }
    // The recent graph spans four minutes, the session graph an hour.
    const double step = showSessionValues() ? 1.0 : 1.0 / 15.0;
    // Local copies, so that the points and the maximum below are taken from the same values.
    const analytics::TGraph damage = m_pImpactStorage->getDamageGraphValues();
    const analytics::TGraph healing = m_pImpactStorage->getHealingGraphValues();
    m_DpsGraphData = analyticsview::graphPoints(damage.data(), damage.size(), step);
    m_HpsGraphData = analyticsview::graphPoints(healing.data(), healing.size(), step);
    // The dereference relies on the graph holding at least one value. The axis maximum is a
    // member, so it carries over from one update to the next until reset() puts it back to 1.0.
    analytics::fitAxisMaximum(*std::max_element(damage.begin(), damage.end()), m_DpsGraphMaxY);
    analytics::fitAxisMaximum(*std::max_element(healing.begin(), healing.end()), m_HpsGraphMaxY);
    emit graphValuesChanged();
}

// The setter comes as a member pointer, so the four slots for gauges and graphs share one premium
// check. Without premium the wish is not written, and the stored one stays as it was.
void TImpactWidgetController::storeWish(void (TImpactStorage::*setter)(bool), bool visible)
{
    if (hasPremium() && m_pImpactStorage) {
        ((*m_pImpactStorage).*setter)(visible);
        return;
    }
    publishOpenPremiumStore();
}

void TImpactWidgetController::setDesiredIsDpsGaugeVisible(bool Visible)
{
    storeWish(&TImpactStorage::setDesiredDpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGaugeVisible(bool Visible)
{
    storeWish(&TImpactStorage::setDesiredHpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsDpsGraphVisible(bool Visible)
{
    storeWish(&TImpactStorage::setDesiredDpsGraphVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGraphVisible(bool Visible)
{
    storeWish(&TImpactStorage::setDesiredHpsGraphVisible, Visible);
}

// Text that can't be parsed leaves the stored target as it is. A negative number is raised to 0,
// so a parsed -5 is stored as 0.0 and 250 as 250.0.
void TImpactWidgetController::storeTarget(void (TImpactStorage::*setter)(double), const QString &text)
{
    int value = 0;
    if (!m_pGameSession || !m_pImpactStorage || !analyticsview::parseInt(text, value))
        return;
    ((*m_pImpactStorage).*setter)(static_cast<double>(std::max(value, 0)));
}

void TImpactWidgetController::onDpsTargetValueSelected(QString DpsTargetString)
{
    storeTarget(&TImpactStorage::setDpsGaugeTargetValue, DpsTargetString);
}

void TImpactWidgetController::onHpsTargetValueSelected(QString HpsTargetString)
{
    storeTarget(&TImpactStorage::setHpsGaugeTargetValue, HpsTargetString);
}

void TImpactWidgetController::showDpsTargetSelectionDialog()
{
    // The cast matters: QString::number() on a double switches to exponent form for large values,
    // so 1500000.0 would appear as "1.5e+06", which a dialog for whole numbers can't take back. As
    // a qint64 it reads "1500000".
    m_DpsTargetDialog.showDialogWithText(QString::number(static_cast<qint64>(dpsTargetValue())));
}

void TImpactWidgetController::showHpsTargetSelectionDialog()
{
    m_HpsTargetDialog.showDialogWithText(QString::number(static_cast<qint64>(hpsTargetValue())));
}

// Serves the damage and the healing gauge alike, and both the main menu and the gauge's own. The
// entry for the target exists only with premium.
void TImpactWidgetController::addGaugeEntries(bool dps, bool premium)
{
    if (premium) {
        // The flag is captured by value because the entry is run after this method has returned.
        addMenuEntry(dps ? "impact_set_dps_target" : "impact_set_hps_target",
            [this, dps] { dps ? showDpsTargetSelectionDialog() : showHpsTargetSelectionDialog(); });
    }
    const bool wished = m_pImpactStorage &&
        (dps ? m_pImpactStorage->getDesiredDpsGaugeVisible() : m_pImpactStorage->getDesiredHpsGaugeVisible());
    // The check mark needs premium as well as the wish, so it agrees with what isDpsGaugeVisible()
    // and isHpsGaugeVisible() report. Without premium a click ends in storeWish(), which opens the
    // store.
    addCheckableMenuEntry(
        dps ? "impact_show_dps_gauge" : "impact_show_hps_gauge", wished && premium,
        [this, dps](bool checked) {
            dps ? setDesiredIsDpsGaugeVisible(checked) : setDesiredIsHpsGaugeVisible(checked);
        },
        premiumShortcut(premium));
}

// Works like the check entry of addGaugeEntries(); a graph has no target to set.
void TImpactWidgetController::addGraphEntry(bool dps, bool premium)
{
    const bool wished = m_pImpactStorage &&
        (dps ? m_pImpactStorage->getDesiredDpsGraphVisible() : m_pImpactStorage->getDesiredHpsGraphVisible());
    addCheckableMenuEntry(
        dps ? "impact_show_dps_graph" : "impact_show_hps_graph", wished && premium,
        [this, dps](bool checked) {
            dps ? setDesiredIsDpsGraphVisible(checked) : setDesiredIsHpsGraphVisible(checked);
        },
        premiumShortcut(premium));
}

void TImpactWidgetController::reset()
{
    if (!m_pImpactStorage)
        return;
    // The maxima go back before the storage is reset, so that graph values it announces while
    // resetting are fitted from 1.0 and not from the height of the old peak.
    m_DpsGraphMaxY = 1.0;
    m_HpsGraphMaxY = 1.0;
    m_pImpactStorage->reset();
    // The maxima are plain members here, so the item learns of their change only through this
    // signal.
    emit graphValuesChanged();
}

void TImpactWidgetController::onShowContextMenu()
{
    if (!clearContextMenu())
        return;
    // Premium is asked once, so that all entries of one menu agree with each other.
    const bool premium = hasPremium();
    addMenuEntry("impact_reset", [this] { reset(); });
    // The entries check the storage when they are clicked, because initializeWidget() may have
    // dropped or replaced it since the menu was built.
    addMenuEntry("impact_reset_all_time", [this] {
        if (m_pImpactStorage)
            m_pImpactStorage->resetAllTimeMaximum();
    });
    const bool session = showSessionValues();
    // The entry offers the view that is not shown now. Its captured flag makes the click do what
    // the label said: a menu opened in the session view stores false, even if the setting has
    // changed meanwhile.
    addMenuEntry(session ? "impact_show_recent_values" : "impact_show_session_values", [this, session] {
        if (m_pImpactStorage)
            m_pImpactStorage->setShowSessionValues(!session);
    });
    addMenuSeparator();
    addGaugeEntries(true, premium);
    addGraphEntry(true, premium);
    addMenuSeparator();
    addCheckableMenuEntry("impact_show_damage_types", isDamageTypesVisible(), [this](bool checked) {
        if (m_pImpactStorage)
            m_pImpactStorage->setDesiredDamageTypesVisible(checked);
    });
    addMenuSeparator();
    addGaugeEntries(false, premium);
    addGraphEntry(false, premium);
    showContextMenu();
}

// Offers just the entries of the damage gauge, built by the same helper as in the main menu, so
// both behave the same.
void TImpactWidgetController::onShowDpsGaugeContextMenu()
{
    if (!clearContextMenu())
        return;
    addGaugeEntries(true, hasPremium());
    showContextMenu();
}

void TImpactWidgetController::onShowHpsGaugeContextMenu()
{
    if (!clearContextMenu())
        return;
    addGaugeEntries(false, hasPremium());
    showContextMenu();
}

void TImpactWidgetController::onShowDpsGraphContextMenu()
{
    if (!clearContextMenu())
        return;
    addGraphEntry(true, hasPremium());
    showContextMenu();
}

void TImpactWidgetController::onShowHpsGraphContextMenu()
{
    if (!clearContextMenu())
        return;
    addGraphEntry(false, hasPremium());
    showContextMenu();
}

} // namespace dravo::cyclopedia
