#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::config {
class TClientOptions;
}
namespace dravo::input {
class IGameAction;
}

namespace systemsurvey {

// Invites the player to a survey. The answer is kept in the client options so
// that an answered survey is not offered again and "ask later" is offered
// only the first time.
class TSurveyInvitationDialogController : public dravo::gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ invitationText NOTIFY contentChanged)
    Q_PROPERTY(QString dateString READ dateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ showAskLater NOTIFY contentChanged)

public:
    // The answer states kept with the survey id.
    enum EAnswerState : std::int32_t {
        NotYetShown = 0,
        AskAgainLater = 1,
        Answered = 2,
    };

    TSurveyInvitationDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<dravo::config::TClientOptions> pClientOptions);

    void createDialog() override;

    void setInvitation(std::uint32_t surveyId, const QString &invitationText, const QString &invitationToken,
        std::uint32_t endTimestamp);
    void setShowAskLater(bool showAskLater);
    void storeInvitationAnswer(std::int32_t answerState);

    std::uint32_t surveyId() const { return m_SurveyID; }
    const QString &invitationText() const { return m_InvitationText; }
    QString dateString() const;
    bool showAskLater() const { return m_ShowAskLater; }

signals:
    void contentChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onYesClicked();
    void onNoClicked();
    void onAskLaterClicked();

private:
    std::shared_ptr<dravo::config::TClientOptions> m_pClientOptions;
    std::uint32_t m_SurveyID = 0;
    QString m_InvitationText;
    QString m_InvitationToken;
    std::uint32_t m_EndTimestamp = 0;
    bool m_ShowAskLater = false;
};

} // namespace systemsurvey
