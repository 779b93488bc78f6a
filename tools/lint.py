#!/usr/bin/env python3
"""Runs clang-tidy on every source file of src/ that has changed since it last passed.

usage: tools/lint.py BUILD_FOLDER

The build folder must be built: its dependency lists tell which headers each file reads. clang-tidy cannot
read GCC's precompiled headers, so it is given a compile database of its own, configured without them, in
BUILD_FOLDER/tidy. A file passes once for each set of contents of itself and its headers, of .clang-tidy and
of its compile command; the marks are kept in BUILD_FOLDER/tidy/passed.
"""

import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys
import time

TIDY = "clang-tidy-16"
PROGRESS_SECONDS = 15


def dependencies(build):
    """Each source file's path, as the build names it, with all that its object was made from."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True)
    found, current = {}, None
    for line in listing.stdout.splitlines():
        if not line.startswith(" "):
            current = None
        elif current is None:
            current = os.path.realpath(os.path.join(build, line.strip()))
            found[current] = []
        else:
            found[current].append(os.path.join(build, line.strip()))
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    build = sys.argv[1]
    tidy_build = os.path.join(build, "tidy")
    subprocess.run(["cmake", "-S", ".", "-B", tidy_build, "-G", "Ninja", "--log-level=WARNING",
                    "-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON"], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(tidy_build, "compile_commands.json")) as database:
        commands = {os.path.realpath(entry["file"]): entry["command"] for entry in json.load(database)}
    sources = sorted(path for path in commands if path.startswith(os.path.realpath("src") + os.sep))

    contents = {}

    def digest_of(path):
        if path not in contents:
            try:
                with open(path, "rb") as file:
                    contents[path] = hashlib.sha256(file.read()).hexdigest()
            except OSError:
                contents[path] = "absent"
        return contents[path]

    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True, check=True).stdout
    settings = digest_of(".clang-tidy")
    deps = dependencies(build)

    def key_of(source):
        key = hashlib.sha256((version + settings + commands[source]).encode())
        # Without a dependency list, nothing is known of the headers: the file is checked again.
        if source not in deps:
            return None
        for path in [source] + sorted(deps[source]):
            key.update((path + digest_of(path)).encode())
        return key.hexdigest()

    passed_folder = os.path.join(tidy_build, "passed")
    os.makedirs(passed_folder, exist_ok=True)
    passed = set(os.listdir(passed_folder))
    keys = {source: key_of(source) for source in sources}
    todo = [source for source in sources if keys[source] not in passed]

    def check(source):
        run = subprocess.run([TIDY, "-p", tidy_build, "--quiet", source], capture_output=True, text=True)
        if run.returncode == 0 and keys[source]:
            open(os.path.join(passed_folder, keys[source]), "w").close()
        return source, run

    jobs = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    failed = []
    print(f"clang-tidy: {len(todo)} of {len(sources)} files to check", flush=True)
    # A first run takes minutes, so it says how far it has got every few seconds.
    said = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        checks = [pool.submit(check, source) for source in todo]
        for done, finished in enumerate(concurrent.futures.as_completed(checks), 1):
            source, run = finished.result()
            if run.returncode != 0:
                failed.append(source)
                print(run.stdout + run.stderr, end="", flush=True)
            if time.monotonic() - said >= PROGRESS_SECONDS and done < len(todo):
                print(f"clang-tidy: {done} of {len(todo)} checked", flush=True)
                said = time.monotonic()

    for stale in passed - set(keys.values()):
        os.remove(os.path.join(passed_folder, stale))
    if failed:
        print(f"clang-tidy finds fault with {len(failed)} files:", *sorted(failed), sep="\n", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
