"""Serves the built site on the loopback address, as a static host would:
scripts, the game's code and the lists go out compressed when the browser
takes gzip, as most static hosts send them. Pictures and sounds are already
compressed and go out as they are, and from where a broken-off fetch stopped
when the page asks for the rest (a range "bytes=N-").

    python3 web/serve.py SITE_FOLDER [PORT]
"""
import functools
import gzip
import http.server
import io
import os
import re
import sys

COMPRESSED_TYPES = (".js", ".wasm", ".json", ".html", ".css", ".webmanifest", ".ttf")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".webp": "image/webp",
        ".m4a": "audio/mp4",
        ".js": "text/javascript",
    }
    cache = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if (not path.endswith(COMPRESSED_TYPES) or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return self.send_rest(path) or super().send_head()
        stamp = os.stat(path).st_mtime_ns
        cached = self.cache.get(path)
        if not cached or cached[0] != stamp:
            with open(path, "rb") as source:
                cached = (stamp, gzip.compress(source.read(), 9, mtime=0))
            self.cache[path] = cached
        body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return io.BytesIO(body)

    # The file from the range's first byte on, or None for the whole file.
    def send_rest(self, path):
        wanted = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range", ""))
        if not wanted or not os.path.isfile(path):
            return None
        size = os.path.getsize(path)
        first = int(wanted.group(1))
        if first >= size:
            return None
        source = open(path, "rb")
        source.seek(first)
        self.send_response(206)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Range", "bytes %d-%d/%d" % (first, size - 1, size))
        self.send_header("Content-Length", str(size - first))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return source

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that went away before the end of a file is no fault.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: serve.py SITE_FOLDER [PORT]")
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8024
    handler = functools.partial(Handler, directory=sys.argv[1])
    server = Server(("127.0.0.1", port), handler)
    print("Varnholt is served at http://127.0.0.1:%d/ (Ctrl-C stops it)" % server.server_port,
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
