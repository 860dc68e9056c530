#pragma once

#include "engine/scene/component.hpp"

namespace tumblor {

/// A message, with or without a title, that stays until the player closes it.
class Tips : public engine::Component {
public:
    void setTips(const std::string& msg);
    void setTip(const std::string& titleValue, const std::string& msg);
    void closePage();

protected:
    void onCreate() override;
};

} // namespace tumblor
