#include "state/local_data.hpp"

#include "engine/system/preferences.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils/codec.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "net/socket_send.hpp"
#include "state/card_data.hpp"
#include "state/game_data.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"
#include "state/readable_fields.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tumblor {
namespace {

/// The document's key, both among the device's preferences and among the account's on the server.
constexpr const char* kDocumentKey = "LocalData";
constexpr const char* kSettingsKey = "game_settings";

/// The sections, in the order of the document.
std::vector<std::unique_ptr<BFormat>> allTagInfo;

/// Whether a login, of this run or an earlier one, has handed the server's copy to this install's state.
/// Until then a mirror could write a new install's state over the progress that the copy holds.
bool serverCopyMet = false;

constexpr const char* kMet = "1";
constexpr const char* kNotMet = "0";

/// Saves from before the mark was kept are an existing player's, whose install has met the copy; only an
/// install that starts with no saved state has not. The mark is written before anything else can be.
bool readServerCopyMet()
{
    if (const std::string mark = LocalSave::getItem(LocalData::kServerCopyMetKey); !mark.empty())
        return mark != kNotMet;
    const bool met = engine::preferences::typeOf(kDocumentKey) != engine::preferences::Type::Absent;
    LocalSave::setItem(LocalData::kServerCopyMetKey, met ? kMet : kNotMet);
    return met;
}

void markServerCopyMet()
{
    if (!std::exchange(serverCopyMet, true))
        LocalSave::setItem(LocalData::kServerCopyMetKey, kMet);
}

/// Runs one step of a load, so that what is wrong with it costs that step and no more. Answers whether it
/// went well.
template <class Step>
bool attempt(const std::string& what, const Step& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        UtilsLog::logError("Cannot load " + what + ": " + failure.what());
        return false;
    }
}

/// Hands each section its part of a document. Answers whether every section took the whole of its part.
bool applyDocument(const Value& document)
{
    const int leftOut = fieldsLeftOut();
    bool whole = true;
    for (const auto& section : allTagInfo)
        whole = attempt("the section " + section->getTag(), [&] { section->toObj(document); }) && whole;
    return whole && fieldsLeftOut() == leftOut;
}

/// Keeps the stored document as it is, before a save writes over it: somebody may yet rescue what is in it.
/// `why` it cannot be loaded is empty when that has been logged already.
void keepAside(const std::string& why)
{
    const auto [key, isNew] = engine::preferences::keepAside(kDocumentKey);
    const std::string where = '"' + key + '"';
    if (!isNew)
        UtilsLog::log("The saved state still cannot be loaded; it was kept under " + where);
    else if (why.empty())
        UtilsLog::log("The saved state did not load whole, and is kept under " + where);
    else
        UtilsLog::logError("Cannot load the saved state, which is kept under " + where + ": " + why);
}

/// The server's copy of the state document among the account's preferences, or none for a new account.
/// Throws for one that cannot be read.
std::optional<Value> copyAmong(const Value& preferences)
{
    if (toText(preferences).empty())
        return std::nullopt;
    const Value map = Utils::getDictionaryFromObj(preferences);
    if (!has(map, kDocumentKey))
        return std::nullopt;
    return Utils::getDictionaryFromObj(field(map, kDocumentKey));
}

/// The level that a state document's player record names, as written there, for the log.
std::string levelIn(const Value& document)
{
    try {
        const Value record = Utils::getDictionaryFromObj(field(document, GameData::Instance.getTag()));
        return toJson(field(record, "currentLevel"));
    } catch (const std::exception&) {
        return "unknown";
    }
}

void passOver(const Value& copy, std::string_view why)
{
    const Value local = {{GameData::Instance.getTag(), GameData::Info}};
    UtilsLog::log("The server's copy of the state, at level " + levelIn(copy) + ", is passed over: " +
                  std::string(why) + "; the local state is at level " + levelIn(local));
}

/// Gives up what an install played before it met the server's copy, for the copy: the state becomes a new
/// install's, with the address that this login has given.
void startAfresh()
{
    const std::optional<std::string> next = OtherData::nextURL();
    LocalData::restoreDefaults();
    if (next)
        OtherData::Info["nextURL"] = *next;
}

/// Whether the server's copy is from before the last level won: the link may have been down, or the process
/// killed before the mirror got through.
bool isOlder(const Value& document)
{
    if (!has(document, GameData::Instance.getTag()))
        return false;
    const Value record = Utils::getDictionaryFromObj(field(document, GameData::Instance.getTag()));
    if (!has(record, "currentLevel"))
        return false;
    // A local level that cannot be read is no reason to turn the copy down.
    const int level = toInt(field(record, "currentLevel"));
    bool older = false;
    attempt("the local level", [&] { older = level < GameData::getInfoToInt("currentLevel"); });
    return older;
}

} // namespace

LocalData LocalData::Instance;
Value LocalData::game_settings_info = {{"hash", ""}, {"zip", ""}};

void LocalData::init()
{
    allTagInfo.clear();
    allTagInfo.push_back(std::make_unique<CardData>());
    allTagInfo.push_back(std::make_unique<OtherData>());
    allTagInfo.push_back(std::make_unique<LocalData>());
    allTagInfo.push_back(std::make_unique<GameData>());
    allTagInfo.push_back(std::make_unique<RedeemAward>());
    allTagInfo.push_back(std::make_unique<Word>());
    LocalSave::getItem("renew");
    serverCopyMet = readServerCopyMet();
    loadDataFromLocal();
}

void LocalData::loadDataFromLocal()
{
    UtilsLog::log("账户维护：重新加载所有本地缓存数据");
    using engine::preferences::Type;
    const Type stored = engine::preferences::typeOf(kDocumentKey);
    if (stored == Type::Absent)
        return;
    Value document;
    try {
        if (stored != Type::String)
            throw std::invalid_argument("it is no text");
        if (engine::preferences::getString(kDocumentKey).empty())
            return;
        document = Utils::getDictionaryFromObj(Value(LocalSave::getItem(kDocumentKey)));
    } catch (const std::exception& failure) {
        keepAside(failure.what());
        return;
    }
    if (!applyDocument(document))
        keepAside("");
}

void LocalData::loadDataFromServer(const Value& preferences)
{
    const bool firstMeeting = !serverCopyMet;
    if (!firstMeeting && RedeemAward::getCurrentDiamond() > 0 && RedeemAward::getCurrentCoin() > 0) {
        std::optional<Value> copy;
        try {
            copy = copyAmong(preferences);
        } catch (const std::exception&) {
            copy = Value::object(); // at a level that cannot be read
        }
        if (copy)
            passOver(*copy, "both balances are above zero");
        return;
    }
    attempt("the account's preferences", [&] {
        const std::optional<Value> copy = copyAmong(preferences);
        if (!copy)
            return;
        if (isOlder(*copy))
            return passOver(*copy, "it is at a lower level");
        if (firstMeeting)
            startAfresh();
        applyDocument(*copy);
    });
    saveDataToLocal();
    markServerCopyMet();
}

void LocalData::saveDataToLocal()
{
    LocalSave::setItem(kDocumentKey, document());
}

void LocalData::saveDataToServer()
{
    const std::string text = document();
    LocalSave::setItem(kDocumentKey, text);
    if (serverCopyMet)
        SocketSend::C2S_preference(kDocumentKey, text, true);
}

std::string LocalData::document()
{
    if (allTagInfo.empty())
        throw std::logic_error("the state has not been loaded, and saving it would overwrite the player's");
    // Joined as text: a map of the sections would copy them all, many times a second.
    std::string text;
    for (const auto& section : allTagInfo) {
        text += text.empty() ? "{\"" : ",\"";
        text.append(section->getTag()).append("\":").append(toJson(section->getObj()));
    }
    text += '}';
    return text;
}

void LocalData::saveGameSetting(const Value& info)
{
    if (const std::string zip = toText(optionalField(info, "zip")); !zip.empty()) {
        game_settings_info["zip"] = zip;
        game_settings_info["hash"] = toText(optionalField(info, "hash"));
        LocalSave::setItem(kSettingsKey, toJson(info));
    }
    const std::string kept = toText(field(game_settings_info, "zip"));
    if (kept.empty())
        return;
    const Value settings = Utils::getDictionaryFromObj(parseJson(Utils::uncompress(kept)));
    for (const auto& section : allTagInfo)
        section->setGameSetting(settings);
}

void LocalData::loadGameSetting()
{
    // Not kept: with no hash to show, the first login of each run is sent the settings in full.
    LocalSave::getItem(kSettingsKey);
}

std::string LocalData::getGameSettingHash()
{
    return toText(field(game_settings_info, "hash"));
}

void LocalData::emptySections()
{
    RedeemAward::Info = GameData::Info = OtherData::Info = Value::object();
}

void LocalData::restoreDefaults()
{
    RedeemAward::Info = RedeemAward::defaults();
    GameData::Info = GameData::defaults();
    OtherData::Info = OtherData::defaults();
}

} // namespace tumblor
