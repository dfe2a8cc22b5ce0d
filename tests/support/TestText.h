#pragma once

#include <QString>

#include <cctype>
#include <exception>
#include <string>

namespace dravo::test {

// QString as std::string, so that gtest prints readable values on failure.
inline std::string text(const QString &value)
{
    return value.toStdString();
}

// A table row's description as the name of its test case: every character
// that is no letter or digit becomes "_".
inline std::string caseName(const char *description)
{
    std::string name;
    for (const char *c = description; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// The what() text of the exception a call throws, or "<nothing thrown>".
template<typename Call>
std::string errorOf(Call call)
{
    try {
        call();
    } catch (const std::exception &error) {
        return error.what();
    }
    return "<nothing thrown>";
}

} // namespace dravo::test
