#!/usr/bin/env python3
"""Offline check of a built DLL against what the library promises the host.

Reads the PE file itself (standard library only) and compares its export directory,
import table, resource tree, version block and manifest with the expectations given
on the command line. Prints every mismatch and exits 1 when there is any.
"""
import argparse
import struct
import sys
import xml.etree.ElementTree as ET

RT_VERSION, RT_MANIFEST = 16, 24
LANG_FR_FR, LANG_EN_US = 1036, 1033
VERSION_ID, MANIFEST_ID = 1, 2
SCN_EXECUTE = 0x20000000
FILE_DLL = 0x2000
MACHINE_AMD64 = 0x8664
DIR_EXPORT, DIR_IMPORT, DIR_RESOURCE, DIR_TLS, DIR_DELAY_IMPORT = 0, 1, 2, 9, 13


class PE:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if self.data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = self.u32(0x3C)
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, nsections, _, _, _, opt_size, self.characteristics = \
            struct.unpack_from("<HHIIIHH", self.data, pe + 4)
        opt = pe + 24
        if self.u16(opt) != 0x20B:
            raise ValueError("not a PE32+ image")
        self.entry_rva = self.u32(opt + 16)
        ndirs = self.u32(opt + 108)
        self.dirs = [struct.unpack_from("<II", self.data, opt + 112 + 8 * i) for i in range(ndirs)]
        self.sections = []
        for i in range(nsections):
            s = opt + opt_size + 40 * i
            name = self.data[s:s + 8].rstrip(b"\0").decode("ascii", "replace")
            vsize, va, rawsize, rawptr = struct.unpack_from("<IIII", self.data, s + 8)
            flags = self.u32(s + 36)
            self.sections.append((name, va, max(vsize, rawsize), rawptr, flags))

    def u16(self, off):
        return struct.unpack_from("<H", self.data, off)[0]

    def u32(self, off):
        return struct.unpack_from("<I", self.data, off)[0]

    def section_of(self, rva):
        for sec in self.sections:
            if sec[1] <= rva < sec[1] + sec[2]:
                return sec
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def off(self, rva):
        _, va, _, rawptr, _ = self.section_of(rva)
        return rva - va + rawptr

    def cstr(self, rva):
        start = self.off(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("latin-1")

    def directory(self, index):
        return self.dirs[index] if index < len(self.dirs) else (0, 0)


def read_exports(pe):
    """Returns (dll name, base, [(name, ordinal, kind)]) with kind code, data or forwarder."""
    rva, size = pe.directory(DIR_EXPORT)
    if not rva:
        return None, 0, [], 0
    o = pe.off(rva)
    name_rva, base, nfuncs, nnames, funcs, names, ords = struct.unpack_from("<7I", pe.data, o + 12)
    result = []
    for i in range(nnames):
        name = pe.cstr(pe.u32(pe.off(names) + 4 * i))
        index = pe.u16(pe.off(ords) + 2 * i)
        target = pe.u32(pe.off(funcs) + 4 * index)
        if rva <= target < rva + size:
            kind = "forwarder"
        elif pe.section_of(target)[4] & SCN_EXECUTE:
            kind = "code"
        else:
            kind = "data"
        result.append((name, base + index, kind))
    return pe.cstr(name_rva), base, result, nfuncs


def read_thunks(pe, rva):
    names, o = [], pe.off(rva)
    while True:
        thunk = struct.unpack_from("<Q", pe.data, o)[0]
        if not thunk:
            return names
        names.append(f"#{thunk & 0xFFFF}" if thunk >> 63 else pe.cstr((thunk & 0x7FFFFFFF) + 2))
        o += 8


def read_imports(pe):
    """Returns {dll name in lower case: sorted imported names}; ordinals show as '#n'."""
    rva, _ = pe.directory(DIR_IMPORT)
    imports, o = {}, pe.off(rva) if rva else None
    while o is not None:
        lookup, _, _, name_rva, first = struct.unpack_from("<5I", pe.data, o)
        if not name_rva:
            break
        imports[pe.cstr(name_rva).lower()] = sorted(read_thunks(pe, lookup or first))
        o += 20
    return imports


def read_resources(pe):
    """Returns {(type, id, language): bytes}; named entries keep their names as strings."""
    root, _ = pe.directory(DIR_RESOURCE)
    found = {}
    if not root:
        return found
    base = pe.off(root)

    def entries(offset):
        named, ids = struct.unpack_from("<HH", pe.data, base + offset + 12)
        for i in range(named + ids):
            key, target = struct.unpack_from("<II", pe.data, base + offset + 16 + 8 * i)
            if key & 0x80000000:
                at = base + (key & 0x7FFFFFFF)
                key = pe.data[at + 2:at + 2 + 2 * pe.u16(at)].decode("utf-16-le")
            yield key, target

    for rtype, t in entries(0):
        for rid, n in entries(t & 0x7FFFFFFF):
            for lang, leaf in entries(n & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", pe.data, base + leaf)
                found[(rtype, rid, lang)] = pe.data[pe.off(data_rva):pe.off(data_rva) + size]
    return found


def version_node(blob, at=0):
    """Parses one version-block node: (key, value bytes, text value, children)."""
    length, value_len, is_text = struct.unpack_from("<HHH", blob, at)
    end, p = at + length, at + 6
    key_end = p
    while blob[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = blob[p:key_end].decode("utf-16-le")
    p = (key_end + 2 + 3) & ~3
    size = value_len * 2 if is_text else value_len
    value = blob[p:p + size]
    text = value.decode("utf-16-le").split("\0")[0] if is_text else None
    p = (p + size + 3) & ~3
    children = []
    while p < end:
        child = version_node(blob, p)
        children.append(child[:4])
        p = (p + child[4] + 3) & ~3
    return key, value, text, children, length


def fixed_info(value):
    fields = struct.unpack_from("<13I", value)
    return {"signature": fields[0], "file_version": (fields[2], fields[3]),
            "product_version": (fields[4], fields[5]), "flags_mask": fields[6], "flags": fields[7],
            "os": fields[8], "type": fields[9], "subtype": fields[10], "date": (fields[11], fields[12])}


def expected_version(module):
    described = f"{module} module"
    return {
        "fixed": {"signature": 0xFEEF04BD, "file_version": (2026 << 16, 1 << 16),
                  "product_version": (0, 0), "flags_mask": 0x17, "flags": 0, "os": 4, "type": 0,
                  "subtype": 0, "date": (0, 0)},
        "tables": [("040c04b0", [("FileDescription", described), ("FileVersion", "2026, 0, 1, 0"),
                                 ("InternalName", described),
                                 ("OriginalFilename", f"{module}.dll"),
                                 ("ProductName", f" {module}"),
                                 ("ProductVersion", "2026, 0, 1, 0")])],
        "translations": [(0x040C, 1200)],
    }


def actual_version(blob):
    key, value, _, children, _ = version_node(blob)
    found = {"key": key, "fixed": fixed_info(value), "tables": [], "translations": [], "other": []}
    for ckey, _, _, grand, in children:
        if ckey == "StringFileInfo":
            found["tables"] += [(t[0], [(s[0], s[2]) for s in t[3]]) for t in grand]
        elif ckey == "VarFileInfo":
            for var in grand:
                pairs = struct.iter_unpack("<HH", var[1])
                found["translations"] += list(pairs) if var[0] == "Translation" else [var[0]]
        else:
            found["other"].append(ckey)
    return found


def manifest_faults(blob):
    faults = []
    if not blob.lstrip().startswith(b"<?xml") or b'encoding="UTF-8"' not in blob.split(b"?>")[0]:
        faults.append("manifest does not declare UTF-8")
    root = ET.fromstring(blob)
    asm, trust = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
    if root.tag != asm + "assembly" or root.get("manifestVersion") != "1.0":
        faults.append(f"manifest root is {root.tag} version {root.get('manifestVersion')}")
    tags = [e.tag.split("}")[-1] for e in root.iter()]
    if tags != ["assembly", "trustInfo", "security", "requestedPrivileges", "requestedExecutionLevel"]:
        faults.append(f"manifest elements are {tags}")
    level = root.find(f"{trust}trustInfo/{trust}security/{trust}requestedPrivileges/"
                      f"{trust}requestedExecutionLevel")
    if level is None or dict(level.attrib) != {"level": "asInvoker", "uiAccess": "false"}:
        faults.append(f"execution level is {None if level is None else dict(level.attrib)}")
    return faults


def export_names(list_file):
    """The PE names of an export list: one name a line, the last one when a line has two."""
    names = []
    with open(list_file, encoding="ascii") as f:
        for line in f:
            fields = line.split("#")[0].split()
            if fields:
                names.append(fields[-1])
    return sorted(names, key=lambda n: n.encode("ascii"))


def check(args):
    pe = PE(args.dll)
    faults = []

    def expect(what, actual, wanted):
        if actual != wanted:
            faults.append(f"{what}: found {actual!r}, expected {wanted!r}")

    expect("machine", pe.machine, MACHINE_AMD64)
    expect("DLL flag", bool(pe.characteristics & FILE_DLL), True)
    expect("TLS directory", pe.directory(DIR_TLS)[0] != 0, False)
    expect("delay-load imports", pe.directory(DIR_DELAY_IMPORT)[0] != 0, False)

    dll_name, base, exports, nfuncs = read_exports(pe)
    names = export_names(args.export_list)
    expect("export directory name", dll_name, args.dll_name)
    expect("ordinal base", base, 1)
    expect("exported addresses", nfuncs, len(names))
    expect("exports (name, ordinal, kind)", exports,
           [(n, i + 1, "code") for i, n in enumerate(names)])

    wanted = {}
    for entry in args.imports:
        dll, _, funcs = entry.partition("=")
        wanted[dll.lower()] = sorted(funcs.split(","))
    expect("imports", read_imports(pe), wanted)

    resources = read_resources(pe)
    layout = {(RT_MANIFEST, MANIFEST_ID, LANG_EN_US)} if args.manifest else set()
    if args.version_of:
        layout.add((RT_VERSION, VERSION_ID, LANG_FR_FR))
    expect("resources (type, id, language)", sorted(resources, key=str), sorted(layout, key=str))
    if args.manifest and (RT_MANIFEST, MANIFEST_ID, LANG_EN_US) in resources:
        faults += manifest_faults(resources[(RT_MANIFEST, MANIFEST_ID, LANG_EN_US)])
    if args.version_of and (RT_VERSION, VERSION_ID, LANG_FR_FR) in resources:
        found = actual_version(resources[(RT_VERSION, VERSION_ID, LANG_FR_FR)])
        wanted_version = expected_version(args.version_of)
        expect("version block key", found["key"], "VS_VERSION_INFO")
        expect("version blocks beside strings and translations", found["other"], [])
        for part in ("fixed", "tables", "translations"):
            expect(f"version {part}", found[part], wanted_version[part])
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dll")
    parser.add_argument("--dll-name", required=True, help="name in the export directory")
    parser.add_argument("--export-list", required=True, help="the library's export list")
    parser.add_argument("--imports", nargs="*", default=[], metavar="DLL=name,name",
                        help="every imported DLL with every name taken from it")
    parser.add_argument("--manifest", action="store_true", help="carries the asInvoker manifest")
    parser.add_argument("--version-of", metavar="MODULE", help="carries the module's version block")
    args = parser.parse_args()
    faults = check(args)
    for fault in faults:
        print(f"{args.dll}: {fault}")
    if not faults:
        print(f"{args.dll}: exports, imports and resources as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
