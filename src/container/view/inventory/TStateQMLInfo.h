#pragma once

#include <QObject>
#include <QString>

namespace dravo::container {

// One icon of the player's states bar.
class TStateQMLInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    TStateQMLInfo(QString imageSource, QString tooltip, int order)
        : m_ImageSource(std::move(imageSource))
        , m_Tooltip(std::move(tooltip))
        , m_Order(order)
    {
    }

    const QString &imageSource() const { return m_ImageSource; }
    const QString &tooltip() const { return m_Tooltip; }
    // Places the icon in the bar; not shown.
    int order() const { return m_Order; }

private:
    QString m_ImageSource;
    QString m_Tooltip;
    int m_Order;
};

} // namespace dravo::container
