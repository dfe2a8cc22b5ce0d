#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace dravo::input {

// Opens the survey the player accepted, identified by its id and the
// participant's token.
class TGameActionOpenSurveyUrl : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::OpenSurveyPage;

    TGameActionOpenSurveyUrl(std::uint32_t surveyId, QString token)
        : m_SurveyId(surveyId)
        , m_Token(std::move(token))
    {
    }

    EGameActionType getActionType() const override { return ActionType; }
    std::uint32_t getSurveyId() const { return m_SurveyId; }
    const QString &getToken() const { return m_Token; }

private:
    std::uint32_t m_SurveyId;
    QString m_Token;
};

} // namespace dravo::input
