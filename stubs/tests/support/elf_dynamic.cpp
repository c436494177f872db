/*
 * Reads a whole ELF file into memory and gathers what matters to the dynamic loader: exported
 * names from the dynamic symbol table, needed libraries and immediate binding from the dynamic
 * section. The constructor checks the file header and copies the section headers; table entries
 * and names are then decoded on demand from the same bytes. A file that fails a check ends in a
 * std::runtime_error that starts with its path.
 */
#include "elf_dynamic.hpp"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

class ElfFile {
 public:
  explicit ElfFile(const std::string& path) : path_(path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves this empty, so the header read that follows throws
    // "truncated".
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    const auto header = read<Elf64_Ehdr>(0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
      fail("not a 64-bit ELF file");
    for (std::size_t i = 0; i < header.e_shnum; ++i)
      sections_.push_back(read<Elf64_Shdr>(header.e_shoff + i * header.e_shentsize));
  }

  const std::vector<Elf64_Shdr>& sections() const { return sections_; }

  template <class Entry>
  std::vector<Entry> entries(const Elf64_Shdr& section) const {
    std::vector<Entry> out;
    // A partial entry at the end is dropped: with 24-byte symbols, a 50-byte section yields those
    // at 0 and 24.
    for (std::size_t at = 0; at + sizeof(Entry) <= section.sh_size; at += sizeof(Entry))
      out.push_back(read<Entry>(section.sh_offset + at));
    return out;
  }

  // A name from the string table that `section` links to.
  std::string name(const Elf64_Shdr& section, std::size_t offset) const {
    const auto& strings = sections_.at(section.sh_link);
    if (offset >= strings.sh_size || strings.sh_offset + strings.sh_size > bytes_.size())
      fail("name outside its string table");
    const char* first = bytes_.data() + strings.sh_offset + offset;
    // The bound stops a name without a terminator at the end of its table.
    return {first, strnlen(first, strings.sh_size - offset)};
  }

 private:
  template <class T>
  T read(std::size_t offset) const {
    if (offset + sizeof(T) > bytes_.size()) fail("truncated");
    T value;
    // Copying avoids a misaligned access, since an offset in the file need not suit the alignment
    // of T.
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }

  [[noreturn]] void fail(const char* why) const { throw std::runtime_error(path_ + ": " + why); }

  std::string path_;
  std::vector<char> bytes_;
  std::vector<Elf64_Shdr> sections_;
};

}  // namespace

ElfDynamic read_elf_dynamic(const std::string& path) {
  const ElfFile file(path);
  ElfDynamic info;
  for (const auto& section : file.sections()) {
    if (section.sh_type == SHT_DYNSYM) {
      for (const auto& symbol : file.entries<Elf64_Sym>(section)) {
        const auto binding = ELF64_ST_BIND(symbol.st_info);
        // An undefined symbol is an import, and a local one cannot be linked to from outside.
        if (symbol.st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK))
          info.exports.insert(file.name(section, symbol.st_name));
      }
    } else if (section.sh_type == SHT_DYNAMIC) {
      for (const auto& entry : file.entries<Elf64_Dyn>(section)) {
        if (entry.d_tag == DT_NEEDED) info.needed.insert(file.name(section, entry.d_un.d_val));
        // Either tag can ask for immediate binding, so one hit is enough.
        if ((entry.d_tag == DT_FLAGS && (entry.d_un.d_val & DF_BIND_NOW) != 0) ||
            (entry.d_tag == DT_FLAGS_1 && (entry.d_un.d_val & DF_1_NOW) != 0))
          info.binds_now = true;
      }
    }
  }
  return info;
}
