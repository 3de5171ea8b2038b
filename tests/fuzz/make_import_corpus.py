#!/usr/bin/env python3
"""Writes the crafted project archives of the import fuzz corpus (tests/fuzz/corpus/import/).

Each archive is refused by the import for its own reason (the expected result codes are listed in
tests/fuzz/import_codes.cpp); valid.kxp is a small project that imports. The output is the same on
every run (fixed dates, no randomness), so the committed files only change with this script:

    python3 tests/fuzz/make_import_corpus.py [OUTPUT_FOLDER]
"""
import io
import os
import struct
import sys
import warnings
import zipfile

DATE = (2026, 1, 2, 3, 4, 6)
REGULAR = 0o100600
FOLDER = 0o040700
SYMLINK = 0o120777
CHARDEV = 0o020600

SETTINGS = b"!\r\nhostname \"Plant\"\r\n!\r\n"


def entry(name, mode=REGULAR, system=3):
    info = zipfile.ZipInfo(name, DATE)
    info.create_system = system  # 3: Unix, the mode in the upper half of the attributes
    info.external_attr = (mode << 16) if system == 3 else 0
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def archive(entries):
    """entries: (ZipInfo or name, bytes) in order; duplicates are written as given."""
    buf = io.BytesIO()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # zipfile warns about duplicate names
        with zipfile.ZipFile(buf, "w") as z:
            for info, data in entries:
                if isinstance(info, str):
                    info = entry(info)
                z.writestr(info, data)
    return bytearray(buf.getvalue())


def headers(data, signature):
    pos = data.find(signature)
    while pos >= 0:
        yield pos
        pos = data.find(signature, pos + 4)


def patch_sizes(data, name, size):
    """Declares `size` as the uncompressed size of `name` in its local and central headers."""
    raw = name.encode()
    for pos in headers(data, b"PK\x03\x04"):
        n = struct.unpack_from("<H", data, pos + 26)[0]
        if data[pos + 30:pos + 30 + n] == raw:
            struct.pack_into("<I", data, pos + 22, size)
    for pos in headers(data, b"PK\x01\x02"):
        n = struct.unpack_from("<H", data, pos + 28)[0]
        if data[pos + 46:pos + 46 + n] == raw:
            struct.pack_into("<I", data, pos + 24, size)
    return data


def patch_flags(data, name, bit):
    """Sets a general-purpose flag bit of `name` in its local and central headers."""
    raw = name.encode()
    for pos in headers(data, b"PK\x03\x04"):
        n = struct.unpack_from("<H", data, pos + 26)[0]
        if data[pos + 30:pos + 30 + n] == raw:
            struct.pack_into("<H", data, pos + 6, struct.unpack_from("<H", data, pos + 6)[0] | bit)
    for pos in headers(data, b"PK\x01\x02"):
        n = struct.unpack_from("<H", data, pos + 28)[0]
        if data[pos + 46:pos + 46 + n] == raw:
            struct.pack_into("<H", data, pos + 8, struct.unpack_from("<H", data, pos + 8)[0] | bit)
    return data


def patch_crc(data, name):
    """Breaks the CRC of `name` in both headers, consistently, so only the data check finds it."""
    raw = name.encode()
    for sig, name_len_at, name_at, crc_at in ((b"PK\x03\x04", 26, 30, 14), (b"PK\x01\x02", 28, 46, 16)):
        for pos in headers(data, sig):
            n = struct.unpack_from("<H", data, pos + name_len_at)[0]
            if data[pos + name_at:pos + name_at + n] == raw:
                crc = struct.unpack_from("<I", data, pos + crc_at)[0]
                struct.pack_into("<I", data, pos + crc_at, crc ^ 0x5A5A5A5A)
    return data


def seeds():
    name = ("name.cnt", b"Crafted")
    settings = ("settings.cfg", SETTINGS)
    yield "valid.kxp", archive([name, settings, (entry("admin/", FOLDER), b""), ("admin/admin.pub", b"ssh-rsa AAAA x")])
    yield "absolute.kxp", archive([name, ("/tmp/kx_absolute.txt", b"x")])
    yield "traversal_nested.kxp", archive([name, ("admin/../../kx_escape.txt", b"x")])
    yield "backslash.kxp", archive([name, ("..\\kx_escape.txt", b"x")])
    yield "drive.kxp", archive([name, ("C:kx_drive.txt", b"x")])
    yield "symlink.kxp", archive([name, (entry("admin", SYMLINK), b"/etc")])
    yield "device.kxp", archive([name, (entry("null", CHARDEV), b"")])
    yield "duplicate.kxp", archive([name, settings, ("settings.cfg", b"!\r\nsecond\r\n")])
    yield "duplicate_slash.kxp", archive([name, settings, ("./settings.cfg", b"!\r\nsecond\r\n")])
    # A declared size far above what an import may unpack: refused before anything is written.
    yield "bomb_declared.kxp", patch_sizes(archive([name, ("settings.cfg", bytes(4096))]), "settings.cfg", 0xFFFFFFF0)
    # About 1000:1: 2 MB of zeros in a few KB whose header claims 4 KB; the unpacked data must stop
    # at the declared size.
    yield "bomb_ratio.kxp", patch_sizes(archive([name, ("settings.cfg", bytes(2 * 1024 * 1024))]), "settings.cfg", 4096)
    yield "encrypted.kxp", patch_flags(archive([name, settings]), "settings.cfg", 0x0001)
    yield "bad_crc.kxp", patch_crc(archive([name, settings]), "settings.cfg")
    yield "empty.kxp", archive([])
    # Entry lists the harness zips itself (see fuzz_import.cpp): seeds for mutating names and data
    # behind valid checksums.
    yield "entries_valid.kxe", b"KXE\nfname.cnt\nFromList\n--\nfsettings.cfg\n" + SETTINGS + b"\n--\ndadmin/\n--\nFadmin/admin.pub\nssh-rsa AAAA x"
    yield "entries_traversal.kxe", b"KXE\nfname.cnt\nFromList\n--\nf../kx_escape.txt\nx"
    yield "entries_symlink.kxe", b"KXE\nfname.cnt\nFromList\n--\nladmin\n/etc"
    yield "entries_badname.kxe", b"KXE\nfname.cnt\nbad/name\n--\nfsettings.cfg\n!"
    yield "dos_made.kxp", archive([(entry("name.cnt", system=0), b"DosMade"), (entry("settings.cfg", system=0), SETTINGS)])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "import")
    os.makedirs(out, exist_ok=True)
    for file_name, data in seeds():
        with open(os.path.join(out, file_name), "wb") as f:
            f.write(bytes(data))
        print(f"{file_name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
