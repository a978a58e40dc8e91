// Waiting for a window to show a picture: screenshots taken until the checks
// hold or the wait runs out (the program repaints after its handler returns,
// so a picture can lag the input). Which checks, and where the window is, are
// left to the caller.
#pragma once

#include <QPoint>
#include <QString>
#include <gtest/gtest.h>

#include "PictureChecks.h"
#include "XWindows.h"

// Takes screenshots into `path` every 50 ms until the client area at `origin`
// shows everything in `checks`; fails with the last screenshot's mismatches
// after `waitMs`.
testing::AssertionResult WaitForPicture(const XWindows& windows, const QString& path, QPoint origin,
                                        const PictureChecks& checks, int waitMs = 15000);
