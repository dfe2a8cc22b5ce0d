#include "chat/view/ChatViewQmlTypeRegistration.h"

#include "chat/view/dialogs/TWhiteBlacklistQmlEntry.h"
#include "chat/view/output/TChatEntryRenderInfo.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerChatViewQmlFiles()
{
    Q_INIT_RESOURCE(chat_view_qml);
}

namespace dravo::chat {
namespace {

Q_LOGGING_CATEGORY(chatViewLog, "dravo.chat.view")

// Qt 5.15's SplitView makes each handle between its items without a QObject
// parent, and an item that goes only unparents its child items: the handle
// would outlive the console with its bindings. The split view keeps them as
// children; it deletes a handle itself when its item is removed, and the
// console's outputs are fixed, so no handle comes later.
void adoptSplitViewHandles(QQuickItem &splitView)
{
    for (QQuickItem *pChild : splitView.childItems()) {
        if (pChild->parent() == nullptr)
            pChild->setParent(&splitView);
    }
}

} // namespace

void registerChatViewQmlTypes()
{
    registerChatViewQmlFiles();
    qmlRegisterUncreatableType<TChatTutorialMarkerRenderInfo>("com.veltrak.qmlcomponents", 1, 0,
        "TChatTutorialMarkerRenderInfo", QStringLiteral("made by the console"));
    qmlRegisterUncreatableType<TWhiteBlacklistQmlEntry>(
        "com.veltrak.qmlcomponents", 1, 0, "TWhiteBlacklistQmlEntry", QStringLiteral("made by the dialog"));
}

QQuickItem *createChatConsoleItem(QQmlEngine *pEngine, QQuickItem *pConsolePane)
{
    if (pEngine == nullptr || pConsolePane == nullptr)
        return nullptr;
    QQmlComponent component(pEngine, QUrl(QStringLiteral("qrc:/qml/Chat.qml")));
    QObject *pObject = component.beginCreate(pEngine->rootContext());
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    if (pItem == nullptr) {
        qCWarning(chatViewLog).noquote() << "The chat console cannot be made:" << component.errorString();
        delete pObject;
        return nullptr;
    }
    pItem->setParentItem(pConsolePane);
    pItem->setParent(pConsolePane);
    component.completeCreate();
    if (auto *pSplitView = pItem->findChild<QQuickItem *>(QStringLiteral("chatSplitView")))
        adoptSplitViewHandles(*pSplitView);
    return pItem;
}

} // namespace dravo::chat
