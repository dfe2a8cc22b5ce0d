#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace dravo::cyclopedia {

class TProgressStorage;

// The hunting session: when it began, the creatures killed since, and a tick
// once a second of frame time on which its length and the experience shown
// with it refresh. Shares the session's experience counts.
class THuntingSessionStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage);
    ~THuntingSessionStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    // The first frame begins the session.
    virtual void updateForFrame(::shared::TMilliseconds now);

    void addKilledMonster(const QString &name);
    // Begins the session anew, the experience counts with it.
    void reset();
    // Runs up to a second ahead of the clock: it ends at the next tick.
    ::shared::TMilliseconds getSessionLength() const { return m_nextTick - m_sessionStart; }
    const std::map<QString, std::int32_t> &getKilledMonsters() const { return m_killedMonsters; }
    const std::shared_ptr<TProgressStorage> &getProgressStorage() const { return m_pProgressStorage; }
    bool getShowBaseXp() const { return m_showBaseXp; }
    void setShowBaseXp(bool show);

signals:
    void sessionLengthChanged();
    void experienceChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    // 0 until the first frame.
    ::shared::TMilliseconds m_sessionStart = 0;
    ::shared::TMilliseconds m_nextTick = 0;
    std::map<QString, std::int32_t> m_killedMonsters;
    bool m_showBaseXp = false;
};

} // namespace dravo::cyclopedia
