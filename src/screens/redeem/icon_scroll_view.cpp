/*
 * Builds an offer's card and fills it in. `add` makes the card from the template, connects the
 * tap, shows the gift and then calls `setData` on the new card. That looks the offer's currency up
 * in a small table to find the icon and the wording of the price.
 */
#include "screens/redeem/icon_scroll_view.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "screens/progress.hpp"
#include "screens/redeem/gift.hpp"
#include "screens/redeem/offers.hpp"

#include <algorithm>
#include <array>

namespace tumblor {
namespace {

using namespace engine;

// Ties a currency, as the offer names it, to its icon and to the key of its price text.
struct Price {
    std::string_view currency;
    std::string_view picture;
    std::string_view word;
};

constexpr std::array<Price, 3> kPrices{{
    {offers::kDiamonds, "Image/head_diamond", "CollectDiamonds"},
    {offers::kCoins, "Image/head_coin", "CollectCoin"},
    {offers::kLevel, "Image/icon_lv", "CollectLevel"},
}};

} // namespace

void IconScrollView::add(const Template& card, Object& list, const Value& offer, std::function<void()> onTap)
{
    const Object& added = scene::add(card().named("SmallCard"), &list);
    added.part<Button>("bg").onTap.add(std::move(onTap));
    Gift{added.part<Image>("imgGift"), added.part<Image>("imgCoin"), added.part<Text>("txtGift")}.show(offer);
    added.require<IconScrollView>().setData(offer);
}

void IconScrollView::setData(const Value& offer) const
{
    const auto* price = std::ranges::find(kPrices, toText(field(offer, "currency")), &Price::currency);
    // An unknown currency has to stop here, because `balanceIn` would answer for it with the
    // player's level.
    if (price == kPrices.end())
        return;
    const double balance = offers::balanceIn(price->currency);
    const int cost = toInt(field(offer, "cost"));
    part<Image>("imgCell").setSprite(price->picture);
    part<Text>("txtCoin").setText(Word::view(price->word, groupedText(cost)));
    part<Text>("txtCell").setText(Word::view("ProcessingBar", groupedText(balance), groupedText(cost)));
    // A balance of 30 against a cost of 120 fills a quarter of the bar.
    fillProgress(part<Image>("progressBar"), balance, cost);
}

} // namespace tumblor
