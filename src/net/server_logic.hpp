#pragma once

#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace tumblor {

/// Logs the client in on every new socket: it registers, asks for the login, and writes the reply into the
/// player's records.
class ServerLogic : public Listener {
public:
    /// Gets the target back once the login has been answered.
    using LoginCallback = std::function<void(engine::Component* target, bool success)>;

    static ServerLogic& Instance();

    /// Starts connecting. The callback runs at most once; only the login that it waits for applies the
    /// server's saved state and settings.
    void beginLogin(LoginCallback callback, engine::Component* target);

    /// The device's name in the register frame, and in requests unless the native layer names a host.
    static std::string defaultDeviceID();

    void addCommonListenser();
    void removeCommonListenser();
    void OnDisable() { removeCommonListenser(); }
    Handlers handlers() const override;

    void C2S_reigster();
    void C2S_reigster_success();
    void C2S_reg_login();
    void on_S2C_reg_login(const Value& msg);

    /// Whether the intake can act on a login reply: a welcome, an update notice, or a relogin delay whose
    /// pause the timer can keep, each with its "data". Any other counts as no answer at all.
    static bool canTake(const Value& msg);

    /// Whether a login reply logs the client in: a welcome or an update notice. Any other, a relogin delay
    /// included, leaves the link as it was before the login.
    static bool logsIn(const Value& msg);

private:
    ServerLogic() = default;

    void delayLogin(const Value& data);
    void takeLogin(const Value& data);
    void answerCaller(bool success);

    LoginCallback loginCallback;
    engine::Component* loginTarget = nullptr;
};

} // namespace tumblor
