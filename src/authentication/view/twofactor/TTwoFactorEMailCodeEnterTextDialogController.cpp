#include "authentication/view/twofactor/TTwoFactorEMailCodeEnterTextDialogController.h"

#include <QUrl>
#include <QVariant>

#include <utility>

namespace dravo::authentication {

TTwoFactorEMailCodeEnterTextDialogController::TTwoFactorEMailCodeEnterTextDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QString caption, QString description,
    QString buttonDescription)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_caption(std::move(caption))
    , m_description(std::move(description))
    , m_buttonDescription(std::move(buttonDescription))
{
}

void TTwoFactorEMailCodeEnterTextDialogController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/TwoFactorEMailTextEnterDialog.qml")));
    pushToItem("caption", m_caption);
    pushToItem("description", m_description);
    pushToItem("buttonDescription", m_buttonDescription);
    pushToItem("maxInputLength", m_maxInputLength);
    pushToItem("enteredText", m_enteredText);
    pushToItem("intOnly", m_intOnly);
    pushToItem("buttonVisible", m_buttonVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::showWithText(const QString &text)
{
    m_enteredText = text;
    createDialog();
    showDialog();
}

void TTwoFactorEMailCodeEnterTextDialogController::finishDialog()
{
    destroyDialog();
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfo(const QString &additionalInfo)
{
    m_additionalInfo = additionalInfo;
    pushToItem("additionalInfo", m_additionalInfo);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfoTextVisible(bool visible)
{
    m_additionalInfoTextVisible = visible;
    pushToItem("additionalInfoTextVisible", m_additionalInfoTextVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setButtonVisible(bool visible)
{
    m_buttonVisible = visible;
    pushToItem("buttonVisible", m_buttonVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::onCancelClicked()
{
    closeDialog();
    emit abort();
}

void TTwoFactorEMailCodeEnterTextDialogController::onOkClicked(const QString &text)
{
    closeDialog();
    if (text.isEmpty()) {
        m_enteredText.clear();
        emit abort();
        return;
    }
    m_enteredText = text;
    emit textEntered(m_enteredText);
}

void TTwoFactorEMailCodeEnterTextDialogController::onButtonClicked()
{
    emit buttonClicked();
}

void TTwoFactorEMailCodeEnterTextDialogController::onControllerFinished()
{
    finishDialog();
}

void TTwoFactorEMailCodeEnterTextDialogController::pushToItem(const char *name, const QVariant &value)
{
    if (QQuickItem *pItem = dialogItem())
        pItem->setProperty(name, value);
}

} // namespace dravo::authentication
