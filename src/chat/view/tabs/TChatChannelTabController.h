/*
 * Exposes chat channels to QML as a flat list model in which each tab is a row. Callers on the
 * chat side speak in channel identifiers, QML speaks in row numbers, and findTabRow and
 * getIdentifierOfRow translate between the two. Each tab's state sits in a
 * TChatChannelTabRenderInfo, whose highlight change is announced by channel as well.
 */
#pragma once

#include "chat/view/tabs/TChatChannelTabRenderInfo.h"

#include <QAbstractListModel>
#include <QList>

#include <cstdint>
#include <memory>

namespace dravo::chat {

// A forward declaration is enough here, since a shared_ptr may point to an incomplete type.
class TChatChannelStorage;

// The console's tab bar: one tab per channel of the session's storage, the
// current tab, the tabs that flash on a new line, and the scroll buttons that
// light up when a tab out of view has news.
class TChatChannelTabController : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ currentRowId NOTIFY currentRowIdChanged)
    Q_PROPERTY(uint leftButtonHighlight READ leftButtonHighlight NOTIFY leftButtonHighlightChanged)
    Q_PROPERTY(uint rightButtonHighlight READ rightButtonHighlight NOTIFY rightButtonHighlightChanged)

public:
    enum ERole {
        // Values up to Qt::UserRole (256) belong to Qt, so the own roles start at 257 and 258.
        ChannelNameRole = Qt::UserRole + 1,
        TabHighlightRole,
    };

    explicit TChatChannelTabController(QObject *pParent = nullptr);
    ~TChatChannelTabController() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // QML delegates reach a role by the name given here, so a new role needs an entry too.
    QHash<int, QByteArray> roleNames() const override;

    int currentRowId() const { return m_CurrentRow; }
    uint leftButtonHighlight() const;
    uint rightButtonHighlight() const;

    void setChatChannelStorage(std::shared_ptr<TChatChannelStorage> pStorage);
    void resetTabs();
    // While false, channels that open do not take the current tab.
    void setMakeNewTabsCurrent(bool makeCurrent) { m_MakeNewTabsCurrent = makeCurrent; }
    bool makesNewTabsCurrent() const { return m_MakeNewTabsCurrent; }
    // -1 when no tab shows the channel.
    int findTabRow(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const;
    std::shared_ptr<TChatChannelIdentifierBase> getIdentifierOfRow(int row) const;
    // m_CurrentRow starts at -1, so getIdentifierOfRow is also handed -1 while no tab is current.
    std::shared_ptr<TChatChannelIdentifierBase> getCurrentIdentifier() const
    {
        return getIdentifierOfRow(m_CurrentRow);
    }
    std::shared_ptr<TChatChannelTabRenderInfo> getTab(int row) const;

    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);

signals:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    // moc keeps argument types as text, so they carry their full namespace; string-based
    // connections have to spell them the same way.
    void currentChatChannelChanged(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier,
        Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

public slots:
    void onAddNewChatChannelTab(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelReopend(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    Q_INVOKABLE void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void onMakeChannelWithChatChannelIdentifierCurrent(
        std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void appendTab(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier);
    uint buttonHighlight(int first, int afterLast) const;

    QList<std::shared_ptr<TChatChannelTabRenderInfo>> m_Tabs;
    // Shared ownership keeps the storage alive for as long as this controller refers to it.
    std::shared_ptr<TChatChannelStorage> m_pStorage;
    // Handles for QObject::disconnect. Dropping a handle does not cut its connection, so each must
    // be disconnected before the list is cleared.
    QList<QMetaObject::Connection> m_StorageConnections;
    // A position, not an identity: moving or removing a tab in front of it changes which tab the
    // number means.
    std::int32_t m_CurrentRow = -1;
    std::uint32_t m_HiddenLeft = 0;
    std::uint32_t m_HiddenRight = 0;
    bool m_MakeNewTabsCurrent = false;
};

} // namespace dravo::chat
