#pragma once

#include "desktop/folder_lock.hpp"
#include "desktop/options.hpp"
#include "desktop/plugins.hpp"
#include "foundation/value.hpp"

#include <memory>
#include <optional>

namespace tumblor {

class LocalServer;

/// The whole game without its window: the saves, the stand-ins for the plugins and the server, and the scene.
/// There can be one in the life of a process.
class App {
public:
    /// Reads the config and opens the saves. Throws, with one clear line, for a bad config file or data
    /// folder, and for one that another copy of the game is using.
    explicit App(const Options& options);
    ~App();

    /// Starts the stand-ins and builds the scene. From then on engine::scene::runFrame moves the game.
    void start(Desktop desktop = Desktop::Absent);

    /// What plays the native plugins, once started; their answers may be changed while the game runs.
    DesktopPlugins& plugins() { return plugins_.value(); }

    /// The config file merged over the packaged default.
    const Value& config() const { return *config_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    /// Null before start(), and when the config names a host.
    LocalServer* localServer() const { return localServer_.get(); }

private:
    /// Held until everything else has gone.
    std::optional<FolderLock> lock_;
    std::unique_ptr<Value> config_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<LocalServer> localServer_;
    std::optional<DesktopPlugins> plugins_;
};

} // namespace tumblor
