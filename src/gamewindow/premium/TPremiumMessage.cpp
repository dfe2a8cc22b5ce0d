/*
 * Builds the table of premium advertisements, pairing each feature number with its translated text
 * and the URL of its icon. The position in the id array is the feature number, used alike for the
 * map key, the text and the icon, so one index ties all three together.
 */
#include "gamewindow/premium/TPremiumMessage.h"

#include <array>
#include <cstddef>
#include <utility>

namespace dravo::gamewindow {

namespace {

// The premium-time reminder tells its own text and has no advertisement.
constexpr std::size_t PremiumTimeReminderFeature = 14;

// The advertisement text of every feature, by feature number.
constexpr std::array<const char *, 40> PremiumMessageIds { QT_TRID_NOOP("premium_feature_areas"),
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

TPremiumMessage::TPremiumMessage(EPremiumFeature feature, QString message, QString imageUrl)
    : m_feature(feature)
    , m_message(std::move(message))
    , m_imageUrl(std::move(imageUrl))
{
}

// Entries already in the map under the same feature are replaced and others are kept, so a second
// call can switch the icon size or renew the texts. Message objects handed out earlier keep their
// old values.
void TPremiumMessage::createPremiumMessageMap(TPremiumMessageMap &messages, bool largeIcons)
{
    const QString iconPattern = largeIcons ? QStringLiteral("image://premium-icons-32x32/%1")
                                           : QStringLiteral("image://premium-icons-20x20/%1");
    // The casts below rely on the array order matching the values of EPremiumFeature; an id
    // inserted in the middle would shift the text of every later feature.
    for (std::size_t feature = 0; feature < PremiumMessageIds.size(); ++feature) {
        // Slot 14 holds only a filler id that keeps later positions right, so 40 slots yield 39
        // messages.
        if (feature == PremiumTimeReminderFeature)
            continue;
        const auto id = static_cast<EPremiumFeature>(feature);
        messages[id] = std::make_shared<TPremiumMessage>(
            id, qtTrId(PremiumMessageIds[feature]), iconPattern.arg(feature));
    }
}

} // namespace dravo::gamewindow
