"""The voice application ("sip") of the fake meeting: it accepts the call and hang-up, names the
call's streams, and in the demo plays the caller a stream of Speex audio made by ffmpeg when the
demo starts. Python standard library only (ffmpeg is run as a program)."""

import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time

LOCAL_USER_ID = "u-local"

# The demo's conference audio: a tone that glides up and down under a slow swell, 6 s in a loop.
SAMPLE_EXPR = "0.25*sin(2*PI*(330+70*sin(2*PI*0.25*t))*t)*(0.55+0.45*sin(2*PI*0.5*t))"

_sample = {"tags": None}


def make_sample(folder=None):
    """Encodes the demo's sample to Speex in FLV with ffmpeg; returns its audio tags (timestamp,
    body), or [] when ffmpeg is missing or fails."""
    if shutil.which("ffmpeg") is None:
        return []
    folder = folder or tempfile.mkdtemp(prefix="qv-voice-")
    path = os.path.join(folder, "conference.flv")
    cmd = ["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "aevalsrc=%s:s=16000:d=6" % SAMPLE_EXPR,
           "-c:a", "libspeex", "-ar", "16000", "-ac", "1", "-f", "flv", path]
    try:
        subprocess.run(cmd, check=True, timeout=60, stdin=subprocess.DEVNULL)
    except (OSError, subprocess.SubprocessError):
        return []
    with open(path, "rb") as f:
        return read_flv_audio(f.read())


def read_flv_audio(data):
    tags = []
    p = 13
    while p + 11 <= len(data):
        kind = data[p]
        size = int.from_bytes(data[p + 1:p + 4], "big")
        ts = int.from_bytes(data[p + 4:p + 7], "big") | (data[p + 7] << 24)
        body = data[p + 11:p + 11 + size]
        if len(body) < size:
            break
        if kind == 8 and body:
            tags.append((ts, body))
        p += 11 + size + 4
    return tags


def start_demo_audio():
    """Made once, in the background, so the meeting is up at once."""
    def work():
        _sample["tags"] = make_sample()
    threading.Thread(target=work, daemon=True).start()


def _stream(link, sid):
    """Sends the sample on the stream in real time, looped, until the link ends."""
    tags = _sample["tags"]
    if not tags:
        return
    length = tags[-1][0] + 20
    base = 0
    start = time.monotonic()
    while not link.closed:
        for ts, body in tags:
            at = base + ts
            delay = start + at / 1000.0 - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            if link.closed:
                return
            try:
                link.send(4, 8, sid, body, at & 0xFFFFFF)
            except OSError:
                return
        base += length


def handle(link, name, txn, args, sid):
    """One command on a voice link (link is a MeetingLink)."""
    if name == "voiceconf.call":
        link.result(txn)
        listen_only = len(args) > 3 and args[3] == "true"
        link.invoke("successfullyJoinedVoiceConferenceCallback",
                    "" if listen_only else "microphone_%s" % LOCAL_USER_ID, "speaker_%s" % LOCAL_USER_ID, "SPEEX")
    elif name in ("play", "publish") and link.m.demo:
        code = "NetStream.Play.Start" if name == "play" else "NetStream.Publish.Start"
        link.send_command("onStatus", 0, None, [{"level": "status", "code": code, "description": args[0] if args else ""}],
                          sid=sid)
        if name == "play":
            threading.Thread(target=_stream, args=(link, sid), daemon=True).start()
    else:
        link.result(txn)
