#include "shared/imageprovider/PlayerStateFlagImage.h"

namespace dravo::shared {

QString getPlayerStateFlagImageUrl(int flag)
{
    // Negative flags count as large unsigned ones, so they too move back.
    const qint64 frame = static_cast<unsigned int>(flag) > 99U ? qint64 { flag } - 71 : qint64 { flag };
    return QStringLiteral("image://%1/%2").arg(QLatin1String(PlayerStateFlagsProviderName)).arg(frame);
}

} // namespace dravo::shared
