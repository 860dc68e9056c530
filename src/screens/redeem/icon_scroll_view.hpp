#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "foundation/value.hpp"

#include <functional>

namespace tumblor {

/// The card of an offer: what it pays, its price, and how far the player is from that.
class IconScrollView : public engine::Component {
public:
    /// Adds an offer's card to a list.
    static void add(const engine::Template& card, engine::Object& list, const Value& offer,
                    std::function<void()> onTap);

    /// Shows the price and the progress; an unknown currency has neither.
    void setData(const Value& offer) const;
};

} // namespace tumblor
