#pragma once

#include "game/modaldialog/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QStringList>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::game {

// Shows a modal dialog of the game server's design and sends the player's
// answer back, once per shown dialog.
class TServerModalDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ selectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ answerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ defaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ defaultEscapeButtonIndex CONSTANT)

public:
    // The answer's id for no button or no entry.
    static constexpr std::uint32_t NoAnswer = 255;

    TServerModalDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Shortened where the server sent more than a dialog shows.
    QString dialogTitle() const;
    QString dialogText() const;
    QStringList selectionList() const;
    QStringList answerButtons() const;
    int defaultEnterButtonIndex() const { return m_Data.defaultEnterButtonIndex; }
    int defaultEscapeButtonIndex() const { return m_Data.defaultEscapeButtonIndex; }

    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

public slots:
    void showServerDialog(dravo::game::TServerModalDialogData ModalDialogData);
    void closeDialog() override;

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    game::TServerModalDialogData m_Data;
    // A shown dialog is answered once, however often its item asks.
    bool m_AwaitingAnswer = false;
};

} // namespace dravo::game
