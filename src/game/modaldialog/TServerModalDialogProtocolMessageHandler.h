#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::protobuf::protocol {
class GameclientMessageAnswerModalDialog;
class GameserverMessageShowModalDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::game {

// A dialog the server composed: a title, a text, an optional list to choose
// from and a row of answer buttons, each entry a value with its label. The
// server's texts are shown as they are written, never as markup.
struct TServerModalDialogData {
    std::uint32_t dialogId = 0;
    QString title;
    QString text;
    std::vector<std::pair<std::uint32_t, QString>> choices;
    std::vector<std::pair<std::uint32_t, QString>> buttons;
    // Positions in the button list, not button values; not checked.
    int defaultEnterButtonIndex = 0;
    int defaultEscapeButtonIndex = 0;
    bool keepOpenWhenSessionEnds = false;
    Qt::TextFormat textFormat = Qt::PlainText;
};

// Hands the server's modal dialogs to their dialog and the player's answers
// back to the server.
class TServerModalDialogProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TServerModalDialogProtocolMessageHandler();

signals:
    void openModalDialog(dravo::game::TServerModalDialogData RequestedDialog);
    void sendAnswerModalDialog(
        const dravo::protobuf::protocol::GameclientMessageAnswerModalDialog &AnswerModalDialogMessage);

public slots:
    virtual void handleShowModalDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowModalDialog &ShowModalDialogMessage);
};

} // namespace dravo::game

Q_DECLARE_METATYPE(dravo::game::TServerModalDialogData)
