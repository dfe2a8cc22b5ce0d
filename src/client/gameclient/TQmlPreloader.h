#pragma once

#include <QUrl>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace dravo::client {

// Compiles QML files on the engine's loader thread ahead of their use. A
// component made later from one of them finds it compiled, or waits only for
// the rest of its compilation, instead of having the main thread wait for the
// loader through all of it. The files stay compiled while the preloader lives.
class TQmlPreloader {
public:
    TQmlPreloader(QQmlEngine *pEngine, const std::vector<QUrl> &urls);
    ~TQmlPreloader();

    TQmlPreloader(const TQmlPreloader &) = delete;
    TQmlPreloader &operator=(const TQmlPreloader &) = delete;

    // Whether a file is still being compiled.
    bool isLoading() const;

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_Components;
};

} // namespace dravo::client
