#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QQuickItem;

namespace dravo::cyclopedia {

// What one caption of the large map shows, and what a click on it reports.
struct TAreaData {
    bool m_bIsArea = false;
    std::uint16_t m_AreaID = 0;
    QString m_Name;
    std::uint8_t m_NumberOfImminentRaids = 0;
    QColor m_CaptionColor;
    bool m_bIsImprovedRespawnActive = false;
};

} // namespace dravo::cyclopedia

Q_DECLARE_METATYPE(dravo::cyclopedia::TAreaData)

namespace dravo::qmlcomponents {

class TQmlIncubatorWithCallbackOnReady;

// The name of one area or sub-area over the large map, centred in the area's
// rectangle. Its QML item is made asynchronously and placed once it exists.
class TAreaCaptionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY propertyChanged)
    Q_PROPERTY(int numberOfImminentRaids READ numberOfImminentRaids NOTIFY propertyChanged)
    Q_PROPERTY(QString captionColor READ captionColor NOTIFY propertyChanged)
    Q_PROPERTY(bool isImprovedRespawnActive READ isImprovedRespawnActive NOTIFY propertyChanged)

public:
    // Places the item as soon as the incubator has made it.
    TAreaCaptionController(
        std::unique_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem *pParentItem);
    ~TAreaCaptionController() override;

    QString caption() const { return m_AreaData.m_Name; }
    int numberOfImminentRaids() const { return m_AreaData.m_NumberOfImminentRaids; }
    QString captionColor() const { return m_AreaData.m_CaptionColor.name(); }
    bool isImprovedRespawnActive() const { return m_AreaData.m_bIsImprovedRespawnActive; }

    // Inclusive corners, in the map item's pixels.
    void setCaption(const QRect &rect, float opacity, const cyclopedia::TAreaData &areaData);
    // Takes the item once it is made and places it over the area.
    void updateItem();

    const cyclopedia::TAreaData &areaData() const { return m_AreaData; }
    float opacity() const { return m_Opacity; }
    QQuickItem *item() const { return m_pItem; }

    Q_INVOKABLE void onHovered() { }
    Q_INVOKABLE void onClicked();

signals:
    void propertyChanged();
    void clicked(dravo::cyclopedia::TAreaData AreaData);

private:
    std::unique_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    // Kept once done: this may run inside the incubator's own report.
    std::unique_ptr<TQmlIncubatorWithCallbackOnReady> m_pSpentIncubator;
    QQuickItem *m_pParentItem;
    QRect m_Rect;
    QQuickItem *m_pItem = nullptr;
    float m_Opacity = 1.0F;
    cyclopedia::TAreaData m_AreaData;
};

} // namespace dravo::qmlcomponents
