// The export directory's name table, read from the DLL as the loader mapped it.
#include <windows.h>

#include "symbol_table.h"

namespace support {

std::vector<std::string> exported_names(const std::string &path) {
  std::vector<std::string> names;
  // The module handle is the image's base address, so each relative address in the headers becomes
  // a pointer by adding it to that base.
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) return names;
  const auto *image = reinterpret_cast<const BYTE *>(module);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(image);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(image + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  // A zero address means that the image has no export directory; the result then stays empty.
  if (entry.VirtualAddress != 0) {
    const auto *exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(image + entry.VirtualAddress);
    const auto *name_rvas = reinterpret_cast<const DWORD *>(image + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
      names.emplace_back(reinterpret_cast<const char *>(image + name_rvas[i]));
  }
  // Must come after the loop: the names lie in the mapped image and have been copied into strings
  // by now.
  FreeLibrary(module);
  return names;
}

}  // namespace support
