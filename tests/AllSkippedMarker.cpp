// Tells CTest that a test program skipped every case it ran (a server suite
// without the server): CTest counts the suite as skipped on this line, and
// only on it, so that a suite whose cases all failed is never taken for a
// skipped one.

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class AllSkippedMarker : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override
    {
        if (!unit.Failed() && unit.successful_test_count() == 0 && unit.skipped_test_count() > 0) {
            std::printf("\nKESTROVA: every case was skipped\n");
            std::fflush(stdout);
        }
    }
};

const bool kAllSkippedMarkerAppended = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new AllSkippedMarker);
    return true;
}();

}  // namespace
