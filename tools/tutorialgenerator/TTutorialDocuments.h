#pragma once

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace dravo::tutorialgenerator {

// The one recording a tutorial catalogue lists: where its dump and its hints
// are, how large and how long the dump is.
struct TRecording {
    QUrl sessiondumpUrl;
    QUrl hintsUrl;
    std::uint64_t fileSize = 0;
    std::uint64_t durationMilliseconds = 0;
};

// A field of the world, as the hints name it.
struct TField {
    int x = 0;
    int y = 0;
    int z = 0;
};

// The walk the tutorial asks of the player: at `conditionTime` ms of the
// replay it marks the field and shows the text beside it, and waits until the
// player walks there.
struct TWalkLesson {
    std::int64_t progressTime = 0;
    QString progress;
    std::int64_t conditionTime = 0;
    TField target;
    QString text;
};

// The catalogue the client finds among its resources ("sessiondumps").
QJsonDocument tutorialCatalog(const TRecording &recording);
// The hints document the tutorial session downloads: the tutorial outfits, a
// progress report and the walk.
QJsonDocument walkLessonHints(const TWalkLesson &lesson);

} // namespace dravo::tutorialgenerator
