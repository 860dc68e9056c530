#pragma once

#include "foundation/value.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tumblor::server {

constexpr int kFirstGame = 101;
constexpr int kLastGame = 106;

/// So much of an outside game's currency, for a price. These are samples: nothing is ever paid out.
struct Offer {
    std::int64_t id = 0;
    int game = 0;
    int amount = 0;
    int cost = 0;
    std::string_view currency; ///< "ac1" diamonds, "ac2" coins, or "lv", a level to reach.

    /// Reaching a level spends nothing, so it earns its reward only once.
    bool isOneOff() const { return currency == "lv"; }

    Value record() const;
};

std::vector<Offer> offersOf(int game);

/// The offer of that id, or null.
const Offer* findOffer(std::int64_t id);

} // namespace tumblor::server
