/*
 * Shows one question at a time and remembers what it is for: ask replaces both text and purpose,
 * takePurpose hands the purpose out once, and reset drops an unanswered question.
 */
#include "skillwheel/view/TSkillWheelQuestionDialog.h"

#include "gamewindow/dialogs/TMessageDialogController.h"

#include <utility>

namespace skillwheel {

TSkillWheelQuestionDialog::TSkillWheelQuestionDialog(QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : m_pDialog(std::make_unique<dravo::gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
{
    m_pDialog->setCloseOnButtonClick(true);
}

TSkillWheelQuestionDialog::~TSkillWheelQuestionDialog() = default;

void TSkillWheelQuestionDialog::ask(ESkillWheelQuestion purpose, const QString &caption,
    const QString &message, const dravo::gamewindow::TMessageDialogButtons &buttons)
{
    m_Purpose = purpose;
    m_pDialog->setupMessageDialog(caption, message, buttons);
    m_pDialog->showDialog();
}

ESkillWheelQuestion TSkillWheelQuestionDialog::takePurpose()
{
    // Cleared while being read, so a repeated answer gets NoQuestion and a follow-up question
    // asked afterwards keeps its own purpose.
    return std::exchange(m_Purpose, NoQuestion);
}

void TSkillWheelQuestionDialog::reset()
{
    m_pDialog->closeDialog();
    m_Purpose = NoQuestion;
}

} // namespace skillwheel
