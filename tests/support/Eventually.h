#pragma once

#include <QTest>

#include <gtest/gtest.h>

// Handles events until the condition holds, for at most five seconds; a
// condition still false then fails the test and ends it. Qt's own QTRY_
// macros cannot stand in: they report to Qt's test log, which a gtest
// program never reads, so a condition that never came true passed silently.
#define ASSERT_EVENTUALLY(condition)                                                                                  \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << "still false after 5 s: " #condition
