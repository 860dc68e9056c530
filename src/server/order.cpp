/*
 * Works out an order's state from two timestamps and a video count; no status is stored.
 * countVideos() and cutWaiting() change those fields, while status() and record() read them
 * against the time the caller passes.
 */
#include "server/order.hpp"

#include "server/offers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tumblor::server {
namespace {

constexpr int kAllVideos = Order::kProcessing.videos + Order::kVerifying.videos;

} // namespace

Order::Status Order::status(std::int64_t now) const
{
    if (activatedAt == 0)
        return now < placedAt + kProcessing.seconds ? Status::Processing : Status::Failed;
    // The videos are judged only once the time is up: with all 15 watched, the order still stays
    // Verifying for its two days.
    if (now < activatedAt + kVerifying.seconds)
        return Status::Verifying;
    return videos >= kAllVideos ? Status::InReview : Status::Failed;
}

void Order::countVideos(int count, std::int64_t now)
{
    videos = std::min(videos + count, kAllVideos);
    // Extra videos carry over: 7 on a new order start verifying at once, and record() then shows 5
    // and 2.
    if (activatedAt == 0 && videos >= kProcessing.videos)
        activatedAt = now;
}

void Order::cutWaiting(std::int64_t seconds)
{
    // Moves the stage's start back and leaves its length alone; the cap keeps one cut within a
    // single stage.
    if (activatedAt == 0)
        placedAt -= std::min(seconds, kProcessing.seconds);
    else
        activatedAt -= std::min(seconds, kVerifying.seconds);
}

Value Order::record(std::int64_t now) const
{
    const Offer* ordered = findOffer(offer);
    if (!ordered)
        throw std::out_of_range("order " + std::to_string(id) + " is for an offer that does not exist");
    Value record = ordered->record();
    record.update(Value{
        {"seq", std::to_string(id)},
        {"account", playerId},
        {"status", static_cast<int>(status(now))},
        {"tag1", placedAt},
        {"time1", kProcessing.seconds},
        {"need1", kProcessing.videos},
        {"video1", std::min(videos, kProcessing.videos)},
        {"tag2", activatedAt},
        {"time2", kVerifying.seconds},
        {"need2", kVerifying.videos},
        {"video2", std::max(videos - kProcessing.videos, 0)},
    });
    return record;
}

} // namespace tumblor::server
