/*
 * Declares the object behind one row: a name, a permanence flag and an edit mode, each a property
 * QML can bind to. Edit mode has its own signal, apart from the one the other two share.
 */
#pragma once

#include <QObject>
#include <QString>

namespace dravo::chat {

// One row of a name list in the white and black list dialog, edited in place.
class TWhiteBlacklistQmlEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool permanently READ permanently WRITE setPermanently NOTIFY changed)
    Q_PROPERTY(
        bool editmodeEnabled READ editmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)

public:
    // Marks a row that has no name yet; such rows are left out when the lists are saved.
    static const QString NewEntryName;

    TWhiteBlacklistQmlEntry(QString name, bool permanently, bool editmodeEnabled);

    const QString &name() const { return m_Name; }
    void setName(const QString &name);
    bool permanently() const { return m_Permanently; }
    void setPermanently(bool permanently);
    bool editmodeEnabled() const { return m_EditmodeEnabled; }
    void setEditmodeEnabled(bool enabled);

signals:
    void changed();
    void edditmodeEnabledChanged();

private:
    QString m_Name;
    bool m_Permanently;
    bool m_EditmodeEnabled;
};

} // namespace dravo::chat
