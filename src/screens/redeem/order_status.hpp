#pragma once

#include "foundation/value.hpp"

namespace tumblor {

/// Where an order stands. The server may send other numbers too.
enum class OrderStatus { Processing = 1, Verifying = 2, InReview = 3, Failed = 10 };

inline OrderStatus statusOf(const Value& order)
{
    return static_cast<OrderStatus>(toInt(field(order, "status")));
}

/// A number of the timed stage that an order is in: its "tag" (start), "time", "need" or "video".
inline int stageNumber(const Value& order, const std::string& key)
{
    return toInt(field(order, key + (statusOf(order) == OrderStatus::Processing ? '1' : '2')));
}

} // namespace tumblor
