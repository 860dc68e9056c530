#pragma once

#include "game/ball/level.hpp"

#include <string_view>

namespace tumblor {

/// The hand-made towers, shapes and colours, and the rule that makes a level of them for any number.
class LevelDatabase {
public:
    /// Reads a packaged database. Each level lists runs of equal layers from the top down, as a count and a
    /// pattern with "#" for an obstacle and "." for a normal segment.
    explicit LevelDatabase(std::string_view resource = "Data/LevelDatabase");

    /// Gives each level the shape that it names.
    void Init();

    /// The level of that number, counted from 0, in freshly drawn colours. A negative number has none.
    std::shared_ptr<Level> GetLevel(int id);

    static bool isBonusLevel(int id) { return id % 4 == 3; }

    /// 0 to 2 are played as they stand; normal levels are cut from 3 to 6, and bonus levels from 7 to 9.
    std::vector<std::shared_ptr<Level>> levels;
    std::vector<LevelPlatformType> levelPlatformTypes;
    std::vector<LevelColorPreset> levelColorPresets;

private:
    std::shared_ptr<Level> generate(int id) const;
};

} // namespace tumblor
