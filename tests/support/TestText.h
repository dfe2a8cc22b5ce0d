#pragma once

#include <QString>

#include <exception>
#include <string>

namespace dravo::test {

// QString as std::string, so that gtest prints readable values on failure.
inline std::string text(const QString &value)
{
    return value.toStdString();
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
