#pragma once

#include "highscores/values/THighscoreEntry.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace dravo::highscores {

class THighscoresProtocolMessageHandler;

// The server's last highscores reply: the filter choices it offers, the
// filter values the page was computed for, the page's rows and the paging
// numbers. Only the protocol handler writes it.
class THighscoresStorage : public QObject {
    Q_OBJECT

public:
    THighscoresStorage() = default;

    int resultCode() const { return m_resultCode; }
    const QStringList &worldNames() const { return m_worldNames; }
    const QString &selectedWorldName() const { return m_selectedWorldName; }
    const std::vector<int> &selectedWorldTypes() const { return m_selectedWorldTypes; }
    const std::vector<THighscoresChoice> &vocationFilters() const { return m_vocationFilters; }
    int selectedVocationFilter() const { return m_selectedVocationFilter; }
    const std::vector<THighscoresChoice> &categories() const { return m_categories; }
    int selectedCategory() const { return m_selectedCategory; }
    const std::vector<THighscoreEntry> &entries() const { return m_entries; }
    std::uint32_t currentPage() const { return m_currentPage; }
    std::uint32_t totalPages() const { return m_totalPages; }
    int selectedIndex() const { return m_selectedIndex; }
    bool showLoyaltyTitle() const { return m_showLoyaltyTitle; }
    EValueType valueType() const { return m_valueType; }
    // Seconds since 1970-01-01 UTC of the server's last computation of the list.
    std::uint32_t lastUpdate() const { return m_lastUpdate; }

signals:
    // The last reply was an error; only the result code changed.
    void highScoresError();
    // A complete reply was stored.
    void highScoresUpdated();

private:
    friend class THighscoresProtocolMessageHandler;

    int m_resultCode = 0;
    QStringList m_worldNames;
    QString m_selectedWorldName;
    std::vector<int> m_selectedWorldTypes;
    std::vector<THighscoresChoice> m_vocationFilters;
    int m_selectedVocationFilter = -1;
    std::vector<THighscoresChoice> m_categories;
    int m_selectedCategory = 0;
    std::vector<THighscoreEntry> m_entries;
    std::uint32_t m_currentPage = 0;
    std::uint32_t m_totalPages = 0;
    int m_selectedIndex = 0;
    bool m_showLoyaltyTitle = false;
    EValueType m_valueType = EValueType::Skill;
    std::uint32_t m_lastUpdate = 0;
};

} // namespace dravo::highscores
