// The gtest face of the match fixture.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/match_fixture.h"

class MatchTest : public ::testing::Test, public MatchFixture {
  protected:
    MatchTest() = default;
    explicit MatchTest(const Options& options) : MatchFixture(options) {}
};
