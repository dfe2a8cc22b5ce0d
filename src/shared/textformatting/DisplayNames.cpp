/*
 * Maps vocations and world types to translated names, and shapes words and key sequences for
 * display. The two lookups use fixed text ids and have a fallback for values they do not list; the
 * other two split a text, change its parts and put them together again.
 */
#include "shared/textformatting/DisplayNames.h"

#include "shared/valuetypes/EWorldType.h"

#include <QKeySequence>
#include <QStringList>

namespace dravo::shared {

QString vocationDisplayName(const ::shared::EVocation &vocation, bool promoted)
{
    using ::shared::EVocation;
    switch (vocation) {
    case EVocation::Knight:
        return promoted ? qtTrId("knight_promoted") : qtTrId("knight");
    case EVocation::Paladin:
        return promoted ? qtTrId("paladin_promoted") : qtTrId("paladin");
    case EVocation::Sorcerer:
        return promoted ? qtTrId("sorcerer_promoted") : qtTrId("sorcerer");
    case EVocation::Druid:
        return promoted ? qtTrId("druid_promoted") : qtTrId("druid");
    case EVocation::None:
        break;
    }
    // Reached for None and for a value outside the cases, so `promoted` makes no difference here.
    return qtTrId("none");
}

QString worldPvpTypeDisplayName(int worldType)
{
    switch (worldType) {
    case ::shared::WorldTypeOpenPvP:
        return qtTrId("world_pvp_open");
    case ::shared::WorldTypeOptionalPvp:
        return qtTrId("world_pvp_optional");
    case ::shared::WorldTypeHardcorePvP:
        return qtTrId("world_pvp_hardcore");
    case ::shared::WorldTypeRetroOpenPvP:
        return qtTrId("world_pvp_retro_open");
    case ::shared::WorldTypeRetroHardcorePvP:
        return qtTrId("world_pvp_retro_hardcore");
    default:
        return qtTrId("dummy_unknown");
    }
}

QString capitalizeWords(const QString &text)
{
    // Splitting keeps empty parts, so two blanks in a row survive the join; the check for an empty
    // word below guards at(0) against them.
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word[0] = word.at(0).toUpper();
    }
    return words.join(QLatin1Char(' '));
}

QString keySequenceDisplayText(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return QString();
    // The portable form does not follow the user's language, so the initials stay the same in all
    // of them.
    const QString text = sequence.toString(QKeySequence::PortableText);
    QStringList parts = text.split(QLatin1Char('+'));
    // The plus key itself leaves empty parts behind; put it back as the key.
    if (text.endsWith(QLatin1Char('+'))) {
        if (text.toUpper().endsWith(QLatin1String("N+")))
            parts.last() = QStringLiteral("N+");
        else
            parts << QStringLiteral("+");
    }
    QString result;
    // Leaves out the last part, which is the key and is added whole. For "Ctrl++" the parts are
    // "Ctrl", "", "" and the "+" put back; skipping the empty ones gives C+.
    for (int i = 0; i < parts.size() - 1; ++i) {
        if (!parts.at(i).isEmpty())
            result += parts.at(i).toUpper().at(0);
    }
    return result + parts.last();
}

} // namespace dravo::shared
