#pragma once

#include "game/ball/game_controller.hpp"
#include "game/ball/h_game_manager.hpp"
#include "game/ball/level_controller.hpp"
#include "game/ball/platform.hpp"
#include "game/ball/player_controller.hpp"
#include "support/rounds.hpp"

namespace tumblor::test {

/// The running ball game, whose round events are noted down instead of opening the result screens.
class BallGame : public Rounds {
protected:
    void SetUp() override
    {
        Rounds::SetUp();
        note(HGameManager::OnGameSpecial, "bonus level");
        note(HGameManager::OnGameWin, "bonus won", "won");
        note(HGameManager::OnGameOver, "game over");
        note(HGameManager::OnGameOverTime, "continue offer");
    }

    static GameController& controller() { return *GameController::Instance; }
    static LevelController& tower() { return *controller().levelController; }
    static PlayerController& ball() { return *PlayerController::instance; }
    static int score() { return GameController::Score(); }

    void loadLevel(int id)
    {
        GameData::setInfoToInt("currentLevel", id);
        controller().LoadLevel(id);
        game().frame();
    }

    /// A tower in which timing plays no part: from the top down, so many layers without an obstacle, so many
    /// that are all obstacle, and so on in turn.
    void loadTower(std::initializer_list<int> runs)
    {
        Level& level = *controller().levelDatabase.levels[0];
        auto& layers = level.levelPlatformsData;
        layers.clear();
        bool blocked = false;
        for (const int count : runs) {
            const std::vector bytes(level.levelPlatformType.elementsAmount,
                                    blocked ? LevelBytes::kObstacle : LevelBytes::kNormal);
            layers.insert(layers.begin(), count, std::make_shared<LevelBytes>(LevelBytes{bytes}));
            blocked = !blocked;
        }
        loadLevel(0);
    }

    /// Presses, and stops in the frame in which that many more layers have broken, with the finger still
    /// down.
    void holdFor(int layers)
    {
        const int wanted = score() + layers;
        game().press();
        game().until([&] { return score() >= wanted; }, "the layers to break");
    }

    void holdToTheEnd()
    {
        game().press();
        game().until([] { return !ball().isPlaying(); }, "the end of the run");
        game().release();
    }

    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

private:
    void note(engine::Signal<bool>& event, const char* ifTrue, const char* ifFalse = "false")
    {
        event.clear();
        event.add([=, this](bool argument) { events_.emplace_back(argument ? ifTrue : ifFalse); });
    }

    std::vector<std::string> events_;
};

} // namespace tumblor::test
