#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace shared {

// One hint of the start screen's hint area, as the hints document offers it.
struct THint {
    QString title;
    QString richText;
    QDateTime displayAfter;
    QDateTime displayUntil;
    bool hasEmergencyKey = false;
    bool emergency = false;
};

} // namespace shared

namespace dravo::news {

// Reads the hints document (a JSON array of hint objects). A document that
// does not parse gives a warning and no hints; hints without text are dropped.
QList<::shared::THint> parseHints(const QByteArray &data);

// The hint to show at `now` (UTC): the first emergency hint whatever its
// dates; else the first dated hint inside its window; else one of the undated
// ones, picked by the time. None when nothing may be shown.
std::optional<::shared::THint> selectHint(const QList<::shared::THint> &hints, const QDateTime &now);

// A hint's text as the hint area shows it: the document's markup read into
// the client's bounded rich text and written anew, its links light grey.
QString shownHintText(const QString &richText);

} // namespace dravo::news
