/*
 * Reads the world's trader names from the settings and applies them to sets of collected names.
 * fromSettings fills the struct; stashTraders then corrects the collected set, and
 * depotSearchTraders widens the set it is given.
 */
#include "container/view/dialogs/TWorldTraderNames.h"

#include <QSettings>

namespace dravo::container {

namespace {

// A list written as "a, b", quoted or not, reads as two names; blanks around
// them are no part of a name.
QStringList namesOf(const QVariant &value)
{
    QStringList names;
    // QSettings gives an unquoted "a, b" as two entries and a quoted one as a single string, which
    // toStringList turns into one entry; splitting each entry again gives "a" and "b" both times.
    for (const QString &entry : value.toStringList()) {
        for (const QString &name : entry.split(QLatin1Char(','))) {
            if (!name.trimmed().isEmpty())
                names.append(name.trimmed());
        }
    }
    return names;
}

} // namespace

TWorldTraderNames TWorldTraderNames::fromSettings(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("TRADERS"));
    TWorldTraderNames names;
    names.stashAdded = namesOf(settings.value(QStringLiteral("stashTradersAdded")));
    names.stashRemoved = settings.value(QStringLiteral("stashTraderRemoved")).toString().trimmed();
    names.depotSearchAdded = namesOf(settings.value(QStringLiteral("depotSearchTradersAdded")));
    settings.endGroup();
    return names;
}

std::set<QString> TWorldTraderNames::stashTraders(std::set<QString> collected) const
{
    collected.insert(stashAdded.begin(), stashAdded.end());
    // Erasing comes after inserting, so a name that is both added and removed ends up removed.
    collected.erase(stashRemoved);
    return collected;
}

std::set<QString> TWorldTraderNames::depotSearchTraders(std::set<QString> stashTraders) const
{
    stashTraders.insert(depotSearchAdded.begin(), depotSearchAdded.end());
    return stashTraders;
}

} // namespace dravo::container
