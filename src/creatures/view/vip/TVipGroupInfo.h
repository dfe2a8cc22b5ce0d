#pragma once

#include <QObject>
#include <QString>

namespace dravo::creatures {

// One group of the edit-VIP dialog's list, ticked when the VIP belongs to it.
class TVipGroupInfo : public QObject {
    Q_OBJECT
    // An int, so ids above 127 do not turn negative in QML.
    Q_PROPERTY(int groupID READ groupID CONSTANT)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    TVipGroupInfo(int groupID, QString groupName, bool selected);

    int groupID() const { return m_GroupID; }
    const QString &groupName() const { return m_GroupName; }
    bool isSelected() const { return m_Selected; }
    void setSelected(bool selected);

signals:
    void selectedChanged();
    void groupNameChanged();

private:
    int m_GroupID;
    QString m_GroupName;
    bool m_Selected;
};

} // namespace dravo::creatures
