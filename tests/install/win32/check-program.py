#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads Vandrel.exe back on the build host: a 32-bit GUI program of modest
size whose version record, icon, manifest and built-in bitmaps are what
Windows users and the window itself look for.

Usage: check-program.py VANDREL_EXE SOURCE_DIR
"""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

from testkit.driver import run
from testkit.report import Checks

RUSSIAN = 0x0419  # LANG_RUSSIAN, SUBLANG_DEFAULT
RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_MANIFEST = 3, 10, 14, 24
WINDOWS_SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

EXPECTED_STRINGS = {
    "CompanyName": "PELLORY",
    "FileDescription": "",
    "FileVersion": "1.0.1.1",
    "InternalName": "Vandrel",
    "LegalCopyright": "",
    "LegalTrademarks": "",
    "OriginalFilename": "",
    "ProductName": "Vandrel",
    "ProductVersion": "1.0.0.0",
    "Comments": "Спасибо создателям игры за прекрасный мир!",
    "PrivateBuild": "",
    "SpecialBuild": "",
}
BUILT_IN_BITMAPS = ["TrubaHor", "TrubaRight", "TrubaLeft", "LogoVandrel", "LogoPellory"]
ICON_SIDES = [16, 32, 48]

checks = Checks()
expect = checks.expect


def resources(pe, type_id):
    """{name or id: (language, bytes)} of one resource type."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            key = str(entry.name) if entry.name is not None else entry.id
            for language in entry.directory.entries:
                data = language.data.struct
                found[key] = (language.id, pe.get_data(data.OffsetToData, data.Size))
    return found


def main(exe, source_dir):
    pe = pefile.PE(exe)
    expect(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"],
           "built for 32-bit x86")
    expect(pe.OPTIONAL_HEADER.Magic == pefile.OPTIONAL_HEADER_MAGIC_PE, "PE32, not PE32+")
    expect(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
           "a GUI program: no console window")
    size = os.path.getsize(exe)
    expect(size < 1024 * 1024, f"smaller than 1 MiB ({size} bytes)")
    imports = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
    expect(not any(name.startswith(("libstdc++", "libgcc", "libwinpthread")) for name in imports),
           f"needs no DLL of the compiler's ({sorted(imports)})")
    # Only assistive tools use these; a start must not wait for them to load.
    delayed = {entry.dll.decode().lower()
               for entry in getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])}
    com = {"ole32.dll", "oleaut32.dll", "oleacc.dll", "combase.dll"}
    expect(not (imports | delayed) & com,
           f"imports no COM or MSAA library ({sorted((imports | delayed) & com)})")
    characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
    for flag, what in (("IMAGE_DLLCHARACTERISTICS_NX_COMPAT", "data execution prevention"),
                       ("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "address space randomisation")):
        expect(characteristics & pefile.DLL_CHARACTERISTICS[flag], f"{what} ({flag})")
    expect(hasattr(pe, "DIRECTORY_ENTRY_BASERELOC"), "relocations, so it can be moved")
    with open(exe, "rb") as program:
        # The runtime's message when a stack canary is found overwritten.
        expect(b"stack smashing detected" in program.read(), "a stack protector linked in")
    expect(pe.FILE_HEADER.TimeDateStamp == 0, "no link time, so two builds are the same bytes "
           f"({pe.FILE_HEADER.TimeDateStamp})")

    fixed = pe.VS_FIXEDFILEINFO[0]
    expect((fixed.FileVersionMS, fixed.FileVersionLS) == (0x00010000, 0x00010001),
           "FILEVERSION 1,0,1,1")
    expect((fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x00010000, 0x00000000),
           "PRODUCTVERSION 1,0,0,0")
    tables = {}
    translations = []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode()] = {
                    key.decode(): value.decode() for key, value in table.entries.items()}
        elif info.Key == b"VarFileInfo":
            translations += [var.entry.get(b"Translation") for var in info.Var]
    expect(list(tables) == ["041904E3"], f"one string table, 041904E3 ({list(tables)})")
    strings = tables.get("041904E3", {})
    for key, value in EXPECTED_STRINGS.items():
        expect(strings.get(key) == value, f"{key} is {value!r} ({strings.get(key)!r})")
    expect(set(strings) == set(EXPECTED_STRINGS), f"no other strings ({sorted(strings)})")
    expect(translations == ["0x0419 0x04e3"], f"Translation 0x419, 1251 ({translations})")

    groups = resources(pe, RT_GROUP_ICON)
    expect(list(groups) == ["VANDREL"], f"one icon group, named as the window's Icon ({list(groups)})")
    if groups:
        directory = groups["VANDREL"][1]
        count = struct.unpack_from("<3H", directory)[2]
        entries = [struct.unpack_from("<4B2HIH", directory, 6 + 14 * i) for i in range(count)]
        sides = sorted(entry[0] or 256 for entry in entries)
        expect(sides == ICON_SIDES, f"icons of {ICON_SIDES} pixels ({sides})")
        icons = resources(pe, RT_ICON)
        with open(os.path.join(source_dir, "app", "icons", "vandrel.ico"), "rb") as file:
            ico = file.read()
        images = [ico[offset:offset + size] for *_, size, offset in
                  (struct.unpack_from("<4B2H2I", ico, 6 + 16 * i)
                   for i in range(struct.unpack_from("<3H", ico)[2]))]
        expect(sorted(icons.get(entry[7], (0, b""))[1] for entry in entries) == sorted(images),
               "the icon images are those of app/icons/vandrel.ico")
        # Each image a DIB: its own header's bit count, beside the directory's.
        depths = sorted((entry[0], entry[5], struct.unpack_from("<H", icons[entry[7]][1], 14)[0])
                        for entry in entries if entry[7] in icons)
        expect(depths == [(side, 24, 24) for side in ICON_SIDES],
               f"three icon images of 24-bit colour ({depths})")

    manifests = resources(pe, RT_MANIFEST)
    expect(list(manifests) == [1], f"one manifest, the process's (resource 1) ({list(manifests)})")
    if 1 in manifests:
        manifest = ElementTree.fromstring(manifests[1][1])
        awareness = [element.text
                     for element in manifest.iter(WINDOWS_SETTINGS_2016 + "dpiAwareness")]
        expect(awareness and awareness[0].split(",")[0].strip() == "PerMonitorV2",
               f"the manifest declares per-monitor DPI awareness, version 2 ({awareness})")

    bitmaps = resources(pe, RT_RCDATA)
    expect(sorted(bitmaps) == sorted(name.upper() for name in BUILT_IN_BITMAPS),
           f"the built-in bitmaps and no others ({sorted(bitmaps)})")
    for name in BUILT_IN_BITMAPS:
        with open(os.path.join(source_dir, "window", "builtin", name + ".bmp"), "rb") as file:
            whole = file.read()  # the program decodes the file itself
        expect(bitmaps.get(name.upper(), (None, None))[1] == whole, f"{name} holds its file")

    languages = {language.id for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries
                 for entry in kind.directory.entries for language in entry.directory.entries}
    expect(languages == {RUSSIAN}, f"every resource is Russian ({sorted(map(hex, languages))})")

    checks.verdict()


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
