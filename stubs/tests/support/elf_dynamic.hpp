#pragma once

#include <set>
#include <string>

// What a shared library's file tells the dynamic loader.
struct ElfDynamic {
  std::set<std::string> exports;  // defined global and weak dynamic symbols
  std::set<std::string> needed;   // the libraries it names for loading
  bool binds_now = false;         // every import is resolved at load
};

// Reads an x86-64 ELF shared library; throws on anything else.
ElfDynamic read_elf_dynamic(const std::string& path);
