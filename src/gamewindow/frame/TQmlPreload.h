#pragma once

#include <QList>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace dravo::gamewindow {

// Compiles QML documents on the engine's loader thread ahead of their first
// use. A document made synchronously later waits for the imports and plugins
// it needs on the main thread; begun early, that work runs while the main
// thread does other things, and the later creation finds the document ready.
// The documents stay compiled while this object lives; errors are left to
// the creation that uses them.
class TQmlPreload {
public:
    TQmlPreload(QQmlEngine *pEngine, const QList<QUrl> &documents);
    ~TQmlPreload();

    TQmlPreload(const TQmlPreload &) = delete;
    TQmlPreload &operator=(const TQmlPreload &) = delete;

    // Whether a document is still being compiled.
    bool isLoading() const;

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_components;
};

} // namespace dravo::gamewindow
