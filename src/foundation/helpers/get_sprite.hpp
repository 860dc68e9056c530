#pragma once

#include "engine/ui/sprite.hpp"
#include "foundation/utils_log.hpp"

/// Pictures by atlas. An atlas is a top folder of the resources, such as "Image".
namespace tumblor::GetSprite {

/// Logs an error and gives an empty sprite when the atlas or the picture is missing.
inline engine::Sprite GetAtlasSprite(const std::string& atlas, const std::string& name)
{
    engine::Sprite sprite = engine::Sprite::find(atlas + '/' + name);
    if (!sprite)
        UtilsLog::logError(atlas + " 图集中sprite" + name + "不存在，请检查！");
    return sprite;
}

} // namespace tumblor::GetSprite
