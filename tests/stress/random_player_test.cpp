#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/global.hpp"
#include "game/ball/platform.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "net/net_work_ctrl.hpp"
#include "server/local_server.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "stress/player.hpp"
#include "support/stress.hpp"
#include "support/temp_folder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>

/// Only there under the sanitizers, which bring their own heap.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace tumblor::test {
namespace {

using namespace engine;

/// Does anything that fingers, a keyboard, a phone and a network can do, in any order.
class RandomPlayer : public Player {
public:
    using Player::Player;

    void foolAround(double seconds)
    {
        struct Whim {
            int weight;
            void (RandomPlayer::*follow)();
        };
        // clang-format off
        static constexpr Whim kWhims[] = {
            {40, &RandomPlayer::tapButton},
            { 8, &RandomPlayer::tapAnywhere},
            { 6, &RandomPlayer::hammer},
            { 6, &RandomPlayer::tapTwoButtonsAtOnce},
            {10, &RandomPlayer::useAnotherFinger},
            { 4, &RandomPlayer::drag},
            { 6, &RandomPlayer::type},
            { 4, &RandomPlayer::playWell},
            { 6, &RandomPlayer::tapOnwards},
            { 4, &RandomPlayer::idle},
            { 1, &RandomPlayer::leaveTheApp},
            { 5, &RandomPlayer::changeTheWeather},
        };
        // clang-format on
        constexpr int kTotalWeight = 100;

        for (const double end = clock::now() + seconds; clock::now() < end;) {
            const Whim* whim = kWhims;
            for (int left = roll(1, kTotalWeight); left > whim->weight; ++whim)
                left -= whim->weight;
            (this->*whim->follow)();
            waitFrames(oneIn(3) ? 1 : 20);
            // Now and then the next tap comes before the reply.
            if (!oneIn(4))
                awaitReplies();
        }
        input::releaseAll();
    }

    /// Brings the link back and lets everything that is under way come to rest.
    void calmDown()
    {
        server().start();
        game_.until([] { return NetWorkCtrl::Instance().isNetValid(); }, "the link to come back");
        game_.step(6);
        awaitReplies();
    }

private:
    LocalServer& server() { return *game_.app().localServer(); }

    void waitFrames(int most) { game_.step(roll(0, most) / 60.0); }

    void awaitReplies()
    {
        const NetWorkCtrl& link = NetWorkCtrl::Instance();
        game_.until([&] { return !link.isNetValid() || link.unanswered() == 0; }, "the server's replies");
    }

    Vec2 anywhere() { return Vec2{roll(-560, 560), roll(-980, 980)}; }
    Vec2 anyButton() { return findButton().value_or(anywhere()); }

    void tapButton() { tapAt(anyButton()); }
    void tapAnywhere() { tapAt(anywhere()); }
    void idle() { waitFrames(240); }

    void hammer()
    {
        const Vec2 spot = anyButton();
        for (int taps = oneIn(3) ? roll(3, 12) : 2; taps > 0; --taps) {
            tapAt(spot);
            waitFrames(4);
        }
    }

    void tapTwoButtonsAtOnce()
    {
        const Pointer fingers[] = {{2, anyButton()}, {3, anyButton()}};
        std::ranges::for_each(fingers, input::press);
        waitFrames(3);
        std::ranges::for_each(fingers, input::release);
    }

    /// It stays down, whatever happens meanwhile, until the next time.
    void useAnotherFinger()
    {
        if (resting_)
            input::release(*std::exchange(resting_, std::nullopt));
        else
            input::press(resting_.emplace(Pointer{4, oneIn(2) ? anyButton() : anywhere()}));
    }

    void drag()
    {
        Pointer finger{2, anywhere()};
        const Vec2 stride = anywhere() / 10.0F;
        input::press(finger);
        for (int frames = roll(1, 15); frames > 0; --frames) {
            finger.position += stride;
            input::move(finger);
            game_.frame();
        }
        input::release(finger);
        input::turnWheel(anywhere(), static_cast<float>(roll(-3, 3)));
    }

    void type()
    {
        constexpr const char* kTexts[] = {"Ada",     " ",      "玩家🙂", "<size=900>",
                                          "\"{0}\\", "%s\n\t", "\xFF\xC3"};
        input::type(kTexts[roll(0, std::size(kTexts) - 1)]);
        for (int keys = roll(0, 3); keys > 0; --keys)
            input::pressKey(oneIn(5) ? U'\r' : U'\b');
    }

    void playWell()
    {
        input::releaseAll();
        playOn(oneIn(4) ? std::optional(roll(1, 20)) : std::nullopt);
    }

    void leaveTheApp()
    {
        game_.pause();
        if (oneIn(3))
            changeTheWeather();
        waitFrames(oneIn(8) ? 1800 : 60);
        game_.resume();
    }

    /// Each thing works more often than not, or the player would never get far.
    void changeTheWeather()
    {
        SdkStandIn& sdk = game_.app().plugins().sdk;
        const bool works = !oneIn(4);
        const int what = roll(0, 4);
        log::info(fmt::format("The weather changes: {} {}", what, works ? "works" : "fails"));
        switch (what) {
        case 0: sdk.videoReady = works; break;
        case 1: sdk.interstitialReady = works; break;
        case 2: sdk.setRewardSwitch(works); break;
        case 3: server().refuseRequests(works ? "" : "Not now"); break;
        default: works ? server().start() : server().stop();
        }
    }

    std::optional<Pointer> resting_;
};

/// The orders' cards are left out, since each order adds one, and so are the parts of a layer, which differ
/// from shape to shape.
int objectsIn(const Object& object)
{
    if (object.name == "BigCard")
        return 0;
    int count = 1;
    if (!object.get<Platform>())
        for (const Object* child : object.children())
            count += objectsIn(*child);
    return count;
}

std::ptrdiff_t heapKibibytes()
{
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes
                                  ? __sanitizer_get_current_allocated_bytes()
                                  : mallinfo2().uordblks + mallinfo2().hblkhd;
    return static_cast<std::ptrdiff_t>(bytes / 1024);
}

struct Census {
    int objects;
    std::ptrdiff_t kibibytes;
    std::ptrdiff_t orders;
};

/// All that a player can open.
constexpr const char* kPanels[] = {
    "SuccessfulPanel", "GetSuccessPanel",    "BounsPanel",   "OpenResultPanel", "GameOverTimePanel",
    "GameFailPanel",   "SelectGamePanel",    "InputIDPanel", "CashListPanel",   "CashRulePanel",
    "RedeemPanel",     "RedeemSuccessPanel", "SkinsPanel",   "ShopPanel",       "SettingPanel",
    "Contactus",       "TermsPanel",         "PrivacyPanel", "Rating",          "GMNode",
};

std::vector<std::string> panelsNotYetSeen()
{
    std::vector<std::string> unseen;
    std::ranges::copy_if(kPanels, std::back_inserter(unseen),
                         [](const char* name) { return !PanelManager::savePanel.contains(name); });
    return unseen;
}

/// A round is a minute of fooling around and the way back from wherever that has led. The warm-up, which
/// lasts until every panel has been built, comes on top of TUMBLOR_ROUNDS.
TEST(RandomPlayer, NeverBreaksTheGameNorGetsStuckNorMakesItGrow)
{
    constexpr int kLongestWarmUp = 300;
    constexpr int kRoundsPerCensus = 60;
    // Towers and skins differ in size, and the server remembers its latest replies, which list the orders.
    constexpr int kSpareObjects = 50;
    constexpr int kSpareKibibytes = 512;
    constexpr int kKibibytesPerOrder = 12;

    // Not a Journey, whose copy of the log would grow.
    const log::Listener errors([](log::Level level, std::string_view text) {
        if (level == log::Level::Error)
            ADD_FAILURE() << "logged: " << text;
    });
    const TempFolder folder;
    Driver game({.data = folder.path(), .seed = stressSeed()});
    RandomPlayer player(game, stressSeed());
    player.foolAround(3); // on the loading screen too
    player.calmDown();
    game.until("gameObj");
    // Chance takes hours to find the taps that open it.
    Global::HeadCtr->openGMNodePanel();

    const auto playRound = [&] {
        player.foolAround(60);
        player.getBackToPlaying();
    };
    const auto census = [&] {
        player.calmDown();
        const Census now{objectsIn(scene::root()), heapKibibytes(),
                         std::ssize(game.app().localServer()->orders(OtherData::getUid()))};
        fmt::print("{:.1f} hours, level {}, {} orders: {} objects, {} KiB\n", clock::now() / 3600,
                   GameData::Level(), now.orders, now.objects, now.kibibytes);
        return now;
    };

    for (int round = 0; !panelsNotYetSeen().empty() && !HasFailure(); ++round) {
        ASSERT_LT(round, kLongestWarmUp) << "never reached " << testing::PrintToString(panelsNotYetSeen());
        playRound();
    }
    const Census warm = census();

    for (int left = stressRounds(15) - 1; left >= 0 && !HasFailure(); --left) {
        playRound();
        if (left % kRoundsPerCensus == 0) {
            const Census now = census();
            EXPECT_LE(now.objects, warm.objects + kSpareObjects);
            EXPECT_LE(now.kibibytes, warm.kibibytes + kSpareKibibytes + now.orders * kKibibytesPerOrder);
        }
    }
}

} // namespace
} // namespace tumblor::test
