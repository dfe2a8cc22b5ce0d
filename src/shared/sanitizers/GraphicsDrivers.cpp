#include "shared/sanitizers/GraphicsDrivers.h"

#include "shared/sanitizers/AddressSanitizer.h"

#include <QByteArray>

#include <dlfcn.h>
#include <link.h>
#include <vector>

namespace shared {

void keepGraphicsDriversForTheLeakCheck()
{
    if constexpr (!AddressSanitizerActive)
        return;
    // Gathered first: the loader is not to be entered again from inside its walk.
    std::vector<QByteArray> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info *pObject, size_t, void *pDrivers) {
            const QByteArray path(pObject->dlpi_name);
            if (path.contains("/dri/") && path.endsWith("_dri.so"))
                static_cast<std::vector<QByteArray> *>(pDrivers)->push_back(path);
            return 0;
        },
        &drivers);
    // A reference of our own that is never given back, and the loader's
    // promise to keep the object for the rest of the process.
    for (const QByteArray &driver : drivers)
        dlopen(driver.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace shared
