#include "client/gameclient/TQmlPreloader.h"

#include <QQmlComponent>
#include <QtDebug>

#include <algorithm>

namespace dravo::client {

TQmlPreloader::TQmlPreloader(QQmlEngine *pEngine, const std::vector<QUrl> &urls)
{
    m_Components.reserve(urls.size());
    for (const QUrl &url : urls) {
        auto pComponent = std::make_unique<QQmlComponent>(pEngine, url, QQmlComponent::Asynchronous);
        // Whoever makes the file later reports its errors as well; this names
        // a file that is missing or broken before anyone needs it.
        QObject::connect(pComponent.get(), &QQmlComponent::statusChanged, pComponent.get(),
            [pComponent = pComponent.get(), url](QQmlComponent::Status status) {
                if (status == QQmlComponent::Error)
                    qWarning().noquote()
                        << "Preloading" << url.toString() << "failed:" << pComponent->errors();
            });
        m_Components.push_back(std::move(pComponent));
    }
}

TQmlPreloader::~TQmlPreloader() = default;

bool TQmlPreloader::isLoading() const
{
    return std::any_of(m_Components.begin(), m_Components.end(),
        [](const std::unique_ptr<QQmlComponent> &pComponent) { return pComponent->isLoading(); });
}

} // namespace dravo::client
