#!/usr/bin/env python3
"""Names local to one source file that another file of the same unity target
also defines: a clash now or once the batches shift (cmake/gabung.cmake).

Reads the batch files of a configured build tree (default build/), lists
with ctags what each source defines in an unnamed namespace, as static at
file scope or as a macro, and prints each name defined by two files of one
target. Exit status 1 when there is one. Overloads of one name are listed
too: rename one of them, or give it a name that says which file it serves.
A `using namespace` at file scope is listed too: it reaches every file after
it in the batch (the literal namespaces of std excepted); not in the test
programs (uji_<folder>_<n>, the tests of one folder), whose files may lean on
their helpers' namespaces: a clash one causes there fails the build.
"""
import collections
import json
import pathlib
import re
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
build = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build"
per_target = collections.defaultdict(list)
for batch in sorted(build.glob("**/gabung/*.cpp")):
    target = re.sub(r"_\d+$", "", batch.stem)
    # A target's batches are in gabung/ of its folder's build folder and
    # name its files relative to the source folder.
    source_dir = root / batch.parent.parent.relative_to(build)
    for inc in re.findall(r'^#include "(.*\.cpp)"$', batch.read_text(), re.M):
        per_target[target].append(source_dir / inc)


def local_names(path):
    out = subprocess.run(
        ["ctags", "--output-format=json", "--language-force=C++",
         "--fields=+{scope}{extras}{file}", "-o", "-", str(path)],
        capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        tag = json.loads(line)
        if tag.get("_type") != "tag" or tag["kind"] in ("namespace", "member", "enumerator",
                                                          "parameter", "local", "label"):
            continue
        scope = tag.get("scope", "")
        parts = scope.split("::") if scope else []
        if parts and parts[-1].startswith("__anon"):
            names.add("::".join(p for p in parts if not p.startswith("__anon")) + "::" + tag["name"])
        elif tag["kind"] == "macro":
            names.add("#" + tag["name"])
        elif not scope and tag.get("file") and tag["kind"] in ("function", "variable"):
            names.add("::" + tag["name"])
    return names


clashes = 0
using = re.compile(r"^using namespace (?!std::(\w+_)?literals\b)[\w:]+;", re.M)
for target, files in sorted(per_target.items()):
    for f in files:
        if target.startswith("uji_"):
            break
        for m in using.finditer(f.read_text()):
            clashes += 1
            print(f"{target}: '{m.group(0)}' at file scope in {f.relative_to(root)}")
    seen = collections.defaultdict(list)
    for f in files:
        for name in local_names(f):
            seen[name].append(f.relative_to(root))
    for name, where in sorted(seen.items()):
        if len(where) > 1:
            clashes += 1
            print(f"{target}: {name.lstrip(':')} in " + ", ".join(map(str, where)))
sys.exit(1 if clashes else 0)
