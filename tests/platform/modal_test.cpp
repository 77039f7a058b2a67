/*
 * Checks that RunModal hands the dialog to the driver set beforehand and returns its result, and
 * that a dialog left open comes back hidden and rejected.
 */
#include "platform/Modal.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace platform = vexlin::platform;

TEST(RunModal, DriverClosesTheDialogWithoutAnEventLoop) {
    platform::SetModalDriver([](QDialog& d) { d.accept(); });
    QDialog dialog;
    EXPECT_EQ(platform::RunModal(dialog), QDialog::Accepted);
    platform::SetModalDriver([](QDialog&) {});  // a driver that forgets to close: rejected
    EXPECT_EQ(platform::RunModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    platform::SetModalDriver(nullptr);
}
