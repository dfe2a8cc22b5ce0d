#pragma once

#include <QImage>

// A 256 × 256 minimap image in the 8-bit indexed format of the tile files,
// with a grey colour table; pixel (x, y) holds (x + seed * y) mod 256.
inline QImage minimapTileImage(int seed)
{
    QImage image(256, 256, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.push_back(qRgb(i, i, 255 - i));
    image.setColorTable(table);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, static_cast<uint>((x + seed * y) % 256));
    }
    return image;
}
