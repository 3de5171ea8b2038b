#!/usr/bin/env python3
"""A stand-in for the maker's update server, for the tests: HTTPS on 127.0.0.1 with the test's own
certificate.

  update_server.py CERT KEY FILES_DIR LOG

Prints the port on the first line of stdout. Routes:
  /api?...            the reply for the query's "version" (firmware) or "appversion" (program):
                      FILES_DIR/reply-<value>.json when present, else {"status":"0"};
                      on the beta channel FILES_DIR/reply-<value>-beta.json comes first
  /moved/api?...      302 to /api with the same query
  /files/<name>       the file from FILES_DIR (HEAD too); 404 when missing
  /slow/<name>        the same file, 64 KiB at a time with pauses (for cancelling)
  /unsized/<name>     the same file without a length (the end of the connection ends it)
Every request line is appended to LOG.
"""
import http.server
import os
import ssl
import sys
import time
import urllib.parse

CERT, KEY, FILES, LOG = sys.argv[1:5]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def _log(self):
        with open(LOG, "a") as f:
            f.write(self.command + " " + self.path + "\n")

    def _send(self, status, body, ctype="application/json", headers=None, head=False):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (headers or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def _file(self, name, head, slow, sized=True):
        path = os.path.join(FILES, os.path.basename(name))
        if not os.path.isfile(path):
            return self._send(404, b"missing", "text/plain", head=head)
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if sized:
            self.send_header("Content-Length", str(len(data)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        if head:
            return
        step = 64 * 1024
        for i in range(0, len(data), step):
            try:
                self.wfile.write(data[i:i + step])
                self.wfile.flush()
            except OSError:
                return
            if slow:
                time.sleep(0.05)

    def _handle(self, head):
        self._log()
        url = urllib.parse.urlsplit(self.path)
        q = urllib.parse.parse_qs(url.query)
        if url.path == "/moved/api":
            return self._send(302, b"", headers={"Location": "/api?" + url.query}, head=head)
        if url.path == "/api":
            key = (q.get("version") or q.get("appversion") or [""])[0]
            reply = os.path.join(FILES, "reply-" + os.path.basename(key) + ".json")
            beta = os.path.join(FILES, "reply-" + os.path.basename(key) + "-beta.json")
            if (q.get("channel") or [""])[0] == "beta" and os.path.isfile(beta):
                reply = beta
            body = b'{"status":"0"}'
            if os.path.isfile(reply):
                with open(reply, "rb") as f:
                    body = f.read()
            return self._send(200, body, head=head)
        if url.path.startswith("/files/"):
            return self._file(url.path[7:], head, False)
        if url.path.startswith("/slow/"):
            return self._file(url.path[6:], head, True)
        if url.path.startswith("/unsized/"):
            return self._file(url.path[9:], head, False, False)
        return self._send(404, b"no such route", "text/plain", head=head)

    def do_GET(self):
        self._handle(False)

    def do_HEAD(self):
        self._handle(True)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(CERT, KEY)
server.socket = ctx.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
