/*
 * Shows a card in place of an ad and reports through a callback how it ended. open() builds the
 * card for the asked kind and adds it to the scene with the component that runs it. From there
 * either the close button ends it as not watched, or, for a video, the countdown runs out and ends
 * it as watched. Both ways go through close(), which makes the report and then removes the card.
 */
#include "desktop/placeholder_ad.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "templates/pieces.hpp"

#include <cmath>

namespace tumblor {

using namespace engine;

namespace {

// The order given to the card's canvas, meant to exceed that of any other.
constexpr int kAboveEverything = 1000;
constexpr float kVideoSeconds = 3;
constexpr float kCardHeight = 1080;
constexpr float kScreenHeight = 520;

Node adCard(const char* heading, const Node& picture, const char* note)
{
    using namespace templates;
    return card("main", theme::kCardWidth, kCardHeight)
        .holding({
            title("Placeholder Ad", theme::kRibbon, 740),
            closeButton("close"),
            column("content",
                   {
                       box("screen", theme::kNight, theme::kContentWidth, kScreenHeight)
                           .holding({rays(kScreenHeight - theme::kGap, theme::kPurple), picture}),
                       label("heading", heading, theme::kHeading),
                       label("note", note, theme::kNote, theme::kContentWidth, 110),
                   })
                .at(0, -30),
        });
}

Node videoCard()
{
    using namespace templates;
    // The label starts empty; countDown() finds it and the ring by the names "seconds" and
    // "timer".
    const Node timer = icon("timer", "ring", 320, theme::kGold)
                           .adjust<Image>([](Image& ring) { ring.sweep = Image::Sweep::Clockwise; })
                           .holding({label("seconds", "", theme::kHero, 200)});
    return adCard("Rewarded video", timer,
                  "On a phone a video plays here.\nWait for it to end to get the reward.");
}

Node interstitialCard()
{
    using namespace templates;
    return adCard("A short break", floating(icon("mascot", "mascot", 320)),
                  "On a phone an ad is shown here.\nClose it to play on.");
}

} // namespace

bool PlaceholderAd::open(Kind kind, OnClose onClose)
{
    // Nothing here clears this after an ad: the test relies on the reference turning false once
    // close() has destroyed the object.
    static Ref<Object> showing;
    if (showing)
        return false;
    const Node sheet =
        templates::shade(kind == Kind::Video ? videoCard() : interstitialCard(), theme::kNight);
    showing = scene::add(Node("PlaceholderAd", {sheet})
                             .with<Canvas>(kAboveEverything)
                             .with<PlaceholderAd>(kind, std::move(onClose)));
    return true;
}

void PlaceholderAd::onEnable()
{
    part<Button>("close").onTap.add([this] { close(false); });
    if (kind_ == Kind::Video)
        run(countDown());
}

Routine PlaceholderAd::countDown()
{
    const auto showTimeLeft = [this](float elapsed) {
        part<Image>("timer").fill = 1 - elapsed;
        // Here elapsed is a share from 0 to 1. Rounding up keeps each number for its whole second:
        // at 0.5 there are 1.5 seconds left and the card says 2, and 0 comes only at the very end.
        part<Text>("seconds").setText(std::to_string(std::lround(std::ceil(kVideoSeconds * (1 - elapsed)))));
    };
    // Fills in the ring and the number before the wait begins, so the empty label is not seen.
    showTimeLeft(0);
    co_await over(kVideoSeconds, showTimeLeft);
    close(true);
}

void PlaceholderAd::close(bool watched)
{
    // The callback runs while the card still exists, so it cannot open the next ad from inside.
    // Destroying comes last because the callback belongs to this component.
    onClose_(watched);
    object().destroy();
}

} // namespace tumblor
