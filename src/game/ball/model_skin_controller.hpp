#pragma once

#include "engine/scene/component.hpp"

namespace tumblor {

/// Dresses the ball in the skin that the player has chosen. Find it with scene::findComponent.
class ModelSkinController : public engine::Component {
public:
    /// Shows the skin of that number and saves the choice. A number that has no skin is logged and ignored.
    void SwithToModel(int index);

protected:
    void onCreate() override;
    void onStart() override;

private:
    bool hasModel(int index) const;
    void showModel(int index);

    engine::Ref<engine::Object> _rootTf;
    std::vector<engine::Object*> _datas;
    int _currentIndex = 0;
};

} // namespace tumblor
