/*
 * Offers the player a choice of characters in a QML dialog and reports the confirmed pick by
 * signal. Showing it wraps each record in a QObject and keeps the offer id, which the confirmation
 * then carries. Each close hands the wrappers to deferred deletion and empties the list.
 */
#include "store/view/TMainCharacterChangeDialogController.h"

#include <QUrl>

namespace dravo::store {

TMainCharacterChangeDialogController::TMainCharacterChangeDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
{
    store::registerStoreServiceMetaTypes();
}

TMainCharacterChangeDialogController::~TMainCharacterChangeDialogController()
{
    // closeDialog already empties the list, so the later deleteMainCharInfos matters only when
    // there is no dialog item.
    if (dialogItem() != nullptr)
        closeDialog();
    deleteMainCharInfos();
}

void TMainCharacterChangeDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/MainCharacterChangeDialog.qml")));
}

void TMainCharacterChangeDialogController::showDialog(dravo::store::TOfferID OfferIDForMainCharChange,
    std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    closeDialog();
    m_OfferID = OfferIDForMainCharChange;
    m_PossibleMainCharacters = std::move(PossibleMainCharInfo);
    // The list is filled before the dialog is created because mainCharInfos is a CONSTANT
    // property: QML gets no signal about later additions.
    for (const store::TPossibleMainCharacterInformation &information : m_PossibleMainCharacters)
        m_MainCharInfos.append(new TQmlPossibleMainChar(information));
    if (dialogItem() == nullptr) {
        createDialog();
        gamewindow::TDialogControllerBase::showDialog();
    }
}

void TMainCharacterChangeDialogController::closeDialog()
{
    gamewindow::TDialogControllerBase::closeDialog();
    deleteMainCharInfos();
}

void TMainCharacterChangeDialogController::requestClose()
{
    closeDialog();
}

void TMainCharacterChangeDialogController::requestMainCharChange(QString ChosenCharacter)
{
    // An empty choice is ignored and the dialog stays open.
    if (ChosenCharacter.isEmpty())
        return;
    emit mainCharChangeConfirmed(m_OfferID, ChosenCharacter);
    closeDialog();
}

void TMainCharacterChangeDialogController::deleteMainCharInfos()
{
    // The closed dialog's item is deleted later and may still read them until then.
    for (QObject *pInformation : m_MainCharInfos)
        pInformation->deleteLater();
    m_MainCharInfos.clear();
}

} // namespace dravo::store
