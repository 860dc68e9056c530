#include "screens/settings/privacy_panel_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"

namespace tumblor {

using namespace engine;

void PrivacyPanelView::onCreate()
{
    onTap(*this, "CloseView", &PrivacyPanelView::CloseView);
}

void PrivacyPanelView::onStart()
{
    // At or beyond the beginning of the text, which is where the scroll view then holds it.
    const Object& scrollView = part("Scroll View");
    Object& taskContent = part("Content");
    taskContent.require<Layout>().arrange();
    taskContent.position.y = scrollView.rect().size().y - taskContent.rect().size().y;
}

} // namespace tumblor
