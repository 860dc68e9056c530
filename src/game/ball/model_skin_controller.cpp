/*
 * Shows one child of the skin root and hides the others, a skin's number being its place among the
 * children. The saved choice is applied at start, and SwithToModel changes it.
 */
#include "game/ball/model_skin_controller.hpp"

#include "foundation/utils_log.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"

namespace tumblor {

void ModelSkinController::onCreate()
{
    _rootTf = part("_rootTf");
    _datas = _rootTf->children();
}

void ModelSkinController::onStart()
{
    const int stored = GameData::getInfoToInt("ballSkin");
    // A stored number without a skin falls back to 0 on screen only; the saved value stays.
    showModel(hasModel(stored) ? stored : 0);
    UtilsLog::log("ModelSkinController**_currentIndex**" + std::to_string(_currentIndex));
}

void ModelSkinController::SwithToModel(int index)
{
    if (!hasModel(index))
        return UtilsLog::logError("modelskincontroller逻辑错误");
    showModel(index);
    UtilsLog::log(" GameData.Info[\"ballSkin\"] 更换" + std::to_string(index));
    GameData::setInfoToInt("ballSkin", index);
    // Sent after the new number is stored, so that the save includes it.
    LocalData::saveDataToServer();
}

bool ModelSkinController::hasModel(int index) const
{
    return index >= 0 && index < std::ssize(_datas);
}

void ModelSkinController::showModel(int index)
{
    _currentIndex = index;
    for (engine::Object* model : _datas)
        model->setActive(model == _datas[index]);
}

} // namespace tumblor
