#pragma once

#include <QObject>
#include <QString>

namespace dravo::gamewindow {

// One row of the context menu. The builder sets the values before the menu is
// shown; the QML template reads them once and reports clicks as `toggled`
// (always first) and `triggered`.
class TContextMenuEntryItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString shortcutString READ shortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable READ checkable CONSTANT)
    Q_PROPERTY(bool checked READ checked CONSTANT)

public:
    TContextMenuEntryItem(QString text, QString shortcutString, bool isSeparator);

    QString text() const { return m_Text; }
    QString shortcutString() const { return m_ShortcutString; }
    void setShortcutString(const QString &shortcutString) { m_ShortcutString = shortcutString; }
    bool isSeparator() const { return m_IsSeparator; }
    bool checkable() const { return m_Checkable; }
    void setCheckable(bool checkable) { m_Checkable = checkable; }
    bool checked() const { return m_Checked; }
    void setChecked(bool checked) { m_Checked = checked; }

signals:
    void triggered();
    void toggled(bool Checked);

private:
    QString m_Text;
    QString m_ShortcutString;
    bool m_IsSeparator;
    bool m_Checkable = false;
    bool m_Checked = false;
};

} // namespace dravo::gamewindow
