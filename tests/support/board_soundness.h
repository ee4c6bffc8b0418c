/// What must hold of the board in play after any touch.
#pragma once

#include <gtest/gtest.h>

namespace support {

/// Every piece is in exactly one stack and one group, in the tray or on the board, and every group has its
/// true shape.
testing::AssertionResult BoardIsSound();

}  // namespace support
