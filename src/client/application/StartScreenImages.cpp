/*
 * Decodes the start screen's pictures ahead of time and serves them to QML by id. The provider's
 * constructor starts one pool task per picture, and requestImage collects the result.
 */
#include "client/application/StartScreenImages.h"

#include <QFuture>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QtConcurrent>

#include <map>

namespace dravo::client {
namespace {

class TStartScreenImageProvider final : public QQuickImageProvider {
public:
    TStartScreenImageProvider()
        : QQuickImageProvider(QQmlImageProviderBase::Image)
    {
        for (const auto &[id, path] : { std::pair { "background", ":/images/startscreen/background.png" },
                 std::pair { "logo", ":/images/startscreen/logo.png" } })
            m_Images.emplace(QString::fromLatin1(id),
                QtConcurrent::run([file = QString::fromLatin1(path)] { return QImage(file); }));
    }

    // The picture as its file has it; the start screen asks for no other size.
    QImage requestImage(const QString &id, QSize *pSize, const QSize &) override
    {
        const auto found = m_Images.find(id);
        // result() blocks until that picture is decoded. An unknown id gives a null image with an
        // empty size. The map is filled only in the constructor, so lookups need no lock.
        const QImage image = found != m_Images.end() ? found->second.result() : QImage();
        if (pSize != nullptr)
            *pSize = image.size();
        return image;
    }

private:
    std::map<QString, QFuture<QImage>> m_Images;
};

} // namespace

void registerStartScreenImages(QQmlEngine &engine)
{
    // The engine takes ownership of the provider and deletes it.
    engine.addImageProvider(QStringLiteral("startscreen"), new TStartScreenImageProvider);
}

} // namespace dravo::client
