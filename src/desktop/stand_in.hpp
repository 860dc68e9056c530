#pragma once

#include "engine/system/java.hpp"

namespace tumblor {

/// A Java class of static methods, played by C++.
class StandIn {
public:
    /// One call of one of its methods.
    struct Call {
        std::string_view method;
        std::span<const engine::java::Datum> arguments;

        /// The argument at that place, which has to be a String; null counts as empty.
        std::string text(std::size_t index) const;

        /// Such as `logEvent(stuff_click, true)`.
        std::string describe() const;
    };

    /// With no answer, a call gets the neutral value of its result type: false, 0 or the empty text.
    using Answer = std::optional<engine::java::Datum>;

    StandIn() = default;
    virtual ~StandIn() = default;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    std::unique_ptr<engine::java::Handle> open();
    virtual Answer answer(const Call& call) = 0;
};

} // namespace tumblor
