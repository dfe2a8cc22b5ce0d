#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace qmltext {

// An object of a QML file as far as its texts matter: its type, where it
// starts, its own property bindings (name to the expression as written) and
// the aliases it declares (name to target), then the objects inside it.
struct TQmlObject {
    QString type;
    // The name an inline component gives it ("component Name: Type {").
    QString componentName;
    // The property it is the value of ("contentItem: Text {"), empty for a
    // child of the default property or of a list.
    QString property;
    int line = 0;
    std::map<QString, QString> bindings;
    std::map<QString, QString> aliases;
    std::vector<TQmlObject> children;
};

// The root object of a QML document; comments are left out, and so are
// functions, signals and enumerations. An object without a type (an empty
// document) stands for a file that holds none.
TQmlObject readQmlDocument(const QString &source);

// A text item whose text comes from data and which shows it without saying
// how to read it, or as markup.
struct TTextFinding {
    QString file;
    int line = 0;
    QString type;
    // The text (or title) binding as written, simplified; "alias <name>" for
    // one set through an alias of its file's root.
    QString text;
    // The item's text format as written, empty without one.
    QString format;
};

// Every data-bound text item of the documents whose format is not plain
// text, with the file the document came from. The text types are Text,
// Label, TextEdit and TextArea, every document whose root is one of them, by
// its file name, and every inline component of one.
// A control with a text (the buttons, check boxes, delegates and tooltips of
// Qt Quick Controls, and the types made of them in the same way) draws its
// label with a text of its style that reads markup: a data-bound one is
// found unless it, or the type it is made of, puts a text item of its own in
// its contentItem, which is then checked as every text item is. So is a
// drop-down box (a ComboBox, or a type made of one) with a data-bound model
// and the style's delegates, whose labels read markup; its text is "model
// <model>". A control's format is empty. An item's attached ToolTip.text,
// which the controls' shared tooltip shows, is found with its type
// "ToolTip" when the item says it is read other than as plain text
// ("SharedToolTip.textFormat"). A group box, a dialog and a menu (and the
// types made of them) draw their title with a label of their style that
// reads markup: a data-bound one is found unless a group box puts a label of
// its own in its place, or a dialog a header of its own. A text or a title
// set through an alias of its file's root is found as one bound to data.
// The client's own tooltip ("Tooltip") is found when its text is data and
// it is told to read it as rich text; its format is "useRichText: <value>".
std::vector<TTextFinding> textsNotPlain(
    const std::map<QString, TQmlObject> &documents, const std::map<QString, QString> &files);

// Whether a text binding shows data rather than only the client's own
// literals and translations.
bool isDataBound(const QString &expression);

} // namespace qmltext
