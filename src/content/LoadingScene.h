#pragma once

namespace zk {

/// Builds the loading scene's objects (call inside the scene's build scope).
void BuildLoadingScene();

}  // namespace zk
