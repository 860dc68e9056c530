#pragma once

#include "server/local_server.hpp"

namespace tumblor {

/// Points the client at the config's "host" and gives null, or else starts the local server and points the
/// client at that. The preferences have to be open. Throws for a host or a secret that cannot work.
std::unique_ptr<LocalServer> chooseServer(const Value& config, const std::filesystem::path& dataFolder);

/// Closes the link, and waits a moment for the server to take what was sent last.
void leaveServer();

} // namespace tumblor
