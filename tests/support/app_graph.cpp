/*
 * Assembles the app's services for one test and takes them down with it; the TV layout choice is
 * settled before QML is offered the graph.
 */
#include "support/app_graph.h"

#include "core/tv/tv_mode.h"
#include "support/await.h"

namespace tavrin::test {

AppGraph::~AppGraph()
{
    // Null when the test never called build().
    if (m_root) {
        m_root->dispose();
    }
}

AppRoot& AppGraph::build(std::unique_ptr<PlatformServices> platform, std::optional<bool> tvLayout)
{
    m_root = std::make_unique<AppRoot>(AppRoot::Options{&store, cloud.baseUrl(), std::move(platform)});
    if (tvLayout) {
        await(m_root->tvMode().setTvLayoutEnabled(*tvLayout, &m_root->secureStorage()));
    }
    m_root->offerToQml();
    return *m_root;
}

} // namespace tavrin::test
