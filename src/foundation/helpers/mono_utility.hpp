#pragma once

#include "engine/scene/scene.hpp"

namespace tumblor {

/// A component on which code outside the scene can run routines.
class MonoUtility : public engine::Component {
public:
    /// The one in the scene, which is made if there is none.
    static MonoUtility& Instance()
    {
        auto* existing = engine::scene::findComponent<MonoUtility>();
        return existing ? *existing : engine::scene::create("MonoUtility").add<MonoUtility>();
    }
};

} // namespace tumblor
