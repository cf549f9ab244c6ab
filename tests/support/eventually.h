#pragma once

#include <QDeadlineTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pluvarin::testing {

// Runs the event loop until the condition holds or the time is up; whether it held.
inline bool eventually(const std::function<bool()> &condition, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace pluvarin::testing

// What QTRY_VERIFY and QTRY_COMPARE do, as GoogleTest assertions: Qt's own
// macros report a failure to QtTest, which a GoogleTest test never hears of.
#define ASSERT_EVENTUALLY_TRUE_WITHIN(condition, timeoutMs)                                        \
    do {                                                                                           \
        ::pluvarin::testing::eventually([&] { return bool(condition); }, (timeoutMs));             \
        ASSERT_TRUE(condition);                                                                    \
    } while (false)
#define ASSERT_EVENTUALLY_TRUE(condition) ASSERT_EVENTUALLY_TRUE_WITHIN(condition, 5000)
#define ASSERT_EVENTUALLY_EQ(actual, expected)                                                     \
    do {                                                                                           \
        ::pluvarin::testing::eventually([&] { return (actual) == (expected); });                   \
        ASSERT_EQ(actual, expected);                                                               \
    } while (false)
