#pragma once

#include "platform/DeviceProfile.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace fwtest {

// A screen of the device profile's size, shown as a top-level widget, for
// tests of screens and panels; preferences in a temporary folder, effect
// sounds off unless a test turns them on.
class ShellScreen : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `profile` current and gives the screen its size.
    void useDevice(const DeviceProfile &profile);
    QWidget &screen() { return *m_screen; }

    // Waits until the widget (and everything in it) has no transition running.
    static bool waitForTransitions(QWidget *widget);

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
    DeviceProfile m_previousProfile = DeviceProfile::current();
    std::unique_ptr<QWidget> m_screen;
};

} // namespace fwtest
