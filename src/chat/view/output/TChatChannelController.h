/*
 * Declares a Qt list model that a view reads through its own roles and drives through invokable
 * methods taking row numbers and cursor positions. The followed channel is swapped with
 * setChatChannel or resetChatChannel, and m_Rows holds the render records. Selection is stored
 * twice, as an anchor and cursor for the whole model and as a start and end inside each row, so
 * code that moves rows has to keep both in step. Requests such as closing a channel, or the game
 * action of a click, leave as signals for others to carry out.
 */
#pragma once

#include "chat/channel/TChatEntry.h"
#include "chat/view/output/TChatEntryRenderInfo.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "inputhandling/mouse/MouseContext.h"

#include <QAbstractListModel>
#include <QFont>

#include <deque>
#include <memory>
#include <vector>

namespace dravo::config {
// Forward declarations are enough for the types held here by shared_ptr, because it binds its
// deleter when the pointer is first created and needs no complete type for a member.
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::chat {

class TChatChannel;
class TChatChannelIdentifierBase;

// The list model of one console output: one rich-text row per entry of the
// channel it follows, newest at row 0, with a selection that may span rows,
// the rows' laid-out sizes, and the clicks on a row turned into game actions.
class TChatChannelController : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool canBeClosed READ canBeClosed NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY chatChannelChanged)

public:
    // Numbering starts just above Qt::UserRole so that these roles cannot collide with the ones Qt
    // reserves for itself, such as Qt::DisplayRole.
    enum ERole {
        ChatTextRole = Qt::UserRole + 1,
        SelectionStartIndexRole,
        SelectionEndIndexRole,
        TutorialMarkerRole,
    };

    // The context-menu layout of a row's actions, with separators.
    static const input::TGameActionTypes ContextMenuLayout;
    static constexpr input::EMouseContext ChatEntryMouseContext = input::EMouseContext::ChatText;

    TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper, bool isSecondary,
        QObject *pParent = nullptr);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    bool writesToLocalChat() const;
    bool canBeClosed() const;
    QString channelName() const;

    void setChatChannel(const std::shared_ptr<TChatChannel> &pChannel);
    void resetChatChannel();
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Hands out a shared owner, so a caller that keeps the result also keeps the channel alive
    // after the model has moved to another one. The result is null while no channel is set.
    std::shared_ptr<TChatChannel> getChatChannel() const { return m_pChatChannel; }
    bool isSecondary() const { return m_IsSecondary; }

    bool hasSelection() const;
    QString selectedText() const;
    void copySelectedTextToClipboard();
    // Every row's plain text, oldest first, one line each.
    QStringList plainTextOfAllRows() const;

    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(const QFont &NewFont);
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll);
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

signals:
    void contentHeightChanged();
    void scrollViewToEnd();
    // The four boolean properties share this signal, so one emission makes bindings on all of them
    // read again; channelName waits for chatChannelChanged instead.
    void chatChannelPropertyChanged();
    void chatChannelChanged();
    // Parameter types carry their full namespace because moc records them as written, and
    // string-based or queued connections look them up by that text.
    void requestCloseChannel(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void requestSubscribeToServerLog(
        bool Subscribe, std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onChatChannelControllerOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel);
    void onIdRangeChanged(dravo::chat::TChatEntryID FirstId, dravo::chat::TChatEntryID AfterLastId);

private:
    struct TSelectionRange {
        int start;
        int end;
    };

    std::unique_ptr<TChatEntryRenderInfo> makeRow(TChatEntryID entryId) const;
    void formatEntry(TChatEntryRenderInfo &row, const TChatEntry &entry) const;
    QString prefixOf(const TChatEntry &entry) const;
    // The row's plain text as the player copies it: a shortened row's whole text.
    QString copyableTextOf(const TChatEntryRenderInfo &row) const;
    QSize layOut(TChatEntryRenderInfo &row) const;
    QObject *tutorialMarker(TChatEntryRenderInfo &row) const;
    void removeAllRows();
    void removeOldestRow();
    void insertNewestRow(TChatEntryID entryId);
    void resetSizeHints();
    void onTutorialMarkerChanged();
    void clearSelectedRows();
    void emitRowsChanged(int first, int last, const QVector<int> &roles);
    // With 3 rows, 0 to 2 pass; with none, every index fails. The size is cast to int so that the
    // comparison stays signed.
    bool isValidRow(int row) const { return row >= 0 && row < static_cast<int>(m_Rows.size()); }
    // Does no range check, so test the index with isValidRow first. Although const, it returns a
    // mutable row, which lets const methods such as layOut and tutorialMarker work on a record's
    // cached values.
    TChatEntryRenderInfo &row(int index) const { return *m_Rows[static_cast<std::size_t>(index)]; }
    void setRowSelection(int index, TSelectionRange range);
    TSelectionRange selectionOfRow(int index) const;
    void applySelection(int first, int last);
    void shiftSelectionForInsertedRow();
    void clampSelectionToRows();

    // A deque grows and shrinks cheaply at both ends, which suits rows that arrive at one end and
    // leave at the other. Each record sits behind its own pointer, so its address stays the same
    // while its row number shifts.
    std::deque<std::unique_ptr<TChatEntryRenderInfo>> m_Rows;
    std::shared_ptr<TChatChannel> m_pChatChannel;
    // Connection handles let the links to one channel be cut without touching other connections of
    // this object.
    std::vector<QMetaObject::Connection> m_ChannelConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    bool m_IsSecondary;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    bool m_ShowTimestamp = false;
    bool m_ShowTimestampSeconds = false;
    bool m_ShowLevel = false;
    // Both bounds start at 0, which is also the number of a real row, so these two values alone
    // cannot tell "nothing selected" from a selection in the newest row.
    int m_SelectionUpperRow = 0;
    int m_SelectionLowerRow = 0;
    int m_CursorRow = 0;
    // Where the selection started and where its moving end is now.
    int m_AnchorRow = 0;
    int m_AnchorPosition = 0;
    int m_CursorPosition = 0;
    int m_ChatWidth = 0;
    QFont m_ChatFont;
    bool m_AutoScrollToEnd = true;
};

} // namespace dravo::chat
