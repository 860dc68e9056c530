#pragma once

namespace tumblor::templates {

/// Packages every template and puts the app's one scene together.
void buildScene();

} // namespace tumblor::templates
