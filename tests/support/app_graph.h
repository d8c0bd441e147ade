#pragma once

#include "app/app_root.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"

#include <memory>
#include <optional>

namespace tavrin::test {

// The app's service graph over the fake cloud and an in-memory keychain, offered to QML
// as the app offers it. What a test stores and makes the cloud answer before build() is
// what the graph meets; the graph is disposed of with the fixture.
class AppGraph {
public:
    FakeCloud cloud;
    MemorySecureStore store;

    AppGraph() = default;
    ~AppGraph();
    AppGraph(const AppGraph&) = delete;
    AppGraph& operator=(const AppGraph&) = delete;

    // Builds the graph over what `store` holds now with these host services, turns the
    // TV layout on or off when `tvLayout` says so, and offers the graph to QML.
    AppRoot& build(std::unique_ptr<PlatformServices> platform, std::optional<bool> tvLayout = std::nullopt);

    AppRoot& root() const { return *m_root; }

private:
    std::unique_ptr<AppRoot> m_root;
};

} // namespace tavrin::test
