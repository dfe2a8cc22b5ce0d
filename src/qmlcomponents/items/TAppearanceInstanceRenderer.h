#pragma once

#include "qmlcomponents/items/TAppearanceInstanceRendererBase.h"

#include <QQmlListProperty>

namespace dravo::qmlcomponents {

// Any number of objects and outfits at sub-field points, plus effects played
// on it: outfit previews, portraits and small staged scenes. Sprites are
// drawn in list order, effects last.
class TAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<dravo::qmlcomponents::TAppearanceInstanceInfoQmlType> appearanceInstances READ
            appearanceInstancesProperty)
    Q_PROPERTY(QPoint cameraPosition READ cameraPosition WRITE setCameraPosition NOTIFY rendererChanged)
    Q_PROPERTY(bool center READ center WRITE setCenter NOTIFY rendererChanged)
    Q_PROPERTY(bool shrinkToFit READ shrinkToFit WRITE setShrinkToFit NOTIFY rendererChanged)

public:
    explicit TAppearanceInstanceRenderer(QQuickItem *pParent = nullptr);
    ~TAppearanceInstanceRenderer() override;

    std::vector<TAppearanceInstanceInfoQmlType *> appearanceInstanceInfos() const override;
    void rebuildDrawCommands() override;

    QQmlListProperty<TAppearanceInstanceInfoQmlType> appearanceInstancesProperty();
    // The infos are not owned: QML or their QObject parent keep them.
    void appendAppearanceInstance(TAppearanceInstanceInfoQmlType *pInfo);
    void clearAppearanceInstances();

    QPoint cameraPosition() const { return m_CameraPosition; }
    void setCameraPosition(const QPoint &position);
    bool center() const { return m_Center; }
    void setCenter(bool center);
    bool shrinkToFit() const { return m_ShrinkToFit; }
    void setShrinkToFit(bool shrink);

signals:
    void appearancesChanged(dravo::qmlcomponents::TAppearanceInstanceRenderer *pAppearanceInstanceRenderer);

private:
    template<typename T>
    void setLayoutValue(T &member, const T &value);
    void collectDrawRecords(
        std::vector<appearances::TAppearanceInstanceSpriteDrawCommandInfo> &records) const;

    ::shared::TQtConnectionManager m_InfoConnections;
    std::vector<TAppearanceInstanceInfoQmlType *> m_AppearanceInstances;
    QPoint m_CameraPosition;
    bool m_Center = false;
    bool m_ShrinkToFit = false;
};

} // namespace dravo::qmlcomponents
