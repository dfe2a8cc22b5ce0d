/*
 * Makes appearance types and instances for the world map tests. object() and hangable() pass their
 * flags to type(), which builds a fresh type, lets the flags change it and stores it; the instance
 * is then made from the stored type. Two calls with equal flags thus give two types.
 */
#pragma once

#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TAppearanceType.h"

#include <deque>
#include <functional>
#include <memory>

// Appearance types made on the spot with the flags a test needs, and object
// instances of them. The types live as long as this object.
class TTestAppearances {
public:
    using TFlags = std::function<void(dravo::appearances::TAppearanceType &)>;

    std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> object(const TFlags &flags = {})
    {
        return std::make_shared<dravo::appearances::TObjectAppearanceInstance>(
            type(flags), dravo::appearances::TAnimationInfo {});
    }

    // Of a type marked hangable, as the factory makes them.
    std::shared_ptr<dravo::appearances::THangableObjectAppearanceInstance> hangable(const TFlags &flags = {})
    {
        // The mark is set first, so the caller's flags see it and could still change it.
        const auto hangableFlags = [flags](dravo::appearances::TAppearanceType &t) {
            t.m_IsHangable = true;
            if (flags)
                flags(t);
        };
        return std::make_shared<dravo::appearances::THangableObjectAppearanceInstance>(
            type(hangableFlags), dravo::appearances::TAnimationInfo {});
    }

    const dravo::appearances::TAppearanceType &type(const TFlags &flags)
    {
        dravo::appearances::TAppearanceType type;
        // The first type gets 1000, the second 1001, and so on.
        type.m_ID = static_cast<std::uint16_t>(1000 + m_Types.size());
        // Completed before the flags run, so that they work on a finished type.
        type = dravo::appearances::completeFrameGroups(std::move(type));
        // Calling an empty function would throw.
        if (flags)
            flags(type);
        m_Types.push_back(std::move(type));
        return m_Types.back();
    }

private:
    // A deque, because push_back leaves references to its elements valid, and type() hands such
    // references out.
    std::deque<dravo::appearances::TAppearanceType> m_Types;
};

namespace flags {

inline void ground(dravo::appearances::TAppearanceType &t)
{
    t.m_BankWaypoints = 150;
}
inline void clip(dravo::appearances::TAppearanceType &t)
{
    t.m_IsClip = true;
}
inline void bottom(dravo::appearances::TAppearanceType &t)
{
    t.m_IsBottom = true;
}
inline void top(dravo::appearances::TAppearanceType &t)
{
    t.m_IsTop = true;
}
inline void unpassable(dravo::appearances::TAppearanceType &t)
{
    t.m_IsUnpassable = true;
}

} // namespace flags
