#include "news/view/calendar/TCalendarDialogController.h"

#include "input/gameactions/GameActionType.h"
#include "news/events/TEventQMLEntry.h"
#include "news/events/TEventsUploader.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/DateTimeFormatting.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <map>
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
    TEventTooltip tooltip;
    for (const QObject *pObject : map.value(dateString).value<QList<QObject *>>()) {
        if (tooltip.isFull())
            break;
        const auto *pEntry = static_cast<const TEventQMLEntry *>(pObject);
        tooltip.add(pEntry->title(), pEntry->description());
    }
    return tooltip.finished();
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
    // Goes as a closing does: off the dialog stack, its closing announced,
    // then its entries (children of this object, so deleted with it).
    TDialogControllerBase::closeDialog();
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
    static const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    return m_pClock->getCurrentDateTime().toTimeZone(berlin).date();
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
    m_pEntriesOwner = new QObject(this);
    // Days outside the range the calendar can show are never looked at; an
    // event over many years would otherwise make an entry for each of its days.
    const QDate first = minimumDate();
    const QDate last = first.addMonths(12).addDays(-1);
    // Collected by day first: a list taken out of a QVariant and put back for
    // every entry would be copied each time.
    std::map<QDate, QList<QObject *>> days[2];
    for (const TEventInformation &event : m_pEventsStorage->events()) {
        if (!event.startDate.isValid() || !event.endDate.isValid())
            continue;
        auto &eventDays = days[event.isSeasonal ? 1 : 0];
        for (QDate day = std::max(event.startDate, first); day <= std::min(event.endDate, last);
             day = day.addDays(1)) {
            const bool marked = !event.isSeasonal && (day == event.startDate || day == event.endDate);
            auto *pEntry = new TEventQMLEntry(event, marked);
            pEntry->setParent(m_pEntriesOwner);
            eventDays[day].append(pEntry);
        }
    }
    for (int seasonal = 0; seasonal < 2; ++seasonal) {
        QVariantMap &map = seasonal ? m_SeasonalEventsMap : m_EventsMap;
        for (auto &[day, entries] : days[seasonal]) {
            std::sort(entries.begin(), entries.end(), showsBefore);
            map.insert(day.toString(DayKeyFormat), QVariant::fromValue(entries));
        }
    }
}

void TCalendarDialogController::clearEventEntries()
{
    // The entries go after the item that was made from them, which goes
    // later too; they go together, as one deferred deletion.
    m_EventsMap.clear();
    m_SeasonalEventsMap.clear();
    if (m_pEntriesOwner)
        m_pEntriesOwner->deleteLater();
    m_pEntriesOwner = nullptr;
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
    if (pGameAction && pGameAction->getActionType() == input::EGameActionType::OpenEventCalendar)
        showDialog();
}

} // namespace dravo::news
