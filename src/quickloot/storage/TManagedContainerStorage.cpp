/*
 * Keeps the server's last container report; each value is stored before its signal, so slots read
 * the new one.
 */
#include "quickloot/storage/TManagedContainerStorage.h"

namespace dravo::quickloot {

void TManagedContainerStorage::setManagedContainers(const TManagedContainers &managedContainers)
{
    // The map starts empty, so an empty first report announces nothing.
    if (managedContainers == m_ManagedContainers)
        return;
    m_ManagedContainers = managedContainers;
    emit managedContainersUpdated();
}

void TManagedContainerStorage::setUseMainBackpackAsFallback(bool useMainBackpackAsFallback)
{
    m_UseMainBackpackAsFallback = useMainBackpackAsFallback;
    emit useMainBackpackAsFallbackChanged();
}

} // namespace dravo::quickloot
