#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace clienttest {

// What the QML engine said about the client's own files in a log (a binding
// loop, a handler of no signal, a value of the wrong type, a script error, a
// file that does not load), each once, with how often it came. The engine
// names the file first and then, where it knows them, the line and column:
// "<file>:<line>:<column>: <text>", "<file>:<line>: <text>" or, for a file it
// cannot read, "<file>: <text>". A component's error text, which the client
// logs where a view cannot be made, has "<file>:<line> <text>", and a binding
// that will not follow a property "Expression <file>:<line>:<column> depends
// on ...". Qt's own files lie outside our resources: installed beside Qt,
// or built into its libraries under qt-project.org.
inline QStringList qmlWarningsOfOurs(const QString &log)
{
    static const QRegularExpression warning(
        QStringLiteral("qrc:(?!/+qt-project\\.org/)/\\S+?\\.qml(?:(?::-?\\d+){1,2}:?|:) .*$"),
        QRegularExpression::MultilineOption);
    QMap<QString, int> counts;
    QStringList order;
    for (auto match = warning.globalMatch(log); match.hasNext();) {
        const QString text = match.next().captured(0).trimmed();
        if (counts[text]++ == 0)
            order << text;
    }
    QStringList warnings;
    for (const QString &text : order)
        warnings << QStringLiteral("%1 (%2 times)").arg(text).arg(counts.value(text));
    return warnings;
}

} // namespace clienttest
