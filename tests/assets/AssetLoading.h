/*
 * Puts the file helper, the asynchronous loader and the asset manager over a temporary asset tree
 * and records what the manager emits. A test writes files through the generator, calls
 * loadCatalogs on the manager, waits on m_Complete and then reads the deliveries, progress and
 * errors. The recorders are attached in the constructor, before loading can start, so they see the
 * signals from the first one on.
 */
#pragma once

#include "TAssetGenerator.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "assets/loading/TAssetAsyncLoader.h"
#include "assets/loading/TAssetManager.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dravo::assets {

// In milliseconds, the unit that QSignalSpy::wait and QTimer take.
constexpr int Timeout = 10000;

// A generated asset tree under a temporary base directory and the loading
// machinery over it, as the client builds it.
class AssetLoading {
public:
    // Each member builds on earlier ones, so the order of the declarations below matters:
    // directory, generator, files, loader, manager, spies.
    explicit AssetLoading(int threads)
        : m_Generator(m_Base.path())
        , m_pFiles(std::make_shared<TAssetFileSystemHelper>(
              std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                  QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>())))
        , m_pLoader(new TAssetAsyncLoader(m_pFiles, threads), [](TAssetAsyncLoader *p) { p->deleteLater(); })
        , m_pManager(std::make_shared<TAssetManager>(QStringLiteral("hash"), m_pLoader))
        , m_Errors(m_pManager.get(), &TAssetManager::error)
        , m_Progress(m_pManager.get(), &TAssetManager::normalizedProgress)
        , m_Complete(m_pManager.get(), &TAssetManager::assetsComplete)
        , m_Metadata(m_pManager.get(), &TAssetManager::spritesheetMetadataComplete)
    {
        // The connection has no receiver object, so it lasts as long as the manager. The lambda
        // holds this, which is why the destructor lets go of the manager first.
        QObject::connect(m_pManager.get(), &TAssetManager::assetDataAccessible,
            [this](const TAsset &asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob> &pBlob) {
                m_Delivered.emplace_back(asset, pBlob);
            });
    }

    ~AssetLoading()
    {
        // The manager was given the loader too, so it goes first. Dropping the last reference only
        // schedules the deletion; sending the deferred events then carries it out while the
        // temporary directory still exists.
        m_pManager.reset();
        m_pLoader.reset();
        // The loader is deleted later, on the event loop, like in the client.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList deliveredNames() const
    {
        QStringList names;
        for (const auto &delivered : m_Delivered)
            names << delivered.first.m_FileName;
        return names;
    }

    std::vector<::shared::NormalizedProgress> progress() const
    {
        std::vector<::shared::NormalizedProgress> values;
        // The spy stores arguments as QVariant, from which the typed value is taken back out.
        for (const QList<QVariant> &arguments : m_Progress)
            values.push_back(arguments.front().value<::shared::NormalizedProgress>());
        return values;
    }

    // Every reported error, one a line.
    std::string errors() const
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : m_Errors)
            texts << arguments.front().toString();
        return texts.join(QLatin1Char('\n')).toStdString();
    }

    QString contentPath(const QString &name) const
    {
        return m_Generator.getContentDirectory().filePath(name);
    }

    QTemporaryDir m_Base;
    assetgenerator::TAssetGenerator m_Generator;
    std::shared_ptr<TAssetFileSystemHelper> m_pFiles;
    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::shared_ptr<TAssetManager> m_pManager;
    QSignalSpy m_Errors;
    QSignalSpy m_Progress;
    QSignalSpy m_Complete;
    QSignalSpy m_Metadata;
    // In order of arrival; the shared pointers keep the blobs alive for later checks.
    std::vector<std::pair<TAsset, std::shared_ptr<::shared::TReadOnlyMemoryBlob>>> m_Delivered;
};

} // namespace dravo::assets
