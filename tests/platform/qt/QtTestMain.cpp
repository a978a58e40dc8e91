// Shared entry for the test programs: one QApplication under the offscreen
// platform, so that forms, controls and fonts work without a display.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::PrepareQt();
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
