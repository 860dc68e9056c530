// Whatever the server, the plugin or the saves say, the game may log errors but neither crashes nor hangs.

#include "engine/render/draw_list.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/preferences.hpp"
#include "engine/system/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input.hpp"
#include "foundation/bytes.hpp"
#include "foundation/global.hpp"
#include "game/ball/game_controller.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "platform/sdk/callback_manager.hpp"
#include "screens/redeem/redeem_panel_view.hpp"
#include "server/offers.hpp"
#include "server/service.hpp"
#include "state/card_data.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "stress/mutator.hpp"
#include "support/journey.hpp"
#include "support/link.hpp"
#include "support/stress.hpp"

#include <sys/time.h>

namespace tumblor::test {
namespace {

using namespace engine;

// Four lives of 1000 mutations, each of 100 visits.
constexpr int kUsualMutations = 4000;
/// Each life is a process, which starts from the spoilt saves that the last one left.
constexpr int kMutationsPerLife = 1000;
constexpr int kMutationsPerVisit = 10;
constexpr int kTapsPerSight = 2;
/// Enough for a chest to open.
constexpr int kLongFramesPerTap = 14;
/// Of processor time for one visit, so that a busy machine is not taken for a hang.
constexpr int kHangSeconds = 30;

HeadContrl& head()
{
    return *Ref(Global::HeadCtr);
}

/// What the game is sent and what it has saved when all is well. Texts that hold JSON are still unpacked.
struct Samples {
    // Asks the real service for its answers, so the samples have the shape that the game is sent
    // in earnest. The members with initialisers, offer and saves among them, are ready before this
    // body runs.
    Samples()
    {
        server::Records records(":memory:");
        server::Service service(records, missing());
        login = service.logIn({{"data", {{"info", nullptr}}}}, "device");
        // Numbers the requests 1, 2, 3 and so on, through a counter that the lambda keeps between
        // calls.
        auto ask = [&, seq = 0](const char* type, const Value& data = {}) mutable {
            return service.answer(login["data"]["uid"], {{"type", type}, {"data", data}, {"seq", ++seq}});
        };

        // Orders that are verifying and processing.
        Value wish = offer;
        wish.update({{"balance", 1000}, {"account", "Ada"}});
        // This answer is dropped. The video event after it moves the order on, so that the answer
        // to the second request, which is kept, lists orders at both stages.
        ask("C2S_202202_duihuan", wish);
        ask("C2S_ad202202_event", {{"type", "video"}, {"requestCnt", 7}, {"cuttime", 0}});
        order = ask("C2S_202202_duihuan", wish);
        games = ask("C2S_202202_game_list");
        offers = ask("C2S_202202_duihuan_list");
        // One entry is enough: the mutator picks among all nodes alike, and a long list of similar
        // entries would draw most of the hits.
        offers["data"]["props"] = Value::array({offers["data"]["props"][0]});

        // A reference into saves, so the updates below change the saves themselves. The login gets
        // its copy only after them and thus carries the same state.
        Value& state = saves["LocalData"];
        state["GameData"].update(
            {{"currentLevel", 6}, {"gameType", server::kFirstGame}, {"userName", "Ada"}});
        state["RedeemAward"].update({{"allDiamon", 700.5}, {"allCoin", 9000}});
        login["data"]["preferences"]["LocalData"] = state;
        // Left as plain JSON so that the mutator can reach the single settings; sendLogin
        // compresses and encodes it afterwards.
        login["data"]["game_settings_info"]["zip"] = {
            {"onlineConfig", config},
            {"GemPayNew", RedeemAward::GemPayNew},
            {"GemPay2", RedeemAward::GemPay2},
            {"CoinPay", RedeemAward::CoinPay},
            {"JigsawPay", RedeemAward::JigsawPay},
            {"Record", RedeemAward::GemRankScore},
            {"Rating_Config", OtherData::Rating_Config},
            {"contract", OtherData::contract},
        };
    }

    // Copied before any spoilt input arrives, because recover() puts this copy back.
    Value config = GameConfig::onlineConfig;
    Value offer = server::offersOf(server::kFirstGame).front().record();
    Value login, games, offers, order;
    Value delay =
        parseJson(R"({"type": "S2C_reg_login", "err": "RELOGIN MUST DELAY", "data": {"must_delay": 2}})");
    Value systemFrames = {"RO#1",          "HO#1709640000000", "NF#news",
                          "offline#bye@2", "FRESH_FLAG#",      "EVENT_CLOSE#"};
    // The type of each value decides how spoilSaves stores it: integers and other numbers go to
    // the preferences as such, everything else goes through LocalSave as text.
    Value saves = {
        {"LocalData",
         {{"OtherData", OtherData::defaults()},
          {"GameData", GameData::defaults()},
          {"RedeemAward", RedeemAward::defaults()},
          {"CardData", CardData::Info}}},
        {"uid", "someone"},
        {"lastShowReward", "1709630000.5"},
        {"rewardsInFlight", {{0, 100.0}, {1, 2.5}}},
        {"playerScore", 40},
        {"playerBestScore", 90},
        {"isNoAdNum", 1},
        {"1010000", 12},
        {"1010001", 96},
        {"settings_Volume", 1.0},
        {"settings_Vibration", "True"},
    };
    /// With the fields of every record that the plugin sends.
    Value record = parseJson(R"({
        "id": 7, "type": "t", "price": "1", "originalPrice": "2", "orderId": "o", "count": 1, "customId": "c",
        "expireTime": 1709640000000, "form": [{"field": "f", "name": "n", "comment": "c"}], "conf_id": 3,
        "condition": {"video": 1, "online_time": 60}, "currency": "USD", "amount": 1.5, "state": "s", "status": 1,
        "err": "e", "revenue": 0.25, "format": "icon", "action": "show", "number": 4, "productId": "p"})");
    Value pluginTexts = {"true", "false", "WinPanel", "1"};
};

/// One run of the game, fed with spoilt input, in which a player looks at the screens in between.
class Life {
public:
    // One seed drives both the mutations and the game's own random numbers, so a reported seed
    // brings back the same choices.
    Life(Driver& game, std::uint64_t seed) : game_(game), mutator_(seed) { random::seed(seed); }

    void live(int mutations)
    {
        // The loading screen is answered by a spoilt login first.
        watchForHang();
        // Without a connection the logins below would reach a game that is not waiting for them
        // yet.
        ASSERT_TRUE(eventually([] { return !NetWorkSocket::netWorkIsOffLine(); }));
        sendLogin(mutator_.structure(samples_.login));
        // The spoilt login may have been refused, so a good one follows and the visits start from
        // a game that is logged in.
        sendLogin(samples_.login);
        game_.step(2);

        // Counts whole visits, so a remainder is rounded up: 5 mutations still make one visit of
        // ten.
        for (; mutations > 0; mutations -= kMutationsPerVisit) {
            watchForHang();
            log::guarded([this] { visit(); });
        }
        spoilSaves();
    }

private:
    /// One kind of input, and the screen that is open while it arrives.
    struct Source {
        void (*open)(const Samples&);
        void (Life::*send)();
    };

    static void watchForHang()
    {
        // ITIMER_PROF counts the processor time of this process, and when it runs out SIGPROF ends
        // the process by default. Each call replaces the previous countdown, so the limit holds
        // for one visit and not for the whole life. The interval is left at zero, so the timer
        // does not repeat.
        const itimerval limit{.it_value = {.tv_sec = kHangSeconds}};
        setitimer(ITIMER_PROF, &limit, nullptr);
    }

    void visit()
    {
        // A row that stands twice is twice as likely. Of ten rows, logins, saved values and plugin
        // messages have two each; system frames, offers, orders and games have one.
        static constexpr Source kSources[] = {
            {[](auto&) {}, &Life::login},
            {[](auto&) {}, &Life::login},
            {[](auto&) {}, &Life::savedValues},
            {[](auto&) {}, &Life::savedValues},
            {[](auto&) {}, &Life::systemFrame},
            {[](auto&) { head().OpenGameSuccessView(true); }, &Life::pluginMessage},
            {[](auto&) { head().OpenGameOverTimePanel(); }, &Life::pluginMessage},
            {[](auto&) { head().openCashListPanel(); }, &Life::offers},
            {[](auto& samples) { head().OpenRedeemView(samples.offer); }, &Life::order},
            {[](auto&) {
                 GamesController::Instance->close();
                 GamesController::Instance->NetworkRequests();
             },
             &Life::games},
        };
        const Source& source = mutator_.anyOf(kSources);
        // State first, then panels, then the new screen: the screen should open on sound values
        // and not on what the last visit left behind.
        recover();
        closePanels();
        log::guarded([&] { source.open(samples_); });
        for (int sent = 0; sent < kMutationsPerVisit; ++sent) {
            // Guarded one by one, so that an input that throws does not cost the visit its
            // remaining ones.
            log::guarded([&] { (this->*source.send)(); });
            // A frame after each input lets the game act on it before the next one overwrites its
            // effect.
            game_.frame();
        }
        lookAround();
    }

    /// Or else the first value that cannot be read would keep all later ones from their readers.
    void recover()
    {
        LocalData::restoreDefaults();
        // Has to follow restoreDefaults, which would otherwise put the default level and game back
        // over those of the sample.
        GameData::Info = samples_.saves["LocalData"]["GameData"];
        GameConfig::onlineConfig = samples_.config;
        CardData::isQXJ_OPEN = true;
    }

    // The inputs.

    void login()
    {
        if (mutator_.oneIn(10))
            return sendReply(samples_.delay);
        // Only a login that somebody waits for brings settings and saved state.
        recover();
        ServerLogic::Instance().beginLogin([](auto*, bool) {}, nullptr);
        sendLogin(mutator_.structure(samples_.login));
    }

    void offers() { sendReply(samples_.offers); }

    void games()
    {
        // recover() has set the first game here, and an earlier reply may have chosen another;
        // each list should find none chosen.
        GameData::setInfoToInt("gameType", 0);
        sendReply(samples_.games);
    }

    void order()
    {
        // As if the order had just been sent.
        RedeemPanelView& panel = *RedeemPanelView::instance;
        auto& centre = Notificationcenter::getInstance();
        // Whether or not an earlier reply has used up the listener, removing and then adding it
        // leaves exactly one.
        centre.removeObjFormList(panel, "S2C_202202_duihuan", EventID::S2C_202202_duihuan);
        centre.addObjToList(panel, "S2C_202202_duihuan", EventID::S2C_202202_duihuan);
        sendReply(samples_.order);
    }

    void systemFrame() { sendFrame(mutator_.bytes(mutator_.anyOf(samples_.systemFrames))); }

    void pluginMessage()
    {
        const auto messages = AppsFlyerCallbackManager::messages();
        // Half of the records go out bare and half in a list of one, so that readers of either
        // form get something close to what they expect.
        const Value sample = mutator_.oneIn(2) ? samples_.record : Value::array({samples_.record});
        // One message in three carries a spoilt plain text, the others a spoilt record.
        SdkStandIn::send(mutator_.anyOf(messages).name,
                         mutator_.oneIn(3) ? mutator_.bytes(mutator_.anyOf(samples_.pluginTexts))
                                           : mutator_.json(sample));
    }

    void savedValues()
    {
        spoilSaves();
        // Memory is reset after the saves are spoilt and before they are loaded. Done after the
        // load, it would wipe out the very values under test.
        recover();
        // Marks the time as not loaded, so that the next GetLastShowReward reads the spoilt save.
        OtherData::lastShowReward = -1;
        LocalData::loadDataFromLocal();
    }

    void spoilSaves()
    {
        const Value saves = mutator_.structure(samples_.saves);
        // The mutator may have replaced the root as well. If it is now an array, its indices serve
        // as keys, and the real saves stay as they were.
        for (const auto& [key, value] : saves.items()) {
            // Has to be asked first, since is_number() is true for integers too.
            if (value.is_number_integer())
                preferences::setInt(key, value.get<int>());
            else if (value.is_number())
                preferences::setNumber(key, toFloat(value));
            else
                LocalSave::setItem(key, mutator_.oneIn(20) ? mutator_.bytes(toText(value)) : toText(value));
            // Spoils the entry in the form in which it is stored, beneath LocalSave, so that its
            // reading is tested and not just the value it yields.
            if (mutator_.oneIn(50))
                preferences::setString(key, mutator_.bytes(preferences::getString(key)));
        }
    }

    void sendLogin(Value body)
    {
        const auto zip = "/data/game_settings_info/zip"_json_pointer;
        // The mutator may have removed the settings or put a plain value in their place. Only an
        // object or a list is packed; anything else goes out as it is.
        if (body.contains(zip) && body[zip].is_structured())
            body[zip] = toBase64(Utils::zlibCompress(toJson(body[zip])));
        log::guarded([&] { sendFrame(toJson({{"status", 200}, {"body", body}})); });
    }

    // Wraps the body before spoiling it, so that the status and the envelope can be hit too.
    void sendReply(const Value& body) { sendFrame(mutator_.json({{"status", 200}, {"body", body}})); }

    void sendFrame(const std::string& text)
    {
        // Half of the frames arrive as plain text. The others are scrambled with the app's secret,
        // as binary ones are expected to be, and one in ten of those is damaged afterwards, so
        // that the unscrambling itself meets bad bytes.
        if (mutator_.oneIn(2))
            return NetWorkSocket::Instance().OnMessageRecv(text);
        const std::string frame = scrambled(text, Basic::appSecret());
        NetWorkSocket::Instance().OnBinaryRecv(mutator_.oneIn(10) ? mutator_.bytes(frame) : frame);
    }

    // The player.

    static void closePanels()
    {
        Global::closeLoading();
        // Walks over a copy of the names, because closing a panel may take its name out of the
        // list.
        for (const std::string& name : std::vector(PanelManager::panelNames))
            Global::PanelManager->close_eff(*PanelManager::savePanel.at(name));
    }

    void lookAround()
    {
        // The first sight opens nothing, so the taps fall on whatever the inputs have left on the
        // screen.
        static constexpr void (*kSights[])() = {
            [] {},
            [] { GamesController::Instance->nextLevel(); },
            [] { head().OpenGameSuccessView(true); },
            [] { head().OpenGameBounsPanel(); },
            [] { head().OpenResultPanel(1); },
            [] { head().OpenGameFailPanel(); },
            [] { head().OpenHintPanel(); },
            [] { head().openCashListPanel(); },
            [] { head().openGuidepanel(); },
            [] { head().openSkinsListPanel(); },
            [] { head().OpenShopPanel(); },
            [] { head().OpenSettingPanel(); },
            [] { head().OpenContactUs(); },
        };
        log::guarded(mutator_.anyOf(kSights));
        for (int taps = 0; taps < kTapsPerSight; ++taps) {
            for (int frames = 0; frames < kLongFramesPerTap; ++frames)
                scene::runFrame(clock::kLongestFrame);
            // Collects what would be drawn, so that spoilt texts and sizes pass through that code
            // as well.
            drawn_.collect();
            // With no panel open the tap goes to the game as a press, which is held until the
            // release after the last tap.
            log::guarded([this] { PanelManager::panelNames.empty() ? game_.press() : tapTopPanel(); });
        }
        game_.release();
    }

    void tapTopPanel()
    {
        // The name added last belongs to the panel on top, the one that a player could reach.
        auto buttons = PanelManager::savePanel.at(PanelManager::panelNames.back())->getAll<Button>();
        std::erase_if(buttons, [](const Button* button) { return !button->object().isVisible(); });
        // The check is needed: anyOf takes a remainder by the list's size, which for an empty list
        // would be a division by zero.
        if (!buttons.empty())
            mutator_.anyOf(buttons)->onPointerTap();
    }

    Driver& game_;
    Mutator mutator_;
    Samples samples_;
    DrawList drawn_;
};

using Mutations = Journey;

TEST_F(Mutations, OfFramesPluginMessagesAndSavesNeitherCrashNorHangTheGame)
{
    expectError("");
    std::mt19937_64 seeds(stressSeed());
    const int all = stressRounds(kUsualMutations);
    // Stops at the first failure, so that the trace still names the place. A total of 2500 would
    // make lives of 1000, 1000 and 500.
    for (int done = 0; done < all && !HasFailure(); done += kMutationsPerLife) {
        SCOPED_TRACE(testing::Message() << "seed " << stressSeed() << ", after " << done << " mutations");
        // The seed is drawn in the capture, before the life's own process runs. Drawn inside it,
        // the generator here would not move on, and each life would repeat the same mutations.
        earlierRun([&, seed = seeds()] {
            // It never answers, so that all that the game hears is the test's.
            const ScriptedServer server;
            Life(launch(toJson({{"version", {{"host", server.address()}}}})), seed)
                .live(std::min(kMutationsPerLife, all - done));
            // Since errors pass, make sure that the input does get through to its readers.
            if (done == 0 && all >= kMutationsPerLife) {
                for (const char* sign : {"updateGMSwitch", "游戏列表", "props: ", "这个是兑换成功了",
                                         AppsFlyerCallbackManager::TAG.data()})
                    EXPECT_TRUE(log().has(sign)) << sign;
            }
        });
    }
}

/// What only a long run comes across.
TEST_F(Mutations, AnAbsurdLevelOrSizeOfFlightIsPlayable)
{
    constexpr int kLastLevel = std::numeric_limits<int>::max();
    start(R"({"sdk": {"rewardSwitch": false}})");
    GameData::setInfoToInt("currentLevel", kLastLevel - 1);
    GameController::Instance->LoadLevel(GameData::Level());
    GamesController::Instance->nextLevel();
    // The first step reaches the largest int, and the second has to stay there instead of
    // overflowing.
    GamesController::Instance->nextLevel();
    EXPECT_EQ(GameData::Level(), kLastLevel);

    head().createDia(100'000, 7, "OpenResultPanel");
    // 100'000 are asked for, but the number of objects in flight has to stay bounded, while the
    // full 7 coins still arrive.
    ASSERT_LT(head().animationBase->children().size(), 1000);
    game().until([] { return RedeemAward::getCurrentCoin() == 7; }, "the coins to land");
}

} // namespace
} // namespace tumblor::test
