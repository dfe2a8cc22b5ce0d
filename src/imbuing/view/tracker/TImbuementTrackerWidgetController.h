#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"

#include <QString>

#include <memory>

namespace dravo::config {
class TSidebarOptions;
struct TImbuementTrackerWidgetOptions;
} // namespace dravo::config

namespace dravo::imbuing {

class TImbuedObjectsSortFilterProxyModel;

using EVisualizationType = qmlcomponents::TDravoEnumsQmlType::EVisualizationType;

// The remaining time of an imbuement as the tracker shows it: the long and
// the short form, joined by the length-variant separator.
QString formatImbuementRemainingTime(std::int64_t milliseconds);
// Less than an hour is almost gone (an empty slot too), up to three hours used.
EVisualizationType visualizationOf(std::int64_t milliseconds);

// The imbuement tracker: the imbued items the character wears, each with its
// imbuements and their remaining times, as far as the player's choice of
// remaining-time classes lists them. A click on an item opens its menu.
class TImbuementTrackerWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *imbuedObjectsModel READ imbuedObjectsModel CONSTANT FINAL)
    // The items listed, which the widget's height follows.
    Q_PROPERTY(int imbuedObjectsCount READ imbuedObjectsCount NOTIFY imbuedObjectsCountChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/ImbuementTrackerWidget.qml";

    TImbuementTrackerWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TImbuementTrackerWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QObject *imbuedObjectsModel() const;
    int imbuedObjectsCount() const { return m_ImbuedObjectsCount; }

signals:
    void imbuedObjectsCountChanged();

public slots:
    void onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void optionsContextMenu();
    void onImbuedObjectsChanged();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void sendTracking(bool tracked) const;
    void updateImbuedObjectsCount();

    std::unique_ptr<TImbuedObjectsSortFilterProxyModel> m_pImbuedObjectsModel;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    int m_ImbuedObjectsCount = 0;
};

} // namespace dravo::imbuing
