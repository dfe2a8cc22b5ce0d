#include "QmlTextReader.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qmltext {
namespace {

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The source with its comments turned into blanks, so that positions and
// lines stay where they were.
QString withoutComments(const QString &source)
{
    QString text = source;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
        } else if (text.midRef(i, 2) == QLatin1String("//")) {
            for (; i < text.size() && text.at(i) != QLatin1Char('\n'); ++i)
                text[i] = QLatin1Char(' ');
        } else if (text.midRef(i, 2) == QLatin1String("/*")) {
            for (; i < text.size() && text.midRef(i, 2) != QLatin1String("*/"); ++i) {
                if (text.at(i) != QLatin1Char('\n'))
                    text[i] = QLatin1Char(' ');
            }
            if (i < text.size()) {
                text[i] = QLatin1Char(' ');
                text[i + 1] = QLatin1Char(' ');
                ++i;
            }
        }
    }
    return text;
}

class TQmlReader {
public:
    explicit TQmlReader(const QString &source)
        : m_Text(withoutComments(source))
    {
    }

    TQmlObject read()
    {
        // Imports and pragmas stand one a line before the root object.
        while (true) {
            skipSpace();
            const QString word = peekWord();
            if (word != QLatin1String("import") && word != QLatin1String("pragma"))
                break;
            skipLine();
        }
        TQmlObject root;
        skipSpace();
        if (m_Position >= m_Text.size())
            return root;
        root.line = line();
        root.type = readQualifiedName();
        skipSpace();
        if (at(m_Position) == QLatin1Char('{')) {
            ++m_Position;
            readBody(root);
        }
        return root;
    }

private:
    QChar at(int position) const { return position < m_Text.size() ? m_Text.at(position) : QChar(); }

    int line() const { return m_Text.leftRef(m_Position).count(QLatin1Char('\n')) + 1; }

    void skipSpace()
    {
        while (m_Position < m_Text.size() && m_Text.at(m_Position).isSpace())
            ++m_Position;
    }

    // Blanks, but not the end of the line.
    void skipBlanks()
    {
        while (m_Position < m_Text.size() && m_Text.at(m_Position).isSpace() &&
            m_Text.at(m_Position) != QLatin1Char('\n'))
            ++m_Position;
    }

    void skipLine()
    {
        while (m_Position < m_Text.size() && m_Text.at(m_Position) != QLatin1Char('\n'))
            ++m_Position;
    }

    QString peekWord() const
    {
        int end = m_Position;
        while (end < m_Text.size() && isIdentifierPart(m_Text.at(end)))
            ++end;
        return m_Text.mid(m_Position, end - m_Position);
    }

    QString readWord()
    {
        const QString word = peekWord();
        m_Position += word.size();
        return word;
    }

    // A name with dots: "anchors.fill", "QtQuick.Controls.Label".
    QString readQualifiedName()
    {
        QString name = readWord();
        while (at(m_Position) == QLatin1Char('.') && isIdentifierStart(at(m_Position + 1))) {
            ++m_Position;
            name += QLatin1Char('.') + readWord();
        }
        return name;
    }

    static bool isTypeName(const QString &name)
    {
        const QString last = name.section(QLatin1Char('.'), -1);
        return !last.isEmpty() && last.at(0).isUpper();
    }

    // Past a string literal that starts here.
    void skipString()
    {
        const QChar quote = at(m_Position++);
        while (m_Position < m_Text.size()) {
            const QChar c = m_Text.at(m_Position++);
            if (c == QLatin1Char('\\'))
                ++m_Position;
            else if (c == quote)
                return;
        }
    }

    // Past the bracket that closes the one here.
    void skipBalanced()
    {
        int depth = 0;
        while (m_Position < m_Text.size()) {
            const QChar c = m_Text.at(m_Position);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                skipString();
                continue;
            }
            ++m_Position;
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
                if (--depth == 0)
                    return;
            }
        }
    }

    // An expression goes on over the end of a line that ends in an operator
    // or when the next line starts with one.
    bool continuesAfterLine(int lineEnd) const
    {
        int before = lineEnd - 1;
        while (before >= 0 && m_Text.at(before).isSpace())
            --before;
        const QString operators = QStringLiteral("+-*/%?:&|,.(=<>!");
        if (before >= 0 && operators.contains(m_Text.at(before)))
            return true;
        int after = lineEnd;
        while (after < m_Text.size() && m_Text.at(after).isSpace())
            ++after;
        return after < m_Text.size() && QStringLiteral("?:.+-*/&|").contains(m_Text.at(after)) &&
            m_Text.midRef(after, 2) != QLatin1String("//");
    }

    // The expression of a binding, up to the end of its statement.
    QString readExpression()
    {
        skipBlanks();
        const int start = m_Position;
        if (at(m_Position) == QLatin1Char('{')) {
            skipBalanced();
            return m_Text.mid(start, m_Position - start).simplified();
        }
        while (m_Position < m_Text.size()) {
            const QChar c = m_Text.at(m_Position);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                skipString();
            } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                skipBalanced();
            } else if (c == QLatin1Char(';') || c == QLatin1Char('}')) {
                break;
            } else if (c == QLatin1Char('\n') && !continuesAfterLine(m_Position)) {
                break;
            } else {
                ++m_Position;
            }
        }
        return m_Text.mid(start, m_Position - start).simplified();
    }

    void readChild(TQmlObject &parent, const QString &type, int startLine, const QString &componentName = {},
        const QString &property = {})
    {
        TQmlObject child;
        child.type = type;
        child.componentName = componentName;
        child.property = property;
        child.line = startLine;
        ++m_Position;
        readBody(child);
        parent.children.push_back(std::move(child));
    }

    // A list value: objects, or a script array.
    void readList(TQmlObject &parent)
    {
        ++m_Position;
        while (m_Position < m_Text.size()) {
            skipSpace();
            const QChar c = at(m_Position);
            if (c == QLatin1Char(']')) {
                ++m_Position;
                return;
            }
            if (c == QLatin1Char(',')) {
                ++m_Position;
                continue;
            }
            const int startLine = line();
            const int start = m_Position;
            const QString name = readQualifiedName();
            skipSpace();
            if (isTypeName(name) && at(m_Position) == QLatin1Char('{')) {
                readChild(parent, name, startLine);
                continue;
            }
            m_Position = start;
            readExpression();
            if (m_Position == start)
                ++m_Position;
        }
    }

    // A binding's value after its colon: an object, a list or an expression.
    void readValue(TQmlObject &object, const QString &name)
    {
        skipBlanks();
        const int start = m_Position;
        const int startLine = line();
        if (isIdentifierStart(at(m_Position))) {
            const QString type = readQualifiedName();
            skipSpace();
            if (isTypeName(type) && at(m_Position) == QLatin1Char('{')) {
                readChild(object, type, startLine, {}, name);
                return;
            }
            m_Position = start;
        } else if (at(m_Position) == QLatin1Char('[')) {
            readList(object);
            return;
        }
        object.bindings[name] = readExpression();
    }

    void readDeclaration(TQmlObject &object)
    {
        QStringList words;
        while (true) {
            skipBlanks();
            if (!isIdentifierStart(at(m_Position)))
                break;
            words << readQualifiedName();
            // A typed list: "property list<Item> items".
            if (at(m_Position) == QLatin1Char('<')) {
                while (m_Position < m_Text.size() && at(m_Position) != QLatin1Char('>'))
                    ++m_Position;
                ++m_Position;
            }
        }
        skipBlanks();
        if (at(m_Position) != QLatin1Char(':') || words.isEmpty())
            return;
        ++m_Position;
        const QString name = words.last();
        if (words.contains(QStringLiteral("alias"))) {
            object.aliases[name] = readExpression();
            return;
        }
        readValue(object, name);
    }

    void readBody(TQmlObject &object)
    {
        while (m_Position < m_Text.size()) {
            skipSpace();
            const QChar c = at(m_Position);
            if (c == QLatin1Char('}')) {
                ++m_Position;
                return;
            }
            if (c == QLatin1Char(';') || c == QLatin1Char(',')) {
                ++m_Position;
                continue;
            }
            if (!isIdentifierStart(c)) {
                skipLine();
                continue;
            }
            const int startLine = line();
            const int start = m_Position;
            const QString word = peekWord();
            if (word == QLatin1String("property") || word == QLatin1String("readonly") ||
                word == QLatin1String("default") || word == QLatin1String("required")) {
                readDeclaration(object);
                continue;
            }
            if (word == QLatin1String("function") || word == QLatin1String("enum")) {
                while (m_Position < m_Text.size() && at(m_Position) != QLatin1Char('{'))
                    ++m_Position;
                skipBalanced();
                continue;
            }
            if (word == QLatin1String("signal")) {
                readWord();
                skipBlanks();
                readWord();
                skipBlanks();
                if (at(m_Position) == QLatin1Char('('))
                    skipBalanced();
                continue;
            }
            if (word == QLatin1String("component")) {
                readWord();
                skipBlanks();
                const QString componentName = readWord();
                skipBlanks();
                if (at(m_Position) == QLatin1Char(':'))
                    ++m_Position;
                skipSpace();
                const QString type = readQualifiedName();
                skipSpace();
                if (at(m_Position) == QLatin1Char('{'))
                    readChild(object, type, startLine, componentName);
                continue;
            }
            const QString name = readQualifiedName();
            skipBlanks();
            // "Behavior on opacity { ... }"
            if (isTypeName(name) && peekWord() == QLatin1String("on")) {
                readWord();
                skipBlanks();
                readQualifiedName();
                skipSpace();
            }
            skipSpace();
            if (at(m_Position) == QLatin1Char('{') && isTypeName(name)) {
                readChild(object, name, startLine);
            } else if (at(m_Position) == QLatin1Char(':')) {
                ++m_Position;
                readValue(object, name);
            } else if (m_Position == start) {
                skipLine();
            }
        }
    }

    QString m_Text;
    int m_Position = 0;
};

const QStringList BaseTextTypes { QStringLiteral("Text"), QStringLiteral("Label"), QStringLiteral("TextEdit"),
    QStringLiteral("TextArea") };

// The controls of Qt Quick Controls that show a text property through their
// style's label.
const QStringList BaseControlTypes { QStringLiteral("AbstractButton"), QStringLiteral("Button"),
    QStringLiteral("CheckBox"), QStringLiteral("CheckDelegate"), QStringLiteral("DelayButton"),
    QStringLiteral("ItemDelegate"), QStringLiteral("MenuBarItem"), QStringLiteral("MenuItem"),
    QStringLiteral("RadioButton"), QStringLiteral("RadioDelegate"), QStringLiteral("RoundButton"),
    QStringLiteral("SwipeDelegate"), QStringLiteral("Switch"), QStringLiteral("SwitchDelegate"),
    QStringLiteral("TabButton"), QStringLiteral("ToolButton"), QStringLiteral("ToolTip") };

// Shows its model's entries in delegates of its style, list entries whose
// labels read markup, unless it has delegates of its own.
const QStringList BaseListControlTypes { QStringLiteral("ComboBox") };

// The controls that show a title through their style's label, with the
// property that puts a label of their own in its place (none for a menu,
// whose title the item that opens it shows).
const std::map<QString, QString> BaseTitleControlTypes { { QStringLiteral("GroupBox"),
                                                             QStringLiteral("label") },
    { QStringLiteral("Dialog"), QStringLiteral("header") }, { QStringLiteral("Menu"), QString() } };

// The aliases of a file's root that set an object's text or title: by the
// object's id and the property, the alias's name.
using TAliases = std::map<std::pair<QString, QString>, QString>;

QString unqualified(const QString &type)
{
    return type.section(QLatin1Char('.'), -1);
}

void collectInlineComponents(const TQmlObject &object, std::map<QString, const TQmlObject *> &components)
{
    for (const TQmlObject &child : object.children) {
        if (!child.componentName.isEmpty())
            components[child.componentName] = &child;
        collectInlineComponents(child, components);
    }
}

// Every type the documents define, by its file name or as an inline
// component, with the object that defines it.
std::map<QString, const TQmlObject *> ownTypes(const std::map<QString, TQmlObject> &documents)
{
    std::map<QString, const TQmlObject *> types;
    for (const auto &[name, root] : documents) {
        types[name] = &root;
        collectInlineComponents(root, types);
    }
    return types;
}

// Every type made of one of the base types, with the object that defines it
// (none for the base types of Qt Quick).
std::map<QString, const TQmlObject *> typeDefinitions(
    const std::map<QString, const TQmlObject *> &candidates, const QStringList &baseTypes)
{
    std::map<QString, const TQmlObject *> definitions;
    for (const QString &type : baseTypes)
        definitions[type] = nullptr;
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto &[name, pObject] : candidates) {
            if (definitions.count(name) == 0 && definitions.count(unqualified(pObject->type)) != 0) {
                definitions[name] = pObject;
                grown = true;
            }
        }
    }
    return definitions;
}

// The format a text of the type has without one of its own.
QString inheritedFormat(const QString &type, const std::map<QString, const TQmlObject *> &definitions)
{
    for (QString current = type; definitions.count(current) != 0;) {
        const TQmlObject *pDefinition = definitions.at(current);
        if (pDefinition == nullptr)
            return QString();
        const auto format = pDefinition->bindings.find(QStringLiteral("textFormat"));
        if (format != pDefinition->bindings.end())
            return format->second;
        current = unqualified(pDefinition->type);
    }
    return QString();
}

bool isPlainTextFormat(const QString &format)
{
    static const QRegularExpression plain(QStringLiteral(R"(^(Text|TextEdit|Label|TextArea)\.PlainText$)"));
    return plain.match(format).hasMatch();
}

struct TSearch {
    const std::map<QString, const TQmlObject *> &ownTypes;
    const std::map<QString, const TQmlObject *> &textDefinitions;
    const std::map<QString, const TQmlObject *> &controlDefinitions;
    const std::map<QString, const TQmlObject *> &listControlDefinitions;
    const std::map<QString, const TQmlObject *> &titleControlDefinitions;
    const QString &file;
    std::vector<TTextFinding> &findings;
};

// Whether the object is a text item or holds one, of its own or of the type
// it is made of.
bool holdsText(const TQmlObject &object, const TSearch &search, int typeDepth = 0)
{
    // Deeper than any real nesting of the client's own types.
    constexpr int MaxTypeDepth = 16;
    const QString type = unqualified(object.type);
    if (search.textDefinitions.count(type) != 0)
        return true;
    if (std::any_of(object.children.begin(), object.children.end(),
            [&](const TQmlObject &child) { return holdsText(child, search, typeDepth); }))
        return true;
    const auto definition = search.ownTypes.find(type);
    return definition != search.ownTypes.end() && definition->second != &object && typeDepth < MaxTypeDepth &&
        holdsText(*definition->second, search, typeDepth + 1);
}

// Whether the object, or a type it is made of, sets the property, to an
// object that passes the test or to an expression.
template<typename ObjectTest>
bool setsOwn(const TQmlObject &object, const std::map<QString, const TQmlObject *> &definitions,
    const QString &property, ObjectTest passes)
{
    for (const TQmlObject *pObject = &object; pObject != nullptr;) {
        if (pObject->bindings.count(property) != 0)
            return true;
        for (const TQmlObject &child : pObject->children) {
            if (child.property == property && passes(child))
                return true;
        }
        const auto definition = definitions.find(unqualified(pObject->type));
        pObject = definition != definitions.end() ? definition->second : nullptr;
    }
    return false;
}

// Whether the control, or a type it is made of, draws its label with a text
// item of its own.
bool hasOwnLabel(const TQmlObject &control, const TSearch &search)
{
    return setsOwn(control, search.controlDefinitions, QStringLiteral("contentItem"),
        [&search](const TQmlObject &content) { return holdsText(content, search); });
}

// The base control a type of title control is made of.
QString baseTitleControlOf(const QString &type, const std::map<QString, const TQmlObject *> &definitions)
{
    QString current = type;
    for (int depth = 0; depth < 16 && definitions.count(current) != 0 && definitions.at(current) != nullptr;
         ++depth)
        current = unqualified(definitions.at(current)->type);
    return current;
}

// The data the object's property shows: its binding when that is data, or
// the alias of its file's root that sets it; empty for none.
QString shownData(const TQmlObject &object, const QString &property, const TAliases &aliases)
{
    const auto binding = object.bindings.find(property);
    const auto id = object.bindings.find(QStringLiteral("id"));
    if (binding != object.bindings.end() && isDataBound(binding->second))
        return binding->second;
    if (id != object.bindings.end() && aliases.count({ id->second, property }) != 0)
        return QStringLiteral("alias ") + aliases.at({ id->second, property });
    return QString();
}

void findIn(const TQmlObject &object, const TAliases &aliasedIds, TSearch &search)
{
    const QString type = unqualified(object.type);
    const bool isText = search.textDefinitions.count(type) != 0;
    if (search.titleControlDefinitions.count(type) != 0) {
        const QString title = shownData(object, QStringLiteral("title"), aliasedIds);
        const QString ownLabel =
            BaseTitleControlTypes.at(baseTitleControlOf(type, search.titleControlDefinitions));
        if (!title.isEmpty() &&
            (ownLabel.isEmpty() ||
                !setsOwn(object, search.titleControlDefinitions, ownLabel,
                    [](const TQmlObject &) { return true; })))
            search.findings.push_back({ search.file, object.line, type, title, QString() });
    }
    if (isText || search.controlDefinitions.count(type) != 0) {
        const QString text = shownData(object, QStringLiteral("text"), aliasedIds);
        if (isText) {
            const auto own = object.bindings.find(QStringLiteral("textFormat"));
            const QString format =
                own != object.bindings.end() ? own->second : inheritedFormat(type, search.textDefinitions);
            if (!text.isEmpty() && !isPlainTextFormat(format))
                search.findings.push_back({ search.file, object.line, type, text, format });
        } else if (!text.isEmpty() && !hasOwnLabel(object, search)) {
            search.findings.push_back({ search.file, object.line, type, text, QString() });
        }
    }
    // The controls' shared tooltip reads the text of an item's ToolTip.text as
    // plain text unless the item says otherwise.
    const auto toolTip = object.bindings.find(QStringLiteral("ToolTip.text"));
    const auto toolTipFormat = object.bindings.find(QStringLiteral("SharedToolTip.textFormat"));
    if (toolTip != object.bindings.end() && isDataBound(toolTip->second) &&
        toolTipFormat != object.bindings.end() && !isPlainTextFormat(toolTipFormat->second))
        search.findings.push_back(
            { search.file, object.line, QStringLiteral("ToolTip"), toolTip->second, toolTipFormat->second });
    // The client's own tooltip reads its text as rich text when it is told to.
    const auto richText = object.bindings.find(QStringLiteral("useRichText"));
    if (type == QLatin1String("Tooltip") && richText != object.bindings.end() &&
        richText->second != QLatin1String("false")) {
        const QString text = shownData(object, QStringLiteral("text"), aliasedIds);
        if (!text.isEmpty())
            search.findings.push_back(
                { search.file, object.line, type, text, QStringLiteral("useRichText: ") + richText->second });
    }
    const auto model = object.bindings.find(QStringLiteral("model"));
    if (search.listControlDefinitions.count(type) != 0 && model != object.bindings.end() &&
        isDataBound(model->second) &&
        !setsOwn(object, search.listControlDefinitions, QStringLiteral("delegate"),
            [](const TQmlObject &) { return true; }))
        search.findings.push_back(
            { search.file, object.line, type, QStringLiteral("model ") + model->second, QString() });
    for (const TQmlObject &child : object.children)
        findIn(child, aliasedIds, search);
}

void collectTextAliases(const TQmlObject &object, TAliases &aliasedIds)
{
    static const QRegularExpression textAlias(QStringLiteral(R"(^(\w+)\.(text|title)$)"));
    for (const auto &[name, target] : object.aliases) {
        const QRegularExpressionMatch match = textAlias.match(target);
        if (match.hasMatch())
            aliasedIds[{ match.captured(1), match.captured(2) }] = name;
    }
    for (const TQmlObject &child : object.children)
        collectTextAliases(child, aliasedIds);
}

} // namespace

TQmlObject readQmlDocument(const QString &source)
{
    return TQmlReader(source).read();
}

std::vector<TTextFinding> textsNotPlain(
    const std::map<QString, TQmlObject> &documents, const std::map<QString, QString> &files)
{
    const std::map<QString, const TQmlObject *> types = ownTypes(documents);
    const std::map<QString, const TQmlObject *> textDefinitions = typeDefinitions(types, BaseTextTypes);
    const std::map<QString, const TQmlObject *> controlDefinitions = typeDefinitions(types, BaseControlTypes);
    const std::map<QString, const TQmlObject *> listControlDefinitions =
        typeDefinitions(types, BaseListControlTypes);
    QStringList titleControlTypes;
    for (const auto &[name, label] : BaseTitleControlTypes)
        titleControlTypes << name;
    const std::map<QString, const TQmlObject *> titleControlDefinitions =
        typeDefinitions(types, titleControlTypes);
    std::vector<TTextFinding> findings;
    for (const auto &[name, root] : documents) {
        TAliases aliasedIds;
        collectTextAliases(root, aliasedIds);
        const auto file = files.find(name);
        TSearch search { types, textDefinitions, controlDefinitions, listControlDefinitions,
            titleControlDefinitions, file != files.end() ? file->second : name, findings };
        findIn(root, aliasedIds, search);
    }
    return findings;
}

bool isDataBound(const QString &expression)
{
    // What is left of the binding without its literals and the calls that
    // make the client's own texts of them.
    static const QRegularExpression strings(QStringLiteral(R"("(\\.|[^"\\])*"|'(\\.|[^'\\])*')"));
    static const QRegularExpression ownTexts(
        QStringLiteral(R"(\b(qsTrId|qsTr|QT_TRID_NOOP)\s*\(|\.(arg|toUpperCase|toLowerCase)\s*\()"));
    static const QRegularExpression identifier(QStringLiteral(R"([A-Za-z_$][\w$]*)"));
    static const QSet<QString> constants { QStringLiteral("true"), QStringLiteral("false"),
        QStringLiteral("null"), QStringLiteral("undefined") };
    QString rest = expression;
    rest.remove(strings);
    rest.replace(ownTexts, QStringLiteral("("));
    QRegularExpressionMatchIterator names = identifier.globalMatch(rest);
    while (names.hasNext()) {
        const QString name = names.next().captured();
        if (!constants.contains(name) && !name.at(0).isDigit())
            return true;
    }
    return false;
}

} // namespace qmltext
