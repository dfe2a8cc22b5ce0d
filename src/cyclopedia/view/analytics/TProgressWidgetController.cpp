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

#include <QLocale>
#include <QVector2D>

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

// The gauge and graph rates are shown per hour; the storage keeps them per second.
constexpr double ProgressSecondsPerHour = 3600.0;
constexpr ::shared::TMilliseconds ProgressTextsInterval = 999;
constexpr ::shared::TMilliseconds ProgressGaugeInterval = 49;
constexpr ::shared::TMilliseconds ProgressGraphInterval = 9999;

QString progressLengthVariants(std::int64_t value)
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint64>(value), false);
}

// Truncated toward zero; a loss stays negative, and no rate leaves the 64-bit range.
std::int64_t progressRateCount(double perHour)
{
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(perHour, -limit, limit));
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
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    m_GaugeTargetDialog.setIntOnly(true);
    m_OwnConnections.add(
        connect(&m_GaugeTargetDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &TProgressWidgetController::onXPGaugeTargetValueSelected));
    m_XpHistory.reserve(GraphPoints);
    for (int minute = -GraphPoints; minute < 0; ++minute)
        m_XpHistory.append(QVector2D(static_cast<float>(minute), 0.0F));
}

TProgressWidgetController::~TProgressWidgetController()
{
    m_GaugeTargetDialog.closeDialog();
    m_OwnConnections.disconnectAll();
}

void TProgressWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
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
        m_pProgressStorage = pManager->getPart<TProgressStorage>();
        using Self = TProgressWidgetController;
        if (TProgressStorage *pStorage = m_pProgressStorage.get()) {
            m_SessionConnections.add(connect(pStorage, &TProgressStorage::experienceDataChanged, this,
                &Self::onExperienceInProgressStorageChanged));
            m_SessionConnections.add(
                connect(pStorage, &TProgressStorage::experienceDataReset, this, &Self::updateXPGraphData));
            m_SessionConnections.add(connect(
                pStorage, &TProgressStorage::configurationChangedFromUserInput, this, &Self::optionsChanged));
        }
        attachSidebarOptions(*pManager);
        m_SessionConnections.add(
            connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &Self::optionsChanged));
    }
    emit optionsChanged();
    onWidgetOptionsChanged();
}

void TProgressWidgetController::onWidgetOptionsChanged()
{
    TAnalyticsWidgetControllerBase::onWidgetOptionsChanged();
    emit optionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::premiumStatusChanged()
{
    emit optionsChanged();
}

bool TProgressWidgetController::isGaugeVisible() const
{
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

const TExperienceChangeTracker *TProgressWidgetController::tracker(bool base) const
{
    if (!m_pProgressStorage)
        return nullptr;
    return (base ? m_pProgressStorage->getBaseExperienceTracker()
                 : m_pProgressStorage->getActualExperienceTracker())
        .get();
}

double TProgressWidgetController::xpGaugeValue() const
{
    const TExperienceChangeTracker *pTracker = tracker(false);
    return pTracker ? pTracker->experiencePerHour() : 0.0;
}

QString TProgressWidgetController::gainedText(bool base) const
{
    const TExperienceChangeTracker *pTracker = tracker(base);
    return progressLengthVariants(pTracker ? pTracker->getTotalExperience() : 0);
}

QString TProgressWidgetController::perHourText(bool base) const
{
    const TExperienceChangeTracker *pTracker = tracker(base);
    return progressLengthVariants(pTracker ? progressRateCount(pTracker->experiencePerHour()) : 0);
}

std::int64_t TProgressWidgetController::experienceForLevel(std::uint16_t level)
{
    const std::int64_t n = level;
    return 100 * ((n * (n * (n - 6) + 17) - 12) / 6);
}

std::int64_t TProgressWidgetController::getExperienceToNextLevel() const
{
    if (!m_pPlayerData)
        return 0;
    const auto nextLevel = static_cast<std::uint16_t>(m_pPlayerData->getLevel() + 1);
    const std::int64_t required = experienceForLevel(nextLevel);
    const game::TExperiencePoints experience = m_pPlayerData->getExperience();
    // Compared unsigned: an experience beyond the signed range has passed any level.
    if (required <= 0 || experience >= static_cast<game::TExperiencePoints>(required))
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
    const TExperienceChangeTracker *pTracker = tracker(false);
    if (pTracker == nullptr)
        return QStringLiteral("-");
    const double perMinute = pTracker->experiencePerMinute();
    if (!(perMinute > 0.0))
        return QStringLiteral("-");
    const double minutes = static_cast<double>(getExperienceToNextLevel()) / perMinute;
    if (minutes >= static_cast<double>(LongestLevelEstimateMinutes + 1))
        return QStringLiteral("-");
    return shared::formatHoursAndMinutesShort(static_cast<qint64>(static_cast<std::uint64_t>(minutes)));
}

void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    if (!m_pClockService)
        return;
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    if (now - m_LastTextsEmission > ProgressTextsInterval) {
        m_LastTextsEmission = now;
        emit experienceDataChangedForTexts();
    }
    if (now - m_LastGaugeEmission > ProgressGaugeInterval) {
        m_LastGaugeEmission = now;
        emit experienceDataChangedForGauge();
    }
    if (now - m_LastGraphEmission > ProgressGraphInterval) {
        m_LastGraphEmission = now;
        updateXPGraphData();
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
    bool parsed = false;
    const double entered = QLocale::c().toDouble(GaugeTargetString, &parsed);
    if (!parsed || !m_pProgressStorage)
        return;
    const double perSecond = std::max(entered, 1.0) / ProgressSecondsPerHour;
    if (perSecond != m_pProgressStorage->getExperienceGaugeTargetValue())
        m_pProgressStorage->setExperienceGaugeTargetValue(perSecond);
    emit optionsChanged();
}

void TProgressWidgetController::storeWish(void (TProgressStorage::*setter)(bool), bool visible)
{
    if (!hasPremium()) {
        publishOpenPremiumStore();
        return;
    }
    if (m_pProgressStorage)
        ((*m_pProgressStorage).*setter)(visible);
}

void TProgressWidgetController::toggleShowBaseXp()
{
    if (m_pProgressStorage)
        m_pProgressStorage->setShowBaseXp(!m_pProgressStorage->getShowBaseXp());
}

void TProgressWidgetController::appendXPGaugeContextMenuEntries()
{
    const bool premium = hasPremium();
    if (premium) {
        addMenuEntry("progress_set_gauge_target", [this] {
            m_GaugeTargetDialog.showDialogWithText(QString::number(xpGaugeTargetValue(), 'g', 6));
        });
    }
    addCheckableMenuEntry(
        "progress_show_gauge", isGaugeVisible(),
        [this](bool checked) { storeWish(&TProgressStorage::setDesiredExperienceGaugeVisible, checked); },
        premiumShortcut(premium));
}

void TProgressWidgetController::appendXPGraphContextMenuEntries()
{
    addCheckableMenuEntry(
        "progress_show_graph", isGraphVisible(),
        [this](bool checked) { storeWish(&TProgressStorage::setDesiredXPGraphVisible, checked); },
        premiumShortcut(hasPremium()));
}

void TProgressWidgetController::onShowContextMenu()
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    addMenuEntry("progress_reset", [this] {
        if (m_pProgressStorage)
            m_pProgressStorage->reset();
    });
    addMenuSeparator();
    addCheckableMenuEntry("progress_show_base_xp", showBaseXp(), [this](bool) { toggleShowBaseXp(); });
    addMenuSeparator();
    appendXPGaugeContextMenuEntries();
    appendXPGraphContextMenuEntries();
    showContextMenu();
}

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
