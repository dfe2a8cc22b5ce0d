/*
 * Turns a premium feature number into a translated text and an icon URL. The text id is found by
 * its position in a table, so the order of the entries is part of the numbering and a new feature
 * needs its entry at the matching place. Advertised features get their text once, at construction,
 * while the reminder builds its text on each call from a day count.
 */
#include "game/premium/TPremiumMessage.h"

#include <array>
#include <cstddef>

namespace dravo::game {

namespace {

// The advertisement text of every feature, by feature number.
constexpr std::array<const char *, PremiumFeatureCount> PremiumMessageIds { QT_TRID_NOOP(
                                                                                "premium_feature_areas"),
    QT_TRID_NOOP("premium_feature_offlinetraining"), QT_TRID_NOOP("premium_feature_spells"),
    QT_TRID_NOOP("premium_feature_travel_by_boat"), QT_TRID_NOOP("premium_feature_mounts"),
    QT_TRID_NOOP("premium_feature_outfits"), QT_TRID_NOOP("premium_feature_xp_boost"),
    QT_TRID_NOOP("premium_feature_death_penalty"), QT_TRID_NOOP("premium_feature_market"),
    QT_TRID_NOOP("premium_feature_house"), QT_TRID_NOOP("premium_feature_large_vip_list"),
    QT_TRID_NOOP("premium_feature_depot"), QT_TRID_NOOP("premium_feature_private_chat"),
    QT_TRID_NOOP("premium_feature_promotion"), QT_TRID_NOOP("dummy_unknown"),
    QT_TRID_NOOP("premium_feature_arena"), QT_TRID_NOOP("premium_feature_prey_slots"),
    QT_TRID_NOOP("premium_feature_imbuing"), QT_TRID_NOOP("premium_feature_daily_reward"),
    QT_TRID_NOOP("premium_feature_analysers"), QT_TRID_NOOP("premium_all_quests"),
    QT_TRID_NOOP("premium_no_login_queue"), QT_TRID_NOOP("premium_powerful_summons"),
    QT_TRID_NOOP("premium_guild_management"), QT_TRID_NOOP("premium_outfit_addons"),
    QT_TRID_NOOP("premium_premium_only_worlds"), QT_TRID_NOOP("premium_regenerate_faster"),
    QT_TRID_NOOP("premium_loyalty_system"), QT_TRID_NOOP("premium_track_more_items"),
    QT_TRID_NOOP("premium_more_soul_points"), QT_TRID_NOOP("premium_more_vip_groups"),
    QT_TRID_NOOP("premium_track_more_quests"), QT_TRID_NOOP("premium_refined_quick_loot"),
    QT_TRID_NOOP("premium_more_charms"), QT_TRID_NOOP("premium_stash"), QT_TRID_NOOP("premium_party_list"),
    QT_TRID_NOOP("premium_secondary_battle_lists"), QT_TRID_NOOP("premium_prey_hunting_task_slots"),
    QT_TRID_NOOP("premium_use_team_finder"), QT_TRID_NOOP("premium_use_skill_wheel") };

} // namespace

TPremiumMessage::TPremiumMessage(EPremiumFeature feature, bool largeIcons)
    : m_Feature(feature)
    , m_Message(qtTrId(PremiumMessageIds.at(feature)))
    , m_ImageUrl(
          QStringLiteral("image://%1/%2")
              .arg(largeIcons ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20"))
              .arg(feature))
{
}

EPremiumFeature TPremiumMessage::getPremiumFeature() const
{
    return m_Feature;
}
QString TPremiumMessage::getMessage() const
{
    return m_Message;
}
QString TPremiumMessage::getImageUrl() const
{
    return m_ImageUrl;
}

// The map is not cleared first: entries for advertised features are replaced and others stay. An
// empty map ends up with 39 entries, 0 to 39 without 14.
void TPremiumMessage::createPremiumMessageMap(TPremiumMessageMap &messages, bool largeIcons)
{
    for (int feature = 0; feature < PremiumFeatureCount; ++feature) {
        if (feature == PremiumTimeReminderFeature)
            continue;
        const auto id = static_cast<EPremiumFeature>(feature);
        messages[id] = std::make_shared<TPremiumMessage>(id, largeIcons);
    }
}

// The base class looks up table entry 14, a placeholder that the getMessage override keeps from
// being shown; the icon URL ending in 14 is used.
TPremiumMessageRenewPremium::TPremiumMessageRenewPremium(bool largeIcons)
    : TPremiumMessage(PremiumTimeReminderFeature, largeIcons)
{
}

QString TPremiumMessageRenewPremium::getMessage() const
{
    // Only exactly 1 takes the singular text; 0 days, like 2 or more, takes the plural one.
    return qtTrId(m_RemainingPremiumDays == 1 ? "premium_time_expires" : "premium_time_expires_plural")
        .arg(m_RemainingPremiumDays);
}

void TPremiumMessageRenewPremium::setRemainingPremiumDays(int days)
{
    m_RemainingPremiumDays = days;
}

} // namespace dravo::game
