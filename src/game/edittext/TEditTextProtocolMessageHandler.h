#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageEditGuildMessage;
class GameclientMessageEditList;
class GameclientMessageEditText;
class GameserverMessageEditGuildMessage;
class GameserverMessageEditList;
class GameserverMessageEditText;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}

namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::game {

// Chosen by the server for one edit; the answer echoes it.
using TEditIdentifier = std::uint32_t;

enum EEditListType : std::int32_t {
    EditListType0 = 0,
    EditListType1 = 1,
    EditListType2 = 2,
    EditListType3 = 3,
};

// Throws shared::TUnhandledEnumValue for a value outside 0..3.
EEditListType toEditListType(std::int32_t value);

// Puts the server's texts in front of the player for reading or editing and
// carries the answers back. The texts come from other players and are shown
// as they are written: never as markup.
class TEditTextProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr Qt::TextFormat TextFormat = Qt::PlainText;

    TEditTextProtocolMessageHandler(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TEditTextProtocolMessageHandler() override;

signals:
    void sendEditText(const dravo::protobuf::protocol::GameclientMessageEditText &EditTextMessage);
    void sendEditList(const dravo::protobuf::protocol::GameclientMessageEditList &EditListMessage);
    void sendEditGuildMessage(
        const dravo::protobuf::protocol::GameclientMessageEditGuildMessage &EditGuildMessageMessage);
    void requestEditTextDialog(dravo::game::TEditIdentifier EditIdentifier, QString Text,
        std::size_t MaximumTextLength,
        std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> pAppearanceInstance,
        QString TextAuthor, bool RecentlyTraded, QString TextDate);
    void requestEditListDialog(
        dravo::game::TEditIdentifier EditIdentifier, QString Text, dravo::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(QString Text);

public slots:
    void handleEditTextMessage(const dravo::protobuf::protocol::GameserverMessageEditText &EditTextMessage);
    void handleEditListMessage(const dravo::protobuf::protocol::GameserverMessageEditList &EditListMessage);
    void handleEditGuildMessageMessage(
        const dravo::protobuf::protocol::GameserverMessageEditGuildMessage &EditGuildMessageMessage);

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::game

Q_DECLARE_METATYPE(dravo::game::EEditListType)
Q_DECLARE_METATYPE(std::shared_ptr<dravo::appearances::TObjectAppearanceInstance>)
