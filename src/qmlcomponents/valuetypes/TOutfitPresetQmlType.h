/*
 * Describes a preset whose properties share one change signal, so a handler of presetChanged
 * cannot tell which field changed. Colours are edited through the objects that outfitColor and
 * mountColor return, and these report edits with their own colorChanged. Code that watches a whole
 * preset therefore listens to three signals.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>

namespace dravo::qmlcomponents {

class TOutfitColorQmlType;

// One outfit preset of a character: outfit, add-ons, mount and summon with
// their colours; the outfit dialog stores presets in their JSON form.
class TOutfitPresetQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY presetChanged)
    Q_PROPERTY(int outfitID READ outfitID WRITE setOutfitID NOTIFY presetChanged)
    Q_PROPERTY(int mountID READ mountID WRITE setMountID NOTIFY presetChanged)
    Q_PROPERTY(int summonID READ summonID WRITE setSummonID NOTIFY presetChanged)
    Q_PROPERTY(bool outfitFirstAddOn READ outfitFirstAddOn WRITE setOutfitFirstAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool outfitSecondAddOn READ outfitSecondAddOn WRITE setOutfitSecondAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY presetChanged)
    Q_PROPERTY(dravo::qmlcomponents::TOutfitColorQmlType *outfitColor READ outfitColor NOTIFY presetChanged)
    Q_PROPERTY(dravo::qmlcomponents::TOutfitColorQmlType *mountColor READ mountColor NOTIFY presetChanged)

public:
    explicit TOutfitPresetQmlType(QObject *pParent = nullptr);
    ~TOutfitPresetQmlType() override;

    const QString &name() const { return m_Name; }
    int outfitID() const { return m_OutfitID; }
    int mountID() const { return m_MountID; }
    int summonID() const { return m_SummonID; }
    bool outfitFirstAddOn() const { return m_FirstAddOn; }
    bool outfitSecondAddOn() const { return m_SecondAddOn; }
    bool isObjectOutfit() const { return m_IsObjectOutfit; }
    // The object stays the preset's own. Writing an index or colour through it changes the preset
    // without presetChanged.
    TOutfitColorQmlType *outfitColor() const { return m_pOutfitColor; }
    TOutfitColorQmlType *mountColor() const { return m_pMountColor; }

    void setName(const QString &value);
    // The low 16 bits are kept here and in the mount and summon setters, so 65536 reads back as 0.
    void setOutfitID(int value);
    void setMountID(int value);
    void setSummonID(int value);
    void setOutfitFirstAddOn(bool value);
    void setOutfitSecondAddOn(bool value);
    void setIsObjectOutfit(bool value);

    // The JSON form leaves out isObjectOutfit.
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // Applies a valid object without comparing and without presetChanged; the
    // colours signal their own changes.
    Q_INVOKABLE void fromJsonObject(const QJsonObject &JsonObject);
    // Asks for the members that toJsonObject writes, with matching types. IDs and colour indices
    // outside their ranges still pass and are reduced during the import.
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject &JsonObject) const;
    // Does nothing for null.
    Q_INVOKABLE void copyFrom(dravo::qmlcomponents::TOutfitPresetQmlType *pOther);
    // Compares colours by their indices and includes the name; null is never equal.
    Q_INVOKABLE bool isEqual(dravo::qmlcomponents::TOutfitPresetQmlType *pOther) const;

signals:
    void presetChanged();

private:
    // Defined in the .cpp file, where the setters that use it are.
    template<typename T>
    void assign(T &member, T value);

    QString m_Name;
    // Created in the constructor with this preset as parent, so the getters have an object to
    // return from the start.
    TOutfitColorQmlType *m_pOutfitColor;
    TOutfitColorQmlType *m_pMountColor;
    std::uint16_t m_OutfitID = 0;
    std::uint16_t m_MountID = 0;
    std::uint16_t m_SummonID = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    bool m_IsObjectOutfit = false;
};

} // namespace dravo::qmlcomponents
