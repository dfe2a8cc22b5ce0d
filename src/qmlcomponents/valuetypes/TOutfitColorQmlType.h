#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>

#include <array>
#include <cstdint>

namespace dravo::qmlcomponents {

// The outfit palette colour of an index: only the low byte counts, and every
// index above 133 is white.
QColor outfitColorIndexToQColor(int index);

// The four palette indices of an outfit (head, torso, legs, detail), each in 0..133.
class TOutfitColorQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ headColor WRITE setHeadColor NOTIFY colorChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor WRITE setTorsoColor NOTIFY colorChanged)
    Q_PROPERTY(QColor legsColor READ legsColor WRITE setLegsColor NOTIFY colorChanged)
    Q_PROPERTY(QColor detailColor READ detailColor WRITE setDetailColor NOTIFY colorChanged)
    Q_PROPERTY(int headColorIndex READ headColorIndex WRITE setHeadColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int torsoColorIndex READ torsoColorIndex WRITE setTorsoColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int legsColorIndex READ legsColorIndex WRITE setLegsColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int detailColorIndex READ detailColorIndex WRITE setDetailColorIndex NOTIFY colorChanged)

public:
    enum EPart { Head, Torso, Legs, Detail };

    explicit TOutfitColorQmlType(QObject *pParent = nullptr);

    // A new object without parent that the QML engine owns; each value's low
    // byte counts, limited to 133.
    static TOutfitColorQmlType *create(int head, int torso, int legs, int detail);

    QColor headColor() const { return colorOf(Head); }
    QColor torsoColor() const { return colorOf(Torso); }
    QColor legsColor() const { return colorOf(Legs); }
    QColor detailColor() const { return colorOf(Detail); }
    void setHeadColor(const QColor &color) { setColorOf(Head, color); }
    void setTorsoColor(const QColor &color) { setColorOf(Torso, color); }
    void setLegsColor(const QColor &color) { setColorOf(Legs, color); }
    void setDetailColor(const QColor &color) { setColorOf(Detail, color); }

    int headColorIndex() const { return indexOf(Head); }
    int torsoColorIndex() const { return indexOf(Torso); }
    int legsColorIndex() const { return indexOf(Legs); }
    int detailColorIndex() const { return indexOf(Detail); }
    void setHeadColorIndex(int value) { setIndexOf(Head, value); }
    void setTorsoColorIndex(int value) { setIndexOf(Torso, value); }
    void setLegsColorIndex(int value) { setIndexOf(Legs, value); }
    void setDetailColorIndex(int value) { setIndexOf(Detail, value); }

    int indexOf(EPart part) const { return m_Indices[part]; }
    bool hasEqualIndices(const TOutfitColorQmlType &other) const { return m_Indices == other.m_Indices; }

    Q_INVOKABLE void copyFrom(dravo::qmlcomponents::TOutfitColorQmlType *pOther);
    Q_INVOKABLE QJsonObject toJsonObject() const;
    Q_INVOKABLE void fromJsonObject(const QJsonObject &JsonObject);
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject &JsonObject) const;
    // All four members present as whole 32-bit numbers; the indices are not range-checked.
    static bool isOutfitColorJsonObject(const QJsonObject &JsonObject);
    // Draws 0..132 for every part; the last palette entry is never drawn.
    Q_INVOKABLE void randomizeColors();

signals:
    void colorChanged();

private:
    QColor colorOf(EPart part) const;
    void setColorOf(EPart part, const QColor &color);
    void setIndexOf(EPart part, int value);

    std::array<std::uint8_t, 4> m_Indices {};
};

} // namespace dravo::qmlcomponents
