/*
 * Turns the figures of four storages of a character into strings for a QML widget, into a text and
 * into a JSON object. initializeWidget() ties the storages' signals to the controller's own, and
 * QML then reads the properties again; each getter looks its storage up anew and falls back to
 * zero or an empty value when there is none. The kills are the exception, as they are pushed into
 * a model. For a save the content is built first, then a job on the player file writer picks a
 * free path and writes, and the outcome comes back as a chat message.
 */
#include "cyclopedia/view/analytics/THuntingSessionWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "game/IGameSession.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSimple.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace dravo::cyclopedia {
namespace {

using shared::formatLargeNumberWithLengthVariants;

// A plain cast would turn totals above the signed maximum negative. So 500 stays 500, while 2 to
// the power of 63 becomes 9223372036854775807.
qint64 clampedToSigned(std::uint64_t value)
{
    return static_cast<qint64>(std::min<std::uint64_t>(value, std::numeric_limits<qint64>::max()));
}

// Used for the widget's properties; the exports format their numbers with plain() instead.
QString signedLengthVariants(std::int64_t value)
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint64>(value), false);
}

// The overloads differ in signedness, and only the unsigned one has to clamp. On platforms where
// std::int64_t is long, a qlonglong matches neither exactly and the call is ambiguous, which is
// why the exports cast gainWasteSum() first.
QString plain(std::int64_t value)
{
    return shared::formatNumberWithThousandSeparators(static_cast<qint64>(value));
}

QString plain(std::uint64_t value)
{
    return shared::formatNumberWithThousandSeparators(clampedToSigned(value));
}

QString subentry(const QString &text)
{
    return qtTrId("subentry_prefix").arg(text);
}

// Characters that would lead a file name out of its directory.
QString withoutSeparators(QString fileName)
{
    // Both kinds go on every platform, and nothing takes their place: "logs/../a.txt" becomes the
    // single name "logs..a.txt".
    return fileName.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
}

// The white of the system messages in the server log.
constexpr QRgb ExportMessageColor = shared::style::MessageColor;

} // namespace

// Without a writer passed in, the controller makes its own, so saveExport() can use m_pWriter
// unchecked. The file system helper has no such fallback: when it is null, saveExport() does
// nothing.
THuntingSessionWidgetController::THuntingSessionWidgetController(QQuickItem *pGameWindowQuickItem,
    QQmlEngine *pEngine, std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::huntingSessionAnalyserWidgetOptions,
              &config::TSidebarOptions::setHuntingSessionAnalyserWidgetOptions,
              &config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged })
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    // Single shot, so that one quiet spell gives one signal; the next looted item has to start the
    // timer again.
    m_LootedItemsTimer.setSingleShot(true);
    m_LootedItemsTimer.setInterval(LootedItemsQuietMilliseconds);
    // The loot is quiet for the whole time: a coarse timer may fire a twentieth early.
    m_LootedItemsTimer.setTimerType(Qt::PreciseTimer);
    connect(
        &m_LootedItemsTimer, &QTimer::timeout, this, &THuntingSessionWidgetController::lootedItemsChanged);
}

THuntingSessionWidgetController::~THuntingSessionWidgetController() = default;

// A storage can be missing on its own, so callers test the pointer they need. The result shares
// ownership, so a storage stays alive for as long as the caller holds its pointer.
THuntingSessionWidgetController::TStorages THuntingSessionWidgetController::storages() const
{
    if (!m_pGameSession)
        return {};
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (!pManager)
        return {};
    return { pManager->getPart<THuntingSessionStorage>(), pManager->getPart<TProgressStorage>(),
        pManager->getPart<TGainWasteStorage>(), pManager->getPart<TImpactStorage>() };
}

void THuntingSessionWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to come first, as storages() below reads the session from m_pGameSession. The parameter
    // is moved from here and must not be used afterwards.
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    if (pManager != nullptr) {
        using Self = THuntingSessionWidgetController;
        const TStorages s = storages();
        QTimer *pTimer = &m_LootedItemsTimer;
        if (s.pGainWaste) {
            // start() on a running timer begins the wait anew, so a burst of loot lists the items
            // once. With items at 0, 100 and 200 ms, lootedItemsChanged is emitted at about 450
            // ms.
            m_SessionConnections.add(connect(s.pGainWaste.get(), &TGainWasteStorage::lootedItemsChanged,
                pTimer, qOverload<>(&QTimer::start)));
            // Gain and waste lead to the same signal because the balance depends on both: a change
            // of either one makes gainWasteSum out of date.
            m_SessionConnections.add(connect(s.pGainWaste.get(),
                &TGainWasteStorage::lootedItemsMetricsChanged, this, &Self::gainOrWasteChanged));
            m_SessionConnections.add(connect(s.pGainWaste.get(),
                &TGainWasteStorage::wastedItemsMetricsChanged, this, &Self::gainOrWasteChanged));
        }
        if (s.pImpact) {
            m_SessionConnections.add(connect(
                s.pImpact.get(), &TImpactStorage::damageDataChanged, this, &Self::damageOrHealingChanged));
            m_SessionConnections.add(connect(
                s.pImpact.get(), &TImpactStorage::healingDataChanged, this, &Self::damageOrHealingChanged));
        }
        if (s.pHunting) {
            m_SessionConnections.add(connect(s.pHunting.get(), &THuntingSessionStorage::sessionLengthChanged,
                this, &Self::sessionLengthChanged));
            // Goes to a method and not straight to a signal, because the model has to be refilled
            // with the new kills.
            m_SessionConnections.add(connect(s.pHunting.get(), &THuntingSessionStorage::killedMonstersChanged,
                this, &Self::onKilledMonstersChanged));
            // toggleShowBaseXp() emits nothing itself; this connection is how the widget hears
            // that showBaseXp has to be read again.
            m_SessionConnections.add(
                connect(s.pHunting.get(), &THuntingSessionStorage::configurationChangedFromUserInput, this,
                    &Self::characterConfigurationChanged));
        }
        if (s.pProgress) {
            m_SessionConnections.add(connect(
                s.pProgress.get(), &TProgressStorage::experienceDataChanged, this, &Self::experienceChanged));
        }
        attachSidebarOptions(*pManager);
        m_SessionConnections.add(
            connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &Self::characterConfigurationChanged));
        // The connections report later changes only, so the state that is already there has to be
        // applied and announced by hand.
        onWidgetOptionsChanged();
        emit characterConfigurationChanged();
    }
    // Runs with or without a session. When there is none the getters return zeros and empty
    // values, and these signals make the widget drop the figures of the session before. The loot
    // list is announced at once here, without the timer's wait.
    emit lootedItemsChanged();
    emit gainOrWasteChanged();
    emit sessionLengthChanged();
    emit damageOrHealingChanged();
    emit experienceChanged();
    onKilledMonstersChanged();
}

void THuntingSessionWidgetController::onKilledMonstersChanged()
{
    // Without a storage the model is given an empty map, so that kills of an earlier session do
    // not stay on show.
    const auto pHunting = storages().pHunting;
    m_KilledMonsters.setKills(pHunting ? pHunting->getKilledMonsters() : std::map<QString, std::int32_t> {});
}

bool THuntingSessionWidgetController::showBaseXp() const
{
    const auto pHunting = storages().pHunting;
    return pHunting && pHunting->getShowBaseXp();
}

QString THuntingSessionWidgetController::sessionLengthString() const
{
    const auto pHunting = storages().pHunting;
    // Milliseconds to whole minutes, rounded down, with a negative length counted as 0. For
    // example 5430000 ms give 90 minutes and "01:30h". The width of 2 is a minimum and hours do
    // not roll over into days, so 6000 minutes read "100:00h".
    const std::int64_t minutes =
        pHunting ? std::max<std::int64_t>(pHunting->getSessionLength() / 60000, 0) : 0;
    return QStringLiteral("%1:%2h")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Yields 0 both when nothing was gained and when the storage or tracker is missing. Callers that
// show the two cases differently have to check m_pGameSession themselves, as the string getters
// below do.
std::int64_t THuntingSessionWidgetController::experience(bool base) const
{
    const auto pProgress = storages().pProgress;
    if (!pProgress)
        return 0;
    const auto &pTracker =
        base ? pProgress->getBaseExperienceTracker() : pProgress->getActualExperienceTracker();
    return pTracker ? pTracker->getTotalExperience() : 0;
}

std::int64_t THuntingSessionWidgetController::experiencePerHour(bool base) const
{
    const auto pProgress = storages().pProgress;
    if (!pProgress)
        return 0;
    const auto &pTracker =
        base ? pProgress->getBaseExperienceTracker() : pProgress->getActualExperienceTracker();
    if (!pTracker)
        return 0;
    const double rate = pTracker->experiencePerHour();
    // Casting a double outside the range of the target integer is undefined, so the rate is
    // clamped first. The limit lies just below the signed maximum of about 9.223e18: a rate of
    // 1e30 becomes 9200000000000000000, and an ordinary 1234.9 is cut to 1234.
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(rate, -limit, limit));
}

QString THuntingSessionWidgetController::accumulatedXpString() const
{
    return m_pGameSession ? signedLengthVariants(experience(false)) : QStringLiteral("0");
}

// Without a session a rate is an empty string, while the matching total reads "0". The hourly
// damage and healing below follow the same rule.
QString THuntingSessionWidgetController::xpPerHourString() const
{
    return m_pGameSession ? signedLengthVariants(experiencePerHour(false)) : QString();
}

QString THuntingSessionWidgetController::baseAccumulatedXpString() const
{
    return m_pGameSession ? signedLengthVariants(experience(true)) : QStringLiteral("0");
}

QString THuntingSessionWidgetController::baseXpPerHourString() const
{
    return m_pGameSession ? signedLengthVariants(experiencePerHour(true)) : QString();
}

std::uint64_t THuntingSessionWidgetController::totalGain() const
{
    const auto pGainWaste = storages().pGainWaste;
    return pGainWaste ? pGainWaste->getLootedTotalValue() : 0;
}

std::uint64_t THuntingSessionWidgetController::totalWaste() const
{
    const auto pGainWaste = storages().pGainWaste;
    return pGainWaste ? pGainWaste->getWastedTotalValue() : 0;
}

std::uint64_t THuntingSessionWidgetController::totalDamage() const
{
    const auto pImpact = storages().pImpact;
    return pImpact ? pImpact->getSessionDamage() : 0;
}

std::uint64_t THuntingSessionWidgetController::totalHealing() const
{
    const auto pImpact = storages().pImpact;
    return pImpact ? pImpact->getSessionHealing() : 0;
}

// Asked from the storage as the damage of the last hour, not worked out from totalDamage() and the
// session length. healingPerHour() does the same for healing.
std::uint64_t THuntingSessionWidgetController::damagePerHour() const
{
    const auto pImpact = storages().pImpact;
    return pImpact ? pImpact->getLastHourDamage() : 0;
}

std::uint64_t THuntingSessionWidgetController::healingPerHour() const
{
    const auto pImpact = storages().pImpact;
    return pImpact ? pImpact->getLastHourHealing() : 0;
}

QString THuntingSessionWidgetController::gainString() const
{
    return formatLargeNumberWithLengthVariants(totalGain());
}

QString THuntingSessionWidgetController::wasteString() const
{
    return formatLargeNumberWithLengthVariants(totalWaste());
}

qlonglong THuntingSessionWidgetController::gainWasteSum() const
{
    // Both totals are made signed before subtracting, since an unsigned difference would wrap
    // round when the waste is larger. A gain of 5000 and a waste of 7500 give -2500.
    return analytics::saturatingSubtract(clampedToSigned(totalGain()), clampedToSigned(totalWaste()));
}

QString THuntingSessionWidgetController::gainWasteSumString() const
{
    return signedLengthVariants(gainWasteSum());
}

QString THuntingSessionWidgetController::damageString() const
{
    return formatLargeNumberWithLengthVariants(totalDamage());
}

QString THuntingSessionWidgetController::damagePerHourString() const
{
    return m_pGameSession ? formatLargeNumberWithLengthVariants(damagePerHour()) : QString();
}

QString THuntingSessionWidgetController::healingString() const
{
    return formatLargeNumberWithLengthVariants(totalHealing());
}

QString THuntingSessionWidgetController::healingPerHourString() const
{
    return m_pGameSession ? formatLargeNumberWithLengthVariants(healingPerHour()) : QString();
}

QStringList THuntingSessionWidgetController::lootedItems() const
{
    QStringList lines;
    if (const auto pGainWaste = storages().pGainWaste) {
        // The count is filled in before the name. arg() replaces the lowest place marker in the
        // whole string, so a "%1" within a name would be overwritten if another arg() on the same
        // string followed.
        for (const TGainWasteItemRow &row : pGainWaste->getLootedItemTotals())
            lines << subentry(qtTrId("huntinganalyser_item").arg(row.m_count).arg(row.m_name));
    }
    return lines;
}

QStringList THuntingSessionWidgetController::killedMonsters() const
{
    QStringList lines;
    if (const auto pHunting = storages().pHunting) {
        for (const auto &[name, count] : pHunting->getKilledMonsters())
            lines << killedMonsterLine(name, count);
    }
    return lines;
}

QString THuntingSessionWidgetController::getSessionStartString() const
{
    // The session's own clock comes first; the system clock stands in when there is no session or
    // it has no clock service.
    const QDateTime now = m_pGameSession && m_pGameSession->getClockService()
        ? m_pGameSession->getClockService()->getCurrentDateTime()
        : QDateTime::currentDateTime();
    const auto pHunting = storages().pHunting;
    // The start is not stored but counted back from now. At 14:30:00 a length of 5430000 ms is
    // 5430 seconds, which gives 12:59:30. A negative length counts as 0, so the start is then the
    // present time.
    const qint64 lengthSeconds = pHunting ? std::max<qint64>(pHunting->getSessionLength() / 1000, 0) : 0;
    return shared::formatLocalTimestamp(now.toSecsSinceEpoch() - lengthSeconds, true);
}

QString THuntingSessionWidgetController::createSessionText() const
{
    if (!m_pGameSession)
        return QString();
    const bool base = showBaseXp();
    const QDateTime now = m_pGameSession->getClockService()
        ? m_pGameSession->getClockService()->getCurrentDateTime()
        : QDateTime::currentDateTime();
    QStringList lines { qtTrId("huntinganalyser_session_time")
                            .arg(getSessionStartString(),
                                shared::formatLocalTimestamp(now.toSecsSinceEpoch(), true)) };
    // Label and value go into one arg() call, which fills both markers in a single pass, so a
    // percent sign with a digit in a translated label is left as it is.
    const auto line = [&lines](const char *label, const QString &value) {
        lines << QStringLiteral("%1: %2").arg(qtTrId(label), value);
    };
    line("huntinganalyser_sessionlength", sessionLengthString());
    // The base values appear only when the option is on, each directly before its actual
    // counterpart.
    if (base)
        line("huntinganalyser_base_xpgain", plain(experience(true)));
    line("huntinganalyser_xpgain", plain(experience(false)));
    if (base)
        line("huntinganalyser_base_xp_per_hour", plain(experiencePerHour(true)));
    line("huntinganalyser_xp_per_hour", plain(experiencePerHour(false)));
    line("huntinganalyser_gain", plain(totalGain()));
    line("huntinganalyser_waste", plain(totalWaste()));
    line("huntinganalyser_gain_waste_sum", plain(static_cast<std::int64_t>(gainWasteSum())));
    line("damage", plain(totalDamage()));
    line("huntinganalyser_dph", plain(damagePerHour()));
    line("healing", plain(totalHealing()));
    line("huntinganalyser_hph", plain(healingPerHour()));
    lines << qtTrId("huntinganalyser_killed_monsters") + QLatin1Char(':');
    const QStringList kills = killedMonsters();
    // An empty list still gets one line saying so, so its heading never stands alone. The JSON
    // export writes an empty array instead.
    lines << (kills.isEmpty() ? QStringList { subentry(qtTrId("huntinganalyser_no_kills")) } : kills);
    lines << qtTrId("huntinganalyser_looted_items") + QLatin1Char(':');
    const QStringList loot = lootedItems();
    lines << (loot.isEmpty() ? QStringList { subentry(qtTrId("huntinganalyser_no_loot")) } : loot);
    return lines.join(QLatin1Char('\n'));
}

QJsonObject THuntingSessionWidgetController::createSessionJson() const
{
    QJsonObject json;
    if (!m_pGameSession)
        return json;
    const bool base = showBaseXp();
    const QDateTime now = m_pGameSession->getClockService()
        ? m_pGameSession->getClockService()->getCurrentDateTime()
        : QDateTime::currentDateTime();
    // The keys are translated labels, so they follow the language in use. insert() replaces the
    // value of an existing key, so the labels used here have to differ from one another in every
    // translation. The order of the calls does not matter, because QJsonObject keeps its keys
    // sorted.
    const auto member = [&json](
                            const char *key, const QJsonValue &value) { json.insert(qtTrId(key), value); };
    member("huntinganalyser_session_start", getSessionStartString());
    member("huntinganalyser_session_end", shared::formatLocalTimestamp(now.toSecsSinceEpoch(), true));
    member("huntinganalyser_session_length", sessionLengthString());
    // The figures are written as strings with thousand separators, as in the text export; only the
    // counts of kills and loot further down are JSON numbers.
    member("huntinganalyser_xpgain", plain(experience(false)));
    member("huntinganalyser_xp_per_hour", plain(experiencePerHour(false)));
    if (base) {
        member("huntinganalyser_base_xpgain", plain(experience(true)));
        member("huntinganalyser_base_xp_per_hour", plain(experiencePerHour(true)));
    }
    member("huntinganalyser_gain", plain(totalGain()));
    member("huntinganalyser_waste", plain(totalWaste()));
    member("huntinganalyser_gain_waste_sum", plain(static_cast<std::int64_t>(gainWasteSum())));
    member("damage", plain(totalDamage()));
    member("huntinganalyser_dph", plain(damagePerHour()));
    member("healing", plain(totalHealing()));
    member("huntinganalyser_hph", plain(healingPerHour()));
    const TStorages s = storages();
    QJsonArray kills;
    if (s.pHunting) {
        // Reads the storage directly, because killedMonsters() returns finished lines in which
        // name and count can no longer be told apart.
        for (const auto &[name, count] : s.pHunting->getKilledMonsters())
            kills.append(QJsonObject { { qtTrId("name"), name }, { qtTrId("Count"), count } });
    }
    member("huntinganalyser_killed_monsters", kills);
    QJsonArray loot;
    if (s.pGainWaste) {
        for (const TGainWasteItemRow &row : s.pGainWaste->getLootedItemTotals()) {
            // JSON numbers are doubles here, which hold whole counts exactly up to
            // 9007199254740992.
            loot.append(QJsonObject {
                { qtTrId("name"), row.m_name }, { qtTrId("Count"), static_cast<double>(row.m_count) } });
        }
    }
    member("huntinganalyser_looted_items", loot);
    return json;
}

void THuntingSessionWidgetController::copySessionToClipboard()
{
    // The clipboard is not touched here. The text is built at once and travels in the action, so
    // later changes of the session do not alter it; without a session it is empty.
    emit publishGameAction(
        std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(createSessionText()));
}

QString THuntingSessionWidgetController::exportFileName(const QString &extension)
{
    // Hours, minutes and seconds are written without colons, which Windows does not allow in file
    // names: 14:07:09 becomes "140709".
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    // The separators are removed after the template is filled in, so that those of the translated
    // template go as well.
    return withoutSeparators(qtTrId("huntinganalyser_session_export_file_name").arg(stamp, extension));
}

QString THuntingSessionWidgetController::newExportFilePath(
    const shared::TDravoFileSystemHelper &files, const QString &fileName)
{
    const QDir directory = files.getLogDirectory();
    const auto pFiles = files.getFileSystemHelper();
    // A second export within the same second gets a file of its own.
    QString path = directory.absoluteFilePath(fileName);
    // completeBaseName() cuts at the last dot only, so "a.b.txt" splits into "a.b" and "txt" and
    // the copy number lands right before the extension.
    const QFileInfo name(fileName);
    // Counting starts at 2, as the file without a number is the first. If "session.txt" and
    // "session-2.txt" exist, the result is "session-3.txt".
    for (int copy = 2; pFiles->fileExists(path); ++copy) {
        path = directory.absoluteFilePath(
            QStringLiteral("%1-%2.%3").arg(name.completeBaseName()).arg(copy).arg(name.suffix()));
    }
    return path;
}

void THuntingSessionWidgetController::saveExport(const QString &extension, TExportWrite write)
{
    if (!m_pFileSystemHelper)
        return;
    // Fixed when the save is asked for, so the stamp in the name tells the time of the request and
    // not the time when the writer gets to it.
    const QString fileName = exportFileName(extension);
    // The job captures its own pointer to the helper and no this, so it does not touch the
    // controller from the writer's thread and the helper lives until the job is done.
    m_pWriter->writeRequestedFile(
        [pFiles = m_pFileSystemHelper, fileName, write = std::move(write)] {
            // Chosen right before the write and not at the request, so that a file written by an
            // earlier export in the same second is found and avoided.
            const QString path = newExportFilePath(*pFiles, fileName);
            write(*pFiles, path);
            return path;
        },
        this,
        [this, fileName](const QString &path, const QString &failure) {
            // A non-empty failure text is what marks a failed save. The message names the file by
            // fileName, since path is the result of the job that did not succeed.
            if (!failure.isEmpty()) {
                emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
                    input::TGameActionAddTextMessage::SystemChatMessageType,
                    qtTrId("save_file_failed").arg(fileName),
                    QColor(input::TGameActionAddTextMessage::ClientErrorColor)));
                return;
            }
            emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
                input::TGameActionAddTextMessage::SystemChatMessageType,
                qtTrId("huntinganalyser_session_saved").arg(path), QColor(ExportMessageColor)));
        });
}

void THuntingSessionWidgetController::saveSessionToTextFile()
{
    // The capture is evaluated here, before the writer gets the job, so the session is read on the
    // calling thread and the job holds nothing but finished UTF-8 bytes.
    saveExport(QStringLiteral("txt"),
        [text = createSessionText().toUtf8()](const shared::TDravoFileSystemHelper &files,
            const QString &path) { files.getFileSystemHelper()->writeFile(path, text); });
}

void THuntingSessionWidgetController::saveSessionToJsonFile()
{
    // As with the text, the document is complete before the job is handed over; turning it into
    // bytes is left to writeJsonFile().
    saveExport(QStringLiteral("json"),
        [document = QJsonDocument(createSessionJson())](const shared::TDravoFileSystemHelper &files,
            const QString &path) { files.writeJsonFile(path, document); });
}

void THuntingSessionWidgetController::toggleShowBaseXp()
{
    if (const auto pHunting = storages().pHunting)
        pHunting->setShowBaseXp(!pHunting->getShowBaseXp());
}

void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    // When the menu cannot be cleared, no entries are added and nothing is shown.
    if (!clearContextMenu())
        return;
    // Nothing is reset here: the entry only publishes an action, and the widget follows once the
    // storages signal their changes.
    addMenuEntry("huntinganalyser_reset_session", [this] {
        emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
            input::EGameActionType::ResetHuntingSession));
    });
    addMenuSeparator();
    // The tick shows the option as it is when the menu is built. The new state passed on a click
    // is ignored, because toggleShowBaseXp() inverts whatever value the storage holds at that
    // moment.
    addCheckableMenuEntry("huntinganalyser_show_base_xp", showBaseXp(), [this](bool) { toggleShowBaseXp(); });
    addMenuSeparator();
    addMenuEntry("copy_to_clipboard", [this] { copySessionToClipboard(); });
    addMenuEntry("huntinganalyser_save_data_to_file", [this] { saveSessionToTextFile(); });
    addMenuEntry("huntinganalyser_save_data_to_json", [this] { saveSessionToJsonFile(); });
    showContextMenu();
}

} // namespace dravo::cyclopedia
