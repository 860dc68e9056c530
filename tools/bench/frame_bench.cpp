/*
 * Drives the real game through chosen scenes and measures its frames. The constructor replaces the
 * driver's runFrame with one that adds each frame's duration to times_, so whatever the driver
 * does afterwards, be it a step, a tap or a wait, is timed on the way. timeFrames() cuts out the
 * part that belongs to one measurement, while fireFrame() puts a filter of its own around the
 * timed runFrame. The measurements share one running game, so each first loads the level it needs.
 */
#include "bench/frame_bench.hpp"

#include "foundation/basic.hpp"
#include "foundation/global.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/player_controller.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "state/game_data.hpp"

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace tumblor {
namespace {

using Clock = std::chrono::steady_clock;

/// A bonus level, which is long enough to catch fire in.
constexpr int kFieryLevel = 7;
/// Fewer than any level from 4 on has, so that no run ends.
constexpr int kLayersPerRun = 60;

double secondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double mean(const std::vector<double>& times)
{
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

const Value kOffer = {{"id", 1}, {"type", 102}, {"amount", 80}, {"cost", 500}, {"currency", "ac1"}};
const Value kOrder = {{"type", 102}, {"amount", 80}, {"status", 1}, {"time1", 259200}, {"tag1", 0}};

// clang-format off
const std::pair<const char*, void (*)(HeadContrl&)> kOpeners[] = {
    {"game choice",  [](HeadContrl& head) { head.OpenUserSelectGame(true, "other", *Global::GameCtr->gameList); }},
    {"Player ID",    [](HeadContrl& head) { head.OpenUserInputView(0, "other"); }},
    {"offers",       [](HeadContrl& head) { head.openCashListPanel(); }},
    {"rules",        [](HeadContrl& head) { head.OpenCashRulePanel(); }},
    {"redeem",       [](HeadContrl& head) { head.OpenRedeemView(kOffer); }},
    {"order status", [](HeadContrl& head) { head.OpenRedeemSuccessView(kOrder); }},
    {"level win",    [](HeadContrl& head) { head.OpenGameSuccessView(true); }},
    {"reward",       [](HeadContrl& head) { head.OpenGetSuccessView(120); }},
    {"continue",     [](HeadContrl& head) { head.OpenGameOverTimePanel(); }},
    {"game over",    [](HeadContrl& head) { head.OpenGameFailPanel(); }},
    {"chests",       [](HeadContrl& head) { head.OpenGameBounsPanel(); }},
    {"chest result", [](HeadContrl& head) { head.OpenResultPanel(1); }},
    {"skins",        [](HeadContrl& head) { head.openSkinsListPanel(); }},
    {"shop",         [](HeadContrl& head) { head.OpenShopPanel(); }},
    {"settings",     [](HeadContrl& head) { head.OpenSettingPanel(); }},
    {"contact",      [](HeadContrl& head) { head.OpenContactUs(); }},
    {"terms",        [](HeadContrl& head) { head.OpentermsPanel(); }},
    {"privacy",      [](HeadContrl& head) { head.OpenPrivacyPanel(); }},
    {"rating",       [](HeadContrl& head) { head.openRatingPanel(); }},
    {"debug",        [](HeadContrl& head) { head.openGMNodePanel(); }},
    {"hint",         [](HeadContrl& head) { head.OpenHintPanel(); }},
};
// clang-format on

} // namespace

// Takes a copy, so the caller's figures keep their order. With an even count it answers the upper
// of the two middle figures: of 1, 2, 3 and 4 that is index 2, so 3. An empty list makes at()
// throw.
double median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

FrameBench::FrameBench(const Options& options) : game_(options)
{
    // Without this a swap could wait for the display, and the times would show its refresh rate
    // instead of the work.
    SDL_GL_SetSwapInterval(0);
    game_.runFrame = [this](double seconds) {
        times_.push_back(secondsOf([&] {
            if (!drawing_)
                return engine::scene::runFrame(seconds);
            host_.showFrame(seconds);
            // GL calls may return before the drawing is done. Waiting here puts the graphics
            // card's share into the frame's time.
            glFinish();
        }));
    };

    // A player who is past the first-run screens, and whose videos take no time.
    GameData::setInfoToInt("gameType", 102);
    GameData::setInfoToBool("isGuide", false);
    Basic::tmpDebug = true;
    game_.until("tapText");
    // Frames run for as long as prepareAhead() answers true, so that this work is over before a
    // measurement begins. Their times do no harm, as timeFrames() clears the list first.
    while (host_.prepareAhead(Clock::now()))
        game_.frame();
}

std::vector<double> FrameBench::timeFrames(const std::function<void()>& steps)
{
    times_.clear();
    steps();
    return times_;
}

void FrameBench::loadLevel(int level)
{
    // The button moves on from the stored level, so the one before the wanted level is stored: 7
    // needs a 6 here, and 0 a -1.
    GameData::setInfoToInt("currentLevel", level - 1);
    GameController::Instance->NextLevelButton();
    game_.step(3); // past a bonus level's banner
}

void FrameBench::closePanels()
{
    for (const auto& layer : {Global::HeadCtr->panelNode, Global::HeadCtr->panelNodeStoreLayer})
        for (engine::Object* panel : layer->children())
            Global::PanelManager->close_eff(*panel, false, {});
    // Gives the closing panels time to go, outside any timed stretch.
    game_.step(0.3);
}

double FrameBench::emptyFrame() const
{
    std::vector<double> times(500);
    for (double& time : times) {
        time = secondsOf([this] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            window_.swap();
            glFinish();
        });
    }
    return median(times);
}

double FrameBench::fireFrame()
{
    std::vector<double> burning;
    while (burning.size() < 300) {
        loadLevel(kFieryLevel);
        // Kept so that the filter can call it and it can be put back after the run. The filter
        // relies on it having just added this frame's time to the end of times_. Frames of the
        // next loadLevel() must not pass through the filter.
        const auto timed = game_.runFrame;
        game_.runFrame = [&](double seconds) {
            timed(seconds);
            if (PlayerController::instance->isOnFire())
                burning.push_back(times_.back());
        };
        game_.play(kLayersPerRun);
        game_.runFrame = timed;
    }
    return median(burning);
}

std::vector<double> FrameBench::openings()
{
    loadLevel(0);
    std::vector<double> longest;
    for (const auto& opener : kOpeners) {
        // The opener does its work between two frames, where runFrame does not see it. A player
        // would feel it as part of the next frame, so it is added to the first: 12 ms of building
        // and frames of 5, 4 and 6 ms give 17 ms as the longest. The results keep the order of
        // kOpeners, on which panelName() relies.
        const double building = secondsOf([&] { opener.second(*Global::HeadCtr); });
        std::vector<double> frames = timeFrames([this] { game_.step(0.6); });
        frames.front() += building;
        longest.push_back(std::ranges::max(frames));
        closePanels();
    }
    return longest;
}

std::string FrameBench::panelName(std::size_t opening)
{
    return kOpeners[opening].first;
}

double FrameBench::heaviestFrame()
{
    loadLevel(0);
    HeadContrl& head = *Global::HeadCtr;
    head.OpenGameBounsPanel();
    game_.step(0.3);
    game_.tap("box_close");
    game_.until("btnClaim");

    std::vector<double> flying;
    for (int round = 0; round < 4; ++round) {
        head.createDia(50, 1, "");
        head.createPPDia(50, 1, "");
        // None lands within the first second.
        const std::vector<double> frames = timeFrames([this] { game_.step(1); });
        flying.insert(flying.end(), frames.begin(), frames.end());
        // Not timed: the items fly on before the next round throws another hundred.
        game_.step(1.5);
    }
    closePanels();
    return median(flying);
}

void FrameBench::playLevels(int count)
{
    loadLevel(0);
    for (int level = 0; level < count; ++level) {
        game_.play();
        game_.step(2.5);
        // In order of preference, as the first visible one is tapped. If none is visible there is
        // no name to read from the list, so the tap gets a phrase that tells what was sought.
        const auto ways = {"btnNoShow", "SuccessfulPanel/btnVideo", "ContinueButton"};
        const auto* way =
            std::find_if(ways.begin(), ways.end(), [this](auto* name) { return game_.isVisible(name); });
        game_.tap(way == ways.end() ? "a way to the next level" : *way);
        game_.step(3.5);
    }
}

FrameBench::LevelCosts FrameBench::undrawnFrames(int lowLevel, int highLevel)
{
    // Stays off for the rest of this object's life, so measurements of drawn frames have to come
    // before this one.
    drawing_ = false;
    const auto costAt = [this](int level) {
        loadLevel(level);
        // A mean, because a median would hide costs that fall on few frames, such as saves: frames
        // of 1, 1 and 4 ms have a mean of 2 but a median of 1. The median over the rounds then
        // drops the disturbed runs.
        return mean(timeFrames([this] { game_.play(kLayersPerRun); }));
    };
    // In turns, so that whatever else the machine does falls on both alike.
    std::vector<double> low;
    std::vector<double> high;
    for (int round = 0; round < 40; ++round) {
        low.push_back(costAt(lowLevel));
        high.push_back(costAt(highLevel));
    }
    return {median(low), median(high)};
}

} // namespace tumblor
