#include "game/view/edittext/TEditTextController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "game/view/edittext/TEditTextUIData.h"
#include "input/gameactions/ReportGameActions.h"

namespace dravo::game {

TEditTextController::TEditTextController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pModelData(std::make_unique<TEditTextUIData>())
{
}

TEditTextController::~TEditTextController() = default;

void TEditTextController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/EditTextDialog.qml")));
}

void TEditTextController::setEditedText(TEditIdentifier editIdentifier, const QString &text,
    const QString &textAuthor, std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance)
{
    m_EditIdentifier = editIdentifier;
    m_TextAuthor = textAuthor;
    m_pModelData->setEditText(text);
    m_pModelData->setAppearanceInstance(std::move(pAppearanceInstance));
}

QObject *TEditTextController::modelData() const
{
    return m_pModelData.get();
}

void TEditTextController::abortEditing()
{
    closeDialog();
    m_pModelData->setAppearanceInstance(nullptr);
}

void TEditTextController::reportText()
{
    emit publishGameAction(std::make_shared<input::TGameActionReportText>(
        m_TextAuthor, static_cast<std::int32_t>(m_EditIdentifier), m_pModelData->editText()));
}

} // namespace dravo::game
