# One export list per library drives the linker's export control on every platform.
#
# The list file holds one exported name per line; '#' starts a comment. A line with
# two names gives the ELF symbol first and the PE export name second, for C++ members
# whose decorated names differ between the two ABIs.
#
#   kit_export_list(<target> <list-file> [DLL_NAME <name.dll>])
#
# ELF: a version script that makes exactly these names global and everything else local.
# PE:  a .def file naming the DLL, with ordinals from 1 in the byte order of the export names.
# Rewrites a generated file only when its text changes, so that a re-configure relinks nothing.
function(_kit_write_if_changed path text)
  file(WRITE "${path}.new" "${text}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.new")
endfunction()

function(kit_export_list target list_file)
  cmake_parse_arguments(ARG "" "DLL_NAME" "" ${ARGN})
  if(NOT IS_ABSOLUTE "${list_file}")
    set(list_file "${CMAKE_CURRENT_SOURCE_DIR}/${list_file}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
  # Kept for the checks that compare the built library with its list.
  set_property(TARGET ${target} PROPERTY KIT_EXPORT_LIST "${list_file}")
  file(STRINGS "${list_file}" lines)
  set(elf_names)
  set(pe_entries)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(GET fields 0 elf_name)
    list(LENGTH fields count)
    if(count EQUAL 2)
      list(GET fields 1 pe_name)
      # A blank sorts below every character of a name, so the sort goes by the export
      # name alone ("withfftw" before "withfftw_"); the internal name follows it.
      list(APPEND pe_entries "${pe_name} ${elf_name}")
    else()
      list(APPEND pe_entries "${elf_name}")
    endif()
    list(APPEND elf_names "${elf_name}")
  endforeach()

  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_exports")
  if(WIN32)
    if(NOT ARG_DLL_NAME)
      set(ARG_DLL_NAME "${target}.dll")
    endif()
    list(SORT pe_entries COMPARE STRING CASE SENSITIVE)
    set(def "LIBRARY \"${ARG_DLL_NAME}\"\nEXPORTS\n")
    set(ordinal 1)
    foreach(entry IN LISTS pe_entries)
      # "name internal" becomes the .def's "name=internal".
      string(REPLACE " " "=" def_entry "${entry}")
      string(APPEND def "  ${def_entry} @${ordinal}\n")
      math(EXPR ordinal "${ordinal} + 1")
    endforeach()
    _kit_write_if_changed("${out_dir}/${target}.def" "${def}")
    target_sources(${target} PRIVATE "${out_dir}/${target}.def")
  else()
    list(JOIN elf_names ";\n    " joined)
    _kit_write_if_changed("${out_dir}/${target}.map"
                          "{\n  global:\n    ${joined};\n  local: *;\n};\n")
    target_link_options(${target} PRIVATE "LINKER:--version-script=${out_dir}/${target}.map")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${out_dir}/${target}.map")
  endif()
endfunction()
