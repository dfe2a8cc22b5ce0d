/*
 * Opens one dialog for several kinds of text and sends the edited text back in the message that
 * fits the kind. Each show method fills a TEditTextContent, hands it to the model data and calls
 * open, which records what the answer will need and builds a fresh dialog item. submitNewText
 * closes the dialog and lets send pick the message by the recorded kind; abortEditing closes it
 * without sending. The content has to be set before open, because the new item reads it while it
 * is created.
 */
#include "game/view/edittext/TEditTextController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "game/IGameSession.h"
#include "game/view/edittext/TEditTextUIData.h"
#include "input/gameactions/ReportGameActions.h"
#include "proto/ClientChatMessages.pb.h"

#include <QUrl>

namespace dravo::game {
namespace {

// The explanation above an object's text and whether it may be changed.
std::pair<QString, bool> editTextDescription(const appearances::TAppearanceType *pType, const QString &text,
    const QString &author, const QString &date)
{
    // Without a type neither flag holds, so a text that comes without an object is read-only.
    const bool writable = pType != nullptr && pType->m_IsWritable;
    const bool writableOnce = pType != nullptr && pType->m_IsWritableOnce;
    const QString enterNewText = QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");
    // Whether there is text already decides which flags count. A write-once object is editable
    // while it is empty and read-only as soon as it carries a single character; a writable one is
    // editable in both cases.
    if (text.isEmpty()) {
        if (writable || writableOnce)
            return { qtTrId("edit_text_writable") + enterNewText, true };
        return { qtTrId("edit_text_unwritable"), false };
    }
    // Without an author a date is left out as well. When both are known, one arg call fills both
    // places, so a "%2" in the author's name is not replaced by the date.
    QString description;
    if (author.isEmpty())
        description = qtTrId("edit_text_no_author");
    else if (date.isEmpty())
        description = qtTrId("edit_text_name_only").arg(author);
    else
        description = qtTrId("edit_text_name_plus_date").arg(author, date);
    // A text once written stays on a write-once object.
    if (!writable)
        return { description, false };
    return { description + enterNewText, true };
}

} // namespace

TEditTextController::TEditTextController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem, pParent)
    , m_pModelData(std::make_unique<TEditTextUIData>())
{
}

TEditTextController::~TEditTextController() = default;

void TEditTextController::createDialog()
{
    // An existing item is kept, so a caller that needs new values on screen has to close the
    // dialog first, as open does.
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/EditTextDialog.qml")));
}

void TEditTextController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An open dialog would answer under an identifier of the old session, so it is closed before
    // the new session is stored.
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
        return;
    m_Connections.add(connect(pHandler.get(), &TEditTextProtocolMessageHandler::requestEditTextDialog, this,
        &TEditTextController::showEditTextDialog));
    m_Connections.add(connect(pHandler.get(), &TEditTextProtocolMessageHandler::requestEditListDialog, this,
        &TEditTextController::showEditListDialog));
    m_Connections.add(connect(pHandler.get(), &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
        this, &TEditTextController::showEditGuildMessageDialog));
}

QObject *TEditTextController::modelData() const
{
    // The controller keeps ownership. The same object serves every opening, and only its content
    // is exchanged.
    return m_pModelData.get();
}

void TEditTextController::showEditTextDialog(TEditIdentifier EditIdentifier, QString Text,
    std::size_t MaximumTextLength,
    std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
    bool RecentlyTraded, QString TextDate)
{
    // Stays null without an instance, and the checks below then turn the warning and the report
    // button off.
    const appearances::TAppearanceType *pType =
        pAppearanceInstance ? &pAppearanceInstance->getAppearanceType() : nullptr;
    auto [description, editable] = editTextDescription(pType, Text, TextAuthor, TextDate);
    TEditTextContent content;
    content.caption = editable ? qtTrId("edit_text_caption") : qtTrId("edit_text_show_text");
    content.description = std::move(description);
    content.editable = editable;
    content.maximumLength = MaximumTextLength;
    // A stamped letter with a sender may pretend to come from the game's makers.
    content.showPhishingWarning = pType != nullptr &&
        pType->m_ID == appearances::TSpecialMeaningAppearanceIds::current().m_StampedLetterID &&
        !TextAuthor.isEmpty();
    // A report names the author and quotes the text, so the button needs both besides the object's
    // flag.
    content.showReportButton =
        pType != nullptr && pType->m_IsReportable && !Text.isEmpty() && !TextAuthor.isEmpty();
    content.showRecentlyTradedWarning = RecentlyTraded;
    // Text is moved only now because the checks above still ask whether it is empty.
    content.text = std::move(Text);
    content.pObject = std::move(pAppearanceInstance);
    m_pModelData->setContent(std::move(content));
    open(ObjectText, EditIdentifier, 0, std::move(TextAuthor));
}

void TEditTextController::showEditListDialog(
    TEditIdentifier EditIdentifier, QString Text, EEditListType EditListType)
{
    TEditTextContent content;
    content.caption = qtTrId("edit_text_edit_list");
    content.description = qtTrId("edit_text_one_per_line");
    content.text = std::move(Text);
    content.editable = true;
    content.maximumLength = MaximumListLength;
    m_pModelData->setContent(std::move(content));
    open(List, EditIdentifier, EditListType, QString());
}

void TEditTextController::showEditGuildMessageDialog(QString Text)
{
    TEditTextContent content;
    content.caption = qtTrId("edit_text_caption");
    content.text = std::move(Text);
    content.editable = true;
    content.maximumLength = MaximumGuildMessageLength;
    m_pModelData->setContent(std::move(content));
    // The answer to a guild message carries no identifier and no list type, so both are 0.
    open(GuildMessage, 0, 0, QString());
}

void TEditTextController::showReadOnlyText(QString DialogCaption, QString Text)
{
    TEditTextContent content;
    content.caption = std::move(DialogCaption);
    // The size is read before Text is moved away; afterwards it could be 0. The content's editable
    // flag keeps its default of false, which makes the dialog read-only.
    content.maximumLength = static_cast<std::size_t>(Text.size());
    content.text = std::move(Text);
    m_pModelData->setContent(std::move(content));
    open(ObjectText, 0, 0, QString());
}

void TEditTextController::open(
    EEditKind kind, TEditIdentifier editIdentifier, std::int32_t listType, QString author)
{
    // Recorded for every kind, so that no identifier, list type or author of an earlier opening is
    // left over for the next answer or report.
    m_EditKind = kind;
    m_EditIdentifier = editIdentifier;
    m_ListType = listType;
    m_TextAuthor = std::move(author);
    // The properties are constant: a new item reads the new values.
    closeDialog();
    createDialog();
    showDialog();
}

void TEditTextController::submitNewText(const QString &NewText)
{
    closeDialog();
    m_pModelData->releaseObject();
    // send uses the session without a check of its own, so this test must stay. Without a session
    // the new text is dropped, but the dialog is closed and the object released all the same.
    if (m_pGameSession)
        send(NewText);
}

void TEditTextController::send(const QString &text) const
{
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
        return;
    switch (m_EditKind) {
    case ObjectText: {
        protobuf::protocol::GameclientMessageEditText message;
        message.set_value_1(m_EditIdentifier);
        // toStdString encodes as UTF-8, so more bytes than characters can be sent: an "é" takes
        // two.
        message.set_text(text.toStdString());
        emit pHandler->sendEditText(message);
        break;
    }
    case List: {
        protobuf::protocol::GameclientMessageEditList message;
        // The list type is kept as a plain integer and becomes the message's own type only here.
        message.set_list_kind(toEditListType(m_ListType));
        message.set_value_2(m_EditIdentifier);
        message.set_text(text.toStdString());
        emit pHandler->sendEditList(message);
        break;
    }
    case GuildMessage: {
        protobuf::protocol::GameclientMessageEditGuildMessage message;
        message.set_text(text.toStdString());
        emit pHandler->sendEditGuildMessage(message);
        break;
    }
    }
}

void TEditTextController::abortEditing()
{
    closeDialog();
    m_pModelData->releaseObject();
}

void TEditTextController::reportText()
{
    // The author is the one recorded by open; it is empty for lists, guild messages and texts
    // shown by showReadOnlyText.
    emit publishGameAction(std::make_shared<input::TGameActionReportText>(
        m_TextAuthor, static_cast<std::int32_t>(m_EditIdentifier), m_pModelData->editText()));
}

} // namespace dravo::game
