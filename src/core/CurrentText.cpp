/*
 * Reads the language index on each call, so nothing is cached.
 */
#include "core/CurrentText.h"

#include "core/Modules.h"

namespace zk {

const std::string& Tr(const Texts& texts) { return texts[static_cast<size_t>(Modules::indexLanguage)]; }

}  // namespace zk
