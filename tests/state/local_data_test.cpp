/*
 * Checks the saved state document over its whole life: the sections are loaded from LocalSave,
 * changed through their own methods, written back under "LocalData" and, once the install has met
 * the server's copy, sent to the server. The sections are static and outlive a reload, so tests
 * call LocalData::restoreDefaults() or LocalSave::clear() where memory or storage must start
 * afresh. The last tests lay the server's online settings over the built-in tuning.
 */
#include "state/local_data.hpp"

#include "engine/system/database.hpp"
#include "engine/system/preferences.hpp"
#include "engine/system/random.hpp"
#include "foundation/basic.hpp"
#include "foundation/bytes.hpp"
#include "foundation/net_work.hpp"
#include "net/net_work_ctrl.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "support/captured_log.hpp"
#include "support/saved_state.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <limits>
#include <thread>

namespace tumblor {
namespace {

using test::receiveSettings;
using test::savedState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A stored document without the met mark counts as an existing player's, so after this call the
// install mirrors its state.
void startWith(std::string_view document)
{
    LocalSave::setItem("LocalData", document);
    LocalData::init();
}

/// Starts as an install whose state has met the server's copy in an earlier run: it is the one whose
/// progress the balance and level rules keep.
void startAsAnInstallThatHasMetTheCopy()
{
    LocalSave::setItem(LocalData::kServerCopyMetKey, "1");
    LocalData::init();
}

// Requests that still wait for a reply. The tests rely on none arriving, so a rise by one means
// that one document was sent.
std::size_t unanswered()
{
    return NetWorkCtrl::Instance().unanswered();
}

TEST(StateDocument, HasItsSectionsAndKeysInOrderWithDoublesAsDoubles)
{
    LocalData::init();
    LocalData::saveDataToLocal();
    const std::string text = LocalSave::getItem("LocalData");
    EXPECT_THAT(text, testing::StartsWith(R"({"CardData":{"today_stage":0},"OtherData":{"isRating":0,)"));
    EXPECT_THAT(text,
                HasSubstr(R"("login_day":1},"LocalData":{},"GameData":{"musicSetting":{"bgm":1,"eff")"));
    EXPECT_THAT(text, HasSubstr(R"("usedToolLevel":0.0},"currentThemeIndex":-1,)"));
    EXPECT_THAT(
        text, testing::EndsWith(R"("guilian":false}},"RedeemAward":{"allDiamon":0.0,"allCardDiamon":0,)"
                                R"("allCoin":0,"totalCount":0,"todayCount":0,"cardNew":false},"Word":{}})"));
}

TEST(StateDocument, EveryChangeIsSavedAndOnlyThoseOfTheMirroredKindAreSent)
{
    // The server's copy comes first because nothing is sent before it has arrived, and the rows
    // after it depend on that. The redeem row calls a method named like a question, which
    // nevertheless saves and sends.
    const struct {
        const char* change;
        void (*make)();
        std::size_t sent;
    } cases[] = {
        {"server's copy", [] { LocalData::loadDataFromServer(Value::object()); }, 0},
        {"level", [] { GameData::Level(4); }, 1},
        {"play", [] { GameData::AddPlayGameNum(1); }, 1},
        {"continue", [] { GameData::AddResurrectionNum(1); }, 1},
        {"redeem", [] { GameData::isHaveRedeem(); }, 1},
        {"diamonds", [] { RedeemAward::updateDiamondNum(1.5, RedeemAward::kAdd); }, 1},
        {"coins", [] { RedeemAward::updateCoidNumber(7, RedeemAward::kSpend); }, 1},
        {"sign-in", [] { OtherData::SignInToday(); }, 1},
        {"collected", [] { RedeemAward::localUpdateCoidNumber(2, 3); }, 0},
        {"host", [] { OtherData::nextURL("wss://example.org"); }, 0},
    };

    LocalData::init();
    for (const auto& row : cases) {
        const std::size_t before = NetWorkCtrl::Instance().unanswered();
        // Empties the storage, so the document can be back only if the change itself saved it.
        // This also removes the met mark, yet later rows still send: the running game keeps that
        // knowledge in memory.
        LocalSave::clear();
        row.make();
        EXPECT_EQ(LocalSave::getItem("LocalData"), LocalData::document()) << row.change;
        EXPECT_EQ(NetWorkCtrl::Instance().unanswered() - before, row.sent) << row.change;
    }
}

// A new install that sent its state before it had seen the server's copy would write over the player's
// progress. So nothing goes out until a login has handed that copy over, even one that holds nothing.
TEST(StateDocument, IsMirroredOnlyOnceALoginHasBroughtTheServersCopy)
{
    LocalData::init();
    GameData::Level(3);
    RedeemAward::updateDiamondNum(2, RedeemAward::kAdd);
    EXPECT_EQ(NetWorkCtrl::Instance().unanswered(), 0);
    EXPECT_EQ(savedState()["GameData"]["currentLevel"], 3);

    // An empty copy opens the way too, but its arrival sends nothing; the next change does.
    LocalData::loadDataFromServer(Value::object());
    EXPECT_EQ(NetWorkCtrl::Instance().unanswered(), 0);
    GameData::AddPlayGameNum(1);
    EXPECT_EQ(NetWorkCtrl::Instance().unanswered(), 1);
}

// An install that has met the copy keeps it current in every later run, also in one whose logins all meet
// update notices. Saves from before the mark was kept are an existing player's, who has met it.
TEST(StateDocument, AnInstallMirrorsFromTheStartOfEveryRunAfterTheOneThatMetTheServersCopy)
{
    // The fourth row leaves a saved document behind just as the second does, so init() must not
    // take a document alone as proof that the copy was met.
    const struct {
        const char* install;
        void (*earlierRuns)();
        bool mirrors;
    } cases[] = {
        {"a new one", [] {}, false},
        {"one with saves from before the mark", [] { LocalSave::setItem("LocalData", R"({"GameData":{}})"); },
         true},
        {"one that has met the copy",
         [] {
             LocalData::init();
             LocalData::loadDataFromServer(Value::object());
         },
         true},
        {"one that has played without meeting it",
         [] {
             LocalData::init();
             GameData::Level(2);
         },
         false},
    };
    for (const auto& [install, earlierRuns, mirrors] : cases) {
        // Without this the mark left by the third row would make the fourth mirror as well.
        LocalSave::clear();
        earlierRuns();
        LocalData::init(); // as the next run starts
        const std::size_t before = unanswered();
        GameData::Level(3);
        EXPECT_EQ(unanswered() - before, mirrors ? 1 : 0) << install;
    }
}

// What an install played before it ever met the server's copy is given up for the copy, balances too, as a
// new install would take it; unless the copy is at a lower level than that play.
TEST(StateDocument, AnInstallThatHasNeverMetTheCopyTakesItWholeUnlessItIsAtALowerLevel)
{
    const test::CapturedLog log;
    // Level 9 is above the local 2, so the copy is taken whole: the one play goes back to 0 and
    // the balances become 70.5 and 800, although both were above zero. Level 1 is below 2, so the
    // play, the 10 and the 5 stay.
    const struct {
        int onServer, levelAfter, playedAfter;
        double diamondsAfter;
        int coinsAfter;
    } cases[] = {{9, 9, 0, 70.5, 800}, {1, 2, 1, 10, 5}};

    for (const auto& row : cases) {
        SCOPED_TRACE(row.onServer);
        LocalSave::clear();
        LocalData::init();
        // Resets the sections in memory, so the level, plays and balances of the row before do not
        // count in this one.
        LocalData::restoreDefaults();
        GameData::Level(2);
        GameData::AddPlayGameNum(1);
        RedeemAward::localUpdateCoidNumber(10, 5);
        OtherData::nextURL("ws://127.0.0.1:8080/next"); // as the login's reply gives it
        const Value copy = {{"GameData", {{"currentLevel", row.onServer}}},
                            {"RedeemAward", {{"allDiamon", 70.5}, {"allCoin", 800}}}};
        LocalData::loadDataFromServer({{"LocalData", toJson(copy)}});

        const Value saved = savedState();
        EXPECT_EQ(saved["GameData"]["currentLevel"], row.levelAfter);
        EXPECT_EQ(saved["GameData"]["playGameNum"], row.playedAfter);
        EXPECT_EQ(saved["RedeemAward"]["allDiamon"], row.diamondsAfter);
        EXPECT_EQ(saved["RedeemAward"]["allCoin"], row.coinsAfter);
        EXPECT_EQ(OtherData::nextURL(), "ws://127.0.0.1:8080/next");
    }
    EXPECT_EQ(log.count("The server's copy of the state, at level 1, is passed over: it is at a lower level; "
                        "the local state is at level 2"),
              1);
    EXPECT_EQ(log.count("is passed over"), 1);
}

TEST(StateDocument, IsNotOverwrittenBeforeItHasBeenLoaded)
{
    // Nothing has called init() here. The save must throw rather than write sections that were not
    // loaded over the stored text.
    LocalSave::setItem("LocalData", "precious");
    EXPECT_ANY_THROW(LocalData::saveDataToLocal());
    EXPECT_EQ(LocalSave::getItem("LocalData"), "precious");
}

TEST(StateDocument, IsMergedOverTheDefaultsAndKeepsUnknownKeys)
{
    startWith(R"({"GameData": {"currentLevel": -3, "showedDanger": 1, "future": 7,
                               "ballSkinPermission": {"lanqiu": true}},
                  "OtherData": "{\"isRating\": 1}"})");
    // The -3 is raised to 0 on reading alone; the record saved below still holds it.
    EXPECT_EQ(GameData::Level(), 0);
    EXPECT_EQ(OtherData::getInfoToInt("isRating"), 1);
    EXPECT_TRUE(GameData::ballSkinPermission("lanqiu") && GameData::ballSkinPermission("default"));

    GameData::AddPlayGameNum(2);
    const Value record = savedState()["GameData"];
    EXPECT_EQ(record["playGameNum"], 2);
    EXPECT_EQ(record["currentLevel"], -3);
    EXPECT_EQ(record["showedDanger"], 0);
    EXPECT_EQ(record["future"], 7);
}

TEST(StateDocument, ABadSectionIsSkippedAndTheOthersLoad)
{
    const test::CapturedLog log;
    startWith(R"({"CardData": null, "OtherData": [], "GameData": {"currentLevel": 3.5},
                  "RedeemAward": {"allCoin": "many"}})");
    // The three are the null, the list and the text "many". The level 3.5 is not among them: it is
    // rounded to 4.
    EXPECT_EQ(log.count("Cannot load"), 3);
    EXPECT_EQ(GameData::Level(), 4);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 0);

    startWith("{broken");
    EXPECT_EQ(log.count("Cannot load"), 4);
}

TEST(StateDocument, AFieldThatCannotBeReadIsItsDefaultAndTheFieldsBesideItLoad)
{
    const test::CapturedLog log;
    startWith(R"({"GameData": {"currentLevel": "abc", "isFirstEntry": {"x": 1}, "playGameNum": 12,
                               "userName": ["Ada"], "isGuide": {}, "musicSetting": {"eff": "loud", "bgm": 0},
                               "ballSkinPermission": "{\"lanqiu\": true}"},
                  "RedeemAward": {"allCoin": "abc", "allDiamon": 2161.5},
                  "OtherData": {"isRating": [], "rating_interval": 2}})");
    // The seven are currentLevel, isFirstEntry, userName, isGuide, eff, allCoin and isRating. The
    // nested eff fails alone and leaves bgm at the stored 0, and permissions held as JSON text are
    // read without complaint.
    EXPECT_EQ(log.count("Cannot load the field"), 7);
    EXPECT_EQ(GameData::Level(), 0);
    EXPECT_EQ(GameData::getInfoToInt("isFirstEntry"), 0);
    EXPECT_EQ(GameData::getInfoToInt("playGameNum"), 12);
    EXPECT_EQ(GameData::getInfoToText("userName"), "");
    EXPECT_TRUE(GameData::getInfoToBool("isGuide"));
    EXPECT_EQ(GameData::musicSetting("eff"), 1);
    EXPECT_EQ(GameData::musicSetting("bgm"), 0);
    EXPECT_TRUE(GameData::ballSkinPermission("lanqiu") && GameData::ballSkinPermission("default"));
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 0);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 2161.5);
    EXPECT_EQ(OtherData::getInfoToInt("isRating"), 0);
    EXPECT_EQ(OtherData::getInfoToInt("rating_interval"), 2);

    LocalData::restoreDefaults();
    startWith(R"({"GameData": {"currentLevel": 1e12, "resurrectionNum": -3000000000, "playGameNum": "8"},
                  "RedeemAward": {"allCoin": 2147483648, "allDiamon": 5}})");
    // The count stays at seven: a number out of range is pinned to the nearest int, so 2147483648
    // becomes 2147483647, and the text "8" is read as a number.
    EXPECT_EQ(log.count("Cannot load the field"), 7);
    EXPECT_EQ(GameData::Level(), std::numeric_limits<int>::max());
    EXPECT_EQ(GameData::getInfoToInt("resurrectionNum"), std::numeric_limits<int>::min());
    EXPECT_EQ(GameData::getInfoToInt("playGameNum"), 8);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), std::numeric_limits<int>::max());
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 5);
}

/// Whatever has come to harm in the file, what it held is still there after the next save.
TEST(StateDocument, ADocumentThatCannotBeReadIsKeptAsideBeforeASaveWritesOverIt)
{
    engine::random::seed(1);
    Basic::nativeType = "store";
    // A key, filler, a cipher text that is no whole number of blocks, filler and an iv.
    const std::string badCipher = "-" + NetWork::addSalt(toBase64("keykeykefillAAAAAAAAAAAAfillivivivi1"));
    // Changes one character of the payload. Index 0 is the mark, so in a text of 54 characters
    // place is 27, and 26 % 9 is 8: that is salt, and the change moves on to 28. A change to salt
    // would do no damage at all.
    const auto oneChanged = [](std::string text) {
        std::size_t place = text.size() / 2;
        // One in nine characters after the mark is salt, which the reading drops.
        place += (place - 1) % 9 == 8;
        text[place] = text[place] == 'A' ? 'B' : 'A';
        return text;
    };
    // sql is the expression that takes the place of the stored value; where it is ?1, text makes
    // the bound value from the scrambled original. The cut takes nine characters, which are one of
    // salt and eight of the payload, so what is left still has a length that base64 allows.
    const struct {
        const char* damage;
        std::string sql;
        std::function<std::string(const std::string&)> text;
    } cases[] = {
        {"a character changed", "?1", oneChanged},
        {"cut short", "?1", [](const std::string& text) { return text.substr(0, text.size() - 9); }},
        {"a number", "50183599", nullptr},
        {"bytes", "x'00ff7b22'", nullptr},
        {"NULL", "NULL", nullptr},
        {"a bad cipher text", "?1", [&](const std::string&) { return badCipher; }},
    };

    for (const auto& [damage, sql, text] : cases) {
        SCOPED_TRACE(damage);
        const test::TempFolder folder;
        const std::filesystem::path file = folder.path() / "preferences.db";
        engine::preferences::open(file);
        LocalData::restoreDefaults();
        LocalData::init();
        RedeemAward::localUpdateCoidNumber(2161, 50'183'599);
        GameData::setInfoToInt("currentLevel", 126);
        LocalData::saveDataToLocal();

        // Turns the preferences away from the file while the test reads and damages it through
        // connections of its own.
        engine::preferences::open(":memory:");
        const auto stored = [&](const char* key) {
            engine::Database database(file);
            return database.run("SELECT value FROM preferences WHERE key = ?", {key});
        };
        const std::string scrambled = std::get<std::string>(stored("LocalData").at(0).at(0));
        const std::string update = "UPDATE preferences SET value = " + sql + " WHERE key = 'LocalData'";
        if (text)
            engine::Database(file).run(update, {text(scrambled)});
        else
            engine::Database(file).run(update);
        const auto before = stored("LocalData");

        const test::CapturedLog log;
        // Stands for a new process: otherwise level 126 would still be in memory and hide the
        // failed load.
        LocalData::restoreDefaults();
        engine::preferences::open(file);
        LocalData::init();
        // The second load meets the same damage, but must not report it again or keep a second
        // copy.
        LocalData::loadDataFromLocal();
        EXPECT_THAT(log.errors(), Contains(HasSubstr("saved state")).Times(1));
        EXPECT_THAT(log.errors(), Contains(HasSubstr(R"(kept under "LocalData.damaged")")));
        EXPECT_EQ(GameData::Level(), 0);
        LocalData::saveDataToLocal();
        engine::preferences::open(":memory:");
        EXPECT_EQ(stored("LocalData.damaged"), before);
        EXPECT_THAT(stored("LocalData.damaged2"), testing::IsEmpty());
    }
}

/// One field that the game cannot read costs the player what it held, unless the document outlives the save.
TEST(StateDocument, AFieldThatCannotBeReadIsKeptWithItsDocumentBeforeASaveWritesOverIt)
{
    const struct {
        const char* section;
        const char* field;
        const char* stored;
    } cases[] = {
        {"RedeemAward", "allCoin", R"("41O77")"},
        {"GameData", "currentLevel", "[4]"},
        {"RedeemAward", "allDiamon", R"("364,0")"},
    };

    for (const auto& [section, field, stored] : cases) {
        SCOPED_TRACE(field);
        engine::preferences::open(":memory:");
        LocalData::restoreDefaults();
        const std::string document = std::string(R"({")") + section + R"(": {")" + field + R"(": )" + stored +
                                     R"(}, "OtherData": {"isRating": 1}})";
        const test::CapturedLog log;
        startWith(document);
        // The start loads the document a second time before anything is saved.
        LocalData::loadDataFromLocal();
        EXPECT_EQ(OtherData::getInfoToInt("isRating"), 1);
        EXPECT_TRUE(log.has(R"(kept under "LocalData.damaged")"));

        // This save writes over the document, the unreadable field included, so the copy must have
        // been kept by now.
        GameData::AddPlayGameNum(1);
        LocalData::loadDataFromLocal();
        EXPECT_EQ(engine::preferences::getString("LocalData.damaged"), document);
        EXPECT_FALSE(engine::preferences::has("LocalData.damaged2"));
        EXPECT_EQ(savedState()["GameData"]["playGameNum"], 1);
    }
}

TEST(StateDocument, TheServersCopyNeverOverwritesABalance)
{
    const Value copy = parseJson(R"({"GameData": {"currentLevel": 9},
                                     "RedeemAward": {"allDiamon": 70.5, "allCoin": 800}})");
    // With 10 and 5 both balances are above zero and the copy is passed over, level included. If
    // one of them is zero, the level is taken but both balances stay, even the zero. Only at 0 and
    // 0 do 70.5 and 800 come in.
    const struct {
        int diamonds, coins, levelAfter;
        double diamondsAfter;
        int coinsAfter;
    } cases[] = {{10, 5, 0, 10, 5}, {0, 5, 9, 0, 5}, {10, 0, 9, 10, 0}, {0, 0, 9, 70.5, 800}};

    const test::CapturedLog log;
    startAsAnInstallThatHasMetTheCopy();
    for (const auto& row : cases) {
        // The copy may come as an object or as JSON text. Each row runs with both, which is why
        // the one row that is passed over gives two log lines.
        for (const Value& member : {copy, Value(toJson(copy))}) {
            LocalData::restoreDefaults();
            RedeemAward::localUpdateCoidNumber(row.diamonds, row.coins);
            LocalData::loadDataFromServer({{"LocalData", member}});
            const Value saved = savedState();
            EXPECT_EQ(saved["GameData"]["currentLevel"], row.levelAfter);
            EXPECT_EQ(saved["RedeemAward"]["allDiamon"], row.diamondsAfter);
            EXPECT_EQ(saved["RedeemAward"]["allCoin"], row.coinsAfter);
        }
    }
    EXPECT_EQ(log.count("The server's copy of the state, at level 9, is passed over: both balances are above "
                        "zero; the local state is at level 0"),
              2);
    EXPECT_EQ(log.count("is passed over"), 2);
}

TEST(StateDocument, TheServersCopyNeverTakesALevelBack)
{
    // An unreadable level on the server loses to a readable local one, and an unreadable local
    // level gives way to the server's 8. Equal levels are no step back, so that copy is applied.
    const struct {
        Value local, onServer;
        bool applied;
    } cases[] = {{9, 8, false}, {9, "8", false}, {9, "eight", false},
                 {9, 9, true},  {9, 10, true},   {"nine", 8, true}};

    startAsAnInstallThatHasMetTheCopy();
    for (const auto& [local, onServer, applied] : cases) {
        SCOPED_TRACE(toJson(local) + " against " + toJson(onServer));
        LocalSave::clear();
        LocalData::restoreDefaults();
        GameData::Info["currentLevel"] = local;
        const Value copy = {{"OtherData", {{"isRating", 1}}}, {"GameData", {{"currentLevel", onServer}}}};
        LocalData::loadDataFromServer({{"LocalData", toJson(copy)}});
        EXPECT_EQ(savedState()["GameData"]["currentLevel"], applied ? onServer : local);
        EXPECT_EQ(savedState()["OtherData"]["isRating"], applied ? 1 : 0);
    }
}

TEST(StateDocument, ANewAccountsEmptyAnswersAreSkippedAndABrokenCopyIsLogged)
{
    const test::CapturedLog log;
    LocalData::init();
    // An empty zip means that no settings came with it, so the hash beside it must not be stored
    // either.
    LocalData::saveGameSetting(missing());
    LocalData::saveGameSetting({{"zip", ""}, {"hash", "ignored"}});
    LocalData::loadDataFromServer(missing());
    LocalData::loadDataFromServer(Value::object());
    EXPECT_EQ(LocalData::getGameSettingHash(), "");
    EXPECT_EQ(log.count("Cannot load"), 0);

    LocalSave::clear();
    LocalData::loadDataFromServer({{"LocalData", "{broken"}});
    EXPECT_EQ(log.count("Cannot load"), 1);
    EXPECT_TRUE(has(savedState(), "GameData"));
}

TEST(StateDocument, EmptiedSectionsCanBeANewPlayersAgain)
{
    LocalData::init();
    const std::string fresh = LocalData::document();
    LocalData::emptySections();
    // Emptied sections have no defaults to fall back on, so reading the level throws until
    // restoreDefaults() has run.
    EXPECT_ANY_THROW(GameData::Level());
    EXPECT_THAT(LocalData::document(), HasSubstr(R"("GameData":{},"RedeemAward":{})"));
    LocalData::restoreDefaults();
    EXPECT_EQ(LocalData::document(), fresh);
}

TEST(StateDocument, NoSavedCoinIsLostWhenTheProcessIsKilled)
{
    const test::TempFolder folder;
    Basic::nativeType = "store";
    // Shared between the processes, so what a player has counted is still there for the test after
    // the kill. An ordinary variable would be copied by fork().
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    // Runs in each player after the fork, and in the test once the last player is dead, so no open
    // connection to this file is carried across fork().
    const auto start = [&] {
        engine::preferences::open(folder.path() / "preferences.db");
        LocalData::init();
    };

    // Each life goes on from the one before; the longer ones span a checkpoint of the journal.
    for (const int goal : {1, 20, 1100, 1101, 2300}) {
        const pid_t player = fork();
        if (player == 0) {
            // It plays until it is killed, however long the machine takes, but not past the test.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            start();
            // Fewer coins than the lives before had counted means that a finished save was lost.
            // _exit() leaves at once, without running the rest of the test program in the child.
            if (RedeemAward::getCurrentCoin() < saved)
                _exit(1);
            // saved is raised after the coin has been stored, so it can lag behind the file by one
            // but not run ahead of it.
            for (;; saved = RedeemAward::getCurrentCoin())
                RedeemAward::localUpdateCoidNumber(0, 1);
        }
        // Waits for the goal and for at least one new coin: if a life ended at 1150, the goal 1101
        // is already met, so the wait is for 1151. A waitpid() of 0 means that the player is still
        // running.
        for (const int before = saved; saved < std::max(goal, before + 1); std::this_thread::yield())
            ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0) << "the player stopped before " << goal;
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
    }
    start();
    // One coin more than counted is right when the kill fell between the save and the count.
    EXPECT_THAT(RedeemAward::getCurrentCoin() - saved, testing::AnyOf(0, 1));
}

TEST(OnlineSettings, AreLaidOverTheTuningAndReplaceTheRest)
{
    LocalData::init();
    // This tuning has no built-in value, so reading it before the settings arrive throws.
    EXPECT_ANY_THROW(GameConfig::levelStageList());
    receiveSettings(R"({"onlineConfig": {"output2": [30, 25], "inter_new_user": 6.5, "interPlayRestart": 1,
                                         "levelStage": [1, 2], "fly_number": null, "output1": "abc"},
                        "contract": {"url": "there"}, "link": "x"})");
    // The two numbers sent replace the first two of the list, and the built-in 10 stays third.
    EXPECT_THAT(GameConfig::diamond_multiple_mid(), ElementsAre(30, 25, 10));
    EXPECT_EQ(GameConfig::interNewUser(), 6);
    EXPECT_TRUE(GameConfig::interPlayRestart());
    EXPECT_THAT(GameConfig::levelStageList(), ElementsAre(1, 2));
    // A null leaves the built-in 50, while a text where a list belongs throws when it is read.
    EXPECT_EQ(GameConfig::fly_number(), 50);
    EXPECT_ANY_THROW(GameConfig::diamond_multiple_number());
    EXPECT_THAT(OtherData::contract, ElementsAre(testing::Pair("url", "there")));
    EXPECT_EQ(OtherData::small_link, "\"x\"");
    EXPECT_EQ(LocalData::getGameSettingHash(), "h1");
    EXPECT_THAT(LocalSave::getItem("game_settings"), HasSubstr("h1"));
}

TEST(OnlineSettings, TuningThatIsNoMapIsIgnoredAndLaterSectionsStillGetTheirs)
{
    const test::CapturedLog log;
    LocalData::init();
    receiveSettings(R"({"onlineConfig": [1], "CoinPay": [{"balance": 10, "pay": [3, 3]}]})");
    EXPECT_TRUE(log.has("onlineConfig is ignored"));
    EXPECT_EQ(GameConfig::base_coin_number(), 100);
    // Both ends of pay are 3, so the random pick has one possible result.
    EXPECT_EQ(RedeemAward::randomCoinNum(), 3);
}

} // namespace
} // namespace tumblor
