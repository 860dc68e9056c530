#pragma once

#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "foundation/global.hpp"

namespace tumblor {

/// Hands out the items that fly to the counters.
class ResCtr : public engine::Component {
public:
    explicit ResCtr(engine::Template item) : diaTemplate(std::move(item)) {}

    /// A new item, on no layer yet.
    engine::Object& getPreDia() const { return engine::scene::add(diaTemplate()); }

protected:
    void onEnable() override { Global::ResCtr = this; }

private:
    engine::Template diaTemplate;
};

} // namespace tumblor
