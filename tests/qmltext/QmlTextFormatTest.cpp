// A Qt Quick text without a text format reads its text as markup when it
// looks like some: a name from a server that holds a tag is drawn styled, a
// picture in it is fetched. So every text item of src/ that shows data says
// how it is read, plain text unless its markup is the client's own or the
// markup of a text that is rich by design; those are listed below, each with
// the markup it shows. A control's own label reads its text the same way, so
// every control that shows data has a plain-text label of the client's.
#include "QmlTextReader.h"
#include "support/TestText.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using qmltext::readQmlDocument;
using qmltext::textsNotPlain;
using qmltext::TQmlObject;
using qmltext::TTextFinding;

// A data-bound text of src/ that shows markup: the file below src/, the start
// of the text binding as written (blanks simplified) and what markup it shows.
struct TMarkupText {
    // The path below src/ with forward slashes, compared for equality. When a QML file is moved or
    // renamed, its entries have to follow, or its texts are reported as unlisted and the entries
    // as unmatched.
    const char *file;
    const char *text;
    // Written for the reader, as the reason why the text may show markup; the matching goes by
    // file and text alone.
    const char *markup;
};

// A finding is credited to the first entry that fits, so no entry may begin like a later one of
// the same file: with "root.tooltip" before "root.tooltipExtra", the second would never be counted
// and would fail as unmatched. Being listed does not free a text from naming its format. Before
// adding an entry, make sure that whatever data goes into the markup is escaped or otherwise kept
// from acting as markup, and say so in the last column.
const TMarkupText MarkupTexts[] = {
    { "authentication/view/qml/CharacterSelection.qml",
        "root.controller ? root.controller.accountPremiumStatus",
        "a warning colour around the days of premium time left" },
    { "authentication/view/qml/CreateAccountDialog.qml",
        "qsTrId(\"create_account_dialog_password_criterion_\"",
        "the criteria's texts, the client's own translations" },
    { "authentication/view/qml/CreateAccountDialog.qml",
        "DravoStyle.withLinkStyle(qsTrId(\"create_account_dialog_",
        "the link colour before the client's own translations of the terms and the challenge" },
    { "authentication/view/qml/ImportantBalancingMessageDialog.qml",
        "DravoStyle.withLinkStyle(root.balancingData.prefixText",
        "the link colour before the login service's markup with its links; the engine fetches none of its "
        "pictures" },
    { "authentication/view/qml/ImportantBalancingMessageDialog.qml",
        "DravoStyle.withLinkStyle(root.balancingData.postfixText",
        "the link colour before the login service's markup with its links; the engine fetches none of its "
        "pictures" },
    { "authentication/view/qml/ImportantBalancingMessageDialog.qml", "String(monster[",
        "the login service's markup of the changed values" },
    { "authentication/view/qml/ReturnerRewardNotificationDialog.qml",
        "root.controller ? root.controller.dialogText", "the notice's translation" },
    { "chat/view/qml/ChatOutput.qml", "model.chatText",
        "the console's rows: colours, speakers and keyword links around the escaped message" },
    { "container/view/qml/ManageLootContainerDialog.qml", "qsTrId(root.premium ?",
        "the translations of the premium panel" },
    { "container/view/qml/ContainerSlot.qml", "root.managedContainerTooltipText",
        "the client's captions and category names, a line each" },
    { "cyclopedia/view/qml/CyclopediaMapDialog.qml", "parent.item ? parent.item.areaDonationsTooltip",
        "a table of the escaped area names and their sums" },
    { "cyclopedia/view/qml/HousesInfoDialog.qml", "qsTrId(\"houses_details_label_status\")",
        "the coloured state beside the escaped renter" },
    { "cyclopedia/view/qml/ItemInfoDialog.qml", "root.controller && root.controller.inspectData ?",
        "the table of the escaped details" },
    { "dailyreward/view/qml/DailyRewardPickItemsDialog.qml",
        "root.controller ? qsTrId(\"pickitems_pick_count_tracker\")", "the count in its colour" },
    { "dailyreward/view/qml/RewardWallDialog.qml", "{ if (!root.controller) return \"\"",
        "the streak's state in its colour, with line breaks" },
    { "dailyreward/view/qml/RewardWallDialog.qml", "root.explanation",
        "the hover texts' translations and colours around escaped bonuses and object names" },
    { "exaltation/view/qml/ExaltationForgeHistoryPage.qml", "model.actionString",
        "a highlight colour around the escaped action" },
    { "exaltation/view/qml/ExaltationResultDialog.qml", "!root.fusion ?", "the result's colour" },
    { "game/view/qml/BlessingsDialog.qml", "root.blessings ? root.blessings.promotionLossReductionText",
        "styled as the dialog shows them: the client's own sentences and numbers" },
    { "game/view/qml/BlessingsDialog.qml", "\"\\u2022 \" + modelData",
        "styled as the dialog shows them: the client's own sentences and numbers" },
    { "game/view/qml/InspectObjectDialog.qml", "modelData.objectInformation",
        "the table of the escaped details" },
    { "game/view/qml/InspectPlayerDialog.qml", "root.selected ? root.selected.objectInformation",
        "the table of the escaped details" },
    { "gamewindow/qml/DravoMessageDialog.qml",
        "textFormat === Text.RichText ? DravoStyle.withLinkStyle(root.message)",
        "the format its controller sets: plain unless the dialog's text is made for markup, rich text after "
        "the link colour" },
    { "gamewindow/qml/DravoSidebarWidget.qml", "root.title",
        "the format its widget sets: plain, the battle list's escaped name styled" },
    { "gamewindow/qml/StartScreenEventList.qml", "root.seasonalTooltip",
        "the events' titles and descriptions as the client writes them, in the client's own tooltip" },
    { "gamewindow/qml/StartScreenEventList.qml", "root.tooltip",
        "the events' titles and descriptions as the client writes them, in the client's own tooltip" },
    { "gamewindow/qml/StartScreenHintArea.qml", "DravoStyle.withLinkStyle(root.richText)",
        "the hint's link colour before the client's own rich text of the hints document" },
    { "inputhandling/view/qml/ActionBarButton.qml", "root.button ? root.button.text",
        "the escaped text of a text action" },
    { "inputhandling/view/qml/ActionBarButton.qml", "containsMouse && root.button ? root.button.tooltip",
        "the button's table of what it does, its texts of data escaped" },
    { "news/view/qml/NewsDialog.qml", "DravoStyle.withLinkStyle(modelData.stylesheet + modelData.headline)",
        "the link colour before the news service's markup, without what it would fetch" },
    { "news/view/qml/NewsDialog.qml", "DravoStyle.withLinkStyle(modelData.stylesheet + modelData.text)",
        "the link colour before the news service's markup and links, without what it would fetch" },
    { "prey/view/qml/PreyHuntingTasksPage.qml", "root.helpText",
        "the hover texts' translations around escaped creature names" },
    { "prey/view/qml/PreyPreyPage.qml", "root.helpText",
        "the hover texts' translations around escaped creature names" },
    { "prey/view/qml/preywidget.qml", "model.prey.isActive ? qsTrId(\"prey_hover_prey_view_active\")",
        "the hover texts' lines around the escaped creature name" },
    { "prey/view/qml/preywidget.qml", "task.hunting ? qsTrId(\"preyhuntingtask_hover_running\")",
        "the hover texts' lines around the escaped creature name" },
    { "qmlcomponents/qml/DravoCalendarDay.qml", "root.seasonalTooltip",
        "the events' titles and descriptions as the client writes them, in the client's own tooltip" },
    { "qmlcomponents/qml/DravoCalendarDay.qml", "root.tooltip",
        "the events' titles and descriptions as the client writes them, in the client's own tooltip" },
    { "qmlcomponents/qml/TooltipText.qml", "alias text",
        "every tooltip's text, rich only for a tooltip whose owner asks for it" },
    { "qmlcomponents/templates/LenshelpTemplate.qml", "root.controller ? root.controller.content",
        "the help's translations" },
    { "qmlcomponents/templates/SpeechBubbleTemplate.qml", "root.text",
        "rich only for the bubbles' escaped texts" },
    { "qmlcomponents/templates/TutorialOverlayTemplate.qml", "root.htmlText", "the escaped hint" },
    { "skillwheel/view/qml/SkillWheelLargePerkInformation.qml",
        "root.informationSet ? root.informationSet.largePerkHover",
        "the client's perk texts, their values in the stages' colours" },
    { "skillwheel/view/qml/SkillWheelLargePerkInformation.qml",
        "root.informationSet ? root.informationSet.detailedInformation",
        "the client's perk texts, their values in the stages' colours" },
    { "skillwheel/view/qml/SkillWheelSummaryList.qml", "model.additionalInfo",
        "the client's perk texts, a line each" },
    { "skillwheel/view/qml/SkillWheelTileInformation.qml",
        "root.informationSet ? root.informationSet.smallPerkSumInfo",
        "the client's perk texts, a line a bonus" },
    { "skillwheel/view/qml/SkillWheelTileInformation.qml",
        "root.informationSet ? root.informationSet.mediumPerkInfo",
        "the client's perk texts, a line a bonus" },
    { "skillwheel/view/qml/SkillWheelTileInformation.qml",
        "root.informationSet ? root.informationSet.smallPerkHover", "the client's perk texts, a line each" },
    { "skillwheel/view/qml/SkillWheelTileInformation.qml",
        "root.informationSet ? root.informationSet.mediumPerkHover", "the client's perk texts, a line each" },
    { "skillwheel/view/qml/SkillWheelTileInformation.qml", "index === 0 ? root.informationSet.aug1InfoHover",
        "the augmentation's state in its colour before its effect" },
    { "skillwheel/view/qml/SkillWheelVesselInformation.qml", "modelData.info",
        "the client's mod texts, the name on a line of its own" },
    { "store/view/qml/StoreOfferPage.qml", "root.descriptionText(root.currentOffer)",
        "the offer's escaped description with its line breaks, in the disabled notes" },
    { "store/view/qml/StoreOfferPage.qml", "disabledText", "a line a reason, each escaped" },
    { "store/view/qml/StoreTransactionHistoryPage.qml", "entry ? entry.description",
        "the description, escaped by its entry: character references only" },
    { "trade/view/qml/CharacterTradeNotifications.qml", "root.infoText",
        "the notes' colours around escaped conditions" },
    { "trade/view/qml/CharacterTradeNotifications.qml", "model.notification",
        "the notes' colours around escaped conditions" },
};

// What a finding says in a failure: where, what type, what text, what format.
QString described(const TTextFinding &finding)
{
    // Yields, for example, "View.qml:3 Text { text: model.name; textFormat: (none) }". The last
    // three values go in through a single arg() call, which replaces its places in one pass. In
    // separate calls, a "%1" inside the QML text would be taken for a place to fill by the call
    // after it.
    return QStringLiteral("%1:%2 %3 { text: %4; textFormat: %5 }")
        .arg(finding.file)
        .arg(finding.line)
        .arg(
            finding.type, finding.text, finding.format.isEmpty() ? QStringLiteral("(none)") : finding.format);
}

// Runs the planted sources down the same path as the real ones: every document is read first, then
// all of them are judged together. That order matters because a document may use a type which
// another one defines, as View does with PlainCaption, and whether its text is plain is decided
// there.
std::vector<TTextFinding> findingsIn(const std::map<QString, QString> &sources)
{
    std::map<QString, TQmlObject> documents;
    std::map<QString, QString> files;
    for (const auto &[name, source] : sources) {
        documents[name] = readQmlDocument(source);
        // The planted documents have no folder, so "View" is simply reported as "View.qml", the
        // name the expected lines begin with.
        files[name] = name + QStringLiteral(".qml");
    }
    return textsNotPlain(documents, files);
}

// One case of the reader's test: a few small QML documents and the texts that must be found in
// them. An empty list of findings is a case of its own kind, stating that nothing there may be
// reported.
struct TPlanted {
    // Names the case twice over: in the test's name, through caseName(), and in failure messages,
    // through PrintTo().
    const char *form;
    // From type name to QML source. The key is the name by which the other documents use the type:
    // "Caption" is what View writes as Caption { ... }.
    std::map<QString, QString> documents;
    // "file:line text [format]" of each text found.
    std::vector<std::string> found;
};

// Brings findings into the short form of the planted cases. A missing format shows as empty
// brackets, as in "View.qml:3 model.name []", and the type is left out. The order of the findings
// is kept, so the expected lines have to stand in the order in which the reader reports them.
std::vector<std::string> summaries(const std::vector<TTextFinding> &findings)
{
    std::vector<std::string> lines;
    for (const TTextFinding &finding : findings) {
        lines.push_back(QStringLiteral("%1:%2 %3 [%4]")
                            .arg(finding.file)
                            .arg(finding.line)
                            .arg(finding.text, finding.format)
                            .toStdString());
    }
    return lines;
}

const std::vector<TPlanted> PlantedDocuments {
    { "data without a format",
        { { "View", "import QtQuick 2.15\nItem {\n    Text { text: model.name }\n}\n" } },
        { "View.qml:3 model.name []" } },
    { "the client's own texts",
        { { "View",
            "import QtQuick 2.15\nColumn {\n    Text { text: qsTrId(\"caption\") + \":\" }\n"
            "    Label { text: \"OK\" }\n    Text { text: qsTrId(\"a\").arg(\"b\") }\n}\n" } },
        {} },
    { "a translation filled with data",
        { { "View",
            "import QtQuick 2.15\nItem {\n    Label {\n        text: qsTrId(\"count\")\n"
            "            .arg(root.count)\n    }\n}\n" } },
        { "View.qml:3 qsTrId(\"count\") .arg(root.count) []" } },
    { "plain formats of each type",
        { { "View",
            "import QtQuick 2.15\nColumn {\n    Text { text: a; textFormat: Text.PlainText }\n"
            "    TextEdit {\n        textFormat: TextEdit.PlainText\n        text: b\n    }\n"
            "    TextArea { text: c; textFormat: TextEdit.PlainText }\n}\n" } },
        {} },
    { "markup formats",
        { { "View",
            "import QtQuick 2.15\nColumn {\n    Label { text: a; textFormat: Text.RichText }\n"
            "    TextArea { text: b; textFormat: root.rich ? TextEdit.RichText : TextEdit.PlainText }\n"
            "}\n" } },
        { "View.qml:3 a [Text.RichText]",
            "View.qml:4 b [root.rich ? TextEdit.RichText : TextEdit.PlainText]" } },
    { "a text type of the client's own, with and without a format",
        { { "Caption", "import QtQuick.Controls 2.15\nLabel {\n    font.bold: true\n}\n" },
            { "PlainCaption", "import QtQuick 2.15\nCaption {\n    textFormat: Text.PlainText\n}\n" },
            { "View",
                "import QtQuick 2.15\nColumn {\n    Caption { text: model.name }\n"
                "    PlainCaption { text: model.name }\n}\n" } },
        { "View.qml:3 model.name []" } },
    { "an inline text component",
        { { "View",
            "import QtQuick 2.15\nItem {\n    component Value: Text { color: \"white\" }\n"
            "    Value { text: row.value }\n}\n" } },
        { "View.qml:4 row.value []" } },
    { "a text set through an alias",
        { { "View",
            "import QtQuick 2.15\nItem {\n    property alias title: titleLabel.text\n"
            "    Label {\n        id: titleLabel\n    }\n}\n" } },
        { "View.qml:4 alias title []" } },
    { "a text as a property's object and in a list",
        { { "View",
            "import QtQuick.Controls 2.15\nComboBox {\n    contentItem: Text { text: root.displayText }\n"
            "    data: [\n        Text { text: root.other }\n    ]\n}\n" } },
        { "View.qml:3 root.displayText []", "View.qml:5 root.other []" } },
    { "comments, functions and behaviours around a text",
        { { "View",
            "import QtQuick 2.15\nItem {\n    // Text { text: commented }\n"
            "    function f() { if (x) { return 1 } }\n    /* Text { text: also } */\n"
            "    Behavior on opacity { NumberAnimation { duration: 100 } }\n"
            "    Text {\n        text: {\n            if (a)\n                return b\n"
            "            return \"}\"\n        }\n    }\n}\n" } },
        { "View.qml:7 { if (a) return b return \"}\" } []" } },
    { "controls drawing their own labels",
        { { "View",
            "import QtQuick.Controls 2.15\nColumn {\n    Button { text: model.name }\n"
            "    CheckBox { text: root.option }\n    ItemDelegate { text: modelData }\n"
            "    ToolTip { text: root.hint }\n    TabButton { text: qsTrId(\"caption\") }\n}\n" } },
        { "View.qml:3 model.name []", "View.qml:4 root.option []", "View.qml:5 modelData []",
            "View.qml:6 root.hint []" } },
    { "controls with a text label of their own",
        { { "PlainButton",
              "import QtQuick.Controls 2.15\nButton {\n    id: root\n"
              "    contentItem: Row {\n        Text { text: root.text; textFormat: Text.PlainText }\n"
              "    }\n}\n" },
            { "StyledButton", "import QtQuick.Controls 2.15\nPlainButton {\n    font.bold: true\n}\n" },
            { "ButtonLabel",
                "import QtQuick 2.15\nItem {\n    property string caption\n"
                "    Text { text: parent.caption; textFormat: Text.PlainText }\n}\n" },
            { "LabelledButton",
                "import QtQuick.Controls 2.15\nButton {\n    id: root\n"
                "    contentItem: ButtonLabel { caption: root.text }\n}\n" },
            { "View",
                "import QtQuick.Controls 2.15\nColumn {\n    StyledButton { text: model.name }\n"
                "    RadioButton {\n        text: root.option\n"
                "        contentItem: Text { text: parent.text; textFormat: Text.PlainText }\n    }\n"
                "    MenuItem {\n        text: root.entry\n        contentItem: Image { }\n    }\n"
                "    Switch {\n        text: root.state\n        contentItem: Label { text: parent.text }\n"
                "    }\n    LabelledButton { text: model.name }\n}\n" } },
        { "View.qml:8 root.entry []", "View.qml:14 parent.text []" } },
    { "drop-down boxes with the style's delegates and their own",
        { { "PlainBox",
              "import QtQuick.Controls 2.15\nComboBox {\n    delegate: ItemDelegate {\n"
              "        contentItem: Text { text: modelData; textFormat: Text.PlainText }\n    }\n}\n" },
            { "View",
                "import QtQuick.Controls 2.15\nColumn {\n    ComboBox { model: root.worlds }\n"
                "    ComboBox { model: [qsTrId(\"a\"), qsTrId(\"b\")] }\n"
                "    PlainBox { model: root.worlds }\n    ComboBox { model: root.worlds; delegate: row "
                "}\n}\n" } },
        { "View.qml:3 model root.worlds []" } },
    { "tooltips of the controls' shared tooltip",
        { { "View",
            "import QtQuick.Controls 2.15\nColumn {\n    Label { ToolTip.text: model.name }\n"
            "    Label {\n        ToolTip.text: model.hover\n"
            "        SharedToolTip.textFormat: Text.StyledText\n    }\n"
            "    Label { ToolTip.text: model.name; SharedToolTip.textFormat: Text.PlainText }\n"
            "    Label { ToolTip.text: qsTrId(\"hint\"); SharedToolTip.textFormat: Text.RichText }\n}\n" } },
        { "View.qml:4 model.hover [Text.StyledText]" } },
    { "titles of group boxes, dialogs and menus",
        { { "TitledBox", "import QtQuick.Controls 2.15\nGroupBox {\n    font.bold: true\n}\n" },
            { "View",
                "import QtQuick.Controls 2.15\nColumn {\n    property alias heading: headingBox.title\n"
                "    GroupBox { title: model.name }\n    GroupBox { title: qsTrId(\"caption\") }\n"
                "    GroupBox {\n        title: model.name\n"
                "        label: Label { text: parent.title; textFormat: Text.PlainText }\n    }\n"
                "    Dialog { title: root.world }\n    Dialog { title: root.world; header: Item { } }\n"
                "    Menu { title: root.entry }\n    TitledBox { title: model.name }\n"
                "    GroupBox { id: headingBox }\n}\n" } },
        { "View.qml:4 model.name []", "View.qml:10 root.world []", "View.qml:12 root.entry []",
            "View.qml:13 model.name []", "View.qml:14 alias heading []" } },
    { "the client's own tooltips, rich when told",
        { { "View",
            "import com.veltrak.qmlcomponents 1.0\nColumn {\n    Tooltip { text: model.hint }\n"
            "    Tooltip { text: model.hint; useRichText: false }\n"
            "    Tooltip { text: model.hint; useRichText: true }\n"
            "    Tooltip { text: qsTrId(\"hint\"); useRichText: true }\n}\n" } },
        { "View.qml:5 model.hint [useRichText: true]" } },
    { "a control's text set through an alias",
        { { "View",
            "import QtQuick.Controls 2.15\nItem {\n    property alias caption: captionButton.text\n"
            "    Button { id: captionButton }\n}\n" } },
        { "View.qml:4 alias caption []" } },
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TPlanted. Without it a failure would show the parameter as raw bytes instead of the case's
// name.
void PrintTo(const TPlanted &planted, std::ostream *pOut)
{
    *pOut << planted.form;
}

// Parameterised so that each planted case runs, fails and can be filtered as a test of its own.
class QmlTextReaderTest : public testing::TestWithParam<TPlanted> { };

TEST_P(QmlTextReaderTest, FindsEveryDataBoundTextNotReadAsPlainText)
{
    // Compares the whole lists, so a text reported by mistake fails the case just as a missed one
    // does, and so does a changed order.
    EXPECT_EQ(summaries(findingsIn(GetParam().documents)), GetParam().found);
}

// Test names may hold only letters, digits and underscores and must differ within a suite. The
// forms are phrases with blanks, commas and apostrophes, so they pass through caseName() first; a
// new case needs a form that still gives a name of its own.
INSTANTIATE_TEST_SUITE_P(Documents, QmlTextReaderTest, testing::ValuesIn(PlantedDocuments),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

// Works in three steps: read every QML file below src/, hold each finding against MarkupTexts,
// then look for entries that matched nothing. It fails for a finding that has no format, for one
// that is not listed, and for an entry without a text. A new text that shows data therefore needs
// either a plain format or both a markup format and an entry.
TEST(QmlTextFormatTest, EveryTextOfTheClientThatShowsDataSaysHowItIsRead)
{
    // The slash at the end matters: cutting off this many characters below has to leave a path
    // without a leading slash, as the table writes it.
    const QString sourceDirectory = QStringLiteral(DRAVO_SOURCE_DIR "/src/");
    std::map<QString, TQmlObject> documents;
    // Has the same keys as documents, so that a finding in a document can be reported under its
    // path.
    std::map<QString, QString> files;
    // The name filter and QDir::Files limit what is returned to QML files; Subdirectories makes
    // the iterator descend into the folders all the same.
    QDirIterator folder(
        sourceDirectory, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (folder.hasNext()) {
        const QString path = folder.next();
        QFile file(path);
        // An unreadable file ends the test instead of being passed over, since its texts would
        // otherwise go unchecked.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // "chat/view/qml/ChatOutput.qml" becomes "ChatOutput", the type name under which QML lets
        // other documents use the file. The reader needs this key to follow a type to its
        // definition.
        const QString name = QFileInfo(path).completeBaseName();
        documents[name] = readQmlDocument(QString::fromUtf8(file.readAll()));
        // Leaves the path below src/, such as "chat/view/qml/ChatOutput.qml", which is what the
        // file column of the table is compared with.
        files[name] = path.mid(sourceDirectory.size());
    }
    // A wrong source folder does not make the iterator fail, it merely returns no files. This
    // stops the test with one clear failure, where the loop at the end would otherwise report
    // every entry of the table.
    ASSERT_GT(documents.size(), 100u);

    // Runs parallel to MarkupTexts: uses[i] counts the findings that entry i accounts for.
    std::vector<int> uses(std::size(MarkupTexts), 0);
    // Judging starts only after all files are read, because a text's format may be set in the
    // document of its type, wherever that lies below src/.
    for (const TTextFinding &finding : textsNotPlain(documents, files)) {
        const auto entry =
            std::find_if(std::begin(MarkupTexts), std::end(MarkupTexts), [&](const TMarkupText &text) {
                // Both have to fit: the same binding in another file is not covered.
                // "model.chatText" in ChatOutput.qml, for instance, also accepts a longer binding
                // that merely starts so.
                return finding.file == QLatin1String(text.file) &&
                    finding.text.startsWith(QString::fromUtf8(text.text));
            });
        // An entry does not excuse a missing format, because Qt Quick would then guess from the
        // text itself whether it is markup. Such a finding is not counted as a use either, so an
        // entry that matches nothing else is reported below as well. ADD_FAILURE() lets the loop
        // go on, and one run lists every offending text.
        if (finding.format.isEmpty() || entry == std::end(MarkupTexts))
            ADD_FAILURE() << described(finding).toStdString();
        else
            ++uses[static_cast<std::size_t>(entry - std::begin(MarkupTexts))];
    }
    // Keeps the table from outliving the texts it describes: a leftover entry would silently
    // accept a later text of that file which happens to begin the same way. One matching finding
    // is enough, and several may share an entry.
    for (std::size_t i = 0; i < uses.size(); ++i)
        EXPECT_GT(uses[i], 0) << "listed, but no such text: " << MarkupTexts[i].file << " "
                              << MarkupTexts[i].text;
}

} // namespace
