#include "templates/results/results.hpp"

#include "engine/scene/template.hpp"

namespace tumblor::templates {
namespace {

/// A panel that ends a round stays clear for a moment, so that the player sees the ball shatter or land.
template <Node (*Panel)()>
Node afterAGlimpse()
{
    constexpr float kGlimpseSeconds = 0.35F;
    return fadingIn(Panel(), kGlimpseSeconds);
}

} // namespace

void defineResultTemplates()
{
    engine::defineTemplate("Prefab/SuccessfulPanel", afterAGlimpse<successfulPanel>);
    engine::defineTemplate("Prefab/GetSuccessPanel", getSuccessPanel);
    engine::defineTemplate("Prefab/BounsPanel", afterAGlimpse<bounsPanel>);
    engine::defineTemplate("Prefab/OpenResultPanel", openResultPanel);
    engine::defineTemplate("Prefab/GameOverTimePanel", afterAGlimpse<gameOverTimePanel>);
    engine::defineTemplate("Prefab/GameFailPanel", afterAGlimpse<gameFailPanel>);
    engine::defineTemplate("Prefab/HintPanel", hintPanel);
    engine::defineTemplate("Prefab/HitSuccessPanel", hitSuccessPanel);
}

} // namespace tumblor::templates
