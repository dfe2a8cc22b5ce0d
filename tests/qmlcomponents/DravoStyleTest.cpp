// The shared style: every name a view reads from it exists, and the views
// take their colours from it.
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

std::unique_ptr<QObject> createStyleReader(QQmlEngine &engine, const char *pQml)
{
    QQmlComponent component(&engine);
    component.setData(pQml, QUrl(QStringLiteral("qrc:/test/DravoStyleTest.qml")));
    std::unique_ptr<QObject> pObject(component.create());
    EXPECT_NE(pObject, nullptr) << component.errorString().toStdString();
    return pObject;
}

// A misspelt or removed name is no error in QML: the colour silently falls
// back to black, so the views' sources are read for every name they use,
// and the style's own for none.
TEST(DravoStyleTest, EveryNameTheViewsReadIsDefined)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    const std::unique_ptr<QObject> pStyle = createStyleReader(engine,
        "import QtQuick 2.15\n"
        "import \"qrc:/qmlcomponents\"\n"
        "QtObject { readonly property QtObject style: DravoStyle }\n");
    ASSERT_NE(pStyle, nullptr);
    const QObject *pDravoStyle = pStyle->property("style").value<QObject *>();
    ASSERT_NE(pDravoStyle, nullptr);
    const QMetaObject *pMeta = pDravoStyle->metaObject();
    std::set<QString> defined;
    for (int i = 0; i < pMeta->propertyCount(); ++i)
        defined.insert(QString::fromLatin1(pMeta->property(i).name()));
    for (int i = 0; i < pMeta->methodCount(); ++i)
        defined.insert(QString::fromLatin1(pMeta->method(i).name()));

    const QRegularExpression use(QStringLiteral("\\bDravoStyle\\.(\\w+)"));
    int filesUsingIt = 0;
    QDirIterator files(QStringLiteral(DRAVO_QML_SOURCE_DIR), { QStringLiteral("*.qml") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // A style value taken from the style itself is a binding to itself:
        // black, whatever it was meant to be.
        const bool isTheStyle = QFileInfo(file.fileName()).fileName() == QLatin1String("DravoStyle.qml");
        bool usesIt = false;
        for (auto match = use.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            EXPECT_FALSE(isTheStyle) << "the style reads DravoStyle." << name.toStdString() << " from itself";
            usesIt = true;
            EXPECT_TRUE(defined.count(name) == 1)
                << file.fileName().toStdString() << " reads DravoStyle." << name.toStdString();
        }
        filesUsingIt += usesIt ? 1 : 0;
    }
    EXPECT_GT(filesUsingIt, 0) << "no view found under " << DRAVO_QML_SOURCE_DIR;
}

// The colours that are no part of the look: they come with data or name
// something else, so they stay where they stand.
struct TKeptColour {
    const char *pFile; // below src/
    const char *pLiteral;
    const char *pWhy;
};

const TKeptColour KeptColours[] = {
    { "authentication/view/qml/CreateAccountDialog.qml", "\"black\"",
        "the password strength's colour comes from the web service; this is its value before the first "
        "answer" },
    { "container/view/qml/inventory.qml", "\"grey\"", "the name of the blessings button's pictures" },
    { "game/view/qml/HitpointsManaArcHud.qml", "Qt.rgba(", "a style colour with the fill's own opacity" },
    { "game/view/qml/OutfitPreviewPanel.qml", "\"white\"", "an outfit's colours before a preset is chosen" },
    { "prey/view/qml/PreyHelpButton.qml", "\"gold\"", "the currency a price is paid in" },
    { "prey/view/qml/SingleHuntingTaskView.qml", "\"gold\"", "the currency a price is paid in" },
    { "prey/view/qml/SinglePreyView.qml", "\"gold\"", "the currency a price is paid in" },
    { "qmlcomponents/qml/ToolTipContent.qml", "\"black\"",
        "the palette's tooltip text while there is no tooltip" },
    { "qmlcomponents/templates/TutorialOverlayMouseFilterTemplate.qml", "Qt.rgba(",
        "a random tint that tells the tutorial's mouse filters apart while debugging" },
    { "trade/view/qml/CharacterTradeDialog.qml", "\"blue\"", "the name of the next button's state" },
    { "trade/view/qml/CharacterTradeDialog.qml", "\"grey\"", "the name of the next button's state" },
};

// A view that spells a colour draws what no one finds in the style: the same
// colour twice under no name, or a near-copy of a named one. The common colour
// names, and a colour written into a rich text, count as much as "#rrggbb".
TEST(DravoStyleTest, NoViewSpellsAColourOfItsOwn)
{
    const QRegularExpression colour(QStringLiteral(
        "[\"']#[0-9a-fA-F]{3,8}\\\\?[\"']|Qt\\.(?:rgba?|hsla?|hsva?)\\(|"
        "\"(?:white|black|red|green|blue|yellow|grey|gray|orange|gold|silver|cyan|magenta|purple|brown|pink|"
        "lime|navy|maroon|olive|teal|aqua|fuchsia|violet|indigo|(?:dark|light)(?:red|green|blue|grey|gray))"
        "\""));
    std::map<std::pair<QString, QString>, int> kept;
    for (const TKeptColour &keptColour : KeptColours)
        kept[{ QString::fromLatin1(keptColour.pFile), QString::fromLatin1(keptColour.pLiteral) }] = 0;

    const QDir sources(QStringLiteral(DRAVO_QML_SOURCE_DIR));
    QDirIterator files(sources.path(), { QStringLiteral("*.qml"), QStringLiteral("*.js") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).fileName() == QLatin1String("DravoStyle.qml"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString relative = sources.relativeFilePath(path);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            for (auto match = colour.globalMatch(lines[line]); match.hasNext();) {
                const QString literal = match.next().captured(0);
                const auto keptColour = kept.find({ relative, literal });
                if (keptColour != kept.end())
                    ++keptColour->second;
                else
                    ADD_FAILURE() << relative.toStdString() << ":" << line + 1 << " spells the colour "
                                  << literal.toStdString() << " instead of naming it in DravoStyle";
            }
        }
    }
    // A kept colour that is gone from its file leaves the list saying more
    // than the views do.
    for (const auto &[fileAndLiteral, count] : kept)
        EXPECT_GT(count, 0) << fileAndLiteral.first.toStdString() << " no longer holds "
                            << fileAndLiteral.second.toStdString();
}

} // namespace
