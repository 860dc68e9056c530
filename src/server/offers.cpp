#include "server/offers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace tumblor::server {
namespace {

/// An offer's id is its game's times this, plus its row. Stored orders name the id: add rows at the end.
constexpr std::int64_t kIdsPerGame = 100;

// An early level pays 100 to 280 diamonds and some 5,000 coins, so the first row is three or four levels
// away.
// clang-format off
constexpr std::array<Offer, 6> kSamples{{
    {.amount =   50, .cost =       500, .currency = "ac1"},
    {.amount =  100, .cost =   100'000, .currency = "ac2"},
    {.amount =  150, .cost =        15, .currency = "lv"},
    {.amount =  600, .cost =     5'000, .currency = "ac1"},
    {.amount = 1200, .cost = 1'000'000, .currency = "ac2"},
    {.amount = 2000, .cost =       150, .currency = "lv"},
}};
// clang-format on

const std::vector<Offer>& allOffers()
{
    static const std::vector<Offer> offers = [] {
        std::vector<Offer> all;
        for (int game = kFirstGame; game <= kLastGame; ++game) {
            std::int64_t id = game * kIdsPerGame;
            for (const Offer& sample : kSamples)
                all.push_back({++id, game, sample.amount, sample.cost, sample.currency});
        }
        return all;
    }();
    return offers;
}

} // namespace

Value Offer::record() const
{
    return {{"id", id}, {"type", game}, {"amount", amount}, {"cost", cost}, {"currency", currency}};
}

std::vector<Offer> offersOf(int game)
{
    std::vector<Offer> offers;
    std::ranges::copy_if(allOffers(), std::back_inserter(offers),
                         [game](const Offer& offer) { return offer.game == game; });
    return offers;
}

const Offer* findOffer(std::int64_t id)
{
    const auto found = std::ranges::find(allOffers(), id, &Offer::id);
    return found == allOffers().end() ? nullptr : &*found;
}

} // namespace tumblor::server
