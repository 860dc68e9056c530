#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/value.hpp"

#include <string>

namespace tumblor {

/// What an offer or an order pays, as every redeem screen shows it.
struct Gift {
    engine::Image& picture;
    engine::Image& coin;
    engine::Text& amount;

    /// The record's amount, with the pictures of that game.
    void show(const Value& record, const std::string& game) const;
    /// With the pictures of the record's own game.
    void show(const Value& record) const;
};

} // namespace tumblor
