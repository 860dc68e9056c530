/*
 * Builds the shell's messages: a toast, two tips and a busy overlay. The first three are
 * registered by name as templates, while the overlay is returned as a node that starts hidden.
 * Their message texts start empty, to be filled in when there is something to say.
 */
#include "engine/scene/clip.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/layout.hpp"
#include "game/shell/loading_panel.hpp"
#include "game/shell/tips.hpp"
#include "game/shell/toast.hpp"
#include "templates/shell/shell.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

Node toast()
{
    // The white rim sets it off from a dimmed game.
    constexpr float kRim = 5;
    const Node plate = box("plate", theme::kInk, 0, 0, 52).with<Layout>(1, 0, 32);
    // The outer radius is 52 + 5 = 57, so the rim keeps its width of 5 around the corners too.
    const Node bg = box("bg", kWhite, 0, 0, 52 + kRim).with<Layout>(1, 0, kRim);
    return Node("", {bg.holding({plate.holding({paragraph("msg", "", theme::kLight)})})}).with<Toast>();
}

Node tipBody()
{
    const Node message = label("msgLabel", "", theme::kBody.sized(46), theme::kContentWidth, 260);
    return column("body", {message, clicking(button("closePage", theme::kPrimary, word("OK")))});
}

Node plainTip()
{
    return popup<Tips>(580, {tipBody().at(0, 6)});
}

Node titledTip()
{
    // The body sits 32 lower than in the plain tip, and the card is 60 taller, to make room for
    // the title.
    return popup<Tips>(640, {title(""), tipBody().at(0, -26)});
}

} // namespace

void defineShellTemplates()
{
    defineTemplate("Prefab/Toast", toast);
    defineTemplate("Prefab/Tips", plainTip);
    defineTemplate("Prefab/TitleTipsNode", titledTip);
}

Node busyOverlay()
{
    // The empty part name means the spinner itself. A full turn ends on the angle it began with,
    // so the loop shows no jump every 0.9 seconds.
    const Clip spin{"spin", {{"", Channel::Angle, {{0, 0}, {0.9F, -360}}}}, true};
    const Node plate = box("main", theme::kInk, 600, 420, 56)
                           .holding({
                               icon("spinner", "spinner", 190).at(0, 55).with<ClipPlayer>(spin),
                               label("label_se", "", theme::kLight.sized(38), 110).at(0, 55),
                               label("label_msg", "", theme::kLight.sized(46), 540, 110).at(0, -120),
                           });
    return shade(plate).named("mLoading").with<LoadingPanel>().hidden();
}

} // namespace tumblor::templates
