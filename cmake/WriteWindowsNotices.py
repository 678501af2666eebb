#!/usr/bin/env python3
"""Writes the licence notices of the Windows zip into one folder, in CR LF for Notepad:

  LICENSE               the tool's own licence
  LICENSE.Qt.LGPL3.txt  the LGPL-3.0 of the static Qt, from its source
  LICENSE.Qt.GPL3.txt   the GPL-3.0 it builds on, from the same source
  THIRD-PARTY.txt       every third-party part that Qt Core, Gui, Widgets and the Windows
                        platform plugin build in, from Qt's own qt_attribution.json files,
                        then the compiler's run-time linked into both programs, from the
                        Debian copyright files of the mingw-w64 packages that hold it

usage: WriteWindowsNotices.py --qt-source DIR --compiler CXX --license FILE --output DIR
"""

import argparse
import json
import os
import subprocess
import sys

# The attributions under src/ of qt6-base whose code this build leaves out, and why. Every
# other attribution there is written: a part that comes new with another Qt is listed until
# it is shown to be left out.
LEFT_OUT = {
    "VulkanMemoryAllocator": "Vulkan is off (no Vulkan headers for mingw-w64)",
    "vulkan-xml-spec": "Vulkan is off",
    "android-native-style": "Android only",
    "android-gradle-wrapper": "Android only",
    "forkfd": "Unix only",
    "freetype": "FreeType is off",
    "freetype-zlib": "FreeType is off",
    "freetype-bdf": "FreeType is off",
    "freetype-pcf": "FreeType is off",
    "libjpeg": "JPEG is off",
    "libpsl": "Qt Network is off",
    "psl": "Qt Network is off",
    "pixman": "ARM NEON only",
    "vera_font": "WebAssembly only",
    "dejayvu": "WebAssembly only",
    "xcb-xinput": "X11 platform plugin only",
    "qeventdispatcher_cf": "macOS only",
    "cocoa-platform-plugin": "macOS only",
    "libdbus-1-headers": "Qt D-Bus is off",
    "valgrind": "Qt Test, which neither program links",
    "cycle": "Qt Test, which neither program links",
    "linuxperf": "Qt Test, which neither program links",
}

# Credit lines a licence asks for in the documentation: Qt's copy of FreeType's rasterizer is
# under the FreeType License (of the two its LICENSE.txt offers), which asks for this one.
CREDITS = {
    "grayraster": "Portions of this software are copyright \u00a9 2016 The FreeType Project "
    "(www.freetype.org). All rights reserved.",
}

# What the static link takes from the compiler and the mingw-w64 run-time.
RUNTIME_FILES = [
    "libstdc++.a",
    "libgcc.a",
    "libgcc_eh.a",
    "crtbegin.o",
    "libwinpthread.a",
    "crt2.o",
    "libmingw32.a",
    "libmingwex.a",
    "libmsvcrt.a",
    "libmoldname.a",
]

RULE = "=" * 78


def fail(message):
    sys.exit("WriteWindowsNotices: " + message)


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read().rstrip() + "\n"
    except OSError as error:
        fail(f"cannot read {path}: {error.strerror}")


def write_crlf(path, text):
    with open(path, "w", encoding="utf-8", newline="\r\n") as file:
        file.write(text)


def qt_version(qt_source):
    """The Qt version from .cmake.conf and Debian's version of the source from its changelog."""
    version = None
    for line in read_text(os.path.join(qt_source, ".cmake.conf")).splitlines():
        if line.startswith("set(QT_REPO_MODULE_VERSION"):
            version = line.split('"')[1]
    if version is None:
        fail(f"{qt_source}/.cmake.conf names no QT_REPO_MODULE_VERSION")
    debian = None
    changelog = os.path.join(qt_source, "debian", "changelog")
    if os.path.exists(changelog):
        first = read_text(changelog).splitlines()[0]
        debian = first[first.index("(") + 1 : first.index(")")]
    return version, debian


def attributions(qt_source):
    """(folder, entry) for every attribution under src/, in path order."""
    found = []
    for folder, dirs, files in os.walk(os.path.join(qt_source, "src")):
        dirs.sort()
        if "qt_attribution.json" in files:
            # Some files break strings over lines, which only a non-strict reader takes.
            data = json.loads(read_text(os.path.join(folder, "qt_attribution.json")), strict=False)
            for entry in data if isinstance(data, list) else [data]:
                found.append((folder, entry))
    return found


def as_lines(value):
    return "\n".join(value) if isinstance(value, list) else value


def attribution_text(qt_source, folder, entry, written_licences):
    where = os.path.relpath(os.path.join(folder, entry.get("Path", "")), qt_source)
    lines = [RULE, entry["Name"] + (f" {entry['Version']}" if "Version" in entry else "")]
    lines.append(f"In Qt: {entry.get('QtUsage', '').strip()} ({os.path.normpath(where)})")
    if "Homepage" in entry:
        lines.append(f"Homepage: {entry['Homepage']}")
    licence = entry.get("License", "")
    if "LicenseId" in entry:
        licence += f" ({entry['LicenseId']})"
    lines.append(f"Licence: {licence}")
    if "Copyright" in entry:
        lines += ["Copyright:", as_lines(entry["Copyright"]).strip()]
    if "CopyrightFile" in entry:
        lines += ["Copyright:", read_text(os.path.join(folder, entry["CopyrightFile"])).rstrip()]
    if entry["Id"] in CREDITS:
        lines.append(CREDITS[entry["Id"]])
    licence_files = entry.get("LicenseFiles", [entry["LicenseFile"]] if "LicenseFile" in entry else [])
    for name in licence_files:
        path = os.path.normpath(os.path.join(folder, name))
        shown = os.path.relpath(path, qt_source)
        if path in written_licences:
            lines += ["", f"Licence text: {shown}, as for {written_licences[path]} above."]
        else:
            written_licences[path] = entry["Name"]
            lines += ["", f"--- {shown} ---", read_text(path).rstrip()]
    return "\n".join(lines) + "\n\n"


def runtime_sections(compiler):
    """The run-time files grouped by the Debian package that holds them, with its copyright file."""
    packages = {}
    for name in RUNTIME_FILES:
        path = subprocess.run(
            [compiler, f"-print-file-name={name}"], check=True, capture_output=True, text=True
        ).stdout.strip()
        if not os.path.isabs(path):
            fail(f"{compiler} finds no {name}")
        path = os.path.realpath(path)
        owner = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True)
        if owner.returncode != 0:
            fail(f"no Debian package holds {path}")
        package = owner.stdout.split(":")[0]
        packages.setdefault(package, []).append(name)

    # Packages of one source share a copyright file; each file is written once.
    by_copyright = {}
    for package, names in packages.items():
        copyright_file = os.path.realpath(f"/usr/share/doc/{package}/copyright")
        version = subprocess.run(
            ["dpkg-query", "-W", "-f=${Version}", package], check=True, capture_output=True, text=True
        ).stdout
        by_copyright.setdefault(copyright_file, []).append((package, version, names))
    text = ""
    for copyright_file, holders in by_copyright.items():
        text += RULE + "\n"
        for package, version, names in holders:
            text += f"{', '.join(names)}: Debian package {package} {version}\n"
        text += f"--- {copyright_file} ---\n{read_text(copyright_file)}\n"
    return text


def source_package_files(qt_source):
    """The Debian source package files beside the unpacked tree, as apt-get source leaves them."""
    parent = os.path.dirname(os.path.abspath(qt_source))
    kinds = (".dsc", ".orig.tar.xz", ".debian.tar.xz")
    return sorted(name for name in os.listdir(parent) if name.startswith("qt6-base_") and name.endswith(kinds))


def third_party(qt_source, compiler):
    version, debian = qt_version(qt_source)
    found = attributions(qt_source)
    ids = {entry["Id"] for _, entry in found}
    stale = sorted((set(LEFT_OUT) | set(CREDITS)) - ids)
    if stale:
        fail(f"{qt_source} has no attribution {', '.join(stale)}; the lists in this script are out of date")

    text = f"""Third-party parts of yoriyori.exe and yoriyori-page.exe

yoriyori.exe contains Qt {version}, linked statically: Qt Core, Qt Gui, Qt Widgets
and the Windows platform plugin, under the GNU Lesser General Public License
version 3 (LICENSE.Qt.LGPL3.txt, which adds to the GNU General Public License
version 3 in LICENSE.Qt.GPL3.txt). Those modules build in the parts in the first
section, each under its own licence, as Qt's attribution files list them.
"""
    package_files = source_package_files(qt_source)
    if package_files:
        text += f"""
Qt was built from Debian's source package qt6-base {debian}, published beside this
zip with the tool's own source:
""" + "".join(f"  {name}\n" for name in package_files)
    text += """
Both programs contain the compiler's run-time, linked statically: the GCC run-time
libraries (libstdc++ and libgcc, GPL-3.0 or later with the GCC Runtime Library
Exception; the GPL-3.0 text is in LICENSE.Qt.GPL3.txt), winpthreads and the
mingw-w64 C run-time. Their notices, as Debian ships them, are in the second section.

"""
    text += f"{RULE}\n1. Parts of Qt {version}\n\n"
    written_licences = {}
    for folder, entry in found:
        if entry["Id"] not in LEFT_OUT:
            text += attribution_text(qt_source, folder, entry, written_licences)
    text += f"{RULE}\n2. The compiler's run-time\n\n" + runtime_sections(compiler)
    return text


def main():
    parser = argparse.ArgumentParser(description="Writes the licence notices of the Windows zip.")
    parser.add_argument("--qt-source", required=True, help="the unpacked qt6-base source the Qt was built from")
    parser.add_argument("--compiler", required=True, help="the mingw-w64 C++ compiler the programs were linked with")
    parser.add_argument("--license", required=True, help="the tool's own LICENSE")
    parser.add_argument("--output", required=True, help="the folder to write the notices into")
    args = parser.parse_args()
    if not args.qt_source:
        fail(
            "no Qt source given: configure with -DYORIYORI_QT_SOURCE=<the unpacked qt6-base source the Qt "
            "was built from> (inside the folder that scripts/build-qt-windows.sh --source prints)"
        )
    if not os.path.isfile(os.path.join(args.qt_source, "LICENSES", "LGPL-3.0-only.txt")):
        fail(f"{args.qt_source} is no qt6-base source folder (it has no LICENSES/LGPL-3.0-only.txt)")

    notices = {
        "LICENSE": read_text(args.license),
        "LICENSE.Qt.LGPL3.txt": read_text(os.path.join(args.qt_source, "LICENSES", "LGPL-3.0-only.txt")),
        "LICENSE.Qt.GPL3.txt": read_text(os.path.join(args.qt_source, "LICENSES", "GPL-3.0-only.txt")),
        "THIRD-PARTY.txt": third_party(args.qt_source, args.compiler),
    }
    os.makedirs(args.output, exist_ok=True)
    for name, text in notices.items():
        write_crlf(os.path.join(args.output, name), text)


if __name__ == "__main__":
    main()
