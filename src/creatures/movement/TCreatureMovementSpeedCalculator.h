#pragma once

#include <cstdint>

namespace dravo::worldmap {
class TWorldMapExtent;
}

namespace dravo::creatures {

class TCreature;

// How long a creature's step takes: the ground's speed over the creature's
// effective speed, rounded up to whole server beats. The login message sets
// the formula and the beat before any creature moves.
class TCreatureMovementSpeedCalculator {
public:
    virtual ~TCreatureMovementSpeedCalculator();
    // a * ln(speed + b) + c, rounded, cut to 16 bits.
    virtual std::uint16_t getEffectiveSpeed(std::uint16_t speed) const;
    virtual void setSpeedFormula(double a, double b, double c);
    virtual void setBeatDuration(std::uint16_t beatDuration);
    virtual double getSpeedFormulaA() const;
    virtual double getSpeedFormulaB() const;
    virtual double getSpeedFormulaC() const;
    virtual std::uint16_t getBeatDuration() const;
    // Diagonal steps count three times the ground speed; the player's own
    // steps are paced with this.
    virtual std::int64_t getDiagonalStepDuration(
        const TCreature &creature, const worldmap::TWorldMapExtent &step, std::uint16_t groundSpeed) const;
    virtual std::int64_t getStepDuration(
        const TCreature &creature, const worldmap::TWorldMapExtent &step, std::uint16_t groundSpeed) const;

    // Throws std::invalid_argument for anything but a one-field step on one
    // floor. Never 0 ms: before the login message has set the formula, or
    // when it gives no speed, a step lasts one beat of at least 1 ms.
    std::int64_t calculateStepDuration(const TCreature &creature, const worldmap::TWorldMapExtent &step,
        std::uint16_t groundSpeed, bool diagonalFactor) const;

private:
    double m_A = 0.0;
    double m_B = 0.0;
    double m_C = 0.0;
    std::uint16_t m_BeatDuration = 1;
};

} // namespace dravo::creatures
