#pragma once

#include <QtTest/QTest>

#include <gtest/gtest.h>

// Qt's QTRY_ macros report through QtTest, which a GoogleTest run does not
// read: a condition that never came true just returned from the test, which
// then passed. These wait the same way (events processed, five seconds at
// most) and fail the test through GoogleTest.
#define EXPECT_EVENTUALLY(condition)                                                                         \
    EXPECT_TRUE(QTest::qWaitFor([&]() -> bool { return (condition); })) << "never came true: " #condition

#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                               \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&]() -> bool { return (actual) == (expected); });                             \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)
