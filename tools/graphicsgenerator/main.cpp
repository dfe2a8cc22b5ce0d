// Draws the images of the external graphics resource file and writes the
// resource collection that lists them:
//   dravo_graphicsgenerator <output directory>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

struct ImageRow
{
    const char *path;
    QSize size;
    std::function<void(QPainter &, const QSize &)> draw;
};

void drawBackground(QPainter &painter, const QSize &size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(0x06, 0x18, 0x30));
    gradient.setColorAt(1.0, QColor(0x04, 0x10, 0x20));
    painter.fillRect(QRect(QPoint(), size), gradient);
}

void drawLogo(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 6));
    painter.setBrush(QColor(0x20, 0x38, 0x58));
    painter.drawEllipse(QRect(QPoint(8, 8), size - QSize(16, 16)));
    painter.setPen(QColor(0xf0, 0xe0, 0xb0));
    QFont font = painter.font();
    font.setPixelSize(size.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, QStringLiteral("D"));
}

void drawMarkerStrip(QPainter &painter, const QSize &size)
{
    const int count = size.width() / size.height();
    for (int index = 0; index < count; ++index)
        painter.fillRect(index * size.height() + 2, 2, size.height() - 4, size.height() - 4,
                         QColor::fromHsv(index * 360 / count, 200, 230));
}

void drawCooldown(QPainter &painter, const QSize &size)
{
    painter.fillRect(QRect(QPoint(), size), QColor(0, 0, 0, 160));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir output(QString::fromLocal8Bit(argv[1]));

    const std::vector<ImageRow> rows = {
        {"images/startscreen/background.png", {64, 64}, drawBackground},
        {"images/startscreen/logo.png", {160, 160}, drawLogo},
        {"images/minimap/markers.png", {20 * 11, 20}, drawMarkerStrip},
        {"images/spells/action-bar-cooldown.png", {32, 32}, drawCooldown},
    };

    QFile collection(output.filePath(QStringLiteral("graphics.qrc")));
    if (!collection.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream listing(&collection);
    listing << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const ImageRow &row : rows) {
        const QString path = QString::fromLatin1(row.path);
        QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        row.draw(painter, row.size);
        painter.end();
        output.mkpath(QFileInfo(path).path());
        if (!image.save(output.filePath(path)))
            return 1;
        listing << "        <file>" << path << "</file>\n";
    }
    listing << "    </qresource>\n</RCC>\n";
    return 0;
}
