/*
 * Checks that JSON objects travel through the clipboard as unpadded Base64 text, and that unusable
 * text gives an empty object. The tests write to the clipboard of QGuiApplication, so they need a
 * running application object and replace what the clipboard held. A subclass that keeps the text
 * in a member shows that the composite calls go through the virtual text accessors. The last test
 * covers the wrapper that alters deceptive addresses before it copies a text.
 */
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/clipboardhelper/TDravoClipboardHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Mixes a non-ASCII string, an array, a bool, a null, a fraction and a nested object, so that a
// type lost on the way makes the objects unequal.
QJsonObject outfitPreset()
{
    return QJsonObject {
        { "name", QString::fromUtf8("J\xC3\xA4ger") },
        { "lookType", 128 },
        { "colors", QJsonArray { 78, 69, 58, 76 } },
        { "mounted", true },
        { "addons", QJsonValue::Null },
        { "factor", 1.5 },
        { "nested", QJsonObject { { "a", "b" } } },
    };
}

TEST(ClipboardHelperTest, JsonObjectTravelsThroughSystemClipboard)
{
    shared::TClipboardHelper helper;
    helper.setJsonObjectAsBase64String(outfitPreset());

    // Read past the helper, so that a helper that only kept the text to itself would fail here.
    const QString clipboardText = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    EXPECT_FALSE(clipboardText.isEmpty());
    EXPECT_EQ(helper.getTextFromClipboard(), clipboardText);
    EXPECT_EQ(helper.getBase64StringAsJsonObject(), outfitPreset());
}

TEST(ClipboardHelperTest, Base64TextNeverEndsInPadding)
{
    shared::TClipboardHelper helper;
    // CBOR lengths of every remainder modulo 3.
    for (const QString &value : { QString("a"), QString("ab"), QString("abc"), QString("abcd") }) {
        // With a value of n letters the CBOR map takes 4 + n bytes, here 5, 6, 7 and 8. Ordinary
        // Base64 would pad all of them except the 6.
        const QJsonObject object { { "k", value } };
        const QString text = helper.convertJsonObjectToBase64String(object);
        EXPECT_FALSE(text.endsWith(QLatin1Char('='))) << text.toStdString();
        EXPECT_EQ(helper.convertBase64StringAsJsonObject(text), object) << text.toStdString();
    }
}

struct UnusableCase {
    const char *name;
    QString text;
};

void PrintTo(const UnusableCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnusableClipboardTextTest : public ::testing::TestWithParam<UnusableCase> { };

TEST_P(UnusableClipboardTextTest, GivesEmptyObject)
{
    shared::TClipboardHelper helper;
    EXPECT_TRUE(helper.convertBase64StringAsJsonObject(GetParam().text).isEmpty());

    // The same text must also give an empty object when it comes by way of the clipboard.
    helper.setTextInClipboard(GetParam().text);
    EXPECT_TRUE(helper.getBase64StringAsJsonObject().isEmpty());
}

// Pads with '=' by default, unlike the helper's own texts.
QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// The truncated map loses 2 of its 11 bytes, so its value announces five letters and has three.
// The array and the integer are valid CBOR, but not maps.
INSTANTIATE_TEST_SUITE_P(Texts, UnusableClipboardTextTest,
    ::testing::Values(UnusableCase { "Empty", "" }, UnusableCase { "NoBase64Characters", "!!!! ***" },
        UnusableCase { "PlainChatLine", "hello there, how are you?" },
        UnusableCase { "InvalidCbor", base64(QByteArray::fromHex("ffff")) },
        UnusableCase {
            "TruncatedCborMap", base64(QCborValue(QCborMap { { "key", "value" } }).toCbor().chopped(2)) },
        UnusableCase { "CborArray", base64(QCborValue(QCborArray { 1, 2, 3 }).toCbor()) },
        UnusableCase { "CborInteger", base64(QCborValue(42).toCbor()) }),
    [](const ::testing::TestParamInfo<UnusableCase> &info) { return std::string(info.param.name); });

// Keeps the clipboard text to itself, as a replacement of the clipboard access would.
class TPrivateClipboard : public shared::TClipboardHelper {
public:
    void setTextInClipboard(const QString &text) override { m_text = text; }
    QString getTextFromClipboard() override { return m_text; }

    QString m_text;
};

TEST(ClipboardHelperTest, CompositeOperationsUseOverriddenAccess)
{
    // A marker: it must still be there after the helper has stored and read its object.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    TPrivateClipboard helper;

    helper.setJsonObjectAsBase64String(outfitPreset());

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    EXPECT_EQ(helper.getBase64StringAsJsonObject(), outfitPreset());
}

TEST(DravoClipboardHelperTest, DefusesAddressesUnlessAskedNotTo)
{
    dravo::shared::initializeUrlToolsConstants();
    dravo::shared::TDravoClipboardHelper helper(
        std::make_shared<shared::TClipboardHelper>(), std::make_shared<dravo::shared::TDravoUrlTools>());
    // The second letter is the Cyrillic U+0430, which looks like a Latin a. The ordinary copy
    // turns it into '?', the unchanged copy keeps it.
    const QString text = QString::fromUtf8("visit p\xD0\xB0ypal.com now");

    helper.copyTextToClipboard(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("visit p?ypal.com now"));

    helper.copyTextToClipboardUnchanged(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
