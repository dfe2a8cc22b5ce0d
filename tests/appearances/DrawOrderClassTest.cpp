/*
 * Runs drawOrderClass over a table in which each row sets a few fields on a fresh type, passes the
 * caller's flag and expects a class from 0 to 9. Several rows set two or more competing conditions
 * at once, so the table pins the order in which they are tried as well as the classes.
 */
#include "appearances/types/TAppearanceType.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::appearances::TAppearanceType;

TEST(DrawOrderClassTest, TheFirstRowThatAppliesDecides)
{
    struct Row {
        const char *label;
        std::function<void(TAppearanceType &)> make;
        bool callerFlag;
        int expected;
    };
    const Row rows[] = {
        { "missile",
            [](TAppearanceType &t) { t.m_Category = dravo::appearances::APPEARANCE_CATEGORY_MISSILE; }, false,
            0 },
        { "top effect",
            [](TAppearanceType &t) {
                t.m_Category = dravo::appearances::APPEARANCE_CATEGORY_EFFECT;
                t.m_IsTopEffect = true;
                // This and the caller's flag would give 3 on an object, so 1 shows that the top
                // effect is decided earlier.
                t.m_IsTop = true;
            },
            true, 1 },
        { "effect", [](TAppearanceType &t) { t.m_Category = dravo::appearances::APPEARANCE_CATEGORY_EFFECT; },
            false, 2 },
        { "top over the caller's flag", [](TAppearanceType &t) { t.m_IsTop = true; }, true, 3 },
        { "caller's flag over bottom", [](TAppearanceType &t) { t.m_IsBottom = true; }, true, 4 },
        { "lying object", [](TAppearanceType &t) { t.m_IsLyingObject = true; }, false, 5 },
        { "common object", [](TAppearanceType &) {}, false, 6 },
        { "bottom over clip",
            [](TAppearanceType &t) {
                t.m_IsBottom = true;
                t.m_IsClip = true;
            },
            false, 7 },
        { "clip over ground",
            [](TAppearanceType &t) {
                t.m_IsClip = true;
                // The last row gets 9 from zero waypoints while an untouched type gets 6, so zero
                // counts as ground and differs from unset.
                t.m_BankWaypoints = 100;
            },
            false, 8 },
        { "ground", [](TAppearanceType &t) { t.m_BankWaypoints = 0; }, false, 9 },
    };
    for (const Row &row : rows) {
        // A new type for each row keeps fields set by one row out of the next.
        TAppearanceType type;
        row.make(type);
        EXPECT_EQ(type.drawOrderClass(row.callerFlag), row.expected) << row.label;
    }
}

} // namespace
