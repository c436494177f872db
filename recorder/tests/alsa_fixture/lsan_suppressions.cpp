// PortAudio keeps its partial ALSA device list when that list fails to
// build; not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:PaAlsa_Initialize\n"; }
