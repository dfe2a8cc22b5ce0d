/*
 * Turns an object category number into display text in two steps: a fixed table gives the number's
 * translation id, and Qt then looks that id up in the installed translations. A number the table
 * lacks ends in an exception, not in a placeholder text.
 */
#include "container/providers/ObjectCategoryText.h"

#include <QtGlobal>

#include <map>
#include <stdexcept>

namespace dravo::container {

namespace {

// QT_TRID_NOOP only marks the id for Qt's translation tools and leaves the plain literal, so the
// table can be built before a translator is installed.
const char *const UnknownCategory = QT_TRID_NOOP("market_category_unknown");

const std::map<std::int32_t, const char *> &categoryTextIds()
{
    // Built on the first call and kept. The keys are signed because -1 is an entry of its own: 255
    // gives the text for all categories, but the same byte read as signed would be -1 and give the
    // unknown one.
    static const std::map<std::int32_t, const char *> ids {
        { -1, UnknownCategory },
        { 0, UnknownCategory },
        { 1, QT_TRID_NOOP("market_category_armors") },
        { 2, QT_TRID_NOOP("market_category_amulets") },
        { 3, QT_TRID_NOOP("market_category_boots") },
        { 4, QT_TRID_NOOP("market_category_containers") },
        { 5, QT_TRID_NOOP("market_category_decoration") },
        { 6, QT_TRID_NOOP("market_category_food") },
        { 7, QT_TRID_NOOP("market_category_helmets") },
        { 8, QT_TRID_NOOP("market_category_legs") },
        { 9, QT_TRID_NOOP("market_category_others") },
        { 10, QT_TRID_NOOP("market_category_potions") },
        { 11, QT_TRID_NOOP("market_category_rings") },
        { 12, QT_TRID_NOOP("market_category_runes") },
        { 13, QT_TRID_NOOP("market_category_shields") },
        { 14, QT_TRID_NOOP("market_category_tools") },
        { 15, QT_TRID_NOOP("market_category_valuables") },
        { 16, QT_TRID_NOOP("market_category_ammo") },
        { 17, QT_TRID_NOOP("market_category_axes") },
        { 18, QT_TRID_NOOP("market_category_clubs") },
        { 19, QT_TRID_NOOP("market_category_distanceweapons") },
        { 20, QT_TRID_NOOP("market_category_swords") },
        { 21, QT_TRID_NOOP("market_category_wands") },
        { 22, QT_TRID_NOOP("market_category_premiumscrolls") },
        { 23, QT_TRID_NOOP("market_category_dravocoins") },
        { 24, QT_TRID_NOOP("market_category_creature_products") },
        { 25, QT_TRID_NOOP("market_category_quiver") },
        { 26, QT_TRID_NOOP("market_category_soul_cores") },
        { 27, UnknownCategory },
        { 28, QT_TRID_NOOP("market_category_unsorted") },
        { 29, QT_TRID_NOOP("market_category_all_weapons") },
        { 30, QT_TRID_NOOP("market_category_gold") },
        { 31, QT_TRID_NOOP("market_category_default") },
        { 32, UnknownCategory },
        { 255, QT_TRID_NOOP("market_category_all") },
    };
    return ids;
}

} // namespace

QString translateCategoryIdentifier(std::int32_t category)
{
    const auto &ids = categoryTextIds();
    const auto found = ids.find(category);
    // 27 and 32 are entries and yield the unknown text, while 33 is not and throws.
    if (found == ids.end())
        throw std::runtime_error("translateCategoryIdentifier: unhandled enum value");
    // The lookup runs on each call, so the text follows the translator installed at that time.
    // Without a translation Qt returns the id itself.
    return qtTrId(found->second);
}

} // namespace dravo::container
