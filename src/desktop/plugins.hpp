#pragma once

#include "desktop/sdk_stand_in.hpp"
#include "desktop/utility_stand_in.hpp"

namespace tumblor {

/// Plays the two native plugins for as long as it lives, so that the game runs through its real bridges.
class DesktopPlugins : public engine::java::Runtime {
public:
    /// `config` is the whole merged configuration.
    DesktopPlugins(const Value& config, Desktop desktop);

    SdkStandIn sdk;
    UtilityStandIn utility;

    std::unique_ptr<engine::java::Handle> openClass(std::string_view name) override;
    std::unique_ptr<engine::java::Handle> newObject(std::string_view className) override;

private:
    engine::java::Installation installation_{*this};
};

} // namespace tumblor
