#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::news {

class TEventsStorage;

// The event calendar: the schedule as a month view from this month to the
// eleventh month after it, each day with its events' bars, its seasonal
// events' icon and their descriptions as tooltips, and the server time.
class TCalendarDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString currentTimeServer READ currentTimeServer CONSTANT)
    Q_PROPERTY(QDate todayDateServer READ todayDateServer CONSTANT)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)
    Q_PROPERTY(QVariantMap eventsMap READ eventsMap CONSTANT)

public:
    static constexpr const char *QmlFile = "qrc:/qml/CalendarDialog.qml";

    TCalendarDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TEventsStorage> pEventsStorage);
    ~TCalendarDialogController() override;

    QString currentTimeServer() const;
    QDate todayDateServer() const;
    QDate minimumDate() const;
    QDate maximumDate() const;
    QVariantMap eventsMap() const { return m_EventsMap; }
    const QVariantMap &seasonalEventsMap() const { return m_SeasonalEventsMap; }

    void createDialog() override;

    Q_INVOKABLE void closeButtonClicked() { closeDialog(); }
    Q_INVOKABLE QString getTooltipForDay(const QString &DateString) const;
    Q_INVOKABLE QString getSeasonalTooltipForDay(const QString &DateString) const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Shown again while open, the dialog is made anew from the storage's list.
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void buildEventEntries();
    void clearEventEntries();

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TEventsStorage> m_pEventsStorage;
    // Owns the entries of the two maps, so that QML never takes them over.
    QObject *m_pEntriesOwner = nullptr;
    QVariantMap m_EventsMap;
    QVariantMap m_SeasonalEventsMap;
};

} // namespace dravo::news
