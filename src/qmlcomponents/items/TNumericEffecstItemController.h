#pragma once

#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QQmlIncubator;
class QQuickItem;

namespace dravo::worldmap {

// Feeds the QML item of one field's rising numbers. The item is made
// asynchronously; until it exists the controller only keeps what it is to
// show and where.
class TNumericEffecstItemController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged FINAL)

public:
    TNumericEffecstItemController(std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem *pOverlay);
    ~TNumericEffecstItemController() override;

    QString text() const { return m_Text; }
    int itemCount() const;
    Q_INVOKABLE QString getTextForIndex(int Index) const;
    Q_INVOKABLE QColor getColorForIndex(int Index) const;
    Q_INVOKABLE double getEffectPercentForIndex(int Index) const;

    void setPosition(const QPoint &position);
    void setEntries(std::vector<TNumericalEffectEntry> entries);
    // Takes the item once its incubation is done; true when the item exists.
    bool adoptIncubatedItem();
    QQuickItem *item() const { return m_pItem; }

signals:
    void itemsChanged();

private:
    std::unique_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem *m_pOverlay;
    QString m_Text;
    QPoint m_Position;
    QQuickItem *m_pItem = nullptr;
    std::vector<TNumericalEffectEntry> m_Entries;
};

} // namespace dravo::worldmap
