// The probe may be begun early on a thread of its own; whoever asks first
// takes that answer, and every later question is answered by the device.
#include "sound/engine/SoundEngineProbe.h"

#include <gtest/gtest.h>

namespace {

using dravo::sound::beginSoundEngineProbe;
using dravo::sound::probeSoundEngine;

// The test programs' silent audio driver stands in for the sound card.
TEST(SoundEngineProbeTest, EveryProbeFindsTheDeviceWhetherBegunEarlyOrNot)
{
    EXPECT_TRUE(probeSoundEngine()) << "never begun";

    beginSoundEngineProbe();
    beginSoundEngineProbe();
    EXPECT_TRUE(probeSoundEngine()) << "the begun probe's answer";
    EXPECT_TRUE(probeSoundEngine()) << "taken once, the next probe asks the device";

    beginSoundEngineProbe();
    EXPECT_TRUE(probeSoundEngine()) << "begun again after the first was taken";
}

} // namespace
