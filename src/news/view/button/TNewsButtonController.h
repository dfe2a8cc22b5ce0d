#pragma once

#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "news/storage/NewsTypes.h"
#include "shared/highlighttimer/THighlightTimer.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <cstdint>
#include <memory>

namespace dravo::news {

// The button bar's news button: lit for ten minutes when the server or a news
// reply points to news, and opening the news of the type pointed to.
class TNewsButtonController : public gamewindow::TButtonBarHighlightButton {
    Q_OBJECT

public:
    static constexpr int HighlightMilliseconds = 600000;
    static constexpr const char *QmlFile = "qrc:/qml/NewsButton.qml";

    explicit TNewsButtonController(int highlightMilliseconds = HighlightMilliseconds);

    QUrl viewSource() const override { return QUrl(QString::fromLatin1(QmlFile)); }
    bool highlighted() const override { return m_HighlightTimer.isHighlighted(); }
    std::int32_t pendingNewsType() const { return m_PendingNewsType; }

public slots:
    void onOpenNewsButtonClicked();
    void onClicked() override { onOpenNewsButtonClicked(); }
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;
    void onShowGameNewsMessage(dravo::news::ENewsType NewsType, bool NotificationOnly);
    void onHighlightNewsButtonEnds();

private:
    void endHighlight();

    ::shared::THighlightTimer m_HighlightTimer;
    std::int32_t m_PendingNewsType = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace dravo::news
