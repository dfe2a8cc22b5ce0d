// The shared style: every name a view reads from it exists, and the views
// take their colours from it.
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/style/StyleColours.h"

#include <QColor>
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

// The style singleton as a view gets it.
class TLoadedStyle {
public:
    TLoadedStyle()
    {
        dravo::qmlcomponents::registerQmlTypes();
        QQmlComponent component(&m_Engine);
        component.setData("import QtQuick 2.15\n"
                          "import \"qrc:/qmlcomponents\"\n"
                          "QtObject { readonly property QtObject style: DravoStyle }\n",
            QUrl(QStringLiteral("qrc:/test/DravoStyleTest.qml")));
        m_pReader.reset(component.create());
        EXPECT_NE(m_pReader, nullptr) << component.errorString().toStdString();
    }

    const QObject *style() const
    {
        return m_pReader ? m_pReader->property("style").value<QObject *>() : nullptr;
    }

private:
    QQmlEngine m_Engine;
    std::unique_ptr<QObject> m_pReader;
};

QString sourceText(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// A misspelt or removed name is no error in QML: the colour silently falls
// back to black, so the views' sources are read for every name they use,
// and the style's own for none.
TEST(DravoStyleTest, EveryNameTheViewsReadIsDefined)
{
    const TLoadedStyle loaded;
    const QObject *pDravoStyle = loaded.style();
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

// The colours C++ writes into texts stand once, in C++: the style's roles of
// the same names take them from there instead of spelling them a second time,
// which would let the two drift apart.
TEST(DravoStyleTest, TheRolesCppSharesAreBoundToItsColours)
{
    const TLoadedStyle loaded;
    const QObject *pDravoStyle = loaded.style();
    ASSERT_NE(pDravoStyle, nullptr);
    const QString style =
        sourceText(QStringLiteral(DRAVO_QML_SOURCE_DIR "/qmlcomponents/qml/DravoStyle.qml"));
    for (const dravo::shared::style::TStyleColour &colour : dravo::shared::style::QmlStyleColours) {
        const QString name = QString::fromLatin1(colour.pName);
        EXPECT_EQ(pDravoStyle->property(colour.pName).value<QColor>(), QColor(colour.rgb))
            << "DravoStyle." << colour.pName;
        const QRegularExpression binding(
            QStringLiteral("readonly property color %1: StyleColours\\.%1\\n").arg(name));
        EXPECT_TRUE(binding.match(style).hasMatch())
            << "DravoStyle spells " << colour.pName << " instead of binding it to StyleColours";
    }
}

// The colours that are no part of the look: they come with data or name
// something else, so they stay where they stand.
struct TKeptColour {
    const char *pFile; // below src/
    const char *pLiteral;
    const char *pWhy;
};

// Reports every colour the scanned sources spell beyond the kept ones, and
// every kept one no longer there, which leaves the list saying more than the
// sources do.
class TColourScan {
public:
    template<std::size_t N>
    TColourScan(const QRegularExpression &colour, const TKeptColour (&kept)[N], const char *pNamedIn)
        : m_Colour(colour)
        , m_pNamedIn(pNamedIn)
    {
        for (const TKeptColour &keptColour : kept)
            m_Kept[{ QString::fromLatin1(keptColour.pFile), QString::fromLatin1(keptColour.pLiteral) }] = 0;
    }

    ~TColourScan()
    {
        for (const auto &[fileAndLiteral, count] : m_Kept)
            EXPECT_GT(count, 0) << fileAndLiteral.first.toStdString() << " no longer holds "
                                << fileAndLiteral.second.toStdString();
    }

    void scan(const QString &relative, const QString &text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            for (auto match = m_Colour.globalMatch(lines[line]); match.hasNext();) {
                const QString literal = match.next().captured(0);
                const auto keptColour = m_Kept.find({ relative, literal });
                if (keptColour != m_Kept.end())
                    ++keptColour->second;
                else
                    ADD_FAILURE() << relative.toStdString() << ":" << line + 1 << " spells the colour "
                                  << literal.toStdString() << " instead of naming it in " << m_pNamedIn;
            }
        }
    }

private:
    QRegularExpression m_Colour;
    const char *m_pNamedIn;
    std::map<std::pair<QString, QString>, int> m_Kept;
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
    TColourScan scan(colour, KeptColours, "DravoStyle");
    const QDir sources(QStringLiteral(DRAVO_QML_SOURCE_DIR));
    QDirIterator files(sources.path(), { QStringLiteral("*.qml"), QStringLiteral("*.js") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).fileName() != QLatin1String("DravoStyle.qml"))
            scan.scan(sources.relativeFilePath(path), sourceText(path));
    }
}

// The colours the interface's C++ hands on that are no part of the look: an
// outfit's colours before it has its own.
const TKeptColour KeptCppColours[] = {
    { "cyclopedia/view/analytics/TLootTrackerWidgetController.cpp", "Qt::black",
        "a monster's outfit colours before its outfit is known" },
    { "cyclopedia/view/characterinfo/TOutfitsMountsSummonSkinsModel.cpp", "Qt::black",
        "the outfit colours of a kind that has none" },
};

// The interface's C++ (the views, the game-window frame, the application) and
// every file that takes colours from the style write no colour of the look
// themselves: one written there is a second copy of a style colour or one no
// view finds in the style. A colour may be written as "#rrggbb", as numbers
// to QColor or qRgb, as a QRgb number or as one of Qt's named colours.
TEST(DravoStyleTest, NoCppOfTheInterfaceSpellsAColourOfItsOwn)
{
    const QRegularExpression colour(QStringLiteral(
        "#[0-9a-fA-F]{6}\\b|"
        "QColor(?:::fromRgbF?|\\s+\\w+)?\\(\\s*(?:0x[0-9a-fA-F]+|\\d+)\\s*,|"
        "qRgba?\\(\\s*(?:0x[0-9a-fA-F]+|\\d+)\\s*,|"
        "QRgb\\s+\\w+\\s*=\\s*0x|"
        "QColor(?:\\s+\\w+)?\\(\\s*(?:QStringLiteral|QLatin1String)\\(\\s*\"[a-z]|"
        "Qt::(?:white|black|red|green|blue|yellow|gray|darkGray|lightGray|cyan|magenta|darkRed|darkGreen|"
        "darkBlue|darkCyan|darkMagenta|darkYellow)\\b"));
    const QRegularExpression interfaceFile(QStringLiteral("(?:^|/)view/|^gamewindow/|^client/"));
    const QString styleHeader = QStringLiteral("shared/style/StyleColours.h");
    const QString takesFromTheStyle = QStringLiteral("#include \"%1\"").arg(styleHeader);
    TColourScan scan(colour, KeptCppColours, "shared/style/StyleColours.h");
    const QDir sources(QStringLiteral(DRAVO_QML_SOURCE_DIR));
    int takingFromTheStyle = 0;
    QDirIterator files(sources.path(), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = sources.relativeFilePath(path);
        if (relative == styleHeader)
            continue;
        const QString text = sourceText(path);
        const bool takes = text.contains(takesFromTheStyle);
        takingFromTheStyle += takes ? 1 : 0;
        if (takes || interfaceFile.match(relative).hasMatch())
            scan.scan(relative, text);
    }
    EXPECT_GT(takingFromTheStyle, 0) << "no file under " << DRAVO_QML_SOURCE_DIR << " includes "
                                     << styleHeader.toStdString();
}

} // namespace
