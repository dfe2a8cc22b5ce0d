/*
 * Turns a character's experience trackers into the texts, gauge value and graph points of a QML
 * widget. initializeWidget has to run first: it swaps in the clock, player data and storage of a
 * session, and without them the getters fall back to neutral values. Storage signals then arrive
 * in onExperienceInProgressStorageChanged, which passes them on as three signals of different
 * pace, and QML answers by reading the getters again. Texts and gauge are computed on reading,
 * whereas the graph is copied into m_XpHistory and m_XpGraphMaxY beforehand.
 */
#include "cyclopedia/view/analytics/TProgressWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravo::cyclopedia {
namespace {

// These limits are compared with a strict greater-than, so in whole milliseconds 999 lets a change
// through from 1000 on, 49 from 50 and 9999 from 10000.
constexpr ::shared::TMilliseconds ProgressTextsInterval = 999;
constexpr ::shared::TMilliseconds ProgressGaugeInterval = 49;
constexpr ::shared::TMilliseconds ProgressGraphInterval = 9999;
constexpr double ProgressSecondsPerHour = 3600.0;
// Beyond this the time to the next level is not worth showing.
constexpr double ProgressLongestShownMinutes = 5999.0;

// Toward zero and within the signed 64-bit range; NaN counts as 0.
qint64 progressTruncated(double value)
{
    // Only NaN differs from itself, and std::clamp would hand it on to the cast.
    if (!(value == value))
        return 0;
    // Slightly below 2^63, about 9.223e18, because casting a double outside the range of qint64 is
    // undefined. 1e19 becomes 9.2e18, and -2.7 becomes -2.
    constexpr double limit = 9.2e18;
    return static_cast<qint64>(std::clamp(value, -limit, limit));
}

} // namespace

TProgressWidgetController::TProgressWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::progressAnalyserWidgetOptions,
              &config::TSidebarOptions::setProgressAnalyserWidgetOptions,
              &config::TSidebarOptions::progressAnalyserWidgetOptionsChanged })
    , m_GaugeTargetDialog(qtTrId("progress_gaugetarget_caption"), qtTrId("progress_gaugetarget_description"),
          9, pEngine, pGameWindowQuickItem)
{
    m_GaugeTargetDialog.setIntOnly(true);
    m_OwnConnections.add(
        connect(&m_GaugeTargetDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &TProgressWidgetController::onXPGaugeTargetValueSelected));
    // Gives the graph a flat line until the storage is read: x runs from -60 to -1 and y stays 0.
    for (int i = 0; i < GraphPointCount; ++i)
        m_XpHistory.append(QVector2D(static_cast<float>(i - GraphPointCount), 0.0F));
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TProgressWidgetController::~TProgressWidgetController()
{
    m_GaugeTargetDialog.closeDialog();
    m_OwnConnections.disconnectAll();
}

void TProgressWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An open dialog belongs to the previous session; left open, its text would go to the new
    // session's storage.
    m_GaugeTargetDialog.closeDialog();
    m_pProgressStorage.reset();
    m_pClockService.reset();
    m_pPlayerData.reset();
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    if (!m_pGameSession)
        return;
    m_pClockService = m_pGameSession->getClockService();
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (pManager != nullptr) {
        using Self = TProgressWidgetController;
        m_pProgressStorage = pManager->getPart<TProgressStorage>();
        if (m_pProgressStorage) {
            TProgressStorage *pStorage = m_pProgressStorage.get();
            m_SessionConnections.add(connect(pStorage, &TProgressStorage::experienceDataChanged, this,
                &Self::onExperienceInProgressStorageChanged));
            // A reset goes straight to the graph, because the throttled slot could hold back the
            // redraw for up to ten seconds.
            m_SessionConnections.add(
                connect(pStorage, &TProgressStorage::experienceDataReset, this, &Self::updateXPGraphData));
            m_SessionConnections.add(connect(
                pStorage, &TProgressStorage::configurationChangedFromUserInput, this, &Self::optionsChanged));
        }
        m_SessionConnections.add(
            connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &Self::optionsChanged));
        attachSidebarOptions(*pManager);
    }
    // Needed although onWidgetOptionsChanged emits it too, since that slot stops early without
    // sidebar options. The same goes for the experience update below.
    emit optionsChanged();
    onWidgetOptionsChanged();
    onExperienceInProgressStorageChanged();
}

bool TProgressWidgetController::isGaugeVisible() const
{
    // Premium is combined with the stored wish only on reading, so losing premium hides the gauge
    // without touching the wish.
    return m_pProgressStorage && m_pProgressStorage->getDesiredExperienceGaugeVisible() && hasPremium();
}

bool TProgressWidgetController::isGraphVisible() const
{
    return m_pProgressStorage && m_pProgressStorage->getDesiredXPGraphVisible() && hasPremium();
}

double TProgressWidgetController::xpGaugeTargetValue() const
{
    return m_pProgressStorage ? m_pProgressStorage->getExperienceGaugeTargetValue() * ProgressSecondsPerHour
                              : 0.0;
}

QString TProgressWidgetController::xpGaugeTargetValueString() const
{
    return m_pProgressStorage ? shared::formatFixed(xpGaugeTargetValue(), 0) : QString();
}

bool TProgressWidgetController::showBaseXp() const
{
    return m_pProgressStorage && m_pProgressStorage->getShowBaseXp();
}

double TProgressWidgetController::xpGaugeValue() const
{
    if (!m_pProgressStorage)
        return 0.0;
    return m_pProgressStorage->getActualExperienceTracker()->weightedRecentSum() * ProgressSecondsPerHour;
}

// Serves the four experience texts: base picks the tracker, perHour picks its hourly rate over its
// total. The rate passes through progressTruncated, so 1234.9 is formatted as 1234.
QString TProgressWidgetController::trackerTexts(bool base, bool perHour) const
{
    if (!m_pProgressStorage)
        return QStringLiteral("0");
    const auto &pTracker = base ? m_pProgressStorage->getBaseExperienceTracker()
                                : m_pProgressStorage->getActualExperienceTracker();
    const qint64 value = perHour ? progressTruncated(pTracker->experiencePerHour())
                                 : static_cast<qint64>(pTracker->getTotalExperience());
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value, false);
}

QString TProgressWidgetController::accumulatedXpString() const
{
    return trackerTexts(false, false);
}

QString TProgressWidgetController::xpPerHourString() const
{
    return trackerTexts(false, true);
}

QString TProgressWidgetController::baseAccumulatedXpString() const
{
    return trackerTexts(true, false);
}

QString TProgressWidgetController::baseXpPerHourString() const
{
    return trackerTexts(true, true);
}

std::int64_t TProgressWidgetController::getExperienceToNextLevel() const
{
    if (!m_pPlayerData)
        return 0;
    // n is the level to reach, and the cubic gives the total experience it takes. At level 7, n is
    // 8: 8 * (8 * 2 + 17) - 12 = 252, divided by 6 is 42, so 4200. The division leaves no
    // remainder for any whole n. The 16-bit cast wraps 65536 to n = 0, which yields -200.
    const auto n = static_cast<std::int64_t>(static_cast<std::uint16_t>(m_pPlayerData->getLevel() + 1));
    const std::int64_t required = 100 * ((n * (n * (n - 6) + 17) - 12) / 6);
    const std::uint64_t experience = m_pPlayerData->getExperience();
    // The sign is tested first, because a negative requirement would become a huge number in the
    // unsigned comparison. With 4200 required, 4000 held leaves 200, and 4200 or more gives 0.
    if (required <= 0 || experience >= static_cast<std::uint64_t>(required))
        return 0;
    return required - static_cast<std::int64_t>(experience);
}

QString TProgressWidgetController::experiencePointsNeededForNextLevel() const
{
    return shared::formatNumberWithThousandSeparators(static_cast<qint64>(getExperienceToNextLevel()));
}

double TProgressWidgetController::playerLevelProgress() const
{
    return m_pPlayerData ? m_pPlayerData->getLevelPercent() / 100.0 : 0.0;
}

QString TProgressWidgetController::timeToNextLevel() const
{
    if (!m_pProgressStorage)
        return QStringLiteral("-");
    const double perMinute = m_pProgressStorage->getActualExperienceTracker()->weightedRecentSum() * 60.0;
    // Written as a negation so that NaN is caught along with zero and negative rates before the
    // division.
    if (!(perMinute > 0.0))
        return QStringLiteral("-");
    const double minutes = std::trunc(static_cast<double>(getExperienceToNextLevel()) / perMinute);
    // 4200 missing points at 2 per second, or 120 per minute, make 35 minutes. 5999 minutes, or 99
    // hours 59 minutes, still pass; a quotient driven to infinity by a tiny rate stops here,
    // before the integer cast.
    if (minutes > ProgressLongestShownMinutes)
        return QStringLiteral("-");
    return shared::formatHoursAndMinutesShort(static_cast<qint64>(minutes));
}

// Each output keeps its own time stamp, so one change may refresh the gauge alone. A change inside
// an interval emits nothing for that output; the next change after the interval brings the current
// state.
void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    if (!m_pClockService)
        return;
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    if (now - m_LastTextsEmission > ProgressTextsInterval) {
        // Stamped before emitting, so a handler that leads back here finds the interval already
        // running.
        m_LastTextsEmission = now;
        emit experienceDataChangedForTexts();
    }
    if (now - m_LastGaugeEmission > ProgressGaugeInterval) {
        m_LastGaugeEmission = now;
        emit experienceDataChangedForGauge();
    }
    if (now - m_LastGraphEmission > ProgressGraphInterval) {
        m_LastGraphEmission = now;
        // The cached points must be filled before the signal, since QML reads them in response to
        // it.
        if (m_pProgressStorage)
            m_pProgressStorage->getExperienceGraphValues(m_XpHistory, m_XpGraphMaxY);
        emit experienceDataChangedForGraph();
    }
}

void TProgressWidgetController::updateXPGraphData()
{
    if (m_pProgressStorage)
        m_pProgressStorage->getExperienceGraphValues(m_XpHistory, m_XpGraphMaxY);
    emit experienceDataChangedForGraph();
}

void TProgressWidgetController::onXPGaugeTargetValueSelected(QString GaugeTargetString)
{
    bool ok = false;
    const double entered = GaugeTargetString.trimmed().toDouble(&ok);
    if (!ok || !m_pProgressStorage || !std::isfinite(entered))
        return;
    // The target is typed per hour but stored per second: 36000 becomes 10, while 0 or -5 count as
    // 1 per hour.
    const double perSecond = std::max(entered, 1.0) / ProgressSecondsPerHour;
    if (perSecond != m_pProgressStorage->getExperienceGaugeTargetValue())
        m_pProgressStorage->setExperienceGaugeTargetValue(perSecond);
    emit optionsChanged();
}

void TProgressWidgetController::onWidgetOptionsChanged()
{
    TAnalyticsWidgetControllerBase::onWidgetOptionsChanged();
    if (!m_pSidebarOptions)
        return;
    emit optionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::appendXPGaugeContextMenuEntries()
{
    const bool premium = hasPremium();
    if (premium) {
        addMenuEntry("progress_set_gauge_target", [this] {
            m_GaugeTargetDialog.showDialogWithText(QString::number(xpGaugeTargetValue(), 'g', 6));
        });
    }
    // The premium state is captured when the menu is built, so a click does what the entry offered
    // then. Without premium the entry starts unchecked, whatever the stored wish, and a click
    // leads to the store.
    addCheckableMenuEntry(
        "progress_show_gauge", isGaugeVisible(),
        [this, premium](bool checked) {
            if (!premium)
                publishOpenPremiumStore();
            else if (m_pProgressStorage)
                m_pProgressStorage->setDesiredExperienceGaugeVisible(checked);
        },
        premiumShortcut(premium));
}

void TProgressWidgetController::appendXPGraphContextMenuEntries()
{
    const bool premium = hasPremium();
    addCheckableMenuEntry(
        "progress_show_graph", isGraphVisible(),
        [this, premium](bool checked) {
            if (!premium)
                publishOpenPremiumStore();
            else if (m_pProgressStorage)
                m_pProgressStorage->setDesiredXPGraphVisible(checked);
        },
        premiumShortcut(premium));
}

void TProgressWidgetController::onShowContextMenu()
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    addMenuEntry("progress_reset", [this] {
        // Tested on the click and not while building the menu, because initializeWidget may have
        // dropped the storage in between.
        if (m_pProgressStorage)
            m_pProgressStorage->reset();
    });
    addMenuSeparator();
    addCheckableMenuEntry("progress_show_base_xp", showBaseXp(), [this](bool) {
        if (m_pProgressStorage)
            m_pProgressStorage->setShowBaseXp(!m_pProgressStorage->getShowBaseXp());
    });
    addMenuSeparator();
    appendXPGaugeContextMenuEntries();
    appendXPGraphContextMenuEntries();
    showContextMenu();
}

// Uses the same entry builder as the full menu, so a change to the gauge entries shows up in both.
void TProgressWidgetController::onShowXPGaugeContextMenu()
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    appendXPGaugeContextMenuEntries();
    showContextMenu();
}

void TProgressWidgetController::onShowXPGraphContextMenu()
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    appendXPGraphContextMenuEntries();
    showContextMenu();
}

} // namespace dravo::cyclopedia
