#include "desktop/app.hpp"

#include "desktop/paths.hpp"
#include "desktop/server_choice.hpp"
#include "desktop/user_locale.hpp"
#include "engine/system/device.hpp"
#include "engine/system/preferences.hpp"
#include "engine/system/random.hpp"
#include "engine/system/resources.hpp"
#include "templates/scene.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tumblor {
namespace {

/// A value must be of the kind that the default has under the same key, so that a slip shows at the start.
void checkKinds(const Value& config, const Value& defaults, const std::string& where)
{
    // Whole and fractional numbers both count as "number", so 3 may replace 0.5, but the text "3"
    // may not. A key that the defaults lack is let through unchecked.
    if (std::string_view(config.type_name()) != defaults.type_name())
        throw std::runtime_error(fmt::format("{} should be a JSON {}", where, defaults.type_name()));
    if (config.is_object())
        for (const auto& [key, value] : config.items())
            if (defaults.contains(key))
                checkKinds(value, defaults.at(key), fmt::format("{}: \"{}\"", where, key));
}

Value loadConfig(const std::filesystem::path& file)
{
    Value config = Value::parse(engine::resources::read("Data/Config"));
    if (file.empty())
        return config;

    const std::string where = "the config file " + file.string();
    std::ifstream stream(file);
    // On Linux a directory can be opened like a file and fails only when read, so it is ruled out
    // by name.
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read " + where);
    std::ostringstream text;
    text << stream.rdbuf();
    Value changes;
    try {
        changes = parseJson(text.str());
    } catch (const Value::parse_error&) {
        // The parser's own message would quote the file, which may hold a secret.
        throw std::runtime_error(where + " is not valid JSON");
    } catch (const std::invalid_argument&) {
        throw std::runtime_error(where + " nests too deeply");
    }
    checkKinds(changes, config, where);
    // merge_patch removes a key whose new value is null; checkKinds has by now refused null
    // wherever the default is something else.
    config.merge_patch(changes);
    return config;
}

void makeFolder(const std::filesystem::path& folder)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), failure.message()));
}

} // namespace

App::App(const Options& options)
    : dataFolder_(options.data.empty() ? paths::defaultDataFolder() : options.data)
{
    // Has to come first, since loadConfig reads the packaged config from the mounted resources.
    paths::mountResources();
    config_ = std::make_unique<Value>(loadConfig(options.config));
    makeFolder(dataFolder_);
    // The folder must exist by now, as the lock's file is made in it, and the lock must be held
    // before the preferences are opened there.
    lock_.emplace(dataFolder_);
    try {
        engine::preferences::open(dataFolder_ / "preferences.db");
    } catch (...) {
        lock_->withdraw();
        throw;
    }
    if (options.seed)
        engine::random::seed(*options.seed);
}

App::~App()
{
    // Runs before the members are destroyed, so a local server is still there to take the last
    // messages.
    leaveServer();
}

void App::start(Desktop desktop)
{
    // The config spells it like "pt_BR"; the culture gets "pt-BR".
    engine::device::culture = toText(field(deviceInformation(config()), "local"));
    std::ranges::replace(engine::device::culture, '_', '-');
    plugins_.emplace(*config_, desktop);
    localServer_ = chooseServer(config(), dataFolder_);
    templates::buildScene();
}

} // namespace tumblor
