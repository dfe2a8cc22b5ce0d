#include "qmlcomponents/tooltip/TSharedToolTipSetup.h"

#include "qmlcomponents/tooltip/TSharedToolTipFormat.h"

#include <QChildEvent>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

namespace dravo::qmlcomponents {

TSharedToolTipSetup::TSharedToolTipSetup(QQmlEngine &engine)
    : QObject(&engine)
{
    engine.installEventFilter(this);
}

bool TSharedToolTipSetup::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Qt makes the shared tooltip and hands it to the engine before it shows
    // it; no other tooltip is the engine's child.
    if (pEvent->type() == QEvent::ChildAdded) {
        QObject *pChild = static_cast<QChildEvent *>(pEvent)->child();
        if (pChild->inherits("QQuickToolTip"))
            setUp(pChild);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void TSharedToolTipSetup::setUp(QObject *pToolTip)
{
    if (!pToolTip->setProperty(
            "closePolicy", QStringLiteral("CloseOnPressOutsideParent|CloseOnReleaseOutsideParent")))
        qWarning() << "The shared tooltip took no close policy";
    m_pToolTip = pToolTip;
    // The style's label wraps a long text only at the window's width, and
    // runs below the window's foot; the client's content keeps it inside.
    auto *pEngine = static_cast<QQmlEngine *>(parent());
    QQmlComponent content(pEngine, QUrl(QStringLiteral("qrc:/qmlcomponents/ToolTipContent.qml")));
    QObject *pContent = content.beginCreate(pEngine->rootContext());
    if (pContent != nullptr) {
        pContent->setParent(pToolTip);
        pContent->setProperty("toolTip", QVariant::fromValue(pToolTip));
        content.completeCreate();
    }
    auto *pContentItem = qobject_cast<QQuickItem *>(pContent);
    if (pContentItem == nullptr || !pToolTip->setProperty("contentItem", QVariant::fromValue(pContentItem)))
        qWarning() << "The shared tooltip took no content of the client's:" << content.errorString();
    // The popup's class is not Qt's public interface, its signals are.
    // Showing for an item makes the item the popup's parent before the text
    // comes, so the label reads the text in the item's format.
    if (!connect(pToolTip, SIGNAL(parentChanged()), this, SLOT(applyTextFormat())) ||
        !connect(pToolTip, SIGNAL(contentItemChanged()), this, SLOT(applyTextFormat())))
        qWarning() << "The shared tooltip does not tell when it shows for another item";
    applyTextFormat();
}

void TSharedToolTipSetup::applyTextFormat()
{
    if (m_pToolTip == nullptr)
        return;
    auto *pLabel = m_pToolTip->property("contentItem").value<QQuickItem *>();
    if (pLabel == nullptr)
        return;
    const int format =
        TSharedToolTipAttached::textFormatOf(m_pToolTip->property("parent").value<QQuickItem *>());
    if (!pLabel->setProperty("textFormat", format))
        qWarning() << "The shared tooltip's label takes no text format";
}

} // namespace dravo::qmlcomponents
