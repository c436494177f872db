#pragma once

#include <libintl.h>

#include "placeholder_result.hpp"
#include "textsink.hpp"

// Translated on every call, since the host may switch catalogues between calls;
// the module name stays untranslated.
inline PlaceholderResult report_not_installed(const char* module_name) {
  Korerror(999, gettext("Korvum '%s' module not installed.\n"), module_name);
  return 0;
}
