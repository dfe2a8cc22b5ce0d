#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Translates every id to itself followed by three placeholders, so a test
// sees which text was chosen and what filled it: "exp_to_levelup_tooltip|1,400|%2|%3".
class TPanelTestTranslator : public QTranslator {
public:
    TPanelTestTranslator() { QCoreApplication::installTranslator(this); }
    ~TPanelTestTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (sourceText == nullptr || *sourceText == '\0')
            return QString();
        return QString::fromLatin1(sourceText) + QStringLiteral("|%1|%2|%3");
    }
};
