/*
 * Translates the server's dialog message into a plain data struct and emits it through
 * openModalDialog, so receivers need no knowledge of the protobuf type.
 */
#include "game/modaldialog/TServerModalDialogProtocolMessageHandler.h"

#include "proto/ClientChatMessages.pb.h"
#include "proto/DialogMessages.pb.h"

namespace dravo::game {

namespace {

// Keeps the server's order and any duplicates, because the default button indices count positions
// in this list. An empty field gives an empty vector.
std::vector<std::pair<std::uint32_t, QString>> labelledValues(
    const google::protobuf::RepeatedPtrField<protobuf::protocol::LabelValuePair> &pairs)
{
    std::vector<std::pair<std::uint32_t, QString>> result;
    result.reserve(static_cast<std::size_t>(pairs.size()));
    for (const auto &pair : pairs)
        result.emplace_back(pair.value(), QString::fromStdString(pair.label()));
    return result;
}

} // namespace

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler()
{
    // A queued connection can carry the struct only if its type is registered; the name is spelled
    // as in the signal's declaration.
    qRegisterMetaType<TServerModalDialogData>("dravo::game::TServerModalDialogData");
}

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    const protobuf::protocol::GameserverMessageShowModalDialog &ShowModalDialogMessage)
{
    TServerModalDialogData dialog;
    dialog.dialogId = ShowModalDialogMessage.value_1();
    dialog.title = QString::fromStdString(ShowModalDialogMessage.text_2());
    dialog.text = QString::fromStdString(ShowModalDialogMessage.text_3());
    dialog.buttons = labelledValues(ShowModalDialogMessage.choices_4());
    dialog.choices = labelledValues(ShowModalDialogMessage.choices_5());
    // The numbering runs against the order here: field 7 is the Enter button and field 6 the
    // Escape button, just as field 4 holds the buttons and field 5 the choices.
    dialog.defaultEnterButtonIndex = static_cast<int>(ShowModalDialogMessage.value_7());
    dialog.defaultEscapeButtonIndex = static_cast<int>(ShowModalDialogMessage.value_6());
    dialog.keepOpenWhenSessionEnds = ShowModalDialogMessage.flag_8();
    emit openModalDialog(dialog);
}

} // namespace dravo::game
