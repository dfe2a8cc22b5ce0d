#include "gamewindow/premium/TPremiumMessage.h"

#include <utility>

namespace dravo::gamewindow {

namespace {

// Features with a text of their own; the others use the numbered text id.
QString premiumMessageText(EPremiumFeature feature)
{
    switch (feature) {
    case 0: return qtTrId("premium_feature_areas");
    case 1: return qtTrId("premium_feature_offlinetraining");
    case 2: return qtTrId("premium_feature_spells");
    case 3: return qtTrId("premium_feature_travel_by_boat");
    case 5: return qtTrId("premium_feature_outfits");
    case 6: return qtTrId("premium_feature_xp_boost");
    case 32: return qtTrId("premium_refined_quick_loot");
    case 34: return qtTrId("premium_stash");
    default: return qtTrId(QStringLiteral("premium_feature_%1").arg(feature).toLatin1().constData());
    }
}

} // namespace

TPremiumMessage::TPremiumMessage(EPremiumFeature feature, QString message, QString imageUrl)
    : m_feature(feature)
    , m_message(std::move(message))
    , m_imageUrl(std::move(imageUrl))
{
}

void TPremiumMessage::createPremiumMessageMap(TPremiumMessageMap &messages, bool largeIcons)
{
    const QString iconPattern = largeIcons ? QStringLiteral("/images/premium/feature-%1-large.png")
                                           : QStringLiteral("/images/premium/feature-%1-small.png");
    for (int feature = 0; feature <= 39; ++feature) {
        if (feature == 14)
            continue;
        const auto id = static_cast<EPremiumFeature>(feature);
        messages[id] = std::make_shared<TPremiumMessage>(id, premiumMessageText(id), iconPattern.arg(feature));
    }
}

} // namespace dravo::gamewindow
