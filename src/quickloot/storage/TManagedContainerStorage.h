#pragma once

#include <QObject>

#include <cstdint>
#include <map>

namespace dravo::quickloot {

// The loot and obtain containers of one object category, by appearance type;
// 0 is none.
struct TManagedContainerTypes {
    std::uint16_t lootContainerTypeId = 0;
    std::uint16_t obtainContainerTypeId = 0;

    bool operator==(const TManagedContainerTypes &other) const
    {
        return lootContainerTypeId == other.lootContainerTypeId &&
            obtainContainerTypeId == other.obtainContainerTypeId;
    }
};

// The containers the server sorts quick loot and obtained objects into, by
// object category, as the server last reported them, and whether the main
// backpack takes what no container of its category takes.
class TManagedContainerStorage : public QObject {
    Q_OBJECT

public:
    using TManagedContainers = std::map<std::int32_t, TManagedContainerTypes>;

    TManagedContainerStorage() = default;

    // Announced only when the containers differ.
    virtual void setManagedContainers(const TManagedContainers &managedContainers);
    virtual TManagedContainers managedContainers() const { return m_ManagedContainers; }
    // Announced every time, so that every report of the server refreshes
    // what shows the flag.
    virtual void setUseMainBackpackAsFallback(bool useMainBackpackAsFallback);
    virtual bool useMainBackpackAsFallback() const { return m_UseMainBackpackAsFallback; }

signals:
    void managedContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TManagedContainers m_ManagedContainers;
    bool m_UseMainBackpackAsFallback = true;
};

} // namespace dravo::quickloot
