#!/usr/bin/env python3
"""The meeting server's HTTP side, for tests: the join link with its redirect and cookie, the
API root, the configuration document, the video profiles document, the enter call and the
presentations' slide documents.

A scenario picks one variant of each reply. Every request is appended to a JSON log (a list of
records: scheme, port, path, query, cookies, user agent), rewritten after each request.

    meeting_http.py --scenario ok --log LOG --http-port 0 --https-port 0 --tls-dir DIR

Slides: SLIDES_PATH + NAME + ".swf" serves the document.swf of the folder NAME of --slides-dir
(a SWF corpus); a few names misbehave on purpose (see SLIDE_FAULTS). Anything else there is a 404.

Port 0 takes a free port; "off" opens no listener. When ready it prints one JSON line with the
ports in use and the CA file the client must trust. It serves on 127.0.0.1 only.
Python standard library only."""

import argparse
import gzip
import json
import os
import signal
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meeting_certs import make_test_pki  # noqa: E402

TOKEN = "tok-4f2a9e"
COOKIE_NAME = "QVSESSION"
COOKIE_VALUE = "c00k1e-77"
JOIN_PATH = "/quorvia/api/join"
SLIDES_PATH = "/quorvia/presentation/"
# Slide names that do not serve a document.
SLIDE_FAULTS = {
    "oversized": "a body of 21 MiB with its length declared",
    "oversized-undeclared": "a body of 21 MiB without a length, ended by closing the connection",
    "redirect-away": "a redirect to the same document on the host name localhost",
    "redirect-same": "a redirect to the document simple_shapes-layers on this address",
    "stall": "no answer at all",
    "trickle": "a declared body of 1 MiB sent one byte every 50 ms",
}
LANDING_PATH = "/client/Main.html"

DEFAULTS = {
    "join_https": "redirect",   # redirect | redirect_to_http | xml_success | xml_failed | xml_failed_nokey | xml_odd | status500 | landing_not_html
    "join_http": "redirect",
    "landing_query": "sessionToken=" + TOKEN,
    # Every reply may also be one of the HOSTILE variants below.
    "api": "ok",                # ok | failed | status404 | not_xml | stall
    "config": "ok",             # ok | not_xml | no_video_module | bad_host | stall | padded
    "profiles": "ok",           # ok | status404 | not_xml
    "enter": "ok",              # ok | failed | not_json | no_response | stall | padded
}

# Replies of a broken or hostile server, for any of the steps:
#   endless            a chunked body that never ends (it stops at ENDLESS_STOP, a safety stop
#                      for the machine running the tests, far beyond any client's cap)
#   endless_announced  the same, announced by a Content-Length header of 1 GiB
#   trickle            a 4000-byte body, one byte every TRICKLE_SECONDS
#   gzip               a well-formed gzip body of the API root reply (for comparison)
#   bad_gzip           "Content-Encoding: gzip" on bytes that are no gzip stream
#   cut_gzip           the gzip body above cut in half, with a matching Content-Length
HOSTILE = ("endless", "endless_announced", "trickle", "gzip", "bad_gzip", "cut_gzip")
ENDLESS_STOP = 256 << 20
TRICKLE_SECONDS = 0.2

SCENARIOS = {
    "ok": {},
    "join_redirects_to_http": {"join_https": "redirect_to_http"},
    "join_xml_success": {"join_https": "xml_success", "join_http": "xml_success"},
    "join_failed_key": {"join_https": "xml_failed", "join_http": "xml_failed"},
    "join_failed_https_only": {"join_https": "xml_failed"},
    "join_failed_nokey": {"join_https": "xml_failed_nokey", "join_http": "xml_failed_nokey"},
    "join_odd_code": {"join_https": "xml_odd", "join_http": "xml_odd"},
    "join_status500": {"join_https": "status500", "join_http": "status500"},
    "join_errors": {"landing_query": "errors=1&sessionToken=" + TOKEN},
    "join_errors_empty": {"landing_query": "errors=&sessionToken=" + TOKEN},
    "no_token": {"landing_query": "lang=en"},
    "empty_token": {"landing_query": "sessionToken="},
    "api_failed": {"api": "failed"},
    "api_status404": {"api": "status404"},
    "api_not_xml": {"api": "not_xml"},
    "api_stall": {"api": "stall"},
    "api_endless": {"api": "endless"},
    "api_endless_announced": {"api": "endless_announced"},
    "api_trickle": {"api": "trickle"},
    "api_gzip": {"api": "gzip"},
    "api_bad_gzip": {"api": "bad_gzip"},
    "api_cut_gzip": {"api": "cut_gzip"},
    "config_endless": {"config": "endless"},
    "config_padded": {"config": "padded"},
    "enter_padded": {"enter": "padded"},
    "config_not_xml": {"config": "not_xml"},
    "config_bad_host": {"config": "bad_host"},
    "profiles_status404": {"profiles": "status404"},
    "profiles_not_xml": {"profiles": "not_xml"},
    "no_video_module": {"config": "no_video_module", "profiles": "status404"},
    "enter_failed": {"enter": "failed"},
    "enter_not_json": {"enter": "not_json"},
    "enter_no_response": {"enter": "no_response"},
    "enter_stall": {"enter": "stall"},
}

CONFIG_XML = """<?xml version="1.0" ?>
<config>
  <application uri="{app_uri}" host="{host}"/>
  <modules>
    <module name="PhoneModule" uri="rtmp://127.0.0.1/sip" autoJoin="true" skipCheck="false" forceListenOnly="false"/>
{video}    <module name="DeskShareModule" uri="rtmp://127.0.0.1/deskShare"/>
  </modules>
</config>
"""
# A configuration document whose module elements are given whole (the whole fake meeting uses it).
MEETING_CONFIG_XML = """<?xml version="1.0" ?>
<config>
  <application uri="{app_uri}" host="{host}"/>
  <modules>
{modules}  </modules>
</config>
"""
VIDEO_MODULE = ('    <module name="VideoconfModule" uri="rtmp://127.0.0.1/video" autoStart="false" '
                'skipCamSettingsCheck="false" resolutions="320x240,640x480" camKeyFrameInterval="30" '
                'camModeFps="10" camQualityBandwidth="40000" camQualityPicture="90" enableH264="true" '
                'h264Level="2.1" h264Profile="main"/>\n')

PROFILES_XML = """<?xml version="1.0" ?>
<profiles fallbackLocale="en_US">
  <profile id="low" default="true">
    <locale><en_US>Low quality</en_US><pt_BR>Baixa qualidade</pt_BR></locale>
    <width>160</width><height>120</height><modeFps>15</modeFps>
  </profile>
  <profile id="high">
    <locale><en_US>High quality</en_US></locale>
    <width>1280</width><height>720</height><modeFps>30</modeFps>
  </profile>
</profiles>
"""

ENTER_RESPONSE = {
    "returncode": "SUCCESS",
    "confname": "Weekly sync",
    "meetingID": "mid-183f",
    "externMeetingID": "weekly",
    "conference": "conf-183f",
    "fullname": "Ana Lima",
    "role": "MODERATOR",
    "room": "room-183f",
    "webvoiceconf": "71234",
    "voicebridge": "71234",
    "welcome": "Welcome to the weekly sync",
    "externUserID": "ext-9",
    "internalUserID": "int-9_1",
    "logoutUrl": "https://127.0.0.1/",
    "record": "false",
    "guest": "",
    "authToken": "auth-55c1",
    "metadata": [{"invitation-url": "https://127.0.0.1/invite/weekly"}, {"color": "blue"}],
    "muteOnStart": False,
}


class Server:
    def __init__(self, scenario, log_path):
        self.knobs = dict(DEFAULTS)
        self.knobs.update(SCENARIOS[scenario])
        self.log_path = log_path
        self.log = []
        self.lock = threading.Lock()
        self.stop = threading.Event()
        self.http_port = None  # known once the http listener is up
        self.app_uri = "rtmp://127.0.0.1/quorvia"
        self.slides_dir = None
        self.version = "2.0"
        # Module elements of the configuration document; None keeps the standard ones.
        self.modules_xml = None
        self.enter_response = dict(ENTER_RESPONSE)

    def note(self, entry):
        """Appends one record to the log and rewrites the file."""
        with self.lock:
            self.log.append(entry)
            self._write()

    def flush(self):
        with self.lock:
            self._write()

    def _write(self):
        # Called with the lock held.
        tmp = self.log_path + ".tmp"
        with open(tmp, "w") as f:
            json.dump(self.log, f, indent=1)
        os.replace(tmp, self.log_path)

    def record(self, handler, scheme, port):
        parts = urlsplit(handler.path)
        entry = {
            "kind": "http",
            "scheme": scheme,
            "port": port,
            "method": handler.command,
            "path": parts.path,
            "query": parts.query,
            "cookies": handler.headers.get("Cookie"),
            "user_agent": handler.headers.get("User-Agent"),
        }
        self.note(entry)
        handler.log_entry = entry
        return parts


def make_handler(server, scheme):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            pass  # the JSON log is the record; nothing on stderr

        def reply(self, status, body, content_type="text/xml", headers=()):
            data = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", content_type + "; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            for name, value in headers:
                self.send_header(name, value)
            self.end_headers()
            self.wfile.write(data)

        def hostile(self, variant):
            if variant in ("endless", "endless_announced"):
                self.send_response(200)
                self.send_header("Content-Type", "text/xml")
                if variant == "endless":
                    self.send_header("Transfer-Encoding", "chunked")
                else:
                    self.send_header("Content-Length", str(1 << 30))
                self.end_headers()
                piece = b"<response>" + b"x" * 65526
                sent = 0
                try:
                    while sent < ENDLESS_STOP and not server.stop.is_set():
                        if variant == "endless":
                            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                        else:
                            self.wfile.write(piece)
                        sent += len(piece)
                    if variant == "endless":
                        self.wfile.write(b"0\r\n\r\n")
                except OSError:
                    pass  # the client gave up, as it should
                self.close_connection = True
            elif variant == "trickle":
                self.send_response(200)
                self.send_header("Content-Type", "text/xml")
                self.send_header("Content-Length", "4000")
                self.end_headers()
                self.wfile.flush()
                try:
                    for _ in range(4000):
                        if server.stop.wait(TRICKLE_SECONDS):
                            break
                        self.wfile.write(b" ")
                        self.wfile.flush()
                except OSError:
                    pass
                self.close_connection = True
            else:
                doc = ("<response><returncode>SUCCESS</returncode><version>2.0</version>"
                       + "".join("<n%d>%d</n%d>" % (i, i * 7919 % 10007, i) for i in range(3000))
                       + "</response>").encode()
                data = gzip.compress(doc)
                if variant == "bad_gzip":
                    data = b"this is no gzip stream at all, only text that says it is one"
                elif variant == "cut_gzip":
                    data = data[:len(data) // 2]
                self.send_response(200)
                self.send_header("Content-Type", "text/xml")
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

        def stall(self):
            # Never answers; the client must give up on its own.
            server.stop.wait(600)
            self.close_connection = True

        def do_GET(self):
            port = self.server.server_address[1]
            parts = server.record(self, scheme, port)
            knobs = server.knobs
            base = "%s://127.0.0.1:%d" % (scheme, port)
            path = parts.path
            step = {"/quorvia/api": "api", "/quorvia/api/configXML": "config",
                    "/client/conf/profiles.xml": "profiles", "/quorvia/api/enter": "enter"}.get(path)
            if step and knobs[step] in HOSTILE:
                self.hostile(knobs[step])
            elif path == JOIN_PATH:
                self.join(knobs["join_" + scheme], base)
            elif path == LANDING_PATH:
                self.reply(200, "<html><body><p>Loading the meeting<br></body></html>", "text/html")
            elif path == "/quorvia/api":
                self.api(knobs["api"])
            elif path == "/quorvia/api/configXML":
                self.config(knobs["config"], base)
            elif path == "/client/conf/profiles.xml":
                self.profiles(knobs["profiles"])
            elif path == "/quorvia/api/enter":
                self.enter(knobs["enter"])
            elif path.startswith(SLIDES_PATH) and path.endswith(".swf"):
                self.slide(path[len(SLIDES_PATH):-len(".swf")], scheme, port)
            else:
                self.reply(404, "<html>not found</html>", "text/html")

        def join(self, variant, base):
            cookie = ("Set-Cookie", "%s=%s; Path=/; HttpOnly" % (COOKIE_NAME, COOKIE_VALUE))
            if variant == "redirect":
                location = base + LANDING_PATH + "?" + server.knobs["landing_query"]
                self.reply(302, "", "text/html", [cookie, ("Location", location)])
            elif variant == "redirect_to_http":
                location = "http://127.0.0.1:%d%s?%s" % (server.http_port or 80, LANDING_PATH,
                                                          server.knobs["landing_query"])
                self.reply(302, "", "text/html", [cookie, ("Location", location)])
            elif variant == "xml_success":
                self.reply(200, "<response><returncode>SUCCESS</returncode></response>", headers=[cookie])
            elif variant == "xml_failed":
                self.reply(200, "<response><returncode>FAILED</returncode><messageKey>checksumError</messageKey>"
                                "<message>You did not pass the checksum security check</message></response>")
            elif variant == "xml_failed_nokey":
                self.reply(200, "<response><returncode>FAILED</returncode></response>")
            elif variant == "xml_odd":
                self.reply(200, "<response><returncode>MAYBE</returncode></response>")
            elif variant == "status500":
                self.reply(500, "<response><returncode>SUCCESS</returncode></response>")
            else:
                raise ValueError(variant)

        def api(self, variant):
            if variant == "ok":
                self.reply(200, "<response><returncode>SUCCESS</returncode><version>%s</version></response>" % server.version)
            elif variant == "failed":
                self.reply(200, "<response><returncode>FAILED</returncode></response>")
            elif variant == "status404":
                self.reply(404, "<html>not found</html>", "text/html")
            elif variant == "not_xml":
                self.reply(200, "this is <not xml", "text/plain")
            elif variant == "stall":
                self.stall()
            else:
                raise ValueError(variant)

        def config(self, variant, base):
            if variant == "stall":
                self.stall()
                return
            if variant == "not_xml":
                self.reply(200, "<config><application", "text/plain")
                return
            host = "not a url" if variant == "bad_host" else base + "/quorvia/api/enter"
            if server.modules_xml is not None:
                self.reply(200, MEETING_CONFIG_XML.format(host=host, modules=server.modules_xml, app_uri=server.app_uri))
                return
            video = "" if variant == "no_video_module" else VIDEO_MODULE
            doc = CONFIG_XML.format(host=host, video=video, app_uri=server.app_uri)
            if variant == "padded":
                # Larger than the enter reply may be, well within a document's cap.
                doc = doc.replace("<modules>", "<!-- %s -->\n  <modules>" % ("p" * (1536 << 10)))
            self.reply(200, doc)

        def profiles(self, variant):
            if variant == "ok":
                self.reply(200, PROFILES_XML)
            elif variant == "status404":
                self.reply(404, "<html><body>not found<br></body></html>", "text/html")
            elif variant == "not_xml":
                self.reply(200, "<profiles><profile", "text/plain")
            else:
                raise ValueError(variant)

        def slide(self, name, scheme, port):
            # One request per connection: a kept-alive connection that the client finds closed
            # is retried, and the request log must show each download once.
            self.close_connection = True
            big = 21 * 1024 * 1024
            if name == "oversized":
                self.send_response(200)
                self.send_header("Content-Type", "application/x-shockwave-flash")
                self.send_header("Content-Length", str(big))
                self.send_header("Connection", "close")
                self.end_headers()
                self.send_zeros(big)
                return
            if name == "oversized-undeclared":
                self.send_response(200)
                self.send_header("Content-Type", "application/x-shockwave-flash")
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                self.send_zeros(big)
                return
            if name == "stall":
                self.stall()
                return
            if name == "trickle":
                self.send_response(200)
                self.send_header("Content-Type", "application/x-shockwave-flash")
                self.send_header("Content-Length", str(1 << 20))
                self.send_header("Connection", "close")
                self.end_headers()
                try:
                    for _ in range(1 << 20):
                        if server.stop.wait(0.05):
                            break
                        self.wfile.write(b"F")
                        self.wfile.flush()
                except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
                    pass
                self.close_connection = True
                return
            if name in ("redirect-away", "redirect-same"):
                target = ("%s://localhost:%d%ssimple_shapes-layers.swf" if name == "redirect-away" else
                          "%s://127.0.0.1:%d%ssimple_shapes-layers.swf") % (scheme, port, SLIDES_PATH)
                self.reply(302, "", "text/html", [("Location", target), ("Connection", "close")])
                return
            # Only a folder name of the corpus: no separators, no dot-dot.
            folders = sorted(os.listdir(server.slides_dir)) if server.slides_dir else []
            if name not in folders:
                self.reply(404, "<html>not found</html>", "text/html", [("Connection", "close")])
                return
            with open(os.path.join(server.slides_dir, name, "document.swf"), "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/x-shockwave-flash")
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)

        def send_zeros(self, n):
            chunk = b"\0" * 65536
            try:
                while n > 0:
                    self.wfile.write(chunk[:min(n, len(chunk))])
                    n -= len(chunk)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
                self.close_connection = True  # the client gave up, as it should

        def enter(self, variant):
            if variant == "stall":
                self.stall()
                return
            if variant == "ok":
                body = json.dumps({"response": server.enter_response})
            elif variant == "failed":
                body = json.dumps({"response": {"returncode": "FAILED", "message": "no such meeting"}})
            elif variant == "not_json":
                body = "{response: nope"
            elif variant == "no_response":
                body = json.dumps({"returncode": "SUCCESS"})
            elif variant == "padded":
                # A well-formed reply, larger than the enter reply's cap.
                body = json.dumps({"response": dict(ENTER_RESPONSE, padding="p" * (1536 << 10))})
            else:
                raise ValueError(variant)
            self.reply(200, body, "application/json")

    return Handler


def listen(server, scheme, port, context=None):
    httpd = ThreadingHTTPServer(("127.0.0.1", port), make_handler(server, scheme))
    httpd.daemon_threads = True
    if context is not None:
        httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scenario", default="ok", choices=sorted(SCENARIOS))
    ap.add_argument("--log", required=True)
    ap.add_argument("--http-port", default="0")
    ap.add_argument("--https-port", default="0")
    ap.add_argument("--tls-dir", help="where the test CA and the server certificate are made")
    ap.add_argument("--app-uri", default="rtmp://127.0.0.1/quorvia",
                    help="the conference application's address in the configuration document")
    ap.add_argument("--slides-dir", help="a folder of slide folders, each with a document.swf")
    args = ap.parse_args()

    server = Server(args.scenario, args.log)
    server.app_uri = args.app_uri
    server.slides_dir = args.slides_dir
    with open(args.log, "w") as f:
        json.dump([], f)
    ready = {"http": None, "https": None, "ca": None}
    if args.http_port != "off":
        ready["http"] = server.http_port = listen(server, "http", int(args.http_port)).server_address[1]
    if args.https_port != "off":
        if not args.tls_dir:
            ap.error("--https-port needs --tls-dir")
        pki = make_test_pki(args.tls_dir)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(pki["server.pem"], pki["server.key"])
        ready["https"] = listen(server, "https", int(args.https_port), context).server_address[1]
        ready["ca"] = pki["ca.pem"]

    # Only _exit here: the handler can run while the main thread is inside finish() (its
    # standard input closed just before the SIGTERM), and taking an Event's lock again from
    # the handler would deadlock the process.
    def finish(*_):
        os._exit(0)

    signal.signal(signal.SIGTERM, finish)
    signal.signal(signal.SIGINT, finish)
    print(json.dumps(ready), flush=True)
    # Also ends when the test that started us goes away.
    try:
        sys.stdin.read()
    except Exception:
        pass
    finish()


if __name__ == "__main__":
    main()
