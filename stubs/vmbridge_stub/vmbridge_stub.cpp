// Stands in for the host's Java-VM bridge.
#include "placeholder_result.hpp"

extern "C" {
// The exports declare no parameters, so whatever a host passes is ignored. C linkage keeps the
// names unmangled for lookup by plain name.
PlaceholderResult ExecuteInitialHooks() { return 1; }
PlaceholderResult InitializeJVM() { return 0; }
PlaceholderResult TerminateJVM() { return 0; }
PlaceholderResult addToClasspath() { return 0; }
PlaceholderResult addToLibrarypath() { return 0; }
PlaceholderResult canCloseMainKorvumObject() { return 1; }
void forceCloseMainKorvumObject() {}
// A null pointer fills the whole result register with 0, so it passes the same check as the
// integer zeros.
void* getKorvumJNIEnv() { return nullptr; }
void* getKorvumJavaVM() { return nullptr; }
void* getKorvumObject() { return nullptr; }
PlaceholderResult loadBackGroundClassPath() { return 0; }
PlaceholderResult loadOnUseClassPath() { return 0; }
}
