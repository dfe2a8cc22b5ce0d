#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {

// Puts a new list of QML objects in place, tells the view, and only then lets
// the old objects go, later, since the view may still read them.
void replaceInspectionList(
    QList<QObject *> &list, QList<QObject *> replacement, const std::function<void()> &notifyChanged);

// Whether the player draws objects with smooth filtering; off without options.
bool smoothFilteringOption(const config::TClientOptions *pClientOptions);

} // namespace dravo::game
