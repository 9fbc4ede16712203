"""The demo meeting's webcams: when the demo starts, ffmpeg encodes a test pattern for each of
two participants into an FLV file in a temporary folder; the video application plays those
files, looped and paced in real time, to every client that plays one of the streams. Every
minute the presenter role moves between the two, so the presenter's stream changes.

Standard library only; ffmpeg must be on the path (without it the demo simply has no webcams).
"""

import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time

# (user id, pattern); the stream names follow the client's "<profile>-<user>-<millis>".
WEBCAMS = [("u-paulo", "testsrc"), ("u-marta", "smptebars")]
PRESENTER_PERIOD = 60.0
# The streams' time part is fixed, so that tests know the names.
STREAM_MILLIS = 1767225600000


def encode(path, pattern, seconds=10, size="320x240", fps=15):
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    "%s=size=%s:rate=%d" % (pattern, size, fps), "-t", str(seconds), "-c:v", "libx264",
                    "-preset", "ultrafast", "-tune", "zerolatency", "-g", str(fps), "-pix_fmt", "yuv420p",
                    "-an", "-f", "flv", path], check=True, timeout=120)


def video_tags(path):
    """(timestamp, body) of each video tag of an FLV file."""
    with open(path, "rb") as f:
        d = f.read()
    if d[:3] != b"FLV":
        return []
    at = struct.unpack(">I", d[5:9])[0] + 4
    out = []
    while at + 11 <= len(d):
        kind = d[at]
        size = int.from_bytes(d[at + 1:at + 4], "big")
        ts = int.from_bytes(d[at + 4:at + 7], "big") | d[at + 7] << 24
        if at + 11 + size > len(d):
            break
        if kind == 9:
            out.append((ts, d[at + 11:at + 11 + size]))
        at += 11 + size + 4
    return out


class Webcams:
    def __init__(self):
        self.streams = {}  # stream name -> tags, read into memory

    def make(self, people):
        """Encodes the patterns and gives the two participants their streams."""
        if not shutil.which("ffmpeg"):
            return
        millis = STREAM_MILLIS
        with tempfile.TemporaryDirectory(prefix="fake-webcams-") as folder:
            for user_id, pattern in WEBCAMS:
                name = "low-%s-%d" % (user_id, millis)
                path = os.path.join(folder, user_id + ".flv")
                try:
                    encode(path, pattern)
                except (OSError, subprocess.SubprocessError):
                    continue
                self.streams[name] = video_tags(path)
        for name in self.streams:
            user_id = name[len("low-"):name.rindex("-")]
            for p in people:
                if p["userId"] == user_id:
                    p["hasStream"] = True
                    p["webcamStream"] = name

    def handle(self, link, name, args, sid):
        """A stream command on the video application; True when it was one of ours."""
        if name != "play" or not args or args[0] not in self.streams:
            return False
        link.send_command("onStatus", 0, None, [{"level": "status", "code": "NetStream.Play.Start",
                                                 "description": args[0]}], sid=sid)
        threading.Thread(target=self.play, args=(link, sid, self.streams[args[0]]), daemon=True).start()
        return True

    def play(self, link, sid, tags):
        """Sends the tags in a loop at their own pace, the configuration record once first."""
        if not tags:
            return
        config, pictures = tags[0], tags[1:]
        link.send(6, 9, sid, config[1], 0)
        started = time.monotonic()
        base = 0
        period = pictures[-1][0] + 67 if pictures else 1000
        while not link.closed:
            for ts, body in pictures:
                at = base + ts
                delay = started + at / 1000.0 - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                if link.closed:
                    return
                try:
                    link.send(6, 9, sid, body, at & 0xFFFFFF)
                except OSError:
                    return
            base += period

    def rotate_presenter(self, demo, stop):
        """Moves the presenter role between the two webcam owners now and then."""
        owners = [u for u, _ in WEBCAMS]
        turn = 0
        while not stop.wait(PRESENTER_PERIOD):
            turn += 1
            new = owners[turn % len(owners)]
            with demo.lock:
                for p in demo.people:
                    p["presenter"] = p["userId"] == new
            demo.broadcast(lambda l: l.message("assignPresenterCallback",
                                               {"newPresenterID": new, "newPresenterName": "", "assignedBy": ""}))
