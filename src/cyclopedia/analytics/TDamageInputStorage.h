#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

// One hit the character took.
struct TDamageTakenHit {
    std::uint32_t m_amount = 0;
    std::int32_t m_damageType = 0;
    // The attacker's name as the server sent it.
    QString m_sourceName;
    ::shared::TMilliseconds m_time = 0;
};

struct TDamageTypeAmount {
    std::int32_t m_damageType = 0;
    std::uint64_t m_amount = 0;
};

// What one attacker dealt, in all and by damage type (ascending).
struct TDamageTakenSource {
    QString m_name;
    std::uint64_t m_total = 0;
    std::vector<TDamageTypeAmount> m_amountsByType;
};

// The damage the character takes: in the session and in the last five
// minutes, the most within one second, by damage type (agony included), the
// five attackers that dealt the most, and a graph. Keeps the damage input
// analyser's settings with the character. Totals are 64-bit, so that a long
// session never wraps.
class TDamageInputStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    static constexpr std::size_t TopSources = 5;
    using TGraph = std::array<std::int32_t, 60>;

    TDamageInputStorage();
    ~TDamageInputStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    // Recomputes the recent values at most every 401 ms and the graph every
    // 4 s (recent) or 30 s (session).
    virtual void updateForFrame(const ::shared::TMilliseconds &now);

    // Counted at once in the session values; the recent ones follow at the next update.
    void addDamageTaken(std::uint32_t amount, std::int32_t damageType, const QString &sourceName,
        ::shared::TMilliseconds now);
    // Clears every value; the settings stay.
    void reset();

    std::uint64_t getSessionDamageTaken() const { return m_sessionDamageTaken; }
    std::uint64_t getRecentDamageTaken() const { return m_recentDamageTaken; }
    std::uint64_t getMaxDamageTakenPerSecond() const { return m_maxDamageTakenPerSecond; }
    const std::vector<TDamageTypeAmount> &getSessionDamageTakenByType() const { return m_sessionByType; }
    // In the order the types first appeared.
    const std::vector<TDamageTypeAmount> &getRecentDamageTakenByType() const { return m_recentByType; }
    // By total, then name, once there are more than five; else by name.
    const std::vector<TDamageTakenSource> &getTopSessionSources() const { return m_topSessionSources; }
    // By total, then name, once there are more than five; else in the order they first hit.
    const std::vector<TDamageTakenSource> &getTopRecentSources() const { return m_topRecentSources; }
    const TGraph &getDamageTakenGraphValues() const { return m_graph; }

    bool getShowSessionValues() const { return m_showSessionValues; }
    bool getShowDamageGraph() const { return m_showDamageGraph; }
    bool getShowDamageTypes() const { return m_showDamageTypes; }
    bool getShowDamageSources() const { return m_showDamageSources; }
    // Also the graph's mode, which is rebuilt at the next frame.
    void setShowSessionValues(bool show);
    void setShowDamageGraph(bool show);
    void setShowDamageTypes(bool show);
    void setShowDamageSources(bool show);

signals:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();

private:
    void updateRecentValues(::shared::TMilliseconds now);
    void updateGraph();

    bool m_showSessionValues = false;
    bool m_showDamageGraph = true;
    bool m_showDamageTypes = true;
    bool m_showDamageSources = true;
    ::shared::TMilliseconds m_lastSecondsUpdate = 0;
    // 0 makes the graph due.
    ::shared::TMilliseconds m_lastGraphUpdate = 0;
    std::uint64_t m_sessionDamageTaken = 0;
    std::uint64_t m_recentDamageTaken = 0;
    std::uint64_t m_maxDamageTakenPerSecond = 0;
    // Oldest first; the last is the newest second.
    std::vector<std::uint64_t> m_seconds;
    std::vector<TDamageTakenHit> m_recentHits;
    std::vector<TDamageTypeAmount> m_sessionByType;
    // By name, so that a hit finds its source by binary search.
    std::vector<TDamageTakenSource> m_sessionSources;
    std::vector<TDamageTakenSource> m_topSessionSources;
    std::vector<TDamageTakenSource> m_topRecentSources;
    std::vector<TDamageTypeAmount> m_recentByType;
    TGraph m_graph {};
};

} // namespace dravo::cyclopedia
