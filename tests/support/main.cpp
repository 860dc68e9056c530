#include "desktop/paths.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "engine/system/random.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

/// Every test starts on simulated time, with loaded dice and a quiet log (TUMBLOR_TEST_LOG=1 shows it).
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    constexpr std::int64_t kMarch5th2024 = 1'709'640'000'000;
    engine::clock::simulate(kMarch5th2024);
    engine::random::seed(1);
    engine::log::setEcho(std::getenv("TUMBLOR_TEST_LOG") != nullptr);
    tumblor::paths::mountResources();
    return RUN_ALL_TESTS();
}
