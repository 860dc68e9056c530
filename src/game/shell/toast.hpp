#pragma once

#include "engine/scene/component.hpp"

#include <functional>

namespace tumblor {

/// A short message that goes by itself.
class Toast : public engine::Component {
public:
    /// `colors` is a text such as "#FFFFFF"; `remove` runs when the message has had its time.
    void initToast(const std::string& str, const std::string& colors, std::function<void()> remove);

private:
    engine::Routine rise(std::function<void()> remove);
};

} // namespace tumblor
