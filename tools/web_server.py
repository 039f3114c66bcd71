"""Serves the built page for tools/web.sh: python3 web_server.py HOST PORT DIR.

The standard library's server, with the types the page needs, and a German
word instead of a traceback when the port is taken or not allowed.
"""
import errno
import functools
import http.server
import socket
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
    }


def addresses(host, port):
    """What to type on this computer and, for 0.0.0.0, on the others."""
    if host not in ("0.0.0.0", "::"):
        return [f"http://{host}:{port}/"]
    shown = [f"http://127.0.0.1:{port}/"]
    try:
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        # No packet is sent: this only picks the interface of the default route.
        probe.connect(("192.0.2.1", 9))
        shown.append(f"http://{probe.getsockname()[0]}:{port}/")
        probe.close()
    except OSError:
        pass
    return shown


def main():
    host, port, directory = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    handler = functools.partial(PageHandler, directory=directory)
    try:
        server = http.server.ThreadingHTTPServer((host, port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f"tools/web.sh: Der Port {port} ist schon belegt, wohl von einem anderen "
                  f"Programm oder einem zweiten tools/web.sh. Beenden Sie es, oder wählen Sie "
                  f"einen anderen Port, etwa --port {port + 1}.", file=sys.stderr)
        elif error.errno == errno.EACCES:
            print(f"tools/web.sh: Der Port {port} ist nur für den Administrator; wählen Sie "
                  f"einen ab 1024, etwa --port 8000.", file=sys.stderr)
        elif error.errno in (errno.EADDRNOTAVAIL, socket.EAI_NONAME):
            print(f"tools/web.sh: Die Adresse {host} gehört nicht zu diesem Rechner; "
                  f"127.0.0.1 ist nur dieser, 0.0.0.0 alle seine Netze.", file=sys.stderr)
        else:
            print(f"tools/web.sh: Der Server startet nicht: {error.strerror}.", file=sys.stderr)
        return 1
    print("Zelkor: " + " oder ".join(addresses(host, port)) + " (Strg+C beendet)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
