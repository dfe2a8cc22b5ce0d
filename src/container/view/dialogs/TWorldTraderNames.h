#pragma once

#include <QString>
#include <QStringList>

#include <set>

class QSettings;

namespace dravo::container {

// The traders of the served world that the trader filters name beyond those
// the appearances show buying creature products. They are the world's data,
// so they stand in the client's configuration file, group "TRADERS".
struct TWorldTraderNames {
    // Offered by the stash's filter in any case, and the one it never offers.
    QStringList stashAdded;
    QString stashRemoved;
    // Offered by the depot search besides the stash's traders.
    QStringList depotSearchAdded;

    static TWorldTraderNames fromSettings(QSettings &settings);

    std::set<QString> stashTraders(std::set<QString> collected) const;
    std::set<QString> depotSearchTraders(std::set<QString> stashTraders) const;
};

} // namespace dravo::container
