/*
 * Runs one text prompt from preset to answer: showDialogWithText stores the preset, makes the item
 * and shows it, and each answer closes the dialog before its signal goes out. A receiver can
 * therefore open the same dialog again from its handler.
 */
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"

#include <QUrl>

#include <utility>

namespace dravo::gamewindow {

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QString caption, QString description,
    std::uint32_t maxInputLength, QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : TDialogControllerBase(pEngine, pDialogParentItem, pParent)
    , m_Caption(std::move(caption))
    , m_Description(std::move(description))
    , m_MaxInputLength(maxInputLength)
    , m_ConfirmLable(qtTrId("ok"))
{
}

void TGenericEnterTextDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml")));
}

void TGenericEnterTextDialogController::showDialogWithText(const QString &text)
{
    // Stored before createDialog because enteredText is a CONSTANT property that the new item
    // reads once.
    m_EnteredText = text;
    createDialog();
    showDialog();
}

void TGenericEnterTextDialogController::setIntOnly(bool intOnly)
{
    if (m_IntOnly == intOnly)
        return;
    m_IntOnly = intOnly;
    emit changed();
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    closeDialog();
    emit abort();
}

void TGenericEnterTextDialogController::onOkClicked(const QString &EnteredText)
{
    closeDialog();
    // With the default setting "" ends in abort, while "0" is sent as textEntered.
    if (EnteredText.isEmpty() && !m_AcceptEmptyText) {
        m_EnteredText.clear();
        emit abort();
        return;
    }
    m_EnteredText = EnteredText;
    emit textEntered(m_EnteredText);
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    destroyDialog();
}

} // namespace dravo::gamewindow
