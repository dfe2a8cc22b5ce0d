#pragma once

#include <QHash>
#include <QKeySequence>
#include <QString>

namespace dravo::config {

// Reads key texts as the player's files and the rotation keys name them. The
// same few keys come up in every set and chat mode, and reading a key text is
// slow (the names of the keys are looked up and translated one by one), so a
// reader reads each text once. It lives for one pass over the options only,
// so that a language changed in between is read afresh.
class TKeySequenceTextReader {
public:
    QKeySequence read(const QString &text)
    {
        const auto known = m_read.constFind(text);
        if (known != m_read.constEnd())
            return *known;
        return *m_read.insert(text, QKeySequence(text, QKeySequence::NativeText));
    }

private:
    QHash<QString, QKeySequence> m_read;
};

} // namespace dravo::config
