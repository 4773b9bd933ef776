#pragma once
// The text a label shows: the entry of the language in use.

#include <string>

#include "i18n/AllLanguages.h"

namespace zk {

/// texts[Modules::indexLanguage].
const std::string& Tr(const Texts& texts);

}  // namespace zk
