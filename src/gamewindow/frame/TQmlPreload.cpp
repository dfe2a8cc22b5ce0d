/*
 * Starts one asynchronous component per document and holds it; without an engine none is made, and
 * isLoading is false from the start.
 */
#include "gamewindow/frame/TQmlPreload.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace dravo::gamewindow {

TQmlPreload::TQmlPreload(QQmlEngine *pEngine, const QList<QUrl> &documents)
{
    if (pEngine == nullptr)
        return;
    for (const QUrl &document : documents)
        m_components.push_back(
            std::make_unique<QQmlComponent>(pEngine, document, QQmlComponent::Asynchronous));
}

// Defined here because unique_ptr needs the complete QQmlComponent type to delete it.
TQmlPreload::~TQmlPreload() = default;

bool TQmlPreload::isLoading() const
{
    return std::any_of(m_components.begin(), m_components.end(),
        [](const std::unique_ptr<QQmlComponent> &pComponent) { return pComponent->isLoading(); });
}

} // namespace dravo::gamewindow
