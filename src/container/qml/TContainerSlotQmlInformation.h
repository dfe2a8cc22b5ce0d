#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::container {

struct TInventorySlotDescription;

// One inventory slot as its QML slot shows it: the object, its text, the
// picture of the empty slot, whether drops are taken, the tutorial marker.
class TContainerSlotQmlInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint slotID READ slotID NOTIFY slotIDChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint upgradeTier READ upgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(uint liquidType READ liquidType NOTIFY appearanceChanged)
    Q_PROPERTY(uint hookDirection READ hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY appearanceChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ acceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY isUpdatableChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(uint tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)
    Q_PROPERTY(
        QString managedContainerTooltip READ managedContainerTooltip NOTIFY managedContainerTooltipChanged)

public:
    explicit TContainerSlotQmlInformation(QObject *pParent = nullptr);
    ~TContainerSlotQmlInformation() override;

    uint slotID() const { return m_SlotID; }
    // 0 without an object.
    uint objectID() const;
    // A pile's count, else 1 (also without an object).
    uint objectCount() const;
    uint upgradeTier() const;
    uint liquidType() const;
    uint hookDirection() const;
    uint decoItemObjectID() const;
    const QString &text() const { return m_Text; }
    bool acceptsDrop() const { return m_AcceptsDrop; }
    bool isUpdatable() const { return m_IsUpdatable; }
    const QString &backgroundImage() const { return m_BackgroundImage; }
    uint tutorialMarkerID() const { return m_TutorialMarkerID; }
    const QString &managedContainerTooltip() const { return m_ManagedContainerTooltip; }
    const std::shared_ptr<appearances::TAppearanceInstance> &object() const { return m_pObject; }

    void setBackgroundImage(const QString &image);
    // Takes the slot's values, announcing each that changed; the object
    // counts as changed when it is another instance.
    void update(const TInventorySlotDescription &description);

signals:
    void slotIDChanged();
    void textChanged();
    void appearanceChanged();
    void acceptsDropChanged();
    void backgroundImageChanged();
    void isUpdatableChanged();
    void tutorialMarkerIDChanged();
    void managedContainerTooltipChanged();

private:
    uint m_SlotID = 0;
    std::shared_ptr<appearances::TAppearanceInstance> m_pObject;
    QString m_Text;
    bool m_AcceptsDrop = false;
    bool m_IsUpdatable = false;
    uint m_TutorialMarkerID = 0;
    QString m_ManagedContainerTooltip;
    QString m_BackgroundImage;
};

} // namespace dravo::container
