#pragma once

#include "foundation/value.hpp"

#include <string>

namespace tumblor {

/// A section of the saved state. Its tag is its key in the state document.
class BFormat {
public:
    explicit BFormat(std::string name) : tag(std::move(name)) {}
    virtual ~BFormat() = default;

    const std::string& getTag() const { return tag; }

    /// The section's part of the document.
    const Value& getObj() const { return getInfo(); }

    /// Takes the section's part, a map or its JSON text, out of a document that has one.
    void toObj(const Value& document);

    /// What is saved; an empty map unless overridden.
    virtual const Value& getInfo() const;

    /// Merges a saved part into the section.
    virtual void toInfo(const Value& /*part*/) {}

    /// Resets what is counted by the day.
    virtual void clearYesterdayData() {}

    /// Takes what concerns the section out of the server's settings.
    virtual void setGameSetting(const Value& /*settings*/) {}

private:
    std::string tag;
};

} // namespace tumblor
