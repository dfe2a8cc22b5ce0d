/*
 * Offers one object's description to QML as flat properties and draws it through the base class.
 * The setters write straight into the owned info object, whose change signals come back to this
 * item, request a refresh and raise propertyChanged. That one signal serves all the properties, so
 * a change to one makes bindings on the others evaluate again.
 */
#pragma once

#include "qmlcomponents/items/TAppearanceInstanceRendererBase.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

namespace dravo::qmlcomponents {

// One object, fitted into the item: the icons of slots, lists and dialogs.
// A whole-field sprite shows its whole field; a larger one shrinks to fit.
class TSingleObjectAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase {
    Q_OBJECT
    Q_PROPERTY(int typeid READ typeID WRITE setTypeID NOTIFY propertyChanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ
            liquidType WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection WRITE setHookDirection NOTIFY propertyChanged)
    Q_PROPERTY(
        unsigned int decoItemObjectID READ decoItemObjectID WRITE setDecoItemObjectID NOTIFY propertyChanged)

public:
    explicit TSingleObjectAppearanceInstanceRenderer(QQuickItem *pParent = nullptr);
    ~TSingleObjectAppearanceInstanceRenderer() override;

    // The pointer stays owned by this item: callers must not delete it or keep it longer than the
    // item lives.
    std::vector<TAppearanceInstanceInfoQmlType *> appearanceInstanceInfos() const override;
    // Uses the width and height at the time of the call, so the layout holds only for that size.
    void rebuildDrawCommands() override;

    int typeID() const { return m_pObjectInfo->typeID(); }
    // Like the other setters it emits nothing itself; propertyChanged follows when the info object
    // signals a change.
    void setTypeID(int typeID) { m_pObjectInfo->setTypeID(typeID); }
    int cumulativeCount() const { return m_pObjectInfo->cumulativeCount(); }
    void setCumulativeCount(int count) { m_pObjectInfo->setCumulativeCount(count); }
    TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const
    {
        return m_pObjectInfo->liquidType();
    }
    void setLiquidType(TObjectAppearanceInstanceInfoQmlType::ELiquidType type)
    {
        m_pObjectInfo->setLiquidType(type);
    }
    TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const
    {
        return m_pObjectInfo->hookDirection();
    }
    void setHookDirection(TObjectAppearanceInstanceInfoQmlType::EHookDirection direction)
    {
        m_pObjectInfo->setHookDirection(direction);
    }
    unsigned int decoItemObjectID() const { return m_pObjectInfo->decoItemObjectID(); }
    void setDecoItemObjectID(unsigned int objectID) { m_pObjectInfo->setDecoItemObjectID(objectID); }

signals:
    void propertyChanged();

private:
    // Answers appearanceInstancePropertyChanged; typeIDChanged has its own pair of connections.
    void onObjectInfoPropertyChanged();
    // Where the content's top-left goes and at what scale, for a content rectangle.
    std::pair<QPoint, float> layoutOf(QRect &content) const;

    ::shared::TQtConnectionManager m_InfoConnections;
    // Made in the constructor and not replaced afterwards, so the accessors use it without a null
    // check. Being declared after m_InfoConnections, it is destroyed first, which is why the
    // destructor disconnects explicitly.
    std::unique_ptr<TObjectAppearanceInstanceInfoQmlType> m_pObjectInfo;
};

} // namespace dravo::qmlcomponents
