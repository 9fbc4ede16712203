"""The demo meeting's shared screen: the presenter shares a screen-sized picture for a while, with
a pointer moving over it and the screen-share application's pings, then stops, and later shares
again. The picture is a moving test pattern that ffmpeg encodes in screen video 2 into a
temporary folder when the demo starts; the screen-share application plays it to any client that
plays the share's stream. Python standard library only (and ffmpeg on the PATH).

meeting.py hooks it in: ScreenShare(meeting, tick).start(stop) in demo mode, on_call() for every call
on the screen-share application, play() for a play on it and forget() when a link ends.
"""

import math
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time

WIDTH, HEIGHT = 1280, 720
STREAM_ID = "demo-screen"


def make_media(folder, seconds=12, fps=5):
    """The shared picture as an FLV file of screen video 2; None when ffmpeg cannot make it."""
    path = os.path.join(folder, "screen.flv")
    if not shutil.which("ffmpeg"):
        return None
    cmd = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
           "-i", "testsrc2=size=%dx%d:rate=%d" % (WIDTH, HEIGHT, fps), "-t", str(seconds),
           "-c:v", "flashsv2", "-g", str(fps), "-an", "-f", "flv", path]
    try:
        subprocess.run(cmd, check=True, timeout=300)
    except (subprocess.SubprocessError, OSError):
        return None
    return path


def video_tags(path):
    """The video tags of an FLV file: (timestamp in ms, body)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:3] != b"FLV" or len(data) < 13:
        return []
    pos = struct.unpack(">I", data[5:9])[0] + 4
    tags = []
    while pos + 11 <= len(data):
        kind = data[pos]
        size = int.from_bytes(data[pos + 1:pos + 4], "big")
        ts = int.from_bytes(data[pos + 4:pos + 7], "big") | (data[pos + 7] << 24)
        body = data[pos + 11:pos + 11 + size]
        if len(body) < size:
            break
        if kind == 9:
            tags.append((ts, body))
        pos += 11 + size + 4
    return tags


class Player:
    """One client's play of the shared screen: the file's pictures in a loop, at their pace."""

    def __init__(self, link, sid, tags):
        self.link = link
        self.sid = sid
        self.tags = tags
        self.stopped = threading.Event()

    def run(self):
        started = time.monotonic()
        offset = 0
        while not self.stopped.is_set() and self.tags:
            for ts, body in self.tags:
                due = started + (offset + ts) / 1000.0
                if self.stopped.wait(max(0.0, due - time.monotonic())):
                    return
                try:
                    self.link.send(6, 9, self.sid, body, (offset + ts) & 0xFFFFFF)
                except OSError:
                    return
            offset += self.tags[-1][0] + 200

    def unpublish(self):
        self.stopped.set()
        self.link.send_command("onStatus", 0, None, [{"level": "status", "code": "NetStream.Play.UnpublishNotify",
                                                      "description": STREAM_ID}], sid=self.sid)


class ScreenShare:
    """The share comes and goes in the demo's own pace: nothing shared for 4 of its ticks, then a
    share of 10 ticks with a ping every tick and the pointer moving four times a second."""

    def __init__(self, meeting, tick):
        self.m = meeting
        self.pause = 4 * tick
        self.length = 10 * tick
        self.ping_every = tick
        self.lock = threading.Lock()
        self.links = []
        self.players = []
        self.tags = []
        self.session = None  # the current share's session, None while nothing is shared
        self.count = 0
        self.folder = tempfile.mkdtemp(prefix="fake-screen-")

    # ---- the meeting's hooks ---------------------------------------------------------------

    def on_call(self, link, name, txn, args):
        """A call on the screen-share application; True when it was answered here."""
        if name == "screenshare.setUserId":
            with self.lock:
                if link not in self.links:
                    self.links.append(link)
            link.result(txn)
            return True
        if name == "screenshare.isScreenSharing":
            link.result(txn)
            with self.lock:
                session = self.session
            link.message("isSharingScreenRequestResponse", dict(self.share(session), sharing=session is not None))
            return True
        if name in ("closeStream", "deleteStream"):
            self.stop_players(link)
            return True
        return False

    def play(self, link, sid, args):
        name = args[0] if args and isinstance(args[0], str) else ""
        link.send_command("onStatus", 0, None, [{"level": "status", "code": "NetStream.Play.Start",
                                                 "description": name}], sid=sid)
        with self.lock:
            if name != STREAM_ID or self.session is None:
                return
            player = Player(link, sid, self.tags)
            self.players.append(player)
        threading.Thread(target=player.run, daemon=True).start()

    def forget(self, link):
        self.stop_players(link)
        with self.lock:
            if link in self.links:
                self.links.remove(link)

    # ---- the share ---------------------------------------------------------------------------

    def share(self, session):
        return {"streamId": STREAM_ID if session else "", "width": WIDTH if session else 0,
                "height": HEIGHT if session else 0, "url": "rtmp://127.0.0.1/screenshare", "session": session or ""}

    def stop_players(self, link=None):
        with self.lock:
            gone = [p for p in self.players if link is None or p.link is link]
            self.players = [p for p in self.players if p not in gone]
        for p in gone:
            p.stopped.set()
        return gone

    def broadcast(self, fn):
        with self.lock:
            links = list(self.links)
        for link in links:
            try:
                fn(link)
            except OSError:
                pass

    def start(self, stop):
        threading.Thread(target=self.run, args=(stop,), daemon=True).start()

    def run(self, stop):
        path = make_media(self.folder)
        self.tags = video_tags(path) if path else []
        shutil.rmtree(self.folder, ignore_errors=True)
        if not self.tags:
            return
        while not stop.wait(self.pause):
            self.count += 1
            session = "demo-share-%d" % self.count
            with self.lock:
                self.session = session
            self.broadcast(lambda l: l.message("screenShareStartedMessage", self.share(session)))
            begun = time.monotonic()
            last_ping = begun
            while not stop.wait(0.25):
                now = time.monotonic()
                if now - begun > self.length:
                    break
                # The pointer circles over the screen.
                t = now - begun
                x = WIDTH / 2 + WIDTH / 3 * math.cos(t / 2)
                y = HEIGHT / 2 + HEIGHT / 3 * math.sin(t / 2)
                self.broadcast(lambda l: l.invoke("mouseLocationCallback", round(x, 1), round(y, 1)))
                if now - last_ping >= self.ping_every:
                    last_ping = now
                    ping = {"meetingId": "demo", "session": session, "timestamp": int(time.time() * 1000)}
                    self.broadcast(lambda l: l.message("screenShareClientPingMessage", ping))
            with self.lock:
                self.session = None
            for p in self.stop_players():
                try:
                    p.unpublish()
                except OSError:
                    pass
            self.broadcast(lambda l: l.message("screenShareStoppedMessage", {"session": session, "reason": "stopped"}))
