#include "news/view/calendar/TCalendarDialogController.h"

#include "news/events/TEventQMLEntry.h"
#include "news/events/TEventsUploader.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/DateTimeFormatting.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <utility>

namespace dravo::news {
namespace {

const QString DayKeyFormat = QStringLiteral("yyyy-MM-dd");

bool showsBefore(const QObject *pLeft, const QObject *pRight)
{
    const auto *pA = static_cast<const TEventQMLEntry *>(pLeft);
    const auto *pB = static_cast<const TEventQMLEntry *>(pRight);
    return pA->displayPriority() != pB->displayPriority() ? pA->displayPriority() < pB->displayPriority()
                                                          : pA->title() < pB->title();
}

QString tooltipOf(const QVariantMap &map, const QString &dateString)
{
    QString tooltip;
    for (const QObject *pObject : map.value(dateString).value<QList<QObject *>>()) {
        const auto *pEntry = static_cast<const TEventQMLEntry *>(pObject);
        appendEventTooltip(tooltip, pEntry->title(), pEntry->description());
    }
    return tooltip;
}

} // namespace

TCalendarDialogController::TCalendarDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TEventsStorage> pEventsStorage)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClock(std::move(pClock))
    , m_pEventsStorage(std::move(pEventsStorage))
{
    qRegisterMetaType<QList<QObject *>>();
}

TCalendarDialogController::~TCalendarDialogController()
{
    destroyDialog();
    clearEventEntries();
}

QString TCalendarDialogController::currentTimeServer() const
{
    return m_pClock ? shared::formatServerDateTime(m_pClock->getCurrentDateTime()) : QString();
}

QDate TCalendarDialogController::todayDateServer() const
{
    if (!m_pClock)
        return QDate::currentDate();
    return m_pClock->getCurrentDateTime().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin"))).date();
}

QDate TCalendarDialogController::minimumDate() const
{
    const QDate today = todayDateServer();
    return QDate(today.year(), today.month(), 1);
}

QDate TCalendarDialogController::maximumDate() const
{
    const QDate lastMonth = minimumDate().addMonths(11);
    return QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());
}

void TCalendarDialogController::buildEventEntries()
{
    clearEventEntries();
    if (!m_pEventsStorage)
        return;
    // Days outside the range the calendar can show are never looked at; an
    // event over many years would otherwise make an entry for each of its days.
    const QDate first = minimumDate();
    const QDate last = maximumDate();
    for (const TEventInformation &event : m_pEventsStorage->events()) {
        if (!event.startDate.isValid() || !event.endDate.isValid())
            continue;
        QVariantMap &map = event.isSeasonal ? m_SeasonalEventsMap : m_EventsMap;
        for (QDate day = std::max(event.startDate, first); day <= std::min(event.endDate, last);
             day = day.addDays(1)) {
            const QString key = day.toString(DayKeyFormat);
            QList<QObject *> entries = map.value(key).value<QList<QObject *>>();
            const bool marked = !event.isSeasonal && (day == event.startDate || day == event.endDate);
            entries.append(new TEventQMLEntry(event, marked));
            map.insert(key, QVariant::fromValue(entries));
        }
    }
    for (QVariantMap *pMap : { &m_EventsMap, &m_SeasonalEventsMap }) {
        for (auto day = pMap->begin(); day != pMap->end(); ++day) {
            QList<QObject *> entries = day.value().value<QList<QObject *>>();
            std::sort(entries.begin(), entries.end(), showsBefore);
            day.value() = QVariant::fromValue(entries);
        }
    }
}

void TCalendarDialogController::clearEventEntries()
{
    // Deleted after the item that was made from them, which goes later too.
    for (QVariantMap *pMap : { &m_EventsMap, &m_SeasonalEventsMap }) {
        for (const QVariant &day : std::as_const(*pMap)) {
            for (QObject *pEntry : day.value<QList<QObject *>>())
                pEntry->deleteLater();
        }
        pMap->clear();
    }
}

QString TCalendarDialogController::getTooltipForDay(const QString &DateString) const
{
    return tooltipOf(m_EventsMap, DateString);
}

QString TCalendarDialogController::getSeasonalTooltipForDay(const QString &DateString) const
{
    return tooltipOf(m_SeasonalEventsMap, DateString);
}

void TCalendarDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TCalendarDialogController::showDialog()
{
    // The open item read the entries it shows once; it goes before they do.
    if (dialogItem())
        destroyDialog();
    buildEventEntries();
    createDialog();
    TDialogControllerBase::showDialog();
}

void TCalendarDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    clearEventEntries();
}

void TCalendarDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == OpenCalendarActionType)
        showDialog();
}

} // namespace dravo::news
