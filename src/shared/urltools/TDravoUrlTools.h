#pragma once

#include <QString>

namespace dravo::shared {

// Builds the expressions the URL tools share; called once when the program starts.
void initializeUrlToolsConstants();

// Recognises text that looks like a web address and defuses it, so that a
// copied chat line cannot carry an address whose letters only look like ASCII.
class TDravoUrlTools {
public:
    virtual ~TDravoUrlTools() = default;

    virtual bool containsCharactersNotAllowedInUrl(const QString &text) const;
    // True for two non-blank runs joined by a point; weights such as "12.50 oz" do not count.
    virtual bool containsUrl(const QString &text) const;
    // Replaces every character that has no place in an address by "?".
    virtual void replaceCharactersNotAllowedInUrl(QString &text) const;
    // Replaces the characters not allowed in an address inside every dotted
    // word run of the text; the rest of the text is unchanged.
    virtual QString sanitizeUrlsInText(const QString &text) const;
};

} // namespace dravo::shared
