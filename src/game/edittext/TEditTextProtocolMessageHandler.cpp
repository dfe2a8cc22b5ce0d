/*
 * Turns the server's three edit messages into requests for a dialog. Each slot converts the fields
 * of its protobuf message to Qt types and emits one signal, and nothing is kept between messages.
 */
#include "game/edittext/TEditTextProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ChatMessages.pb.h"
#include "proto/ClientChatMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <utility>

namespace dravo::game {

EEditListType toEditListType(std::int32_t value)
{
    return shared::checkedEnum(value, EditListType0, EditListType3, "EEditListType");
}

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pAppearanceInstanceFactory(std::move(pFactory))
    , m_pClockService(std::move(pClockService))
{
    // Queued connections look up argument types by the name written in the signal, so aliases such
    // as TEditIdentifier and std::size_t are registered under that spelling.
    qRegisterMetaType<TEditIdentifier>("dravo::game::TEditIdentifier");
    qRegisterMetaType<EEditListType>("dravo::game::EEditListType");
    qRegisterMetaType<std::size_t>("std::size_t");
    qRegisterMetaType<std::shared_ptr<appearances::TObjectAppearanceInstance>>(
        "std::shared_ptr<dravo::appearances::TObjectAppearanceInstance>");
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::handleEditTextMessage(
    const protobuf::protocol::GameserverMessageEditText &EditTextMessage)
{
    // The object gets the fixed coordinate 0, 0, 0 and the clock's current time for its animation.
    const auto pInstance = m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(
        EditTextMessage.object(), worldmap::TWorldMapCoordinate(0, 0, 0),
        appearances::TAnimationInfo { m_pClockService->getCurrentTimeMilliseconds() });
    // The signal's parameters give the numbered fields their meaning: value_3 is the maximum
    // length, text_5 the author and text_6 the date. The strings share one type, so the compiler
    // would not notice a swap.
    emit requestEditTextDialog(EditTextMessage.value_1(), QString::fromStdString(EditTextMessage.text_4()),
        static_cast<std::size_t>(EditTextMessage.value_3()), pInstance,
        QString::fromStdString(EditTextMessage.text_5()), EditTextMessage.flag_7(),
        QString::fromStdString(EditTextMessage.text_6()));
}

void TEditTextProtocolMessageHandler::handleEditListMessage(
    const protobuf::protocol::GameserverMessageEditList &EditListMessage)
{
    // The kind is converted before the signal is emitted, so a value such as 4 throws and no
    // dialog is requested.
    const EEditListType type = toEditListType(EditListMessage.list_kind());
    emit requestEditListDialog(
        EditListMessage.value_2(), QString::fromStdString(EditListMessage.text()), type);
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const protobuf::protocol::GameserverMessageEditGuildMessage &EditGuildMessageMessage)
{
    emit requestEditGuildMessageDialog(QString::fromStdString(EditGuildMessageMessage.text()));
}

} // namespace dravo::game
