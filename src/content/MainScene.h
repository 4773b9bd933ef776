#pragma once

namespace zk {

/// Builds the main scene's objects (call inside the scene's build scope).
void BuildMainScene();

}  // namespace zk
