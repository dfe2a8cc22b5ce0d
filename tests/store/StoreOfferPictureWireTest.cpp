// An offer's picture as a game server sends it: the bytes of an offers
// message, read by the client's translator and taken in by the store's
// handler, give the picture of the kind the server meant, with its id.
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/StoreMessages.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/storage/TStoreStorage.h"

#include <QBuffer>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using namespace dravo::store;
namespace pp = dravo::protobuf::protocol;

struct TPictureRow {
    const char *label;
    // The offer's picture on the wire: its kind, then what the kind carries.
    const char *pictureHex;
    EStoreVisualisationType type;
    std::uint16_t appearanceTypeID;
    const char *imageIdentifier;
};

void PrintTo(const TPictureRow &row, std::ostream *os)
{
    *os << row.label;
}

// The "Extras" category with one offer, "a" (offer 1, 10 coins), shown by
// the picture given.
QByteArray offersMessage(const char *pictureHex)
{
    return QByteArray::fromHex(QByteArray("fc"
                                          "0600"
                                          "457874726173"
                                          "00000000"
                                          "00"
                                          "00"
                                          "0000"
                                          "0000"
                                          "0100"
                                          "0100"
                                          "61"
                                          "01"
                                          "01000000"
                                          "0100"
                                          "0a000000"
                                          "00"
                                          "00"
                                          "00") +
        pictureHex +
        "00"
        "0000"
        "0000"
        "00000000"
        "00"
        "0000");
}

class StoreOfferPictureWireTest : public ::testing::TestWithParam<TPictureRow> { };

TEST_P(StoreOfferPictureWireTest, TheOfferShowsThePictureTheServerSent)
{
    const TPictureRow &row = GetParam();
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(offersMessage(row.pictureHex));
    ASSERT_TRUE(pBuffer->open(QIODevice::ReadOnly));
    dravo::protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<dravo::protocol::TProtocolReader>(
            std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
        {});
    const std::shared_ptr<pp::GameserverMessage> pMessage = translator.readGameserverMessage();
    ASSERT_TRUE(pMessage && pMessage->HasExtension(pp::gameserver_store_offers));
    EXPECT_TRUE(pBuffer->atEnd()) << "the whole message is read";

    auto pStorage = std::make_shared<TStoreStorage>();
    TStoreCategory category;
    category.name = QStringLiteral("Extras");
    pStorage->addOrUpdateCategory(category, QString());
    pStorage->setCategoriesLoaded(true);
    TStoreProtocolMessageHandler handler(pStorage);
    handler.handleStoreOffersMessage(pMessage->GetExtension(pp::gameserver_store_offers));

    const TStoreOffer *pOffer = pStorage->findOfferWithOfferID(1);
    ASSERT_NE(pOffer, nullptr);
    EXPECT_EQ(pOffer->visualisation.type, row.type);
    EXPECT_EQ(pOffer->visualisation.appearanceTypeID, row.appearanceTypeID);
    EXPECT_EQ(pOffer->visualisation.imageIdentifier, QLatin1String(row.imageIdentifier));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreOfferPictureWireTest,
    ::testing::Values(TPictureRow { "Image",
                          "00"
                          "0500"
                          "612e706e67",
                          EStoreVisualisationType::ImageIdentifier, 0, "a.png" },
        // Kind 1 is an object: a gold coin.
        TPictureRow { "Object",
            "01"
            "d70b",
            EStoreVisualisationType::Object, 3031, "" },
        TPictureRow { "Outfit",
            "02"
            "8000"
            "00000000",
            EStoreVisualisationType::Outfit, 128, "" },
        // Kind 3 is a mount, an outfit's look type.
        TPictureRow { "Mount",
            "03"
            "7201",
            EStoreVisualisationType::Mount, 370, "" }),
    [](const ::testing::TestParamInfo<TPictureRow> &info) { return std::string(info.param.label); });

} // namespace
