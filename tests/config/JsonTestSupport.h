#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace dravo::test {

// A JSON object written as text in a test; text that is no object fails the test.
inline QJsonObject parseJsonObject(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json));
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

} // namespace dravo::test
