/*
 * Damages valid input just enough for it to get some way into the game before it fails. Texts are
 * edited byte by byte, while JSON values either keep their shape and get extreme numbers or lose,
 * repeat and swap nodes. The choices come from one seeded generator, so the same calls in the same
 * order give the same damage, and an added call changes all that follow.
 */
#pragma once

#include "foundation/value.hpp"

#include <nlohmann/json.hpp>

#include <random>

namespace tumblor::test {

/// Spoils bytes and JSON values, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice_(seed) {}

    // count must not be zero. A plain remainder is used because the results of the standard
    // distributions differ between libraries, while those of the generator do not.
    std::size_t below(std::size_t count) { return dice_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class List>
    auto& anyOf(List& list)
    {
        return list[below(std::size(list))];
    }

    std::string bytes(std::string text)
    {
        // Makes at least one edit and then another with a chance of one half each time, so two on
        // average.
        do {
            // The place may be the very end, where erase, replace and insert are still valid; thus
            // an empty text works too.
            const std::size_t place = below(text.size() + 1);
            switch (below(5)) {
            case 0: text.resize(place); break;
            case 1: text.erase(place, below(8) + 1); break;
            case 2: text.replace(place, 1, 1, static_cast<char>(below(256))); break;
            case 3: text.insert(place, text.substr(below(text.size() + 1), below(40))); break;
            default: text.insert(place, toText(oddValue()));
            }
        } while (oneIn(2));
        return text;
    }

    /// Either keeps the shape and makes many numbers absurd, which gets past the readers' checks and into the
    /// game's sums and loops, or changes the shape in a few places.
    Value structure(Value value)
    {
        if (oneIn(3)) {
            // Between one number in one and one in eight is replaced, so with a rarity of 1 no
            // number survives.
            const std::size_t rarity = 1 + below(8);
            for (Value* node : nodesOf(value))
                if (node->is_number() && oneIn(rarity))
                    *node = oddNumber(node->is_number_float());
        } else {
            do {
                // Gathered anew for each change, since reshape may erase or move nodes and leave
                // the old pointers dangling.
                const std::vector<Value*> nodes = nodesOf(value);
                reshape(*anyOf(nodes), *anyOf(nodes));
            } while (oneIn(2));
        }
        return value;
    }

    /// The JSON text of a spoilt value, or the spoilt JSON text of the value.
    std::string json(const Value& value)
    {
        return oneIn(4) ? bytes(toJson(value)) : toJson(structure(value));
    }

private:
    static constexpr std::size_t kLongList = 40;

    static std::vector<Value*> nodesOf(Value& root)
    {
        std::vector<Value*> nodes{&root};
        // Goes by index because the list grows while it is walked. The root comes first, so it can
        // be picked and replaced like any other node.
        for (std::size_t next = 0; next < nodes.size(); ++next)
            if (nodes[next]->is_structured())
                for (Value& child : *nodes[next])
                    nodes.push_back(&child);
        return nodes;
    }

    void reshape(Value& node, const Value& other)
    {
        if (node.is_structured() && !node.empty() && oneIn(2)) {
            const auto child = std::next(node.begin(), static_cast<std::ptrdiff_t>(below(node.size())));
            if (node.is_array() && oneIn(4))
                node.insert(node.end(), kLongList, Value(*child));
            else
                node.erase(child);
        } else if (node.is_string() && oneIn(2)) {
            node = bytes(toText(node));
        } else {
            // other may be node itself or lie inside or around it, so it is copied before node is
            // overwritten. A node can thus end up nested in a copy of its own parent.
            node = oneIn(6) ? Value(other) : oddValue();
        }
    }

    Value oddNumber(bool fractional)
    {
        static const Value integers = parseJson(
            "[0, -1, 1, 2, 3, 10, 100, 107, -1000, 32768, 1000000, 2147483646, 2147483647, -2147483648]");
        static const Value others = parseJson(R"([0.5, -0.0, 1e-320, 2147483647.5, 4294967296, 1e19, 3.5e38,
            1.7e308, -1.7e308, 9223372036854775807, -9223372036854775808, 18446744073709551615])");
        // A fractional number becomes one of the others half of the time, an integer only one time
        // in eight, so that integers mostly stay readable as integers.
        return oneIn(fractional ? 2 : 8) ? anyOf(others) : anyOf(integers);
    }

    Value oddValue()
    {
        static const Value values = [] {
            Value list =
                parseJson(R"([null, true, false, [], {}, [[]], [null], {"": {}}, "", " ", "-", "12", "1e999",
                "NaN", "true", "{", "{}", "[]", "#", "@", "αβ", "%s%n{0}{", "\u0000", "\n\n\n", "😀\u202e漢",
                "../../Data/Config", "' OR 1=1 --", "<size=2000000000>a", "<size=-5>a</size></color>", "<color=#"])");
            // These bytes are not valid UTF-8 and so cannot stand in the JSON text above.
            list.push_back("\xff\xc0\xed\xa0\x80");
            list.push_back(std::string(3000, 'W'));
            // As a text that a reader parses again, this opens 3000 nested lists and closes none.
            list.push_back(std::string(3000, '['));
            return list;
        }();
        return oneIn(3) ? oddNumber(true) : anyOf(values);
    }

    std::mt19937_64 dice_;
};

} // namespace tumblor::test
