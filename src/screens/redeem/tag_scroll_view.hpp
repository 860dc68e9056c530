#pragma once

#include "engine/scene/component.hpp"
#include "foundation/value.hpp"

#include <optional>

namespace tumblor {

/// The card of an order: what it pays and where it stands.
class TagScrollView : public engine::Component {
public:
    /// Answers the seconds that are left, when the order is in a timed stage.
    std::optional<double> setData(const Value& order) const;

private:
    void showTag(std::string_view picture, std::string_view word) const;
    double showStage(const Value& order) const;
    void showOutcome(std::string_view heading, std::string_view word) const;
};

} // namespace tumblor
