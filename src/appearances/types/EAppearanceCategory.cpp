/*
 * Holds the table of category names, keyed by int.
 */
#include "appearances/types/EAppearanceCategory.h"

namespace dravo::appearances {

const std::map<int, QString> &appearanceCategoryNames()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls.
    static const std::map<int, QString> names {
        { APPEARANCE_CATEGORY_OBJECT, QStringLiteral("OBJECTS") },
        { APPEARANCE_CATEGORY_OUTFIT, QStringLiteral("OUTFITS") },
        { APPEARANCE_CATEGORY_EFFECT, QStringLiteral("EFFECTS") },
        { APPEARANCE_CATEGORY_MISSILE, QStringLiteral("MISSILES") },
    };
    return names;
}

} // namespace dravo::appearances
