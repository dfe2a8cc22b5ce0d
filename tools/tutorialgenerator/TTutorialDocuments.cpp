/*
 * Turns plain structs into two JSON documents held in memory; saving or sending them is left to
 * the caller. The catalogue wraps one recording in a one-element array, while the hints document
 * joins two outfits with actions grouped by replay time. The two builders share no state, so they
 * can be called in any order.
 */
#include "tutorialgenerator/TTutorialDocuments.h"

#include <QJsonArray>
#include <QJsonObject>

namespace dravo::tutorialgenerator {

namespace {

// Colours and add-ons are fixed here, so the male and female outfits differ only in their id.
QJsonObject outfit(int outfitID)
{
    return QJsonObject { { QStringLiteral("id"), outfitID }, { QStringLiteral("head"), 78 },
        { QStringLiteral("torso"), 69 }, { QStringLiteral("legs"), 58 }, { QStringLiteral("detail"), 76 },
        { QStringLiteral("addons"), 0 } };
}

} // namespace

QJsonDocument tutorialCatalog(const TRecording &recording)
{
    // QJsonValue has no unsigned 64-bit form, hence the casts; a double holds whole numbers
    // exactly up to 2^53.
    const QJsonObject entry { { QStringLiteral("url"), recording.sessiondumpUrl.toString() },
        { QStringLiteral("hints"), recording.hintsUrl.toString() },
        { QStringLiteral("filesize"), static_cast<double>(recording.fileSize) },
        { QStringLiteral("durationMilliseconds"), static_cast<double>(recording.durationMilliseconds) } };
    return QJsonDocument(QJsonObject { { QStringLiteral("sessiondumps"), QJsonArray { entry } } });
}

QJsonDocument walkLessonHints(const TWalkLesson &lesson)
{
    const QJsonObject progress { { QStringLiteral("type"), QStringLiteral("TUTORIAL_PROGRESS") },
        { QStringLiteral("tutorialprogress"), lesson.progress } };
    const QJsonObject coordinate { { QStringLiteral("x"), lesson.target.x },
        { QStringLiteral("y"), lesson.target.y }, { QStringLiteral("z"), lesson.target.z } };
    const QJsonObject walk { { QStringLiteral("type"), QStringLiteral("CONDITION") },
        { QStringLiteral("conditiontype"), QStringLiteral("AUTOWALK") },
        { QStringLiteral("conditiondata"),
            QJsonObject { { QStringLiteral("coordinate"), coordinate },
                { QStringLiteral("texthint"),
                    QJsonObject { { QStringLiteral("text"), lesson.text },
                        { QStringLiteral("textanchor"), QStringLiteral("bottomCenter") } } } } } };
    // Keys are times in decimal, so 5000 ms becomes "5000", and each value is an array of the
    // actions due then.
    QJsonObject actions;
    actions.insert(QString::number(lesson.progressTime), QJsonArray { progress });
    // Reads back what is already stored, because insert replaces the value of an existing key.
    // With both times at 3000, the array becomes progress, then walk; with different times the
    // lookup yields an empty array and walk stands alone.
    QJsonArray atCondition = actions.value(QString::number(lesson.conditionTime)).toArray();
    atCondition.append(walk);
    actions.insert(QString::number(lesson.conditionTime), atCondition);
    return QJsonDocument(QJsonObject { { QStringLiteral("outfit"),
                                           QJsonObject { { QStringLiteral("male"), outfit(128) },
                                               { QStringLiteral("female"), outfit(136) } } },
        { QStringLiteral("actions"), actions } });
}

} // namespace dravo::tutorialgenerator
