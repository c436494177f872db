// Stands in for the host's GUI module.
#include "not_installed.hpp"

extern "C" {
PlaceholderResult InitializeGUI() { return 1; }
PlaceholderResult TerminateGUI() { return 1; }
void deiconifyMainWindow() {}
// The one export here that does more than return a constant: its argument becomes the quoted name
// in the report, and the tests expect exactly "GUI".
PlaceholderResult gw_gui() { return report_not_installed("GUI"); }
void iconifyMainWindow() {}
PlaceholderResult isVisibleMainWindow() { return 1; }
void maximizeMainWindow() {}
void normalMainWindow() {}
void setVisibleMainWindow() {}
}
