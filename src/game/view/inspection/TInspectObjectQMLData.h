/*
 * Declares the entry type that the inspection dialogs put into their lists, one per object or
 * equipment slot. Its properties are CONSTANT and have no change signal, so an entry has to be
 * filled before QML sees it; the controllers do this by calling setInspectObjectData before they
 * publish the list. Later changes call for new entries, not for an update of shown ones.
 */
#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace dravo::game {

// One inspected object for QML: its name, its drawing, its details as an HTML
// table and as plain text for the clipboard, and its imbuement icons. The
// table holds what the client shows of the server's markup, made once when
// the details arrive.
class TInspectObjectQMLData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString objectName READ objectName CONSTANT FINAL)
    Q_PROPERTY(QString objectInformation READ objectInformation CONSTANT FINAL)
    Q_PROPERTY(QString textOnSprite READ textOnSprite CONSTANT FINAL)
    Q_PROPERTY(QStringList imbumentIcons READ imbuementIcons CONSTANT FINAL)
    Q_PROPERTY(QString backgroundImageUrl READ backgroundImageUrl CONSTANT FINAL)
    Q_PROPERTY(QString clipboardReadyText READ clipboardReadyText CONSTANT FINAL)
    Q_PROPERTY(uint appearanceID READ appearanceID CONSTANT FINAL)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT FINAL)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier CONSTANT FINAL)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID CONSTANT FINAL)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ
            liquidType CONSTANT FINAL)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT FINAL)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT FINAL)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT FINAL)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT FINAL)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT FINAL)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT FINAL)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT FINAL)

public:
    // Fills the entry at once through setInspectObjectData, so it is ready for a list straight
    // after construction.
    explicit TInspectObjectQMLData(const gamewindow::TInspectObjectData &data, QObject *pParent = nullptr);
    // A blank entry, as an empty equipment slot shows.
    explicit TInspectObjectQMLData(std::int32_t slot, QObject *pParent = nullptr);

    // Overwrites everything in the entry, including the slot given to the constructor. No signal
    // follows, so it is meant for entries not yet shown.
    void setInspectObjectData(const gamewindow::TInspectObjectData &data);

    // Hides QObject::objectName(), which is not virtual. Through a plain QObject pointer the
    // QObject's own name would be returned, so C++ code has to cast to this class first, as
    // showCharacterInfoButton does.
    QString objectName() const { return m_Name; }
    QString objectInformation() const { return m_ObjectInformation; }
    QString textOnSprite() const { return m_TextOnSprite; }
    // QML reads this under the property name imbumentIcons.
    QStringList imbuementIcons() const { return m_ImbuementIcons; }
    QString backgroundImageUrl() const;
    QString clipboardReadyText() const { return m_ClipboardText; }
    std::int32_t slot() const { return m_Slot; }
    // Returns a reference to the member, so it is valid only while this entry exists. The pointer
    // itself is null for a blank entry.
    const std::shared_ptr<appearances::TAppearanceInstance> &appearanceInstance() const
    {
        return m_pAppearanceInstance;
    }
    uint appearanceID() const;
    uint objectCount() const;
    uint objectUpgradeTier() const;
    uint decoItemObjectID() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    // For an instance that is no customizable outfit, this and the other colours are invalid
    // QColor values, and both add-ons are false.
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddOn() const;
    bool secondAddOn() const;

private:
    QString m_Name;
    // Finished HTML, kept because building it means parsing the markup of every detail that is
    // read.
    QString m_ObjectInformation;
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
    QString m_TextOnSprite;
    QStringList m_ImbuementIcons;
    // Entries that stand for no equipment slot keep NoSlot. The slot picks the background image.
    std::int32_t m_Slot = gamewindow::TInspectObjectData::NoSlot;
    // Empty for a blank entry. Otherwise it starts with a heading line that holds the name.
    QString m_ClipboardText;
};

} // namespace dravo::game
