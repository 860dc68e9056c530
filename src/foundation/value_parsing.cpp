#include "foundation/value.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tumblor {
namespace {

/// Copying, merging and writing a value all recurse, so what comes from outside must not nest without end.
constexpr std::size_t kDeepestNesting = 64;

/// Nothing that the game reads needs more, and a map looks its keys up one by one.
constexpr std::size_t kMostMembers = 10'000;

thread_local std::size_t comparedKeys = 0;

/// Tells two keys apart, and counts that it did.
struct SameKey {
    bool operator()(const std::string& left, const std::string& right) const
    {
        ++comparedKeys;
        return left == right;
    }
};

/// Builds the value that a text holds, in one pass. The parser's own builder looks each new key up among
/// the keys before it, which takes a time that grows with the square of the members.
class ValueBuilder {
public:
    Value take() { return std::move(root_); }

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(Value::number_integer_t value) { return place(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return place(value); }
    bool number_float(Value::number_float_t value, const std::string& /*text*/) { return place(value); }
    bool string(std::string& value) { return place(std::move(value)); }
    bool binary(Value::binary_t& value) { return place(std::move(value)); }

    bool start_object(std::size_t /*size*/) { return open(Value::object()); }
    bool start_array(std::size_t /*size*/) { return open(Value::array()); }

    bool end_object() { return close(); }
    bool end_array() { return close(); }

    /// A key given twice keeps its first place and its last value, as with the parser's own builder.
    bool key(std::string& name)
    {
        Open& map = open_.back();
        auto& members = static_cast<Value::object_t::Container&>(map.value->get_ref<Value::object_t&>());
        const auto [found, added] = map.places.try_emplace(name, members.size());
        if (added) {
            if (members.size() == kMostMembers)
                throw Value::parse_error::create(
                    101, 0, "an object has more than " + std::to_string(kMostMembers) + " members", nullptr);
            members.emplace_back(std::move(name), nullptr);
        }
        slot_ = &members[found->second].second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& failure)
    {
        throw failure;
    }

private:
    struct Open {
        Value* value;
        std::unordered_map<std::string, std::size_t, std::hash<std::string>, SameKey> places; // of the keys
    };

    template <class Element>
    bool place(Element&& element)
    {
        put(std::forward<Element>(element));
        return true;
    }

    bool open(Value container)
    {
        if (open_.size() >= kDeepestNesting)
            throw std::invalid_argument("parse error: the JSON nests too deeply");
        open_.push_back({put(std::move(container)), {}});
        return true;
    }

    bool close()
    {
        open_.pop_back();
        return true;
    }

    template <class Element>
    Value* put(Element&& element)
    {
        if (open_.empty()) {
            root_ = Value(std::forward<Element>(element));
            return &root_;
        }
        Value& container = *open_.back().value;
        if (container.is_array())
            return &container.emplace_back(std::forward<Element>(element));
        *slot_ = Value(std::forward<Element>(element));
        return slot_;
    }

    Value root_;
    std::vector<Open> open_;
    Value* slot_ = nullptr; // of the member whose key came last
};

} // namespace

std::size_t keyComparisons()
{
    return comparedKeys;
}

Value parseJson(std::string_view text)
{
    ValueBuilder builder;
    Value::sax_parse(text, &builder);
    return builder.take();
}

} // namespace tumblor
