#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::screenshot {

// One event's screenshots: the backlog's frames, oldest first, then the event
// frame.
struct TScreenshotSeries {
    std::vector<QImage> images;
    QString reasonName;
    QString characterPart;
};

// "_" and the character's name, without the path separators a name must not
// bring into a file name; empty without a name.
QString makeScreenshotCharacterPart(const QString &characterName);

// Writes the series into the screenshots directory under names made from the
// time, the character and the reason; a second series of the same name in the
// same millisecond gets "-2", "-3", ... after the reason instead of replacing
// the first. Returns the paths written, the event frame last. Throws
// std::runtime_error at the first image that cannot be written.
QStringList writeScreenshotSeries(const shared::TDravoFileSystemHelper &fileSystemHelper,
    const QDateTime &time, const TScreenshotSeries &series);

} // namespace dravo::screenshot
