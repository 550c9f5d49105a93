#!/usr/bin/env python3
"""A stand-in for the support service, for the support form's tests.

Listens on 127.0.0.1 (a free port, printed as "port N" on the first line of
standard output), answers as --mode says, and appends every request it gets
to --log as one JSON object a line: method, path, headers, body (base64).

Modes: ok; upload-fails (500 to an upload); create-fails (500 to a ticket);
create-refused (422 to a ticket); create-garbled (201 with a body that is not
JSON); slow (answers after --delay seconds); hang-up (closes the connection
without an answer); redirect (307 to --redirect-to, same path).
"""
import argparse
import base64
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOG_LOCK = threading.Lock()


class SupportHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        self.answer()

    def do_GET(self):
        self.answer()

    def log_message(self, format, *args):
        pass

    def record(self, body):
        entry = {
            "method": self.command,
            "path": self.path,
            "headers": {name.lower(): value for name, value in self.headers.items()},
            "body": base64.b64encode(body).decode("ascii"),
        }
        with LOG_LOCK, open(self.server.options.log, "a", encoding="utf-8") as log:
            log.write(json.dumps(entry) + "\n")

    def send(self, status, body, content_type="application/json", extra=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in (extra or {}).items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def answer(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length else b""
        self.record(body)
        options = self.server.options
        upload = "/uploads.json" in self.path
        mode = options.mode
        if mode == "hang-up":
            self.close_connection = True
            return
        if mode == "slow":
            time.sleep(options.delay)
        if mode == "redirect":
            self.send(307, b"", "text/plain", {"Location": options.redirect_to + self.path})
            return
        if upload and mode == "upload-fails":
            self.send(500, b'{"error":"InternalError"}')
        elif upload:
            self.send(201, b'{"upload":{"token":"upload-token-1","attachment":{"id":7}}}')
        elif mode == "create-fails":
            self.send(500, b'{"error":"InternalError"}')
        elif mode == "create-refused":
            self.send(422, b'{"error":"RecordInvalid"}')
        elif mode == "create-garbled":
            self.send(201, b"<html>maintenance</html>", "text/html")
        else:
            self.send(201, b'{"request":{"id":4242}}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", default="ok")
    parser.add_argument("--log", required=True)
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--redirect-to", default="")
    options = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), SupportHandler)
    server.daemon_threads = True
    server.options = options
    print("port", server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
