#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class QQmlEngine;

namespace dravo::gamewindow {

// Owns the QML item of one dialog: makes it on demand under the dialogs'
// parent item, shows it, and takes it down again.
class TDialogControllerBase : public QObject {
    Q_OBJECT

public:
    TDialogControllerBase(QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TDialogControllerBase() override;

    virtual void showDialog();
    virtual void closeDialog();
    virtual void destroyDialog();
    virtual void createDialog() = 0;

    QQuickItem *dialogItem() const { return m_pDialogItem; }

signals:
    void abort();
    void dialogClosed();

protected:
    // Makes the item from `url` once; without an engine or parent item (a
    // controller used headless) nothing is made. A component that does not
    // load is logged and leaves the dialog without an item.
    void createDialogItem(const QUrl &url);

private:
    QQmlEngine *m_pEngine;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pDialogItem;
};

} // namespace dravo::gamewindow
