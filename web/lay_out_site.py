"""Lays out the static site: copies the page, the baked pictures and fonts into
the site folder beside the game and the web sounds that the build made there,
and writes files.json, the list that the page loads by:

  {"first": [paths the intro needs before it starts],
   "files": {path: size in bytes},
   "sounds": {name: {"file": path, "samples": n, "rate": hz}}}

A sound's samples are those of its source, so that a loop is cut at exactly its
length whatever padding the encoder added at the end.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

PAGE_FILES = ("varnholt.css", "varnholt.js", "manifest.webmanifest")
# The page's style is set into the page, which then shows in one round trip.
STYLE_LINK = '<link rel="stylesheet" href="varnholt.css">'
# The pictures of the intro logo; everything else loads behind it.
FIRST_PREFIX = "intro"


def copy(source, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if not os.path.exists(target) or open(source, "rb").read() != open(target, "rb").read():
        shutil.copyfile(source, target)


def write_if_changed(target, text):
    if not os.path.exists(target) or open(target).read() != text:
        with open(target, "w") as out:
            out.write(text)


def soxi(tool, path, flag):
    return int(subprocess.run([tool, flag, path], check=True, capture_output=True, text=True)
               .stdout.strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--soxi", required=True)
    parser.add_argument("--sounds", nargs="*", default=[])
    args = parser.parse_args()

    for name in PAGE_FILES:
        copy(os.path.join(args.page, name), os.path.join(args.site, name))
    with open(os.path.join(args.page, "index.html")) as source:
        markup = source.read()
    with open(os.path.join(args.page, "varnholt.css")) as source:
        style = source.read()
    if STYLE_LINK not in markup:
        sys.exit("lay_out_site: index.html does not link varnholt.css")
    write_if_changed(os.path.join(args.site, "index.html"),
                     markup.replace(STYLE_LINK, "<style>\n" + style + "</style>"))

    listed = {}
    first = ["game.js", "game.wasm"]
    pictures = os.path.join(args.assets, "pictures")
    for name in sorted(os.listdir(pictures)):
        if not name.endswith((".webp", ".json")):
            continue
        path = "assets/pictures/" + name
        copy(os.path.join(pictures, name), os.path.join(args.site, path))
        if name.startswith(FIRST_PREFIX):
            first.append(path)
    fonts = os.path.join(args.assets, "fonts")
    for name in sorted(os.listdir(fonts)):
        if name.endswith((".ttf", "-copyright.txt")):
            copy(os.path.join(fonts, name), os.path.join(args.site, "assets/fonts", name))

    sounds = {}
    for name in args.sounds:
        path = "assets/sounds/%s.m4a" % name
        if not os.path.exists(os.path.join(args.site, path)):
            sys.exit("lay_out_site: the web sound %s is missing" % path)
        source = os.path.join(args.assets, "sounds", name + ".ogg")
        sounds[name] = {"file": path, "samples": soxi(args.soxi, source, "-s"),
                        "rate": soxi(args.soxi, source, "-r")}

    for folder, _, names in os.walk(args.site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), args.site).replace(os.sep, "/")
            if path == "files.json" or path.startswith("shots/"):
                continue
            listed[path] = os.path.getsize(os.path.join(folder, name))
    for path in first:
        if path not in listed:
            sys.exit("lay_out_site: %s is missing from the site" % path)

    with open(os.path.join(args.site, "files.json"), "w") as out:
        json.dump({"first": first, "files": listed, "sounds": sounds}, out, indent=1,
                  sort_keys=True)


if __name__ == "__main__":
    main()
