#pragma once

#include <memory>

class QTranslator;

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::client {

// Owns the installed translator; replacing it removes the old one from the application first.
class TTranslationLoader {
public:
    explicit TTranslationLoader(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper);
    ~TTranslationLoader();

    // Loads "client.en" from the executable's directory; false when it could
    // not be loaded or installed.
    bool loadTranslation();

private:
    void removeTranslator();

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    QTranslator *m_pTranslator = nullptr;
};

} // namespace dravo::client
