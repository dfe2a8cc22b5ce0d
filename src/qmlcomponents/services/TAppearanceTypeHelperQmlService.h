#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::qmlcomponents {

// Names and descriptions of object types for QML ("AppearanceTypeHelper", a
// property of the engine's root context).
class TAppearanceTypeHelperQmlService : public QObject {
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject *pParent = nullptr);
    ~TAppearanceTypeHelperQmlService() override;

    // Empty for an unknown id.
    Q_INVOKABLE QString getObjectAppearanceTypeNameForID(int ID) const;
    Q_INVOKABLE QString getObjectAppearanceTypeDescriptionForID(int ID) const;
    // The first object type of that name in any case; 0 for none.
    Q_INVOKABLE int getObjectAppearanceTypeIDByName(const QString &Name) const;

private:
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace dravo::qmlcomponents
