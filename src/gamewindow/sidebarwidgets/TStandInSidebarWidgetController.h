#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebarwidgets/SidebarWidgetKinds.h"

#include <QString>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::gamewindow {

// A sidebar widget whose own content is not built yet: a titled frame that
// the player can place, resize and close, and whose size the character's
// options keep.
class TStandInSidebarWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT

public:
    static constexpr const char *QmlFile = "qrc:/qml/SidebarStandInWidget.qml";

    TStandInSidebarWidgetController(EWidgetType type, const QString &title,
        TSidebarWidgetSizeAccess sizeAccess, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);

    EWidgetType widgetType() const { return m_Type; }
    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    EWidgetType m_Type;
    TSidebarWidgetSizeAccess m_SizeAccess;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace dravo::gamewindow
