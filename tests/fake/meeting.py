#!/usr/bin/env python3
"""The whole fake meeting: the HTTP join side (meeting_http.py) and the RTMP applications of one
meeting on one port: the conference ("quorvia"), voice ("sip"), video ("video"), desk share
("deskShare") and screen share ("screenshare"). Python standard library only.

Tests:
    meeting.py --scenario ok --log LOG.json [--http-port 0|N|off] [--https-port 0|N|off]
               [--rtmp-port 0|N] [--tls-dir DIR] [--set KEY=VALUE ...]

Demo (a small live meeting to join by hand; the later pages show it; screenshare_demo.py adds
a shared screen that comes and goes):
    meeting.py --demo [--log LOG.json]

It prints one JSON line when ready: the ports in use ("http", "https", "rtmp"), the CA file the
client must trust ("ca") and the join link to hand to the client ("join"). It ends on SIGTERM,
SIGINT, when its standard input closes (tests) or, in demo mode, on SIGTERM or SIGINT only.

Port 0 takes a free port; tests in a private network namespace pass 443, 80 and 1935.

--set changes one value of the meeting: "phone.autoJoin=true", "video.skipCamSettingsCheck=TRUE"
(attributes of the configuration's PhoneModule and VideoconfModule), "enter.guest=true" (members
of the enter reply), "version=1.0" (the API root's server version), "delay=0.3" (seconds before
the scenario's later events).

The log is one JSON list, rewritten after each record: the HTTP requests ("kind": "http") and
every RTMP connect and call ("kind": "rtmp", with "app", "name", "args"), each with the server's
own handling time in "handled_ms".

Scenarios (each a branch of the client's road into the meeting):
    ok                     a moderator joins; the participant list arrives at once
    ok_old_server          the same on server version "1.0" (desk share instead of screen share)
    token_invalid          "validateAuthTokenReply" with valid false
    token_invalid_once     valid false for the first token check, true for the later ones
    token_timed_out        "validateAuthTokenTimedOut"
    token_silent           the token check is never answered
    userid_fault           "participants.getMyUserId" answers with a fault
    guest_accept           a guest; the guest policy is "ALWAYS_ACCEPT"
    guest_deny             a guest; "ALWAYS_DENY"
    guest_ask_response     a guest; "ASK_MODERATOR", then admitted by "response_to_guest"
    guest_ask_record       a guest; "ASK_MODERATOR", then admitted by its own participant record
    guest_ask_both         a guest; "ASK_MODERATOR", then admitted both ways
    guest_ask_refused      a guest; "ASK_MODERATOR", then "guest_access_denied"
    guest_unknown_policy   a guest; a policy the client does not know
    conference_refused     the conference application rejects the connect
    conference_silent      the conference application never answers the connect
    video_refused          the video application rejects the connect
    drop_later             the conference link is closed some time after the participant list
    meeting_ends           "meetingEnded" some time after the participant list
    screen_shared          a screen is shared when the client asks; a ping of its share follows
"""

import argparse
import json
import os
import signal
import socket
import sys
import threading
import time
from http.server import ThreadingHTTPServer
from urllib.parse import urlsplit

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import meeting_http  # noqa: E402
import rtmp_server  # noqa: E402
import fake_video  # noqa: E402
import screenshare_demo  # noqa: E402

import voice_app  # noqa: E402
from meeting_certs import make_test_pki  # noqa: E402

LOCAL_USER_ID = "u-local"


def find_slide_corpus():
    """QV_SWF_CORPUS, else the first shared/swf-corpus found walking up from the checkout."""
    if os.environ.get("QV_SWF_CORPUS"):
        return os.environ["QV_SWF_CORPUS"]
    d = os.path.dirname(os.path.dirname(HERE))
    for _ in range(4):
        cand = os.path.join(d, "shared", "swf-corpus")
        if os.path.isdir(cand):
            return cand
        d = os.path.dirname(d)
    return None


SLIDE_CORPUS = find_slide_corpus()

SCENARIOS = {
    "ok": {},
    "ok_old_server": {"version": "1.0"},
    "token_invalid": {"token": "invalid"},
    "token_invalid_once": {"token": "invalid_once"},
    "token_timed_out": {"token": "timed_out"},
    "token_silent": {"token": "silent"},
    "userid_fault": {"userid": "fault"},
    "guest_accept": {"guest": True, "policy": "ALWAYS_ACCEPT"},
    "guest_deny": {"guest": True, "policy": "ALWAYS_DENY"},
    "guest_ask_response": {"guest": True, "policy": "ASK_MODERATOR", "admit": ["response"]},
    "guest_ask_record": {"guest": True, "policy": "ASK_MODERATOR", "admit": ["record"]},
    "guest_ask_both": {"guest": True, "policy": "ASK_MODERATOR", "admit": ["response", "record"]},
    "guest_ask_refused": {"guest": True, "policy": "ASK_MODERATOR", "admit": ["denied"]},
    "guest_unknown_policy": {"guest": True, "policy": "SOMETIMES"},
    "conference_refused": {"refuse": ["quorvia"]},
    "conference_silent": {"silent": ["quorvia"]},
    "video_refused": {"refuse": ["video"]},
    "drop_later": {"after_users": "drop"},
    "meeting_ends": {"after_users": "end"},
    "screen_shared": {"screen_shared": True},
}

PHONE_DEFAULTS = {"autoJoin": "false", "skipCheck": "false", "forceListenOnly": "false"}
VIDEO_DEFAULTS = {"autoStart": "false", "skipCamSettingsCheck": "false", "resolutions": "320x240,640x480",
                  "camKeyFrameInterval": "30", "camModeFps": "10", "camQualityBandwidth": "40000",
                  "camQualityPicture": "90", "enableH264": "true", "h264Level": "2.1", "h264Profile": "main"}


def xml_attr(v):
    return (str(v).replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;"))


def participant(user_id, name, role="VIEWER", presenter=False, guest=False, waiting=False, raise_hand=False):
    return {"userId": user_id, "name": name, "role": role, "presenter": presenter, "phoneUser": False,
            "hasStream": False, "webcamStream": "", "locked": False, "listenOnly": False, "guest": guest,
            "waitingForAcceptance": waiting, "raiseHand": raise_hand, "mood": "",
            "voiceUser": {"joined": False, "userId": "", "muted": False}}


class Meeting:
    """One meeting: the scenario's knobs, the log and the conference links in use."""

    def __init__(self, http, knobs, delay):
        self.http = http
        self.k = knobs
        self.delay = delay
        self.lock = threading.Lock()
        self.conference_links = []
        self.demo = None
        self.webcams = None
        self.screen = None

    def note(self, entry):
        entry["kind"] = "rtmp"
        self.http.note(entry)

    def local_record(self, waiting=False):
        e = self.http.enter_response
        return participant(LOCAL_USER_ID, e["fullname"], e["role"], guest=bool(self.k.get("guest")), waiting=waiting)

    def users(self):
        others = [participant("u-marta", "Marta Reis", "MODERATOR", presenter=True),
                  participant("u-joao", "João Alves")]
        if self.demo:
            others = self.demo.participants()
        return [self.local_record()] + others

    def later(self, fn, seconds=None):
        t = threading.Timer(self.delay if seconds is None else seconds, fn)
        t.daemon = True
        t.start()


class MeetingLink(rtmp_server.Link):
    """One RTMP connection; the application comes from the connect's tcUrl."""

    def __init__(self, sock, meeting):
        super().__init__(sock, {}, None)
        self.m = meeting
        self.app = None
        self.close_lock = threading.Lock()
        self.closed = False

    def record(self, entry):
        if entry.get("type") in ("handshake", "control", "audio", "video"):
            return
        entry.setdefault("app", self.app)
        self.m.note(entry)

    def send(self, csid, type_, sid, body, ts=0):
        with self.close_lock:
            if self.closed:
                return
            super().send(csid, type_, sid, body, ts)

    def invoke(self, name, *args):
        try:
            self.send_command(name, 0, None, list(args))
        except OSError:
            pass

    def message(self, name, data):
        """A server message whose data travel as JSON in `msg`."""
        self.invoke("onMessageFromServer", name, {"msg": json.dumps(data)})

    def result(self, txn, value=None):
        if txn:
            self.send_command("_result", txn, None, [value])

    def fault(self, txn, code="Server.Fault", description="refused by the scenario"):
        if txn:
            self.send_command("_error", txn, None, [{"code": code, "description": description}])

    def close(self):
        with self.close_lock:
            self.closed = True
        try:
            self.s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    # ---- commands ---------------------------------------------------------------------------

    def on_command(self, sid, body, amf3):
        started = time.monotonic()
        r = rtmp_server.Reader(body, 1 if amf3 else 0)
        name = r.amf0()
        txn = r.amf0()
        rest = []
        while not r.at_end():
            rest.append(r.amf0())
        cmdobj = rest[0] if rest else None
        args = rest[1:]
        if name == "connect":
            path = urlsplit((cmdobj or {}).get("tcUrl", "")).path.strip("/")
            self.app = path.split("/")[0] if path else ""
        entry = {"type": "command", "name": name, "args": rtmp_server.to_json(args)}
        if name == "connect":
            entry["path"] = path
        self.handle(name, txn, cmdobj, args, sid)
        entry["handled_ms"] = round((time.monotonic() - started) * 1000, 3)
        self.record(entry)

    def handle(self, name, txn, cmdobj, args, sid):
        k = self.m.k
        if name == "connect":
            if self.app in k.get("silent", []):
                return
            self.send(2, 5, 0, b"\x00\x26\x25\xa0")
            if self.app in k.get("refuse", []):
                self.send_command("_error", txn, None, [{"level": "error", "code": "NetConnection.Connect.Rejected",
                                                         "description": "rejected by the scenario"}])
                return
            info = {"level": "status", "code": "NetConnection.Connect.Success", "description": "Connection succeeded.",
                    "objectEncoding": (cmdobj or {}).get("objectEncoding", 0)}
            self.send_command("_result", txn, {"fmsVer": "FMS/3,5,1,516", "capabilities": 31.0}, [info])
            if self.app == "quorvia":
                with self.m.lock:
                    self.m.conference_links.append(self)
            return
        if name == "createStream":
            self.result(txn, float(self.next_stream))
            self.next_stream += 1
            return
        if self.app == "video" and self.m.webcams and self.m.webcams.handle(self, name, args, sid):
            return
        if name == "play" and self.app == "screenshare" and self.m.screen:
            return self.m.screen.play(self, sid, args)

        if self.app == "sip":
            return voice_app.handle(self, name, txn, args, sid)
        handler = getattr(self, "app_" + (self.app or "none"), None)
        if handler:
            handler(name, txn, args)
        else:
            self.result(txn)

    def app_quorvia(self, name, txn, args):
        k = self.m.k
        m = self.m
        if name == "participants.getMyUserId":
            if k.get("userid") == "fault":
                self.fault(txn)
            else:
                self.result(txn, LOCAL_USER_ID)
        elif name == "validateToken":
            self.result(txn)
            token = k.get("token", "valid")
            if token == "invalid_once":
                with m.lock:
                    token = "valid" if m.k.get("checked") else "invalid"
                    m.k["checked"] = True
            if token == "valid":
                self.message("validateAuthTokenReply", {"valid": True, "userId": LOCAL_USER_ID})
            elif token == "invalid":
                self.message("validateAuthTokenReply", {"valid": False, "userId": LOCAL_USER_ID})
            elif token == "timed_out":
                self.message("validateAuthTokenTimedOut", {"userId": LOCAL_USER_ID})
        elif name == "participants.getGuestPolicy":
            self.result(txn)
            self.message("get_guest_policy_reply", {"guestPolicy": k.get("policy", "ALWAYS_ACCEPT")})
            admit = k.get("admit", [])
            if admit:
                m.later(lambda: self.admit(admit))
        elif name == "participants.getParticipants":
            self.result(txn)
            self.message("getUsersReply", {"count": len(m.users()), "users": m.users()})
            after = k.get("after_users")
            if after == "drop":
                m.later(self.close)
            elif after == "end":
                m.later(lambda: self.message("meetingEnded", {}))
        elif name == "participants.getRecordingStatus":
            self.result(txn)
            self.message("getRecordingStatusReply", {"recording": False})
        elif name == "chat.sendPublicChatHistory":
            self.result(txn)
            history = m.demo.chat_history() if m.demo else []
            self.invoke("onMessageFromServer", "ChatRequestMessageHistoryReply", {"msg": json.dumps(history)})
        elif name == "presentation.getPresentationInfo":
            self.result(txn)
            presentations = m.demo.presentations() if m.demo else []
            self.message("getPresentationInfoReply", {"presentations": presentations})
        elif name == "whiteboard.requestAnnotationHistory":
            self.result(txn)
            wb = (args[0] or {}).get("whiteboardId", "") if args and isinstance(args[0], dict) else ""
            shapes = m.demo.annotations(wb) if m.demo else []
            self.message("WhiteboardRequestAnnotationHistoryReply",
                         {"whiteboardId": wb, "count": len(shapes), "annotations": [{"shapes": s} for s in shapes]})
        else:
            self.result(txn)

    def admit(self, ways):
        for way in ways:
            if way == "response":
                self.message("response_to_guest", {"userId": LOCAL_USER_ID, "response": True})
            elif way == "record":
                self.message("participantJoined", {"user": self.m.local_record()})
            elif way == "denied":
                self.message("guest_access_denied", {"userId": LOCAL_USER_ID, "response": False})

    def app_deskShare(self, name, txn, args):
        if name == "deskshare.checkIfStreamIsPublishing":
            self.result(txn, {"publishing": False, "width": 0, "height": 0})
        else:
            self.result(txn)

    def app_screenshare(self, name, txn, args):
        if self.m.screen and self.m.screen.on_call(self, name, txn, args):
            return
        self.result(txn)
        if name == "screenshare.isScreenSharing" and self.m.k.get("screen_shared"):
            self.message("isSharingScreenRequestResponse", {"sharing": True, "streamId": "scr-1", "width": 800,
                                                            "height": 600, "url": "", "session": "s-1"})
            ping = {"meetingId": "mid-183f", "session": "s-1", "timestamp": round(time.time() * 1000)}
            self.m.later(lambda: self.message("screenShareClientPingMessage", ping))
        elif name == "screenshare.isScreenSharing":
            self.message("isSharingScreenRequestResponse", {"sharing": False, "streamId": "", "width": 0,
                                                            "height": 0, "url": "", "session": ""})

    def serve(self):
        try:
            super().serve()
        finally:
            with self.m.lock:
                if self in self.m.conference_links:
                    self.m.conference_links.remove(self)
            if self.m.screen:
                self.m.screen.forget(self)


# ---- demo ------------------------------------------------------------------------------------

class Demo:
    """A small live meeting: people come and go, a hand goes up, the public chat moves, the
    presenter turns the slides of a presentation and draws on them."""

    SLIDES = ["simple_shapes-layers", "simple_shapes-overlaps", "simple_shapes-gradients-radial",
              "gradient_same_ratios"]
    PRESENTATION = "quarterly-review"

    def __init__(self, meeting, base_url):
        self.m = meeting
        self.base = base_url
        self.lock = threading.Lock()
        self.people = [participant("u-marta", "Marta Reis", "MODERATOR"),
                       participant("u-paulo", "Paulo Nunes", presenter=True),
                       participant("u-joao", "João Alves"),
                       participant("u-li", "Li Wei", raise_hand=True)]
        self.chat = [self.chat_record("u-marta", "Marta Reis", "Good morning, everyone."),
                     self.chat_record("u-paulo", "Paulo Nunes", "The slides are up; we start in a minute.")]
        self.slide = 1
        self.step = 0

    def participants(self):
        with self.lock:
            return [dict(p) for p in self.people]

    def chat_history(self):
        with self.lock:
            return list(self.chat)

    def chat_record(self, user_id, name, text):
        return {"chatType": "PUBLIC_CHAT", "fromUserID": user_id, "fromUsername": name, "fromColor": "0",
                "fromTime": time.time() * 1000, "fromTimezoneOffset": 0, "fromLang": "en",
                "toUserID": "public_chat_userid", "toUsername": "public_chat_username", "message": text}

    def presentations(self):
        pages = []
        for i, folder in enumerate(self.SLIDES, 1):
            uri = "%s/slides/%s/document.swf" % (self.base, folder)
            pages.append({"num": i, "swfUri": uri, "thumbUri": uri, "txtUri": "", "current": i == self.slide,
                          "xOffset": 0, "yOffset": 0, "widthRatio": 100, "heightRatio": 100})
        return [{"name": self.PRESENTATION + ".pdf", "id": self.PRESENTATION, "current": True, "pages": pages}]

    def annotations(self, whiteboard_id):
        if whiteboard_id != "%s/%d" % (self.PRESENTATION, self.slide):
            return []
        return [self.shape("rect-%d" % self.slide, "rectangle", [10, 10, 45, 40], "DRAW_END")]

    def shape(self, shape_id, kind, points, status):
        return {"type": kind, "id": shape_id, "whiteboardId": "%s/%d" % (self.PRESENTATION, self.slide),
                "status": status, "color": 16711680, "thickness": 3, "transparency": False, "points": points,
                "square": False, "circle": False}

    def broadcast(self, fn):
        with self.m.lock:
            links = list(self.m.conference_links)
        for link in links:
            fn(link)

    def tick(self):
        """One event of the meeting; they come round in a loop."""
        self.step += 1
        s = self.step % 8
        if s == 1:
            newcomer = participant("u-sara", "Sara Costa")
            with self.lock:
                self.people.append(newcomer)
            self.broadcast(lambda l: l.message("participantJoined", {"user": newcomer}))
        elif s == 2:
            rec = self.chat_record("u-joao", "João Alves", "Can you share the figures for March?")
            with self.lock:
                self.chat.append(rec)
            self.broadcast(lambda l: l.invoke("onMessageFromServer", "ChatReceivePublicMessageCommand", rec))
        elif s == 3:
            self.slide = self.slide % len(self.SLIDES) + 1
            self.broadcast(lambda l: l.message("goToSlideCallback", {"num": self.slide}))
        elif s == 4:
            shape = self.shape("line-%d" % self.step, "line", [20, 70, 80, 70], "DRAW_START")
            self.broadcast(lambda l: l.message("WhiteboardNewAnnotationCommand", {"shape": {"shape": shape}}))
        elif s == 5:
            self.broadcast(lambda l: l.message("userRaisedHand", {"userId": "u-joao"}))
        elif s == 6:
            rec = self.chat_record("u-paulo", "Paulo Nunes", "Next slide, please keep questions for the end.")
            with self.lock:
                self.chat.append(rec)
            self.broadcast(lambda l: l.invoke("onMessageFromServer", "ChatReceivePublicMessageCommand", rec))
        elif s == 7:
            with self.lock:
                self.people = [p for p in self.people if p["userId"] != "u-sara"]
            self.broadcast(lambda l: l.message("participantLeft", {"user": {"userId": "u-sara"}}))
        else:
            self.broadcast(lambda l: l.message("userLoweredHand", {"userId": "u-joao"}))

    def run(self, period, stop):
        while not stop.wait(period):
            self.tick()


# ---- serving ---------------------------------------------------------------------------------

def make_http_handler(server, scheme):
    base = meeting_http.make_handler(server, scheme)

    class Handler(base):
        def do_GET(self):
            started = time.monotonic()
            path = urlsplit(self.path).path
            if path == "/ping":
                self.reply(200, "pong", "text/plain")
                return
            if path.startswith("/slides/"):
                self.slide(path[len("/slides/"):])
                return
            super().do_GET()
            entry = getattr(self, "log_entry", None)
            if entry is not None:
                entry["handled_ms"] = round((time.monotonic() - started) * 1000, 3)
                server.flush()

        def slide(self, rest):
            # Only "<folder>/document.swf" of the corpus, and nothing outside it.
            parts = rest.split("/")
            if SLIDE_CORPUS is None or len(parts) != 2 or parts[1] != "document.swf" or parts[0] not in Demo.SLIDES:
                self.reply(404, "not found", "text/plain")
                return
            with open(os.path.join(SLIDE_CORPUS, parts[0], "document.swf"), "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/x-shockwave-flash")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

    return Handler


def listen_http(server, scheme, port, context=None):
    httpd = ThreadingHTTPServer(("127.0.0.1", port), make_http_handler(server, scheme))
    httpd.daemon_threads = True
    if context is not None:
        httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd.server_address[1]


def listen_rtmp(meeting, port):
    srv = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", port))
    srv.listen(16)

    def accept():
        while True:
            sock, _ = srv.accept()
            link = MeetingLink(sock, meeting)

            def serve(link=link, sock=sock):
                try:
                    link.serve()
                except (EOFError, ConnectionError, OSError, ValueError) as e:
                    link.record({"type": "closed", "why": type(e).__name__})
                finally:
                    sock.close()
            threading.Thread(target=serve, daemon=True).start()
    threading.Thread(target=accept, daemon=True).start()
    return srv.getsockname()[1]


def modules_xml(rtmp_base, phone, video):
    def attrs(d):
        return " ".join('%s="%s"' % (k, xml_attr(v)) for k, v in d.items())
    return ('    <module name="PhoneModule" uri="%s/sip" %s/>\n' % (rtmp_base, attrs(phone)) +
            '    <module name="VideoconfModule" uri="%s/video" %s/>\n' % (rtmp_base, attrs(video)) +
            '    <module name="DeskShareModule" uri="%s/deskShare"/>\n' % rtmp_base +
            '    <module name="ScreenshareModule" uri="%s/screenshare"/>\n' % rtmp_base)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--scenario", default="ok", choices=sorted(SCENARIOS))
    ap.add_argument("--demo", action="store_true", help="a small live meeting; prints its join link")
    ap.add_argument("--log", help="the JSON log (default: a file in the temporary folder)")
    ap.add_argument("--http-port", default="0")
    ap.add_argument("--https-port", default="0")
    ap.add_argument("--rtmp-port", default="0")
    ap.add_argument("--tls-dir", help="where the test CA and the server certificate are made")
    ap.add_argument("--set", action="append", default=[], metavar="KEY=VALUE")
    ap.add_argument("--tick", type=float, default=4.0, help="demo: seconds between the meeting's events")
    ap.add_argument("--watch-stdin", action="store_true", help="demo: also end when standard input closes")
    args = ap.parse_args()

    log_path = args.log or os.path.join(os.environ.get("TMPDIR", "/tmp"), "fake-meeting-%d.json" % os.getpid())
    http = meeting_http.Server("ok", log_path)
    with open(log_path, "w") as f:
        json.dump([], f)
    knobs = dict(SCENARIOS[args.scenario])
    phone = dict(PHONE_DEFAULTS)
    video = dict(VIDEO_DEFAULTS)
    delay = 0.3
    for item in args.set:
        key, _, value = item.partition("=")
        if key.startswith("phone."):
            phone[key[6:]] = value
        elif key.startswith("video."):
            video[key[6:]] = value
        elif key.startswith("enter."):
            http.enter_response[key[6:]] = value
        elif key == "version":
            knobs["version"] = value
        elif key == "delay":
            delay = float(value)
        else:
            ap.error("unknown --set key: " + key)
    if knobs.get("guest"):
        http.enter_response["guest"] = "true"
    http.version = knobs.get("version", "2.0")

    meeting = Meeting(http, knobs, delay)
    rtmp_port = listen_rtmp(meeting, int(args.rtmp_port))
    rtmp_base = "rtmp://127.0.0.1" + ("" if rtmp_port == 1935 else ":%d" % rtmp_port)
    http.app_uri = rtmp_base + "/quorvia"
    http.modules_xml = modules_xml(rtmp_base, phone, video)

    ready = {"http": None, "https": None, "rtmp": rtmp_port, "ca": None, "join": None, "log": log_path}
    if args.http_port != "off":
        ready["http"] = http.http_port = listen_http(http, "http", int(args.http_port))
    if args.https_port != "off":
        import ssl
        pki = make_test_pki(args.tls_dir or os.path.join(os.path.dirname(log_path), "fake-meeting-tls"))
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(pki["server.pem"], pki["server.key"])
        ready["https"] = listen_http(http, "https", int(args.https_port), context)
        ready["ca"] = pki["ca.pem"]
    scheme, port = ("https", ready["https"]) if ready["https"] else ("http", ready["http"])
    if port:
        host = "127.0.0.1" if port in (80, 443) else "127.0.0.1:%d" % port
        ready["join"] = "%s://%s%s?meetingID=demo&fullName=Ana+Lima&checksum=c0ffee" % (scheme, host, meeting_http.JOIN_PATH)

    stop = threading.Event()
    if args.demo and port:
        meeting.demo = Demo(meeting, "%s://127.0.0.1:%d" % (scheme, port))
        meeting.webcams = fake_video.Webcams()
        meeting.webcams.make(meeting.demo.people)

        voice_app.start_demo_audio()
        threading.Thread(target=meeting.demo.run, args=(args.tick, stop), daemon=True).start()
        threading.Thread(target=meeting.webcams.rotate_presenter, args=(meeting.demo, stop), daemon=True).start()
        meeting.screen = screenshare_demo.ScreenShare(meeting, args.tick)
        meeting.screen.start(stop)

    # Only _exit here: the handler can run while the main thread is inside finish() (its
    # standard input closed just before the SIGTERM), and taking an Event's lock again from
    # the handler would deadlock the process.
    def finish(*_):
        os._exit(0)

    signal.signal(signal.SIGTERM, finish)
    signal.signal(signal.SIGINT, finish)
    print(json.dumps(ready), flush=True)
    if args.demo and not args.watch_stdin:
        print("Join the demo meeting with: %s" % ready["join"], file=sys.stderr, flush=True)
        while True:
            signal.pause()
    try:
        sys.stdin.read()
    except Exception:
        pass
    finish()


if __name__ == "__main__":
    main()
