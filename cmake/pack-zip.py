# SPDX-License-Identifier: MIT
"""Packs a folder into a zip that depends only on the files' names and bytes: members in
sorted order, one time for all (seconds since 1970), no owners, and the same permissions for
every file, so two builds of the same files give the same zip.

Usage: pack-zip.py ZIP FOLDER TIME   (the zip holds FOLDER's own name at its top)"""

import os
import sys
import time
import zipfile


def pack(zip_path, folder, seconds):
    # Zip times are calendar fields without a zone, and cannot go before 1980.
    stamp = time.gmtime(max(seconds, 315532800))[:6]
    parent = os.path.dirname(os.path.abspath(folder))
    names = []
    for directory, subfolders, files in os.walk(folder):
        subfolders.sort()
        names.append(os.path.relpath(directory, parent) + "/")
        names.extend(os.path.relpath(os.path.join(directory, name), parent) for name in files)
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(names):
            member = zipfile.ZipInfo(name, stamp)
            if name.endswith("/"):
                member.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(member, b"")
            else:
                member.external_attr = 0o100644 << 16
                member.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(parent, name), "rb") as source:
                    archive.writestr(member, source.read())


if __name__ == "__main__":
    pack(sys.argv[1], sys.argv[2], int(sys.argv[3]))
