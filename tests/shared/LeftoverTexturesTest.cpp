// The textures of a window's last pictures go once the window is gone and
// the leftovers are freed, rather than at the end of the program, where the
// sanitized suite reports them as lost.
#include "shared/scenegraph/LeftoverTextures.h"

#include "support/Eventually.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QSGTexture>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A picture that hands Qt's own texture for its image to the scene graph
// and keeps sight of it, as Qt does not say when a texture goes.
class TWatchedTextureFactory : public QQuickTextureFactory {
public:
    explicit TWatchedTextureFactory(QPointer<QSGTexture> &made)
        : m_made(made)
        , m_image(8, 8, QImage::Format_ARGB32_Premultiplied)
    {
        m_image.fill(Qt::darkCyan);
    }

    QSGTexture *createTexture(QQuickWindow *pWindow) const override
    {
        QSGTexture *pTexture = pWindow->createTextureFromImage(m_image);
        m_made = pTexture;
        return pTexture;
    }
    QSize textureSize() const override { return m_image.size(); }
    int textureByteCount() const override { return static_cast<int>(m_image.sizeInBytes()); }
    QImage image() const override { return m_image; }

private:
    QPointer<QSGTexture> &m_made;
    QImage m_image;
};

class TWatchedPictureProvider : public QQuickImageProvider {
public:
    explicit TWatchedPictureProvider(QPointer<QSGTexture> &made)
        : QQuickImageProvider(QQuickImageProvider::Texture)
        , m_made(made)
    {
    }

    QQuickTextureFactory *requestTexture(const QString &, QSize *pSize, const QSize &) override
    {
        auto *pFactory = new TWatchedTextureFactory(m_made);
        *pSize = pFactory->textureSize();
        return pFactory;
    }

private:
    QPointer<QSGTexture> &m_made;
};

TEST(LeftoverTexturesTest, TheTexturesOfAnEndedWindowsPicturesGo)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QPointer<QSGTexture> pTexture;
    {
        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("watched"), new TWatchedPictureProvider(pTexture));
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "import QtQuick.Window 2.15\n"
                          "Window { width: 20; height: 20; visible: true\n"
                          "    Image { source: \"image://watched/picture\" } }\n",
            QUrl());
        const std::unique_ptr<QObject> pWindow(component.create());
        ASSERT_NE(qobject_cast<QQuickWindow *>(pWindow.get()), nullptr)
            << component.errorString().toStdString();
        EXPECT_EVENTUALLY(!pTexture.isNull());
    }
    ASSERT_FALSE(pTexture.isNull()) << "Qt frees the textures with their window now: nothing is left over";

    shared::freeLeftoverTextures();
    EXPECT_TRUE(pTexture.isNull());
}

} // namespace
