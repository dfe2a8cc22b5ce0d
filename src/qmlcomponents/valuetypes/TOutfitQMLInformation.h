/*
 * Carries a fixed snapshot of an outfit to QML. The properties are CONSTANT and have no change
 * signal, so a changed outfit has to be shown through a new object.
 */
#pragma once

#include <QColor>
#include <QObject>

#include <cstdint>

namespace dravo::qmlcomponents {

// A character's outfit as the outfit renderer reads it: the character
// selection's rows and the character trade's overview show one each.
class TOutfitQMLInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT)

public:
    // The colour members are palette indices, not colours; a value above 133 is not rejected and
    // shows as white.
    struct TValues {
        int id = 0;
        std::uint8_t head = 0;
        std::uint8_t torso = 0;
        std::uint8_t legs = 0;
        std::uint8_t detail = 0;
        bool firstAddOn = false;
        bool secondAddOn = false;
    };

    explicit TOutfitQMLInformation(const TValues &values, QObject *pParent = nullptr);

    int id() const { return m_values.id; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddOn() const { return m_values.firstAddOn; }
    bool secondAddOn() const { return m_values.secondAddOn; }

private:
    // A copy of the constructor's argument, so the caller may pass a temporary.
    TValues m_values;
};

} // namespace dravo::qmlcomponents
