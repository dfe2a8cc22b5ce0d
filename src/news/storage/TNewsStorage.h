#pragma once

#include <QObject>

#include <optional>

namespace dravo::news {

// What the news service is asked for depends on the account: returners and
// players due a reward get other news. This holds the account's flags; a
// change of them makes the cached news stale.
class TNewsStorage : public QObject {
    Q_OBJECT

public:
    virtual void setAccountNewsFlags(bool isReturner, bool showRewardNews);

    bool isReturner() const { return m_Flags && m_Flags->isReturner; }
    bool showRewardNews() const { return m_Flags && m_Flags->showRewardNews; }

signals:
    void newsChanged();

private:
    struct TAccountNewsFlags {
        bool isReturner;
        bool showRewardNews;
    };

    std::optional<TAccountNewsFlags> m_Flags;
};

} // namespace dravo::news
