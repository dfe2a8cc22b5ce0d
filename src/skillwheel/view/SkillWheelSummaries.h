#pragma once

#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/view/SkillWheelInfoModels.h"

namespace skillwheel {

// The lists of the wheel page's right bar, each built whole from a wheel.
TEffectInfoList buildSmallPerkSummary(const TSkillWheelData &wheel);
TEffectInfoList buildLargePerkSummary(const TSkillWheelData &wheel, const TModGrades &grades);
TEffectInfoList buildMediumPerkSummary(const TSkillWheelData &wheel);
TEffectInfoList buildVesselsSummary(const TSkillWheelBonusSummary &bonuses);
// Everything of the others in one list, its sections parted by separator rows.
TEffectInfoList buildFullSummary(
    const TSkillWheelData &wheel, const TModGrades &grades, const TSkillWheelBonusSummary &bonuses);

} // namespace skillwheel
