#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <QString>

#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::creatures {

class TUnjustifiedPointsStorage;

// The sidebar widget of the character's unjustified kills: how close each of
// the three windows (24 hours, 7 days, 30 days) is to the next player-killer
// mark, how long the current mark lasts and how many PvP situations are
// open, beside the character's current and next mark.
class TUnjustifiedPointsWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(float progressDay READ progressDay NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ fullKillsToNextSkullDay NOTIFY displayDataChanged)
    Q_PROPERTY(float progressWeek READ progressWeek NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ fullKillsToNextSkullWeek NOTIFY displayDataChanged)
    Q_PROPERTY(float progressMonth READ progressMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ fullKillsToNextSkullMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint skullDuration READ skullDuration NOTIFY displayDataChanged)
    Q_PROPERTY(uint openPvpSituationCount READ openPvpSituationCount NOTIFY displayDataChanged)
    Q_PROPERTY(QString currentSkullSource READ currentSkullSource NOTIFY displayDataChanged)
    Q_PROPERTY(QString nextSkullSource READ nextSkullSource NOTIFY displayDataChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/unjustifiedpointswidget.qml";

    // Throws std::runtime_error when the widget's item cannot be made.
    TUnjustifiedPointsWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TUnjustifiedPointsWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    // Shares of the way to the next mark, 0 to 1 (the server's percent).
    float progressDay() const;
    float progressWeek() const;
    float progressMonth() const;
    uint fullKillsToNextSkullDay() const;
    uint fullKillsToNextSkullWeek() const;
    uint fullKillsToNextSkullMonth() const;
    // Days the current mark still lasts.
    uint skullDuration() const;
    uint openPvpSituationCount() const;
    // The picture of the character's red or black mark; empty for any other.
    QString currentSkullSource() const;
    // The black mark once the character has a red or black one, else the red.
    QString nextSkullSource() const;

signals:
    void displayDataChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void connectPlayerKillerModeChangedToDisplayDataChanged();
    void onPlayerCreatureAddedToCreatureStorage();

private:
    // The character's player-killer mark; 0 without session or character.
    std::uint8_t playerKillerMark() const;
    bool hasPlayerCreature() const;

    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace dravo::creatures
