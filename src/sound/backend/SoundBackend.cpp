#include "sound/backend/SoundBackend.h"

#include "sound/backend/ISoundBackend.h"

#include <dlfcn.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace dravo::sound {

namespace {

// The one back-end, or why there is none. The module stays loaded to the end
// of the program, and so does the back-end it made.
struct TLoadedBackend {
    TLoadedBackend()
    {
        // The program finds the module beside it, a test program in the
        // build's program folder: both through the folders it names for it.
        void *pModule = dlopen(DRAVO_SOUND_BACKEND_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (pModule == nullptr) {
            failure = dlerror();
            return;
        }
        using TFactory = ISoundBackend *();
        auto *pFactory = reinterpret_cast<TFactory *>(dlsym(pModule, DRAVO_SOUND_BACKEND_FACTORY));
        if (pFactory == nullptr) {
            failure = dlerror();
            return;
        }
        pBackend.reset(pFactory());
    }

    std::unique_ptr<ISoundBackend> pBackend;
    std::string failure;
};

} // namespace

ISoundBackend &soundBackend()
{
    static const TLoadedBackend loaded;
    if (!loaded.pBackend)
        throw std::runtime_error(
            "The sound module " DRAVO_SOUND_BACKEND_MODULE " could not be loaded: " + loaded.failure);
    return *loaded.pBackend;
}

} // namespace dravo::sound
