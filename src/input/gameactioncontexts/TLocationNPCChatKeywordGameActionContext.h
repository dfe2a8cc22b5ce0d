#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <QString>

#include <utility>

namespace dravo::input {

// A keyword that a non-player character offered in the chat.
class TLocationNPCChatKeywordGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 7;

    explicit TLocationNPCChatKeywordGameActionContext(QString keyword)
        : m_keyword(std::move(keyword))
    {
    }

    int getKind() const override { return Kind; }
    const QString &getKeyword() const { return m_keyword; }

private:
    QString m_keyword;
};

} // namespace dravo::input
