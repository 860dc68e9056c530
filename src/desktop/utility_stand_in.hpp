#pragma once

#include "desktop/stand_in.hpp"
#include "foundation/value.hpp"

namespace tumblor {

/// Whether the app has the user's desktop around it. Without one, nothing is really copied or opened.
enum class Desktop { Absent, Present };

/// Plays the utility plugin: it answers from the configuration, and copies, mails and opens links.
class UtilityStandIn : public StandIn {
public:
    /// Takes the configuration's "plainBuild", "version" and "device".
    UtilityStandIn(const Value& config, Desktop desktop);

    /// What was last copied, and the last link that was opened.
    const std::string& copied() const { return copied_; }
    const std::string& opened() const { return opened_; }

    Answer answer(const Call& call) override;

private:
    void copy(const std::string& text);
    void openLink(const std::string& link);

    Desktop desktop_;
    bool plainBuild_;
    std::string versionJson_;
    std::string deviceJson_;
    std::string copied_;
    std::string opened_;
};

} // namespace tumblor
