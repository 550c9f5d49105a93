#pragma once

#include <QTest>

#include <gtest/gtest.h>

// Handles events until the condition holds, for at most five seconds; a
// condition still false then fails the test and ends it. Qt's own QTRY_
// macros cannot stand in: they report to Qt's test log, which a gtest
// program never reads, so a condition that never came true passed silently.
#define ASSERT_EVENTUALLY(condition)                                                                                  \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << "still false after 5 s: " #condition

// The same without ending the test, for helpers that return a value; and
// with a longer wait, for real exports.
#define EXPECT_EVENTUALLY_WITHIN(milliseconds, condition)                                                             \
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, milliseconds))                                       \
        << "still false after " << (milliseconds) << " ms: " #condition
#define EXPECT_EVENTUALLY(condition) EXPECT_EVENTUALLY_WITHIN(5000, condition)
