#pragma once

#include <QKeySequence>
#include <QString>

namespace dravo::test {

// A key sequence from its portable text form, as the options file stores it.
inline QKeySequence key(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

} // namespace dravo::test
