/*
 * Shows a message with a set of buttons and turns clicks and key presses into signals.
 * setupMessageDialog copies the buttons, fills the QML item and shows it. Keys are matched against
 * the buttons' shortcuts and then take the same path as a mouse click, through
 * onDialogButtonClicked. That method sends the general buttonClicked first and then accept or
 * discard.
 */
#include "gamewindow/dialogs/TMessageDialogController.h"

#include "shared/textformatting/ShortenedText.h"

#include <QList>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>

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
        // The controller owns its copies, as the caller's set is often a temporary. Holding them
        // by unique_ptr keeps the addresses given to QML valid while the vector grows.
        m_Buttons.push_back(std::make_unique<TMessageDialogButton>(button));
        buttonObjects.append(m_Buttons.back().get());
    }

    createDialog();
    // Without an item the texts and buttons are still stored, so caption() and buttons() answer
    // correctly.
    if (QQuickItem *pItem = dialogItem()) {
        pItem->setProperty("textCentered", m_TextCentered);
        pItem->setProperty("caption", m_Caption);
        // A server's plain message may be far longer than a dialog can show.
        pItem->setProperty("message",
            m_MessageDialogTextFormat == PLAIN_TEXT
                ? shared::shortenedText(m_Message, shared::MaximumShownMessageLength)
                : m_Message);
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
    // OK and YES count as accepting, CANCEL and NO as discarding. A USER_DEFINED button is
    // reported through buttonClicked alone.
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
    // Read after the signals, so a receiver can still change the setting for this very click.
    if (m_CloseOnButtonClick)
        closeDialog();
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    // Looking up Return is enough for buttons made with ReturnKeys, since that flag adds both
    // Return and Enter.
    pressButtonsWithShortcut(QKeySequence(Qt::Key_Return));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    pressButtonsWithShortcut(QKeySequence(Qt::Key_Escape));
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    // Qt packs a key and its modifiers into one integer, so Ctrl+S matches a button with that
    // exact sequence and not one with plain S.
    pressButtonsWithShortcut(QKeySequence(Key | Modifiers));
}

void TMessageDialogController::pressButtonsWithShortcut(const QKeySequence &sequence)
{
    // One key press answers the dialog once: the first button that has the
    // key wins, even when a receiver sets the dialog up anew meanwhile.
    const auto it = std::find_if(m_Buttons.cbegin(), m_Buttons.cend(),
        [&sequence](const auto &pButton) { return pButton->hasShortcut(sequence); });
    if (it == m_Buttons.cend())
        return;
    // Copied out before any signal is sent, because a new set-up destroys the button that the
    // iterator points to.
    const int identifier = static_cast<int>((*it)->identifier());
    const QQuickItem *pItem = dialogItem();
    // With no item the box counts as unchecked.
    const bool checkBoxIsChecked = pItem && pItem->property("checkBoxIsChecked").toBool();
    onDialogButtonClicked(identifier, checkBoxIsChecked);
}

} // namespace dravo::gamewindow
