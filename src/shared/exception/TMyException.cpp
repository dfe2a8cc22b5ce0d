/*
 * Builds an exception's text once, in compose, and hands it through the private constructor to
 * std::logic_error and both members, so what() and message() agree.
 */
#include "shared/exception/TMyException.h"

#include <sstream>
#include <utility>

namespace {

std::string baseName(const std::string &file)
{
    const std::size_t separator = file.find_last_of("/\\");
    // A path ending in a separator is kept whole: src/ stays src/, while src/a.cpp becomes a.cpp.
    if (separator == std::string::npos || separator + 1 == file.size())
        return file;
    return file.substr(separator + 1);
}

} // namespace

TMyException::TMyException(const std::string &file, int line, const std::string &what,
    const std::string &firstName, int firstValue, const std::string &secondName, int secondValue,
    const std::string &reason)
    : TMyException(compose(file, line, what, firstName, firstValue, secondName, secondValue, reason))
{
}

// The base is initialised before the members, so it copies the message before the move empties it.
TMyException::TMyException(TTexts texts)
    : std::logic_error(texts.message)
    , m_message(std::move(texts.message))
    , m_location(std::move(texts.location))
{
}

TMyException::TTexts TMyException::compose(const std::string &file, int line, const std::string &what,
    const std::string &firstName, int firstValue, const std::string &secondName, int secondValue,
    const std::string &reason)
{
    std::ostringstream stream;
    stream << baseName(file) << ' ' << line;
    TTexts texts;
    // Taken now, since the same stream goes on to collect the message.
    texts.location = stream.str();

    stream << ": " << what;
    // The name decides, not the value: a named 0 is printed.
    if (!firstName.empty())
        stream << " (" << firstName << " = " << firstValue << ')';
    if (!secondName.empty())
        stream << " (" << secondName << " = " << secondValue << ')';
    if (!reason.empty())
        stream << ", reason:\n" << reason;
    texts.message = stream.str();
    return texts;
}
