#include "gamewindow/dialogs/TMessageDialogController.h"

#include <QList>
#include <QQuickItem>
#include <QUrl>

namespace dravo::gamewindow {

TMessageDialogController::TMessageDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : TDialogControllerBase(pEngine, pDialogParentItem, pParent)
{
    TMessageDialogButton::registerMetaTypes();
}

TMessageDialogController::~TMessageDialogController() = default;

void TMessageDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qmlcomponents/DravoMessageDialog.qml")));
}

void TMessageDialogController::setupMessageDialog(
    const QString &caption, const QString &message, const TMessageDialogButtons &buttons)
{
    m_Caption = caption;
    m_Message = message;
    m_Buttons.clear();
    QList<QObject *> buttonObjects;
    for (const TMessageDialogButton &button : buttons) {
        m_Buttons.push_back(std::make_unique<TMessageDialogButton>(button));
        buttonObjects.append(m_Buttons.back().get());
    }

    createDialog();
    if (QQuickItem *pItem = dialogItem()) {
        pItem->setProperty("textCentered", m_TextCentered);
        pItem->setProperty("caption", m_Caption);
        pItem->setProperty("message", m_Message);
        // The empty list first makes the button row rebuild even for a set of the same length.
        pItem->setProperty("buttons", QVariant::fromValue(QList<QObject *>()));
        pItem->setProperty("buttons", QVariant::fromValue(buttonObjects));
    }
    showDialog();
}

void TMessageDialogController::setMessageDialogTextFormat(EMessageDialogTextFormat format)
{
    if (m_MessageDialogTextFormat == format)
        return;
    m_MessageDialogTextFormat = format;
    emit messageDialogTextFormatChanged();
}

void TMessageDialogController::onDialogButtonClicked(const QVariant &Identifier, bool CheckBoxIsChecked)
{
    const auto identifier = static_cast<EButtonIdentifier>(Identifier.toInt());
    emit buttonClicked(identifier, CheckBoxIsChecked);
    switch (identifier) {
    case EButtonIdentifier::OK:
    case EButtonIdentifier::YES:
        emit acceptClicked(CheckBoxIsChecked);
        break;
    case EButtonIdentifier::CANCEL:
    case EButtonIdentifier::NO:
        emit discardClicked(CheckBoxIsChecked);
        break;
    case EButtonIdentifier::USER_DEFINED:
        break;
    }
    if (m_CloseOnButtonClick)
        closeDialog();
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    pressButtonsWithShortcut(QKeySequence(Qt::Key_Return));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    pressButtonsWithShortcut(QKeySequence(Qt::Key_Escape));
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    pressButtonsWithShortcut(QKeySequence(Key | Modifiers));
}

void TMessageDialogController::pressButtonsWithShortcut(const QKeySequence &sequence)
{
    // A receiver may set the dialog up anew while a button is pressed: the
    // list is looked at again on every step, by index.
    for (std::size_t index = 0; index < m_Buttons.size(); ++index) {
        if (!m_Buttons[index]->hasShortcut(sequence))
            continue;
        const QQuickItem *pItem = dialogItem();
        const bool checkBoxIsChecked = pItem && pItem->property("checkBoxIsChecked").toBool();
        onDialogButtonClicked(static_cast<int>(m_Buttons[index]->identifier()), checkBoxIsChecked);
    }
}

} // namespace dravo::gamewindow
