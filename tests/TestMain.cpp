// Shared entry for the test programs above the numeric core: the platform
// started for tests, so that forms, controls and fonts work without a
// screen, then GoogleTest.
#include <gtest/gtest.h>

#include "platform/Driver.h"

int main(int argc, char** argv) {
  platform::driver::Start(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  platform::driver::Stop();
  return status;
}
