#pragma once

#include "imbuing/storage/ImbuingRecords.h"

#include <QObject>

namespace dravo::imbuing {

// The remaining times of the imbuements on the items the character wears,
// as the last durations message told them; nothing counts down here.
class TImbuementDurationsStorage : public QObject {
    Q_OBJECT

public:
    TImbuementDurationsStorage() = default;

    void replaceImbuedObjects(std::vector<TImbuedObjectInformation> imbuedObjects)
    {
        m_ImbuedObjects = std::move(imbuedObjects);
        emit imbuedObjectsChanged();
    }
    const std::vector<TImbuedObjectInformation> &getImbuedObjects() const { return m_ImbuedObjects; }

signals:
    void imbuedObjectsChanged();

private:
    std::vector<TImbuedObjectInformation> m_ImbuedObjects;
};

} // namespace dravo::imbuing
