#include "screenshot/TScreenshotWriter.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QFile>

#include <stdexcept>

namespace dravo::screenshot {

namespace {

// Far more than screenshots of one reason can be taken in a millisecond.
constexpr int MaximumSameNameSeries = 100;

QString makeFileName(const QString &stem, std::size_t imageCount, std::size_t index)
{
    return imageCount == 1 ? stem + QStringLiteral(".png")
                           : QStringLiteral("%1_%2.png").arg(stem).arg(index + 1);
}

// Claims the series' first file name so that a job running at the same time
// cannot take it; the claimed file is then replaced by the image.
QString claimSeriesStem(
    const shared::TDravoFileSystemHelper &fileSystemHelper, const QString &baseStem, std::size_t imageCount)
{
    for (int number = 1; number <= MaximumSameNameSeries; ++number) {
        const QString stem = number == 1 ? baseStem : QStringLiteral("%1-%2").arg(baseStem).arg(number);
        QFile file(fileSystemHelper.getScreenshotFilePath(makeFileName(stem, imageCount, 0)));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return stem;
        if (!file.exists())
            throw std::runtime_error(file.errorString().toStdString());
    }
    throw std::runtime_error(QStringLiteral("Too many screenshots named %1").arg(baseStem).toStdString());
}

} // namespace

QString makeScreenshotCharacterPart(const QString &characterName)
{
    QString name = characterName;
    name.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    return name.isEmpty() ? QString() : QLatin1Char('_') + name;
}

QStringList writeScreenshotSeries(const shared::TDravoFileSystemHelper &fileSystemHelper,
    const QDateTime &time, const TScreenshotSeries &series)
{
    const QString baseStem = time.toString(QStringLiteral("yyyy-MM-dd_hhmmsszzz")) + series.characterPart +
        QLatin1Char('_') + series.reasonName;
    const std::size_t imageCount = series.images.size();
    if (imageCount == 0)
        return {};
    const QString stem = claimSeriesStem(fileSystemHelper, baseStem, imageCount);
    // The series is not written as one: each picture is a whole file of its
    // own, and those written before a failure are pictures the player keeps.
    QStringList written;
    for (std::size_t index = 0; index < imageCount; ++index) {
        const QString fileName = makeFileName(stem, imageCount, index);
        try {
            fileSystemHelper.saveScreenshot(fileName, series.images[index]);
        } catch (const std::runtime_error &) {
            // The claimed name holds nothing yet: a full disk would leave the
            // player an empty picture.
            if (index == 0)
                QFile::remove(fileSystemHelper.getScreenshotFilePath(fileName));
            throw;
        }
        written.append(fileSystemHelper.getScreenshotFilePath(fileName));
    }
    return written;
}

} // namespace dravo::screenshot
