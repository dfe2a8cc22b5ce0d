#pragma once

#include <QColor>
#include <QObject>

namespace dravo::qmlcomponents {

// Colours of the game's palettes for QML ("ColorHelper").
class TColorHelperQmlService : public QObject {
    Q_OBJECT

public:
    explicit TColorHelperQmlService(QObject *pParent = nullptr);

    // The low byte as an outfit palette index.
    Q_INVOKABLE QColor createColorFromEightBitHSV(int ColorValue) const;
    // The low byte as an index of the protocol's 6 x 6 x 6 colour cube.
    Q_INVOKABLE QColor createColorFromEightBitRGB(int ColorValue) const;
    // The colour of a health bar at a fill of 0..1, decided on whole percents.
    Q_INVOKABLE QColor createColorForHealthPercent(float HealthPercentNormalized) const;
    // Invalid for a name Qt does not know.
    Q_INVOKABLE QColor createColorFromName(const QString &Name) const;
};

} // namespace dravo::qmlcomponents
