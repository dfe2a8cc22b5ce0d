#pragma once

#include "game/edittext/TEditTextProtocolMessageHandler.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::game {

class IGameSession;
class TEditTextUIData;

// The one dialog for every text the server lets the player read or write: the
// text of a letter, book or sign, a list of names, the guild message; and any
// text the client shows read-only. It decides from the object's flags what may
// be changed and sends the new text back under the server's identifier.
class TEditTextController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *modelData READ modelData CONSTANT FINAL)

public:
    // What the answer to the shown text is.
    enum EEditKind : int {
        ObjectText = 0,
        List = 1,
        GuildMessage = 2,
    };
    static constexpr std::size_t MaximumListLength = 1999;
    static constexpr std::size_t MaximumGuildMessageLength = 255;

    TEditTextController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);
    ~TEditTextController() override;

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    QObject *modelData() const;
    const TEditTextUIData &data() const { return *m_pModelData; }

    Q_INVOKABLE void submitNewText(const QString &NewText);
    // Leaves without sending and lets go of the shown object.
    Q_INVOKABLE void abortEditing();
    // Reports the text as it came; the dialog stays open.
    Q_INVOKABLE void reportText();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void showEditGuildMessageDialog(QString Text);
    void showEditTextDialog(dravo::game::TEditIdentifier EditIdentifier, QString Text,
        std::size_t MaximumTextLength,
        std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> pAppearanceInstance,
        QString TextAuthor, bool RecentlyTraded, QString TextDate);
    void showEditListDialog(
        dravo::game::TEditIdentifier EditIdentifier, QString Text, dravo::game::EEditListType EditListType);
    void showReadOnlyText(QString DialogCaption, QString Text);

private:
    void open(EEditKind kind, TEditIdentifier editIdentifier, std::int32_t listType, QString author);
    void send(const QString &text) const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    EEditKind m_EditKind = ObjectText;
    TEditIdentifier m_EditIdentifier = 0;
    std::int32_t m_ListType = 0;
    QString m_TextAuthor;
    std::unique_ptr<TEditTextUIData> m_pModelData;
};

} // namespace dravo::game
