/*
 * Answers Qt's translation lookups from a fixed English table, so tests can compare readable text
 * without loading translation files. The id is passed as the source text; a lookup tries the
 * instance's overrides first, then the shared table, and otherwise leaves the id to Qt. The
 * constructor installs the object in the application and the destructor removes it, so a
 * QCoreApplication must exist first and the instance must live as long as the texts are read.
 */
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace skillwheel::test {

// English texts for the skill wheel's translation ids that the tests read,
// installed while an instance lives; other ids read as themselves.
class TSkillWheelTestTranslation : public QTranslator {
public:
    // An override replaces the table's text for its id or adds an id the table lacks, for this
    // instance only.
    explicit TSkillWheelTestTranslation(QHash<QString, QString> overrides = {})
        : m_Overrides(std::move(overrides))
    {
        // Installing comes after m_Overrides is set, because Qt may call translate from this point
        // on.
        QCoreApplication::installTranslator(this);
    }
    // Removal happens before the members are destroyed, so no lookup can reach a dead m_Overrides.
    ~TSkillWheelTestTranslation() override { QCoreApplication::removeTranslator(this); }

    // QTranslator's own version knows only loaded files and would report this object as empty.
    // installTranslator would then return false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Built once, on the first lookup, and shared by all instances. The placeholder numbers
        // follow the order of the arguments, not their place in the text: "+%2 %1" filled with
        // "Mana" and then "5" reads "+5 Mana".
        static const QHash<QString, QString> texts {
            { "dummy_unknown", "unknown" },
            { "hit_points", "Hit Points" },
            { "mana", "Mana" },
            { "capacity", "Capacity" },
            { "mitigation_multiplier", "Mitigation Multiplier" },
            { "mitigation_multiplier_short", "Mitigation" },
            { "resistance_for_damge_type", "%1 Resistance" },
            { "damagetype_holy", "Holy" },
            { "damagetype_death", "Death" },
            { "damagetype_fire", "Fire" },
            { "connecting_and", "and" },
            { "dodge", "Dodge" },
            { "perk_name_prefix_augmentation", "Augmented %1" },
            { "perk_name_prefix_augmentation_short", "Aug. %1" },
            { "perk_name_VesselResonance", "Vessel Resonance %1" },
            { "perk_name_VesselResonance_short", "Resonance %1" },
            { "skill_wheel_domain_name_bottomright", "Bottom Right" },
            { "skill_wheel_dialog_perk_percent_bonus_effect_format", "%1% bonus" },
            { "skill_wheel_dialog_large_perk_effect_values_format",
                "<font color=%2>%1</font>/<font color=%4>%3</font>/<font color=%6>%5</font>" },
            { "skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info",
                "+%1/%2/%3 damage and healing" },
            { "perk_description_ExecutionersThrow", "%1 targets, %2 damage, range %3, cooldown %4" },
            { "perk_description_AvatarOfVocation", "%1 s: %2 %3, cooldown %4 min" },
            { "perk_description_DivineGrenade", "cooldown %1" },
            { "perk_description_DivineEmpowerment", "cooldown %1, %2 damage" },
            { "perk_description_BeamMastery", "cooldown %1, %2 to %3 fields, %4 %5" },
            { "perk_description_TwinBursts", "%1 damage, range %2, cooldown %3" },
            { "augmentation_description_chain_length_singular", "+%1 target" },
            { "augmentation_description_chain_length_plural", "+%1 targets" },
            { "augmentation_description_cooldown", "%1 s cooldown" },
            { "augmentation_description_cooldown_with_momentum", "%1 s cooldown, %2 momentum" },
            { "augmentation_description_mana_costs", "%1 mana" },
            { "augmentation_description_secondary_group_cooldown", "%2s %1 cooldown" },
            { "augmentation_description_skill_increase", "+%2 %1" },
            { "augmentation_description_percentage_damage", "+%1% damage" },
            { "augmentation_description_critical_damage_short", "+%1% crit" },
            { "perk_description_AugSharpshooter_level1_special_long", "Sharpshooter:" },
            { "perk_description_AugFocusSpells_special", "(focus)" },
            { "skillwheel_gem_mod_revelation_mastery", "%1 +%2" },
            { "skillwheel_gem_mod_revelation_mastery_label", "Mastery:" },
            { "skillwheel_gem_mod_revelation_mastery_prefix_short", "M. %1" },
        };
        const QString id = QString::fromLatin1(sourceText);
        // Testing with contains lets an override set an empty text, which a check of the value
        // would mistake for a missing one.
        if (m_Overrides.contains(id))
            return m_Overrides.value(id);
        // An unknown id gives a null QString. Qt takes that as not translated, asks the other
        // installed translators and finally returns the id itself.
        return texts.value(id);
    }

private:
    QHash<QString, QString> m_Overrides;
};

} // namespace skillwheel::test
