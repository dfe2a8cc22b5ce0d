/*
 * Keeps at most one translator for the application, taking the previous one out before each load
 * and at its own end.
 */
#include "client/application/TTranslationLoader.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QCoreApplication>
#include <QTranslator>

namespace dravo::client {

TTranslationLoader::TTranslationLoader(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TTranslationLoader::~TTranslationLoader()
{
    removeTranslator();
}

bool TTranslationLoader::loadTranslation()
{
    removeTranslator();
    m_pTranslator = new QTranslator;
    // A failed load skips the installation; the translator stays owned until the next removal.
    return m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
               m_pFileSystemHelper->getApplicationDirectoryPath()) &&
        QCoreApplication::installTranslator(m_pTranslator);
}

void TTranslationLoader::removeTranslator()
{
    if (m_pTranslator == nullptr)
        return;
    // Harmless for a translator that was never installed: Qt only returns false.
    QCoreApplication::removeTranslator(m_pTranslator);
    delete m_pTranslator;
    m_pTranslator = nullptr;
}

} // namespace dravo::client
