#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tumblor::server {

/// The answers to one client's latest requests, by number, so that a resent request is not applied twice.
class ReplyMemory {
public:
    static constexpr std::size_t kCapacity = 256;

    /// The JSON text of the earlier answer; nothing if the request is new. Requests come in ascending number,
    /// so one that is older than all that are kept has been applied too, and gets an empty answer.
    std::optional<std::string> recall(std::int64_t seq) const
    {
        if (const auto found = answers_.find(seq); found != answers_.end())
            return found->second;
        if (answers_.size() == kCapacity && seq < answers_.begin()->first)
            return R"({"data":{}})";
        return std::nullopt;
    }

    void remember(std::int64_t seq, std::string answer)
    {
        answers_[seq] = std::move(answer);
        if (answers_.size() > kCapacity)
            answers_.erase(answers_.begin());
    }

private:
    std::map<std::int64_t, std::string> answers_;
};

} // namespace tumblor::server
