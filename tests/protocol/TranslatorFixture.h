/*
 * Builds a translator over bytes held in memory, so a test can hand over a message as hex, read it
 * and then look at the reader position and the map view.
 */
#pragma once

#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <memory>
#include <tuple>

// A translator reading from an in-memory buffer, with a fixed set of special
// object types: 100 cumulative and container, 101 liquid, 102 container,
// 103 show-off socket, 104 upgradeable, 105 wear-out, 106 expiring,
// 107 expiring and expire-stop, 108 decoration kit.
struct TranslatorFixture {
    explicit TranslatorFixture(const QByteArray &bytes = {})
    {
        // The data has to go in before the buffer is opened, because QBuffer ignores setData while
        // it is open.
        pBuffer->setData(bytes);
        pBuffer->open(QIODevice::ReadWrite);
        dravo::protocol::TSpecialAppearancesForProtocolParsing sets;
        sets.cumulative = { 100 };
        sets.liquid = { 101 };
        sets.container = { 100, 102 };
        sets.showOffSocket = { 103 };
        sets.upgradeable = { 104 };
        sets.wearout = { 105 };
        sets.expire = { 106, 107 };
        sets.expireStop = { 107 };
        sets.decoItemKit = { 108 };
        pTranslator =
            std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(pProtocolReader, sets);
    }

    // Members are initialised in this order, each reader from the one above it, so reordering them
    // would pass on an empty pointer. The translator comes last, in the constructor body, once the
    // type sets are filled.
    std::shared_ptr<QBuffer> pBuffer = std::make_shared<QBuffer>();
    std::shared_ptr<dravo::shared::TIODeviceReader> pDeviceReader =
        std::make_shared<dravo::shared::TIODeviceReader>(pBuffer);
    std::shared_ptr<dravo::protocol::TProtocolReader> pProtocolReader =
        std::make_shared<dravo::protocol::TProtocolReader>(pDeviceReader);
    std::shared_ptr<dravo::protocol::TProtobufServerMessageTranslator> pTranslator;
};

inline QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

inline std::tuple<int, int, int> xyz(const dravo::worldmap::TWorldMapCoordinate &coordinate)
{
    return { coordinate.x, coordinate.y, coordinate.z };
}
