// The interface's controls show their texts as they stand. The style's own
// labels read a text that looks like markup as markup: a server's question
// drew its buttons in the server's large red fonts, and charm and outfit
// names in buttons read markup too.
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/Eventually.h"
#include "support/TestText.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// One case of the parameterised test: a control's QML and the words that name it in the test's
// output.
struct TLabelledControl {
    const char *form;
    // The control's QML; "%1" stands for its text and size.
    const char *qml;
};

// The test's root item supplies "root.picture". An entry whose QML contains the word "picture" is
// expected to show one image, any other none, so the word must not appear in the QML of a control
// without one. The tooltip is made visible at once because hidden texts are not collected.
const TLabelledControl Controls[] = {
    { "a push button", "DravoButton { %1 }" },
    { "a push button with a picture", "DravoButton { icon.source: root.picture; %1 }" },
    { "a push button with its text under a picture",
        "DravoButton { icon.source: root.picture; display: AbstractButton.TextUnderIcon; %1 }" },
    { "a tab button", "DravoTabButton { %1 }" },
    { "a list entry", "DravoItemDelegate { %1 }" },
    { "a check box", "DravoCheckBox { %1 }" },
    { "a radio button", "DravoRadioButton { %1 }" },
    { "a check box of a server's state", "DravoServerStateCheckBox { %1 }" },
    { "a tooltip", "DravoToolTip { visible: true; %1 }" },
};

// GoogleTest finds this overload by the argument's namespace and prints the form in place of the
// struct's raw bytes.
void PrintTo(const TLabelledControl &control, std::ostream *pOut)
{
    *pOut << control.form;
}

// The quotes inside are part of the trial: they must be escaped before the text goes into a QML
// string literal.
const QString Markup = QStringLiteral("<b>Big</b> <font color=\"red\" size=\"7\">Red</font>");

// Walks the item and its descendants depth first and appends to the list without clearing it. The
// item itself counts too, for a control's content may be the text itself.
void collectTexts(QQuickItem *pItem, QList<QQuickItem *> &texts)
{
    // The class is matched by name, which also takes in types derived from it. isVisible() is
    // false as well when a parent is hidden.
    if (pItem->inherits("QQuickText") && pItem->isVisible())
        texts << pItem;
    for (QQuickItem *pChild : pItem->childItems())
        collectTexts(pChild, texts);
}

// Scene coordinates make the rectangles of items with different parents comparable.
QRectF sceneRect(QQuickItem *pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

class ControlLabelTest : public testing::TestWithParam<TLabelledControl> { };

TEST_P(ControlLabelTest, TheLabelShowsTheTextAsItStandsBesideThePicture)
{
    // Declared first and so destroyed last: the picture file stays on disk as long as the items
    // that load it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    const QString picturePath = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(picture.save(picturePath));

    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The inner arg() puts the escaped markup into the property list, then the outer one puts that
    // list into the control's QML. "DravoButton { %1 }" becomes a button named "control", 300 by
    // 80, with the markup as its text.
    const QString control =
        QString::fromLatin1(GetParam().qml)
            .arg(QStringLiteral("objectName: \"control\"; width: 300; height: 80; text: "
                                "\"%1\"")
                     .arg(QString(Markup).replace(QLatin1Char('"'), QLatin1String("\\\""))));
    // Both values go in with one arg() call, which replaces the markers in a single pass, so a
    // percent sign in the picture's address is not taken for a marker.
    component.setData(
        QStringLiteral("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                       "import \"qrc:/qmlcomponents\"\n"
                       "Item { id: root; width: 320; height: 120; property url picture: \"%1\"\n%2\n}\n")
            .arg(QUrl::fromLocalFile(picturePath).toString(), control)
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/test/ControlLabelTest.qml")));
    std::unique_ptr<QQuickItem> pRoot(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pRoot, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(320, 120);
    pRoot->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Sought as a QObject, not as an item, so that a control that is a popup can be found too.
    QObject *pControl = pRoot->findChild<QObject *>(QStringLiteral("control"));
    ASSERT_NE(pControl, nullptr);
    auto *pContent = pControl->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(pContent, nullptr);
    QList<QQuickItem *> texts;
    collectTexts(pContent, texts);
    ASSERT_EQ(texts.size(), 1) << "one text shows";
    QQuickItem *pText = texts.first();
    EXPECT_EQ(dravo::test::text(pText->property("text").toString()), dravo::test::text(Markup));
    // The text property returns the string as it was set even when it is drawn as markup, so the
    // format has to be checked as well.
    EXPECT_EQ(pText->property("textFormat").toInt(), 0) << "plain text";
    EXPECT_GT(pText->width(), 0);

    QList<QQuickItem *> pictures;
    // Looks at the direct children alone, unlike collectTexts(): a picture nested deeper in the
    // content would not be counted.
    for (QQuickItem *pChild : pContent->childItems()) {
        if (pChild->inherits("QQuickImage") && pChild->isVisible())
            pictures << pChild;
    }
    const bool withPicture = QByteArray(GetParam().qml).contains("picture");
    ASSERT_EQ(pictures.size(), withPicture ? 1 : 0);
    if (withPicture) {
        // Ready: the picture is shown at its size.
        EXPECT_EVENTUALLY_EQ(pictures.first()->property("status").toInt(), 1);
        EXPECT_GT(pictures.first()->width(), 0);
        EXPECT_FALSE(sceneRect(pictures.first()).intersects(sceneRect(pText))) << "side by side";
    }
}

// Test names may hold only letters, digits and underscores and must differ, so two entries must
// not share a form.
INSTANTIATE_TEST_SUITE_P(Controls, ControlLabelTest, testing::ValuesIn(Controls),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

TEST(DropDownBoxTest, TheEntriesOfItsListShowTheirTextsAsTheyStand)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                                     "DravoComboBox { width: 300; model: [\"%1\", \"plain\"] }\n")
                          .arg(QString(Markup).replace(QLatin1Char('"'), QLatin1String("\\\"")))
                          .toUtf8(),
        QUrl(QStringLiteral("qrc:/test/DropDownBoxTest.qml")));
    std::unique_ptr<QQuickItem> pBox(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pBox, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(320, 200);
    pBox->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The list of entries belongs to the popup and not to the box's own item tree, so it is
    // reached through this property.
    auto *pPopup = pBox->property("popup").value<QObject *>();
    ASSERT_NE(pPopup, nullptr);
    QMetaObject::invokeMethod(pPopup, "open");
    auto *pList = pPopup->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(pList, nullptr);
    QList<QQuickItem *> texts;
    // Each try empties the list first, or texts found earlier would be counted again. The outer
    // parentheses keep the commas from splitting the macro's argument.
    EXPECT_EVENTUALLY((texts.clear(), collectTexts(pList, texts), texts.size() == 2));
    QStringList shown;
    for (QQuickItem *pText : texts) {
        shown << pText->property("text").toString();
        EXPECT_EQ(pText->property("textFormat").toInt(), 0) << "plain text";
    }
    // Searches the whole list because the order of child items need not be that of the model.
    EXPECT_TRUE(shown.contains(Markup)) << dravo::test::text(shown.join(QLatin1Char('|')));
}

} // namespace
