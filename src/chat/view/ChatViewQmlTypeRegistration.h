#pragma once

class QObject;
class QQmlEngine;
class QQuickItem;

namespace dravo::chat {

// The chat console's QML files and the types its QML reads.
void registerChatViewQmlTypes();

// Makes the console item "chat" inside the game window's console pane; null
// when the component cannot be made, which is logged.
QQuickItem *createChatConsoleItem(QQmlEngine *pEngine, QQuickItem *pConsolePane);

} // namespace dravo::chat
