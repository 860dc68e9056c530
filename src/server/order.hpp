#pragma once

#include "foundation/value.hpp"

#include <cstdint>
#include <string>

namespace tumblor::server {

/// A redeemed offer on its way. Processing ends as soon as its videos are watched; verifying takes its full
/// time. An order that lacks a stage's videos when the stage runs out has failed. Times are seconds since
/// 1970.
struct Order {
    enum class Status { Processing = 1, Verifying = 2, InReview = 3, Failed = 10 };

    struct Stage {
        std::int64_t seconds;
        int videos;
    };

    static constexpr std::int64_t kDay = 86'400;
    static constexpr Stage kProcessing{3 * kDay, 5};
    static constexpr Stage kVerifying{2 * kDay, 10};

    std::int64_t id = 0;
    std::int64_t offer = 0;
    std::string playerId;
    std::int64_t placedAt = 0;
    std::int64_t activatedAt = 0; ///< When processing ended; 0 until then.
    int videos = 0;               ///< Of both stages together.

    Status status(std::int64_t now) const;

    /// Whether videos and time still matter to it.
    bool isOpen(std::int64_t now) const { return status(now) <= Status::Verifying; }

    /// Both are for an open order.
    void countVideos(int count, std::int64_t now);
    void cutWaiting(std::int64_t seconds);

    Value record(std::int64_t now) const;
};

} // namespace tumblor::server
