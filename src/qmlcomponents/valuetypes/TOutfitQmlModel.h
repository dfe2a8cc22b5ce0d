#pragma once

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"

#include <QObject>

namespace dravo::qmlcomponents {

// An editable outfit that QML creates as "Outfit": its id, its four colours
// and its flags. The colour value is part of the outfit and lives as long as it.
class TOutfitQmlModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned int outfitID READ outfitID WRITE setOutfitID NOTIFY outfitChanged)
    Q_PROPERTY(
        dravo::qmlcomponents::TOutfitColorQmlType *colors READ colors WRITE setColors NOTIFY outfitChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY outfitChanged)

public:
    explicit TOutfitQmlModel(QObject *pParent = nullptr);

    unsigned int outfitID() const { return m_OutfitID; }
    void setOutfitID(unsigned int outfitID);
    TOutfitColorQmlType *colors() { return &m_Colors; }
    // Takes the four indices of another colour value; the value itself stays its owner's.
    void setColors(TOutfitColorQmlType *pColors);
    bool firstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool firstAddOn);
    bool secondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool secondAddOn);
    bool isObjectOutfit() const { return m_IsObjectOutfit; }
    void setIsObjectOutfit(bool isObjectOutfit);

signals:
    void outfitChanged();

private:
    void setFlag(bool &flag, bool value);

    std::uint32_t m_OutfitID = 0;
    TOutfitColorQmlType m_Colors;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    bool m_IsObjectOutfit = false;
};

} // namespace dravo::qmlcomponents
