#pragma once

#include <QString>

namespace dravo::authentication {

// The one place where the passwords typed into the account-creation form are
// kept. Its buffers are never shared: values come in and go out as copies of
// their own, so that wiping overwrites every character this holder had and
// nothing that another owner still reads.
class TAccountPasswordHolder {
public:
    TAccountPasswordHolder() = default;
    TAccountPasswordHolder(const TAccountPasswordHolder &) = delete;
    TAccountPasswordHolder &operator=(const TAccountPasswordHolder &) = delete;
    ~TAccountPasswordHolder() { wipe(); }

    void setPassword(const QString &password) { replace(m_password, password); }
    void setRepetition(const QString &repetition) { replace(m_repetition, repetition); }
    QString password() const { return unsharedCopy(m_password); }
    QString repetition() const { return unsharedCopy(m_repetition); }
    bool passwordIsEmpty() const { return m_password.isEmpty(); }
    bool passwordIs(const QString &text) const { return m_password == text; }
    bool repetitionMatches() const { return m_password == m_repetition; }

    // Overwrites both passwords and empties them.
    void wipe()
    {
        wipe(m_password);
        wipe(m_repetition);
    }

    // A copy that shares no buffer with `text`.
    static QString unsharedCopy(const QString &text) { return QString(text.constData(), text.size()); }

private:
    static void wipe(QString &text)
    {
        // The buffer is ours alone, so writing it in place reaches no one else.
        QChar *pCharacters = const_cast<QChar *>(text.constData());
        for (int index = 0; index < text.size(); ++index)
            pCharacters[index] = QChar();
        text = QString();
    }

    static void replace(QString &stored, const QString &value)
    {
        if (stored == value)
            return;
        wipe(stored);
        stored = unsharedCopy(value);
    }

    QString m_password;
    QString m_repetition;
};

} // namespace dravo::authentication
