/*
 * Drives the overlay that lays talk, field texts and fixed messages over the map, and checks the
 * text, size and place of every box it makes. Records come from a fake source or, in two tests,
 * from server messages that pass through the chat handler and text storage to a render provider.
 * The overlay turns each record into a controller whose QML item is incubated on demand, so a test
 * sets the source, calls frames() and only then reads sizes and positions. The camera maps a field
 * to the pixel its text should hang from, and expected positions are worked out from that pixel
 * and the measured size.
 */
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/providers/TTextOverlayRenderProvider.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/textstorage/TTextStorage.h"
#include "network/ManualClock.h"
#include "proto/ChatMessages.pb.h"
#include "qmlcomponents/QmlComponentsRegistration.h"
#include "qmlcomponents/TOnDemandIncubation.h"
#include "qmlcomponents/items/TSpeechBubbleController.h"
#include "qmlcomponents/items/TSpeechBubbleOvelayQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/textoverlay/TTextOverlayRecord.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace dravo;
using worldmap::TSpeechBubbleController;
using worldmap::TSpeechBubbleOvelayQuickItem;
using worldmap::TTextOverlayRecord;
using worldmap::TWorldMapCoordinate;

using dravo::testsupport::TOnDemandIncubation;

// The session's texts as a test sets them.
class TFakeTextSource : public worldmap::ITextOverlaySource {
public:
    // Hands the fixed texts over once and leaves the list empty, so the next update gets no report
    // and the overlay has to keep what it was last told. The two lists below are different: they
    // are returned in full at each call, and a text goes away when it is no longer in them.
    std::vector<TTextOverlayRecord> takeChangedFixedTexts() override { return std::exchange(m_Fixed, {}); }
    std::vector<TTextOverlayRecord> positionedTexts() const override { return m_Positioned; }
    std::vector<TTextOverlayRecord> speechBubbles() const override { return m_Bubbles; }

    // Builds the record with the same speechBubbleText() and textOverlayPositionOf() helpers that
    // the tests use for expected values, so a bubble can be looked up by its field alone.
    void addBubble(const TWorldMapCoordinate &field, const QString &header, const QStringList &lines)
    {
        TTextOverlayRecord record;
        record.text = worldmap::speechBubbleText(header, lines);
        record.color = QColor(240, 240, 0);
        record.mapPosition = worldmap::textOverlayPositionOf(field);
        m_Bubbles.push_back(record);
    }

    // Open to the tests, which add, replace or shrink the lists between two calls of frames().
    std::vector<TTextOverlayRecord> m_Fixed;
    std::vector<TTextOverlayRecord> m_Positioned;
    std::vector<TTextOverlayRecord> m_Bubbles;
};

// The order of the members matters, since they are destroyed from last to first: the overlay goes
// before its window and engine, and the incubation controller outlives the engine that points to
// it.
class SpeechBubbleOverlayTest : public ::testing::Test {
protected:
    // The view is 480 x 352, which at 32 to a field is 15 x 11 fields. With field (93, 95) in the
    // corner, the middle field is (93 + 7, 95 + 5), that is (100, 100), where most of the tests
    // put their speaker.
    void SetUp() override
    {
        // The types have to be registered before the component is read, or its import of the
        // module would not resolve.
        qmlcomponents::registerSceneGraphItemTypes();
        // With this controller set, asynchronous incubation advances when the test asks for it and
        // needs no running event loop.
        m_Engine.setIncubationController(&m_Incubation);
        m_Window.resize(480, 352);
        QQmlComponent component(&m_Engine);
        component.setData(
            "import com.veltrak.qmlcomponents 1.0\nSpeechBubbleOvelay { width: 480; height: 352 }", QUrl());
        // The cast gives null when creation fails or yields another type, and the assertion below
        // then prints the component's errors.
        m_pOverlay.reset(qobject_cast<TSpeechBubbleOvelayQuickItem *>(component.create()));
        ASSERT_TRUE(m_pOverlay) << qPrintable(component.errorString());
        // This sets the visual parent only. The unique_ptr still owns the overlay.
        m_pOverlay->setParentItem(m_Window.contentItem());
        // The view's top-left corner is the corner of field (93, 95, 7).
        m_pCamera->setTopLeftSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(93 * 32, 95 * 32, 7));
        // The corner has just changed, so the transformation is brought up to date before the
        // overlay or a test maps a field to a pixel.
        m_pCamera->updateTransformation();
        m_pOverlay->setProviders(m_pSource, m_pCamera);
        ASSERT_TRUE(m_pOverlay->isEnabledOverlay());
    }

    // Two frames around the incubation of every pending box: the first makes
    // the controllers, the second lays out the sizes the items reported.
    void frames()
    {
        m_pOverlay->triggerUpdate();
        // Completes the boxes that the first update began. Without it their controllers would have
        // no item, and so no size to lay out by.
        m_Incubation.finishAll();
        m_pOverlay->triggerUpdate();
        m_pOverlay->triggerUpdate();
    }

    // Null until the controller's item has been incubated, so callers assert on the result before
    // they use it.
    const QQuickItem *textItemOf(const TSpeechBubbleController &controller) const
    {
        return controller.item() ? controller.item()->findChild<QQuickItem *>("speechBubbleText") : nullptr;
    }

    TOnDemandIncubation m_Incubation;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<TSpeechBubbleOvelayQuickItem> m_pOverlay;
    std::shared_ptr<TFakeTextSource> m_pSource = std::make_shared<TFakeTextSource>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
};

// Checks the escaping twice: by the string the controller holds, and by the room the text item
// takes, which would differ if the tags were read as markup or the entities were shown as typed.
TEST_F(SpeechBubbleOverlayTest, MarkupInABubbleShowsAsTheCharactersTyped)
{
    m_pSource->addBubble(
        { 100, 100, 7 }, QString(), { QStringLiteral("<b>a < b</b>"), QStringLiteral("second") });
    frames();
    // Stops the test here if no bubble was made, since the next line takes the first one.
    ASSERT_EQ(m_pOverlay->speechBubbleControllers().size(), 1U);
    const TSpeechBubbleController &bubble = *m_pOverlay->speechBubbleControllers()[0];
    // No empty header line; each message on a line of its own.
    EXPECT_EQ(bubble.text(), QStringLiteral("&lt;b&gt;a &lt; b&lt;/b&gt;<br>\nsecond"));
    EXPECT_TRUE(bubble.isHtmlText());
    EXPECT_TRUE(bubble.isVisible());

    // Rich text of the escaped line takes the room of the raw characters as plain text.
    const QQuickItem *pText = textItemOf(bubble);
    ASSERT_TRUE(pText);
    // The yardstick is a plain text of the same raw characters with the font settings written out
    // here. The doubled backslash leaves \n for QML to read as a line break, so it too has two
    // lines.
    QQmlComponent plain(&m_Engine);
    plain.setData(
        "import QtQuick 2.15\nText { textFormat: Text.PlainText; font.pixelSize: 11; font.bold: true;"
        " style: Text.Outline; text: '<b>a < b</b>\\nsecond' }",
        QUrl());
    std::unique_ptr<QObject> pPlain(plain.create());
    ASSERT_TRUE(pPlain) << qPrintable(plain.errorString());
    // The two layouts, rich and plain, may round differently, hence a margin of a few pixels
    // instead of equality.
    EXPECT_NEAR(pText->implicitWidth(), pPlain->property("implicitWidth").toDouble(), 2.0);
    EXPECT_NEAR(pText->implicitHeight(), pPlain->property("implicitHeight").toDouble(), 3.0);

    // Texts over fields arrive as rich text that their source made safe, and
    // keep their markup; plain ones are escaped.
    TTextOverlayRecord positioned;
    positioned.text = QStringLiteral("Ask for a <font color=\"#20a0ff\">trade</font>");
    positioned.isHtml = true;
    positioned.mapPosition = worldmap::textOverlayPositionOf({ 97, 97, 7 });
    // push_back() copies the record, so it can be changed below and added again as the plain one.
    m_pSource->m_Positioned.push_back(positioned);
    positioned.text = QStringLiteral("<i>42</i>");
    positioned.isHtml = false;
    m_pSource->m_Positioned.push_back(positioned);
    frames();
    ASSERT_EQ(m_pOverlay->positionedTextControllers().size(), 2U);
    // Marked as HTML, the text must come through unchanged, font tag included. The next one has
    // markup too but is not marked, so its angle brackets become entities.
    EXPECT_EQ(m_pOverlay->positionedTextControllers()[0]->text(), m_pSource->m_Positioned[0].text);
    EXPECT_EQ(m_pOverlay->positionedTextControllers()[1]->text(), QStringLiteral("&lt;i&gt;42&lt;/i&gt;"));
}

TEST_F(SpeechBubbleOverlayTest, BubbleHangsCentredOverItsFieldAndStaysInTheWindow)
{
    m_pSource->addBubble({ 100, 100, 7 }, QStringLiteral("Guard says:"), { QStringLiteral("Halt!") });
    // A speaker at the left edge of the view.
    m_pSource->addBubble(
        { 93, 100, 7 }, QStringLiteral("Rat says:"), { QStringLiteral("Squeak squeak squeak") });
    frames();
    const auto &bubbles = m_pOverlay->speechBubbleControllers();
    ASSERT_EQ(bubbles.size(), 2U);
    // The size depends on the fonts of the machine, so it is read from the controller and the
    // expected place is derived from it.
    const QSize size = bubbles[0]->calculatedSize();
    ASSERT_GT(size.width(), 0);
    const QPoint topCentre = m_pCamera->subfieldToPixel(worldmap::textOverlayPositionOf({ 100, 100, 7 }));
    // The half width is rounded up, so an odd width leans left: a box 61 wide starts 31 pixels
    // left of the centre. The height is taken off in full, which puts the lower edge on the
    // field's top.
    EXPECT_EQ(bubbles[0]->position(),
        QPoint(topCentre.x() - (size.width() + 1) / 2, topCentre.y() - size.height()));
    // The item on the screen has to stand where the controller says, not just the controller's own
    // figure.
    EXPECT_EQ(bubbles[0]->item()->position(), QPointF(bubbles[0]->position()));
    // This field's centre is only half a field from the edge, so a text wider than one field would
    // start left of the window. It is pushed back to 0 instead.
    EXPECT_EQ(bubbles[1]->position().x(), 0);
}

// The map pane gives the height of a creature's name and bars: a speaker's
// bubble and a text over a field end that far above the field, clear of them.
TEST_F(SpeechBubbleOverlayTest, TextsOverAFieldEndAboveTheCreaturesNameAndBars)
{
    // Set before the first update, so that the layout already reckons with it.
    m_pOverlay->setProperty("creatureHudHeight", 24);
    m_pSource->addBubble({ 100, 100, 7 }, QStringLiteral("Guard says:"), { QStringLiteral("Halt!") });
    TTextOverlayRecord positioned;
    positioned.text = QStringLiteral("Ask for a trade");
    positioned.isHtml = true;
    positioned.mapPosition = worldmap::textOverlayPositionOf({ 97, 97, 7 });
    m_pSource->m_Positioned.push_back(positioned);
    frames();
    ASSERT_EQ(m_pOverlay->speechBubbleControllers().size(), 1U);
    ASSERT_EQ(m_pOverlay->positionedTextControllers().size(), 1U);
    // A bubble and a positioned text go through the same check, each with the field it belongs to.
    for (const auto &[pText, field] :
        { std::pair { m_pOverlay->speechBubbleControllers()[0], TWorldMapCoordinate(100, 100, 7) },
            std::pair { m_pOverlay->positionedTextControllers()[0], TWorldMapCoordinate(97, 97, 7) } }) {
        const QPoint topCentre = m_pCamera->subfieldToPixel(worldmap::textOverlayPositionOf(field));
        const QSize size = pText->calculatedSize();
        ASSERT_GT(size.height(), 0);
        // The formula of the test above with 24 more taken off: the lower edge ends 24 pixels
        // above the field's top.
        EXPECT_EQ(pText->position(),
            QPoint(topCentre.x() - (size.width() + 1) / 2, topCentre.y() - 24 - size.height()));
    }
}

TEST_F(SpeechBubbleOverlayTest, WideTextWrapsAtTheMaximumWidth)
{
    // 80 times five characters make 400, with spaces at which the line can break.
    m_pSource->addBubble({ 100, 100, 7 }, QString(), { QString(QStringLiteral("word ")).repeated(80) });
    frames();
    const TSpeechBubbleController &bubble = *m_pOverlay->speechBubbleControllers()[0];
    EXPECT_LE(bubble.calculatedSize().width(), m_pOverlay->maximumWidth());
    // More than three times a height of 11 pixels shows that the text was wrapped into several
    // lines and not merely cut at the maximum width.
    EXPECT_GT(bubble.calculatedSize().height(), 3 * 11);
    ASSERT_TRUE(bubble.item());
    // The item itself must keep to the limit as well, not only the size the controller reports.
    EXPECT_LE(bubble.item()->width(), m_pOverlay->maximumWidth());
}

// Speakers on one field: their words part, the earlier to the left, none
// below its place, where the speakers' names and bars stand, and none on
// another.
TEST_F(SpeechBubbleOverlayTest, TwoSpeakersOnOneFieldPartAndFewerBubblesHideTheRest)
{
    // Three equal texts on one field would all get the same place if nothing moved them apart.
    for (int i = 0; i < 3; ++i)
        m_pSource->addBubble({ 100, 100, 7 }, QString(), { QStringLiteral("hello") });
    frames();
    const auto &bubbles = m_pOverlay->speechBubbleControllers();
    ASSERT_EQ(bubbles.size(), 3U);
    EXPECT_LT(bubbles[0]->position().x(), bubbles[2]->position().x());
    for (const TSpeechBubbleController *pBubble : bubbles) {
        // A bubble may be moved sideways or up from its anchor, but not down.
        EXPECT_LE(pBubble->position().y(), pBubble->anchor().y());
        for (const TSpeechBubbleController *pOther : bubbles) {
            // Compares each bubble with all the others and skips itself by its pointer. Boxes that
            // merely touch pass: one at x 0 with width 10 and one at x 10 share no pixel.
            EXPECT_TRUE(pBubble == pOther ||
                !QRect(pBubble->position(), pBubble->calculatedSize())
                     .intersects(QRect(pOther->position(), pOther->calculatedSize())))
                << pBubble->position().x() << "," << pBubble->position().y() << " and "
                << pOther->position().x() << "," << pOther->position().y();
        }
    }

    const TSpeechBubbleController *pFirst = bubbles[0];
    // Keeps the first record only. The two controllers left over must be hidden but not removed,
    // so the list still has three.
    m_pSource->m_Bubbles.resize(1);
    frames();
    ASSERT_EQ(bubbles.size(), 3U);
    // The same pointer as before: a controller stays in its place in the list and is given new
    // texts.
    EXPECT_EQ(bubbles[0], pFirst);
    EXPECT_TRUE(bubbles[0]->isVisible());
    EXPECT_FALSE(bubbles[1]->isVisible());
    EXPECT_FALSE(bubbles[2]->item()->isVisible());

    // The second record takes the hidden second controller into use again, so the count stays at
    // three and its old text is replaced.
    m_pSource->addBubble({ 101, 100, 7 }, QString(), { QStringLiteral("back") });
    frames();
    EXPECT_EQ(bubbles.size(), 3U);
    EXPECT_TRUE(bubbles[1]->isVisible());
    EXPECT_EQ(bubbles[1]->text(), QStringLiteral("back"));
}

// The status line stands at the bottom, the message in the middle of the map,
// what a sign the player looks at reads, above the name and bars of the own
// character, who stands on the middle field: it lay over the name.
TEST_F(SpeechBubbleOverlayTest, FixedTextsSitAtTheirPlacesAndChangeOnlyWhenReported)
{
    m_pOverlay->setProperty("creatureHudHeight", 24);
    TTextOverlayRecord bottom;
    bottom.slotKind = 0;
    bottom.text = QStringLiteral("You are poisoned.");
    bottom.color = Qt::white;
    // Copied from the line at the bottom, so the two differ only in slot and text.
    TTextOverlayRecord middle = bottom;
    middle.slotKind = 1;
    middle.text = QStringLiteral("You see a sign. It reads: \"Temple to the north.\"");
    m_pSource->m_Fixed = { bottom, middle };
    frames();
    // The middle field's top lies half a field above the middle.
    for (const auto &[slot, bottomEdge] : { std::pair { 0, 352 - 3 }, std::pair { 1, 352 / 2 - 16 - 24 } }) {
        // The lower edges work out as 352 - 3 = 349 for slot 0 and 176 - 16 - 24 = 136 for slot 1.
        // The height of the name and bars counts for the middle text alone.
        const TSpeechBubbleController &text = m_pOverlay->fixedController(slot);
        const QSize size = text.calculatedSize();
        ASSERT_GT(size.height(), 0) << slot;
        EXPECT_EQ(text.position().y(), bottomEdge - size.height()) << slot;
        // Centred on x 240 and rounded down: a text 101 wide starts at 189.5, so at 189.
        EXPECT_EQ(text.position().x(), static_cast<int>(std::floor(240 - size.width() / 2.0))) << slot;
    }

    const TSpeechBubbleController &fixed = m_pOverlay->fixedController(0);
    // The spy starts after the first frames. The source has handed its texts over by then, so
    // further updates must leave the text alone.
    QSignalSpy texts(&fixed, &TSpeechBubbleController::textChanged);
    frames();
    EXPECT_EQ(texts.count(), 0);
    bottom.shown = false;
    // Only the changed slot is reported, now with shown off.
    m_pSource->m_Fixed.push_back(bottom);
    frames();
    EXPECT_FALSE(fixed.isVisible());
    // Hiding leaves the text in the controller, so visibility and not an empty text tells whether
    // it shows.
    EXPECT_EQ(fixed.text(), bottom.text);
}

TEST_F(SpeechBubbleOverlayTest, TalkFromTheServerHangsOverEachSpeakerUntilItRunsOut)
{
    // The storage, the chat entries and the handler share one clock that the test holds still, so
    // the times below are exact.
    const auto pClock = std::make_shared<TManualClock>();
    const auto pTexts = std::make_shared<chat::TTextStorage>(pClock);
    chat::TChatProtocolMessageHandler handler(nullptr, pTexts,
        std::make_shared<chat::TChatChannelStorage>(
            1000, std::make_shared<chat::TClientChatEntryFactory>(pClock)),
        nullptr, pClock, nullptr, std::make_shared<dravo::shared::TDravoUrlTools>(), {});
    // Sends a talk message as the server would, at y 100 on floor 7. Only x varies, which is how
    // the loop below tells the speakers apart.
    const auto talk = [&handler](int mode, const char *speaker, const char *text, quint32 x) {
        protobuf::protocol::GameserverMessageTalk message;
        message.set_mode(mode);
        message.set_speaker_name(speaker);
        message.set_text(text);
        message.mutable_position()->set_x(x);
        message.mutable_position()->set_y(100);
        message.mutable_position()->set_z(7);
        handler.handleTalkMessage(message);
    };
    // Replaces the fixture's fake source, so from here on the overlay reads what the handler put
    // into the storage.
    m_pOverlay->setProviders(std::make_shared<chat::TTextOverlayRenderProvider>(pTexts), m_pCamera);

    talk(36, "Rat", "<b>Squeak</b>", 104);
    talk(1, "Tom", "Hello there, everyone", 97);
    frames();
    const auto &bubbles = m_pOverlay->speechBubbleControllers();
    ASSERT_EQ(bubbles.size(), 2U);
    // The whole text is compared, so this also shows that a bubble of this mode has no header
    // line.
    EXPECT_EQ(bubbles[0]->text(), QStringLiteral("&lt;b&gt;Squeak&lt;/b&gt;"));
    EXPECT_EQ(bubbles[0]->textColor(), QColor(0xff, 0x66, 0x00));
    for (const TWorldMapCoordinate &field :
        { TWorldMapCoordinate(104, 100, 7), TWorldMapCoordinate(97, 100, 7) }) {
        // The rat spoke first and has the first controller. Its field is the one at x 104.
        const TSpeechBubbleController &bubble = *bubbles[field.x == 104 ? 0 : 1];
        const QPoint topCentre = m_pCamera->subfieldToPixel(worldmap::textOverlayPositionOf(field));
        ASSERT_TRUE(bubble.isVisible());
        EXPECT_EQ(bubble.position().y() + bubble.calculatedSize().height(), topCentre.y());
        // Centring on whole pixels can put the middle of an odd width half a pixel off, which the
        // margin of 1.0 allows.
        EXPECT_NEAR(bubble.position().x() + bubble.calculatedSize().width() / 2.0, topCentre.x(), 1.0);
    }

    // The rat's 13 characters stay 3650 ms, Tom's 21 stay 4050 ms.
    pTexts->update(pClock->now + 3650);
    frames();
    // Looks for the word alone, as this text may also carry a header. Tom's bubble now uses the
    // controller the rat's had.
    EXPECT_EQ(bubbles[0]->text().count(QStringLiteral("Hello")), 1) << "the rest move up into the first box";
    EXPECT_FALSE(bubbles[1]->isVisible());
    // The time is again counted from the moment of speaking, because update() is given a time and
    // the clock has not been moved.
    pTexts->update(pClock->now + 4050);
    frames();
    EXPECT_FALSE(bubbles[0]->isVisible());
}

TEST_F(SpeechBubbleOverlayTest, ServerMessagesAndCharactersWordsReachTheirPlacesWithoutMarkup)
{
    const auto pClock = std::make_shared<TManualClock>();
    const auto pTexts = std::make_shared<chat::TTextStorage>(pClock);
    chat::TChatProtocolMessageHandler handler(nullptr, pTexts,
        std::make_shared<chat::TChatChannelStorage>(
            1000, std::make_shared<chat::TClientChatEntryFactory>(pClock)),
        nullptr, pClock, nullptr, std::make_shared<dravo::shared::TDravoUrlTools>(), {});
    m_pOverlay->setProviders(std::make_shared<chat::TTextOverlayRenderProvider>(pTexts), m_pCamera);

    // Goes to the fixed text at the bottom, while the character's words below go to the texts over
    // fields.
    protobuf::protocol::GameserverMessageMessage status;
    status.set_mode(17);
    status.set_text("<b>You are poisoned.</b>");
    handler.handleMessageMessage(status);
    protobuf::protocol::GameserverMessageTalk npc;
    npc.set_mode(10);
    npc.set_speaker_name("Alma");
    npc.set_text("<b>Hi</b>, ask for a {trade}.");
    npc.mutable_position()->set_x(98);
    npc.mutable_position()->set_y(100);
    npc.mutable_position()->set_z(7);
    handler.handleTalkMessage(npc);
    frames();

    const TSpeechBubbleController &bottom = m_pOverlay->fixedController(0);
    // The server's own tags are escaped, so they show as characters.
    EXPECT_EQ(bottom.text(), QStringLiteral("&lt;b&gt;You are poisoned.&lt;/b&gt;"));
    EXPECT_TRUE(bottom.isVisible());
    EXPECT_EQ(bottom.position().y(), 352 - bottom.calculatedSize().height() - 3);
    ASSERT_EQ(m_pOverlay->positionedTextControllers().size(), 1U);
    const TSpeechBubbleController &alma = *m_pOverlay->positionedTextControllers()[0];
    // Only the end is compared, since a header line stands before the break. The typed tags are
    // escaped, while the word in braces loses its braces and gets the one font tag that is real
    // markup.
    EXPECT_TRUE(alma.text().endsWith(
        QStringLiteral("<br>\n&lt;b&gt;Hi&lt;/b&gt;, ask for a <font color=\"#20a0ff\">trade</font>.")))
        << alma.text().toStdString();
    ASSERT_TRUE(alma.isVisible());
    const QPoint topCentre = m_pCamera->subfieldToPixel(worldmap::textOverlayPositionOf({ 98, 100, 7 }));
    EXPECT_EQ(alma.position().y() + alma.calculatedSize().height(), topCentre.y());

    // The status line goes after five seconds.
    pTexts->update(pClock->now + 5000);
    frames();
    EXPECT_FALSE(bottom.isVisible());
}

TEST(SpeechBubbleControllerTest, SizeIsCappedAndAnnouncedOnChangeOnly)
{
    // Made without any QML behind it, as capping the size and announcing it need none.
    TSpeechBubbleController controller(nullptr, nullptr);
    controller.setMaximumWidth(288);
    // Attached after the maximum is set, so it counts only what the two sizes below announce.
    QSignalSpy sizes(&controller, &TSpeechBubbleController::sizeChanged);
    controller.setCalculatedSize(QSize(400, 20));
    EXPECT_EQ(controller.calculatedSize(), QSize(288, 20));
    // 300 is capped to 288 as 400 was, so the size does not change and no second signal may
    // follow. Comparing the sizes before capping them would announce it twice.
    controller.setCalculatedSize(QSize(300, 20));
    EXPECT_EQ(sizes.count(), 1);
}

// A map without a session (the start screen's) makes no text items; the
// fixed texts are begun when a session's texts and camera arrive.
TEST(SpeechBubbleOverlaySessionTest, TextItemsAreBegunWithTheSessionsProviders)
{
    qmlcomponents::registerSceneGraphItemTypes();
    TOnDemandIncubation incubation;
    QQmlEngine engine;
    engine.setIncubationController(&incubation);
    QQmlComponent component(&engine);
    component.setData(
        "import com.veltrak.qmlcomponents 1.0\nSpeechBubbleOvelay { width: 480; height: 352 }", QUrl());
    std::unique_ptr<TSpeechBubbleOvelayQuickItem> pOverlay(
        qobject_cast<TSpeechBubbleOvelayQuickItem *>(component.create()));
    ASSERT_TRUE(pOverlay) << qPrintable(component.errorString());
    pOverlay->triggerUpdate();
    // The overlay has a component and an engine here but no providers, and so must not begin any
    // item.
    EXPECT_EQ(incubation.incubatingObjectCount(), 0);

    pOverlay->setProviders(
        std::make_shared<TFakeTextSource>(), std::make_shared<renderer::TWorldMapCamera>());
    EXPECT_TRUE(pOverlay->isEnabledOverlay());
    // The items are begun by setProviders() itself, as no update has run since. The count covers
    // the fixed texts only, because the source is empty.
    EXPECT_EQ(incubation.incubatingObjectCount(), TSpeechBubbleOvelayQuickItem::FixedTextCount);
    incubation.finishAll();
    pOverlay->triggerUpdate();
    EXPECT_NE(pOverlay->fixedController(0).item(), nullptr);
}

TEST(SpeechBubbleOverlayWithoutEngineTest, UpdatesWithoutAComponentDoNothing)
{
    // Constructed directly, so no QML engine or component belongs to it. Setting the providers and
    // updating must still return without making any controller.
    TSpeechBubbleOvelayQuickItem overlay;
    overlay.setProviders(std::make_shared<TFakeTextSource>(), std::make_shared<renderer::TWorldMapCamera>());
    overlay.triggerUpdate();
    EXPECT_TRUE(overlay.speechBubbleControllers().empty());
}

} // namespace
