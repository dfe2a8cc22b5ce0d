#include "game/view/edittext/TEditTextUIData.h"

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::game {

TEditTextUIData::~TEditTextUIData() = default;

void TEditTextUIData::setEditText(const QString &text)
{
    if (text == m_EditText)
        return;
    m_EditText = text;
    emit editTextChanged();
}

void TEditTextUIData::setShowReportButton(bool show)
{
    if (show == m_ShowReportButton)
        return;
    m_ShowReportButton = show;
    emit showReportButtonChanged();
}

void TEditTextUIData::setAppearanceInstance(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance)
{
    m_pAppearanceInstance = std::move(pInstance);
}

} // namespace dravo::game
