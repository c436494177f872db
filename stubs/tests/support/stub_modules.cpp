/*
 * Holds the tables of placeholder libraries, their exports and their gateways, and loads a library
 * from the directory set at build time. The tables are linked only by the spelling of the library
 * and symbol names, so a renamed or added export must be entered alike in each table that concerns
 * it. They have static storage, so the spans given out stay valid for the whole run.
 */
#include "stub_modules.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Base names only: module_path adds the directory, the "lib" prefix and the ".so" suffix.
constexpr const char* kLibraries[] = {"spectral_stub", "vmbridge_stub", "browser_stub", "window_stub",
                                      "figure_stub"};

// Symbols stand as the dynamic symbol table spells them, so the two C++ members are mangled and
// the rest are plain. Exports that return a pointer share Answer::Zero with the integer ones,
// since a null pointer is 0 in all 64 bits. A row with Answer::Gateway needs a partner in
// kGateways.
constexpr ExpectedExport kExports[] = {
    {"spectral_stub", "_ZN10FFTWModule4LoadEv", Answer::MemberOne},
    {"spectral_stub", "_ZN10FFTWModule6UnloadEv", Answer::MemberOne},
    {"spectral_stub", "gw_fftw", Answer::Gateway},
    {"spectral_stub", "withfftw", Answer::Zero},
    {"spectral_stub", "withfftw_", Answer::ZeroThroughFirst},

    {"vmbridge_stub", "ExecuteInitialHooks", Answer::One},
    {"vmbridge_stub", "InitializeJVM", Answer::Zero},
    {"vmbridge_stub", "TerminateJVM", Answer::Zero},
    {"vmbridge_stub", "addToClasspath", Answer::Zero},
    {"vmbridge_stub", "addToLibrarypath", Answer::Zero},
    {"vmbridge_stub", "canCloseMainKorvumObject", Answer::One},
    {"vmbridge_stub", "forceCloseMainKorvumObject", Answer::NoValue},
    {"vmbridge_stub", "getKorvumJNIEnv", Answer::Zero},
    {"vmbridge_stub", "getKorvumJavaVM", Answer::Zero},
    {"vmbridge_stub", "getKorvumObject", Answer::Zero},
    {"vmbridge_stub", "loadBackGroundClassPath", Answer::Zero},
    {"vmbridge_stub", "loadOnUseClassPath", Answer::Zero},

    {"browser_stub", "FileBrowserChDir", Answer::NoValue},
    {"browser_stub", "UpdateBrowseVar", Answer::NoValue},

    {"window_stub", "InitializeGUI", Answer::One},
    {"window_stub", "TerminateGUI", Answer::One},
    {"window_stub", "deiconifyMainWindow", Answer::NoValue},
    {"window_stub", "gw_gui", Answer::Gateway},
    {"window_stub", "iconifyMainWindow", Answer::NoValue},
    {"window_stub", "isVisibleMainWindow", Answer::One},
    {"window_stub", "maximizeMainWindow", Answer::NoValue},
    {"window_stub", "normalMainWindow", Answer::NoValue},
    {"window_stub", "setVisibleMainWindow", Answer::NoValue},

    {"figure_stub", "cloneAxesModel", Answer::Zero},
    {"figure_stub", "createDataObject", Answer::Zero},
    {"figure_stub", "createFigure", Answer::Zero},
    {"figure_stub", "createGraphicObject", Answer::Zero},
    {"figure_stub", "createNewFigureWithAxes", Answer::Zero},
    {"figure_stub", "createSubWin", Answer::Zero},
    {"figure_stub", "deleteDataObject", Answer::NoValue},
    {"figure_stub", "deleteGraphicObject", Answer::NoValue},
    {"figure_stub", "getFigureFromIndex", Answer::Zero},
    {"figure_stub", "getGraphicObjectProperty", Answer::NullThroughFourth},
    {"figure_stub", "getValidDefaultFigureId", Answer::Zero},
    {"figure_stub", "gw_graphic_objects", Answer::Gateway},
    {"figure_stub", "korHasFigures", Answer::Zero},
    {"figure_stub", "korIsExistingFigure", Answer::Zero},
    {"figure_stub", "releaseGraphicObjectProperty", Answer::NoValue},
    {"figure_stub", "setGraphicObjectProperty", Answer::Zero},
    {"figure_stub", "setGraphicObjectPropertyAndNoWarn", Answer::Zero},
    {"figure_stub", "setGraphicObjectRelationship", Answer::NoValue},
};

// The third field is the name shown in the report. It cannot be derived from the symbol, as gw_gui
// reports "GUI" in capitals.
constexpr Gateway kGateways[] = {
    {"spectral_stub", "gw_fftw", "fftw"},
    {"window_stub", "gw_gui", "GUI"},
    {"figure_stub", "gw_graphic_objects", "graphic_objects"},
};

}  // namespace

std::span<const char* const> stub_libraries() { return kLibraries; }
std::span<const ExpectedExport> expected_exports() { return kExports; }
std::span<const Gateway> gateways() { return kGateways; }

// The argument is a std::string, so this compares characters and not the addresses of literals.
bool has_gateway(const std::string& library) {
  return std::ranges::any_of(kGateways, [&](const Gateway& g) { return library == g.library; });
}

// For example, "browser_stub" gives "/libbrowser_stub.so" after the module directory.
std::string module_path(const std::string& library) {
  return std::string(STUB_MODULE_DIR) + "/lib" + library + ".so";
}

// RTLD_NOW resolves the function imports here, so a missing one fails the constructor and not some
// later call. RTLD_LOCAL keeps the module's symbols from satisfying the imports of libraries
// loaded afterwards.
LoadedModule::LoadedModule(const std::string& library)
    : handle_(dlopen(module_path(library).c_str(), RTLD_NOW | RTLD_LOCAL)) {
  // The destructor does not run for a constructor that throws, so dlclose never gets this null
  // handle.
  if (handle_ == nullptr) throw std::runtime_error(dlerror());
}

// Pointers obtained from entry must not be called after this, as the code behind them may be
// unmapped.
LoadedModule::~LoadedModule() { dlclose(handle_); }

void* LoadedModule::entry(const char* symbol) const { return dlsym(handle_, symbol); }
