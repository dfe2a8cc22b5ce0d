// The English catalogue must hold a text for every translation id that the
// client uses; a missing one shows the bare id to the player. The ids are
// read from the sources themselves, so that a new qsTrId is checked as soon
// as it is written. Ids that a view joins at run time (a line's label
// followed by "_help", an entry of a table) are no literal in any source:
// those of the options dialog are caught while it builds its pages.
#include "client/ClientResources.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/TGameActionValue.h"
#include "options/view/TOptionsMenuDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "reporting/handlers/RuleViolationReasons.h"
#include "support/TestText.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using dravo::test::text;

struct TUse {
    QString file;
    bool filledWithArguments = false;
};

struct TCatalogue {
    QHash<QString, QString> translations;
    QStringList duplicateIds;
    QStringList unfinishedIds;
};

QString sourcePath(const QString &relativePath)
{
    return QStringLiteral(DRAVO_SOURCE_DIR "/") + relativePath;
}

// Every source file: an id asked for anywhere, in a view or in the module
// that hands a view its texts (skill names, hotkey texts, dialog lines), ends
// in front of the player.
QStringList scannedFiles()
{
    QStringList files;
    QDirIterator folder(sourcePath(QStringLiteral("src")),
        { QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h") },
        QDir::Files, QDirIterator::Subdirectories);
    while (folder.hasNext())
        files.append(folder.next());
    return files;
}

// The argument of a call whose name ends at `open`, up to its closing
// parenthesis; parentheses inside string literals do not count.
QStringRef callArgument(const QString &content, int open)
{
    int depth = 0;
    bool inLiteral = false;
    for (int i = open; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (inLiteral) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inLiteral = false;
        } else if (c == QLatin1Char('"')) {
            inLiteral = true;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return content.midRef(open + 1, i - open - 1);
        }
    }
    return {};
}

// Every literal id given to qsTrId, qtTrId or marked with QT_TRID_NOOP, also
// where the argument chooses between literals (`shown ? "a_id" : "b_id"`).
// Literals compared with (`state === "sell"`), passed to another function or
// joined into an id (`"prefix_" + name`) are not ids of their own.
QHash<QString, TUse> usedIds()
{
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:qsTrId|qtTrId|QT_TRID_NOOP)\()re"));
    static const QRegularExpression chosenLiteral(
        QStringLiteral(R"re((?:^|[?:]|QT_TRID_NOOP\()\s*"([^"\\]+)"\s*(?=$|[:)]))re"));
    static const QRegularExpression filledAfterwards(QStringLiteral(R"re(\s*\.arg\()re"));
    QHash<QString, TUse> ids;
    for (const QString &path : scannedFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString content = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(content); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QStringRef argument = callArgument(content, found.capturedEnd() - 1);
            const bool filled =
                filledAfterwards
                    .match(content, argument.position() + argument.size() + 1,
                        QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)
                    .hasMatch();
            const QString argumentText = argument.toString();
            for (auto literal = chosenLiteral.globalMatch(argumentText); literal.hasNext();) {
                TUse &use = ids[literal.next().captured(1)];
                if (use.file.isEmpty())
                    use.file = file.fileName().mid(sourcePath(QString()).size());
                use.filledWithArguments |= filled;
            }
        }
    }
    return ids;
}

TCatalogue englishCatalogue()
{
    QFile file(sourcePath(QStringLiteral("translations/client.en.ts")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    TCatalogue catalogue;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation")) {
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                catalogue.unfinishedIds.append(id);
            if (catalogue.translations.contains(id))
                catalogue.duplicateIds.append(id);
            catalogue.translations.insert(id, xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << text(xml.errorString());
    return catalogue;
}

TEST(TranslationCatalogueTest, EveryIdTheClientShowsHasAnEnglishText)
{
    const QHash<QString, TUse> used = usedIds();
    const TCatalogue catalogue = englishCatalogue();
    // A scan that found nothing would pass trivially: ids from a view, a
    // controller, a marked table and both branches of a choice must have been
    // seen.
    for (const char *known : { "characterselection_caption", "loginerror_caption", "premium_stash", "yes",
             "battlelist_party_caption", "premium_time_expires_plural" })
        ASSERT_TRUE(used.contains(QLatin1String(known))) << known;

    for (auto use = used.cbegin(); use != used.cend(); ++use) {
        const QString translation = catalogue.translations.value(use.key());
        EXPECT_FALSE(translation.trimmed().isEmpty())
            << "no English text for \"" << text(use.key()) << "\" used in " << text(use->file);
        // Texts filled in with arg() lose the value when the place marker is missing.
        if (use->filledWithArguments && !translation.isEmpty()) {
            EXPECT_TRUE(translation.contains(QLatin1String("%1")))
                << "\"" << text(use.key()) << "\" is filled with a value in " << text(use->file)
                << " but its text has no %1";
        }
    }
}

// Notes every id looked up while it is installed and translates none, so
// that the id itself is shown as without a catalogue.
class TLookedUpIds : public QTranslator {
public:
    TLookedUpIds() { QCoreApplication::installTranslator(this); }
    ~TLookedUpIds() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Ids have no context; texts of qsTr have their file's.
        if ((context == nullptr || *context == '\0') && sourceText != nullptr)
            m_Ids.insert(QString::fromUtf8(sourceText));
        return {};
    }

    const QSet<QString> &ids() const { return m_Ids; }

private:
    mutable QSet<QString> m_Ids;
};

void expectEnglishTexts(const QSet<QString> &ids, const char *where)
{
    const TCatalogue catalogue = englishCatalogue();
    for (const QString &id : ids) {
        EXPECT_FALSE(catalogue.translations.value(id).trimmed().isEmpty())
            << "no English text for \"" << text(id) << "\" " << where;
    }
}

// Every page of both menus is built, as a player clicks through them, with
// the tooltips and help texts of every line.
TEST(TranslationCatalogueTest, EveryIdTheOptionPagesBuildHasAnEnglishText)
{
    using Category = dravo::options::TOptionsMenuDialogController::EDialogCategories;
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    TLookedUpIds lookedUp;
    {
        QQmlEngine engine;
        QQuickItem parent;
        parent.setSize(QSizeF(1280, 800));
        const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
            std::make_shared<dravo::game::TSpellInfoStorage>();
        dravo::options::TOptionsMenuDialogController dialog { &engine, &parent,
            std::make_shared<dravo::config::TClientOptions>(), nullptr, nullptr, 1, pSpells };
        dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenOptionsMenuDialog>(0));
        ASSERT_NE(dialog.dialogItem(), nullptr);
        for (bool advanced : { false, true }) {
            dialog.setShowAdvancedOptions(advanced);
            for (int category = static_cast<int>(Category::Basic);
                 category <= static_cast<int>(Category::UISounds); ++category)
                dialog.setDialogCategory(category);
        }
    }
    // Joined ids of the check-box lines, of a table of buttons and of a page
    // object's list must have been seen, or nothing was recorded.
    for (const char *joined : { "optionsmenu_quick_loot_all_corpses_in_area_help",
             "optionsmenu_show_hotkey_help", "optionsmenu_manual_help", "colorizelootstyle_compact" })
        ASSERT_TRUE(lookedUp.ids().contains(QLatin1String(joined))) << joined;

    expectEnglishTexts(lookedUp.ids(), "built by the options dialog");
}

// The reasons of a rule-violation report join their ids from a key and the
// kind of what is reported; every kind's list is built.
TEST(TranslationCatalogueTest, EveryIdTheReportReasonsJoinHasAnEnglishText)
{
    using Kind = dravo::reporting::ERuleViolationReportKind;
    TLookedUpIds lookedUp;
    for (const Kind kind : { Kind::NAME, Kind::STATEMENT, Kind::BOT, Kind::HIRELING, Kind::TEXT })
        dravo::reporting::getRuleViolationReasons(kind);
    for (const char *joined : { "insulting_reason_caption", "insulting_name_example",
             "off_topic_statement_example", "using_unofficial_software_to_play_bot_example" })
        ASSERT_TRUE(lookedUp.ids().contains(QLatin1String(joined))) << joined;

    expectEnglishTexts(lookedUp.ids(), "of a report reason");
}

// Two widgets the player may have open side by side, the trader's and another
// player's trade say, are told apart by their titles: widgets of different
// kinds are titled with different texts.
TEST(TranslationCatalogueTest, SidebarWidgetsOfDifferentKindsAreTitledApart)
{
    static const QRegularExpression widgetRoot(
        QStringLiteral("^DravoSidebarWidget\\s*\\{"), QRegularExpression::MultilineOption);
    static const QRegularExpression titleLine(
        QStringLiteral("^    title:(.*)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z0-9_]+)")re"));
    const TCatalogue catalogue = englishCatalogue();
    QHash<QString, QStringList> titlesByText;
    QSet<QString> seen;
    for (const QString &path : scannedFiles()) {
        QFile file(path);
        if (!path.endsWith(QLatin1String(".qml")) || !file.open(QIODevice::ReadOnly))
            continue;
        const QString content = QString::fromUtf8(file.readAll());
        if (!widgetRoot.match(content).hasMatch())
            continue;
        for (auto line = titleLine.globalMatch(content); line.hasNext();) {
            const QString title = line.next().captured(1);
            for (auto id = literal.globalMatch(title); id.hasNext();) {
                const QString found = id.next().captured(1);
                if (catalogue.translations.contains(found) && !seen.contains(found)) {
                    seen << found;
                    titlesByText[catalogue.translations.value(found)] << found;
                }
            }
        }
    }
    // The trades' and the trackers' titles must have been read.
    for (const char *known : { "npc_trade_caption", "player_trade_caption", "bosscodex_tracker_caption" })
        ASSERT_TRUE(seen.contains(QLatin1String(known))) << known;
    for (auto title = titlesByText.cbegin(); title != titlesByText.cend(); ++title) {
        EXPECT_EQ(title->size(), 1) << "\"" << text(title.key()) << "\" titles "
                                    << text(title->join(QStringLiteral(", ")));
    }
}

TEST(TranslationCatalogueTest, EveryIdIsTranslatedOnceAndFinished)
{
    const TCatalogue catalogue = englishCatalogue();
    ASSERT_FALSE(catalogue.translations.isEmpty());
    EXPECT_TRUE(catalogue.duplicateIds.isEmpty()) << text(catalogue.duplicateIds.join(QLatin1Char(' ')));
    EXPECT_TRUE(catalogue.unfinishedIds.isEmpty()) << text(catalogue.unfinishedIds.join(QLatin1Char(' ')));
}

} // namespace
