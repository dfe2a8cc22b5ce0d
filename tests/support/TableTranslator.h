#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

#include <utility>

namespace dravo::test {

// Reads the ids of its table as their patterns, so that a test sees which
// text was chosen and what filled it; every other id stands for itself, as
// qtTrId gives the id back where no translator has a text.
class TTableTranslator : public QTranslator {
public:
    explicit TTableTranslator(QHash<QString, QString> patterns)
        : m_Patterns(std::move(patterns))
    {
    }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return m_Patterns.value(QString::fromLatin1(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_Patterns;
};

// A table translator installed in the application while it lives.
class TInstalledTableTranslator : public TTableTranslator {
public:
    explicit TInstalledTableTranslator(QHash<QString, QString> patterns)
        : TTableTranslator(std::move(patterns))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TInstalledTableTranslator() override { QCoreApplication::removeTranslator(this); }
};

} // namespace dravo::test
