/*
 * Gives the builders of the result and hint panels the names by which they can be loaded as
 * templates.
 */
#include "templates/results/results.hpp"

#include "engine/scene/template.hpp"

namespace tumblor::templates {

void defineResultTemplates()
{
    // specialPanel is absent from this list because buildScene places it in the scene directly,
    // beside the play screen.
    engine::defineTemplate("Prefab/SuccessfulPanel", successfulPanel);
    engine::defineTemplate("Prefab/GetSuccessPanel", getSuccessPanel);
    engine::defineTemplate("Prefab/BounsPanel", bounsPanel);
    engine::defineTemplate("Prefab/OpenResultPanel", openResultPanel);
    engine::defineTemplate("Prefab/GameOverTimePanel", gameOverTimePanel);
    engine::defineTemplate("Prefab/GameFailPanel", gameFailPanel);
    engine::defineTemplate("Prefab/HintPanel", hintPanel);
    engine::defineTemplate("Prefab/HitSuccessPanel", hitSuccessPanel);
}

} // namespace tumblor::templates
