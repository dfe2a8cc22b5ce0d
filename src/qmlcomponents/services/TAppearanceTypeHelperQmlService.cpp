/*
 * Answers QML's questions about object appearance types: name and description by id, and id by
 * name. Both lookups by id go through objectType, which turns an unusable id or a missing manager
 * into null, and the callers turn null into an empty string. The lookup by name walks the
 * manager's types instead.
 */
#include "qmlcomponents/services/TAppearanceTypeHelperQmlService.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"

#include <limits>

namespace dravo::qmlcomponents {

namespace appearancetypehelper {

// QML hands any int; only a 16-bit id can name a type.
const appearances::TAppearanceType *objectType(const appearances::TAppearancesManager *pManager, int id)
{
    // The range check must come before the cast, which would wrap: 65536 would become 0 and name a
    // different type.
    if (!pManager || id < 0 || id > std::numeric_limits<std::uint16_t>::max())
        return nullptr;
    const auto typeId = static_cast<std::uint16_t>(id);
    // The getter yields a reference, which cannot say "none", so existence is settled first.
    if (!pManager->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId))
        return nullptr;
    return &pManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId);
}

} // namespace appearancetypehelper

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject *pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceTypeHelperQmlService::~TAppearanceTypeHelperQmlService() = default;

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeNameForID(int ID) const
{
    const auto *pType = appearancetypehelper::objectType(m_pAppearancesManager.get(), ID);
    return pType ? pType->m_Name : QString();
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeDescriptionForID(int ID) const
{
    const auto *pType = appearancetypehelper::objectType(m_pAppearancesManager.get(), ID);
    return pType ? pType->m_Description : QString();
}

int TAppearanceTypeHelperQmlService::getObjectAppearanceTypeIDByName(const QString &Name) const
{
    // 0 is the answer for no match and for a missing manager.
    int found = 0;
    if (!m_pAppearancesManager)
        return found;
    m_pAppearancesManager->forEachAppearanceType([&](const appearances::TAppearanceType &type) {
        // Returning true goes on to the next type. Unnamed types are passed over, so an empty Name
        // matches nothing.
        if (type.m_Category != appearances::APPEARANCE_CATEGORY_OBJECT || type.m_Name.isEmpty())
            return true;
        if (type.m_Name.compare(Name, Qt::CaseInsensitive) != 0)
            return true;
        // The first match ends the walk, so among types whose names differ only in case the
        // manager's order decides.
        found = type.m_ID;
        return false;
    });
    return found;
}

} // namespace dravo::qmlcomponents
