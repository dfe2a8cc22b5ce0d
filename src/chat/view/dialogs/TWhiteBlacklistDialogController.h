/*
 * Declares the controller that lies between the white and black list and its dialog. The five
 * properties are working copies that QML reads and writes, and they share one change signal. Two
 * lists of row objects stand beside them, filled by showWhiteBlacklistDialog and emptied by
 * closeDialog. onOkClicked passes the switches and the rows' values to the list object.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QList>

#include <memory>

namespace dravo::chat {

class TWhiteBlacklist;

// Edits copies of the name white and black list and its switches; nothing
// reaches the list until OK.
class TWhiteBlacklistDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ blacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool whitelistActive READ whitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignoreYelling READ ignoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignorePrivateMessages READ ignorePrivateMessages WRITE setIgnorePrivateMessages NOTIFY
            displayDataChanged)
    Q_PROPERTY(bool allowVips READ allowVips WRITE setAllowVips NOTIFY displayDataChanged)

public:
    // pWhiteBlacklist may be null: showing then does nothing and OK just closes the dialog.
    TWhiteBlacklistDialogController(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist, QQmlEngine *pEngine,
        QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TWhiteBlacklistDialogController() override;

    // Also releases the rows, so row pointers taken from the getters must not be kept beyond it.
    void closeDialog() override;
    void createDialog() override;
    virtual void showWhiteBlacklistDialog();
    virtual void releaseDialog();

    bool blacklistActive() const { return m_BlacklistActive; }
    void setBlacklistActive(bool active) { setSwitch(m_BlacklistActive, active); }
    bool whitelistActive() const { return m_WhitelistActive; }
    void setWhitelistActive(bool active) { setSwitch(m_WhitelistActive, active); }
    bool ignoreYelling() const { return m_IgnoreYelling; }
    void setIgnoreYelling(bool ignore) { setSwitch(m_IgnoreYelling, ignore); }
    bool ignorePrivateMessages() const { return m_IgnorePrivateMessages; }
    void setIgnorePrivateMessages(bool ignore) { setSwitch(m_IgnorePrivateMessages, ignore); }
    bool allowVips() const { return m_AllowVips; }
    void setAllowVips(bool allow) { setSwitch(m_AllowVips, allow); }

    // The reference follows the live list, which changes as rows are added, removed or released.
    const QList<QObject *> &getBlacklistRows() const { return m_BlacklistRows; }
    const QList<QObject *> &getWhitelistRows() const { return m_WhitelistRows; }

signals:
    void displayDataChanged();

public slots:
    void onCancelClicked();
    void onOkClicked();
    void onControllerFinished();
    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

private:
    // Stores the value and emits displayDataChanged only when it differs, so a QML binding that
    // writes back the same value causes no loop.
    void setSwitch(bool &value, bool newValue);
    // property names the dialog item's property that shows rows; the two must belong to the same
    // list.
    void addNewEntry(QList<QObject *> &rows, const char *property);
    void removeEntryAtIndex(QList<QObject *> &rows, int rowIndex, const char *property);
    void setRowsProperty(const QList<QObject *> &rows, const char *property);
    static void releaseRows(QList<QObject *> &rows);

    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    // These values hold until showWhiteBlacklistDialog reads the real ones.
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
    QList<QObject *> m_BlacklistRows;
    QList<QObject *> m_WhitelistRows;
};

} // namespace dravo::chat
