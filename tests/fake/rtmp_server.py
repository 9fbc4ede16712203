#!/usr/bin/env python3
"""A scripted RTMP server for tests (Python standard library only).

It speaks the handshake, chunk streams (both directions, with the client's chunk size), AMF0 and
AMF3 (the AVM+ switch included), accepts or rejects connect, answers named calls with a result
or a fault, calls methods on the client, sends shared-object send events, and writes everything
it receives to a JSON-lines log.

  rtmp_server.py --script SCRIPT.json --log LOG.jsonl

It listens on a free port of 127.0.0.1 and prints "PORT <n>" on its first line of output. It
serves one client at a time and stops when its standard input closes or after --lifetime seconds.

Control: every line written to its standard input is an ACTION, or a JSON list of them, run at
once on the link being served (or, when no client is connected, right after the next connect
reply). So a test can make the server send any message at any time.

Script (every key optional):
  {"connect": {"accept": true, "info": {...}},       # info replaces the default info object
   "replies": {"name": {"result": V} | {"fault": {...}} | {"none": true}},
   "after_connect": [ACTION...],                     # run right after the connect reply
   "on_call": {"name": [ACTION...]},                 # run after a call of that name is answered
   "on_use": {"so-name": [ACTION...]}}               # run when the client uses that shared object
ACTION: {"invoke": name, "args": [V...], "txn": n, "amf3": bool}
        {"message": name, "msg": V}                  # onMessageFromServer(name, {"msg": text}):
                                                     # V is sent as its JSON text, or as it
                                                     # stands when it is a text already
        {"message": name, "body": V}                 # ... with that body as it stands
        {"so_send": so-name, "method": name, "args": [V...]}
        {"raw": "hex bytes"}                         # written as they stand (for broken streams)
        {"close": true}
V is JSON; {"$undefined": true} stands for AMF undefined, {"$int": n} for an AMF3 integer.

Calls of the conference application's users side (USERS_CALLS) that the script does not answer
otherwise are accepted with a null result; every call is logged with its decoded arguments.
Calls of the chat, presentation and whiteboard modules (MESSAGE_CALLS) that the script does
not answer are accepted with a null result and followed by the messages the conference
application sends for them (message_answers): a chat message comes back to its sender, the
histories and the presentation list come from the script's "chat_history" (a list of chat
records), "presentations" (a list of presentation records) and "annotations" (whiteboard id to
a list of shape records).
The classes here are meant for reuse: importing this file does nothing.
"""

import argparse
import json
import os
import socket
import struct
import sys
import threading
import time

UNDEFINED = object()

# The remote calls of the users, voice, lock, recording, guest and token-check modules.
USERS_CALLS = frozenset([
    "validateToken", "joinMeeting",
    "participants.getGuestPolicy", "participants.getParticipants", "participants.getRecordingStatus",
    "participants.assignPresenter", "participants.setParticipantStatus", "participants.userRaiseHand",
    "participants.lowerHand", "participants.setParticipantRole", "participants.responseToGuest",
    "participants.shareWebcam", "participants.unshareWebcam", "participants.kickUser",
    "participants.setRecordingStatus",
    "voice.muteAllUsers", "voice.muteAllUsersExceptPresenter", "voice.muteUnmuteUser", "voice.kickUSer",
    "voice.isRoomMuted",
    "lock.isRoomLocked", "lock.setUserLock", "lock.getLockSettings", "lock.setLockSettings",
])

# The remote calls of the chat, presentation and whiteboard modules.
MESSAGE_CALLS = frozenset([
    "chat.sendPublicMessage", "chat.sendPrivateMessage", "chat.sendPublicChatHistory",
    "presentation.getPresentationInfo", "presentation.gotoSlide", "presentation.resizeAndMoveSlide",
    "presentation.removePresentation", "presentation.sendCursorUpdate", "presentation.sharePresentation",
    "whiteboard.requestAnnotationHistory",
])


def plain(v):
    """A decoded AMF value as plain JSON-like Python (undefined as None)."""
    if v is UNDEFINED:
        return None
    if isinstance(v, dict):
        return {k: plain(x) for k, x in v.items()}
    if isinstance(v, list):
        return [plain(x) for x in v]
    if isinstance(v, AmfInt):
        return int(v)
    return v


def message_answers(script, name, args):
    """The server messages (as actions) that follow one of MESSAGE_CALLS."""
    arg = plain(args[0]) if args else {}
    if not isinstance(arg, dict):
        arg = {}
    presentations = script.get("presentations", [])

    def name_of(pid):
        return next((p.get("name") for p in presentations if p.get("id") == pid), pid)

    if name == "chat.sendPublicMessage":
        return [{"message": "ChatReceivePublicMessageCommand", "body": arg}]
    if name == "chat.sendPrivateMessage":
        return [{"message": "ChatReceivePrivateMessageCommand", "body": arg}]
    if name == "chat.sendPublicChatHistory":
        return [{"message": "ChatRequestMessageHistoryReply", "msg": script.get("chat_history", [])}]
    if name == "presentation.getPresentationInfo":
        return [{"message": "getPresentationInfoReply", "msg": {"presentations": presentations}}]
    if name == "presentation.gotoSlide":
        page = str(arg.get("page", ""))
        pid, _, num = page.rpartition("/")
        try:
            n = int(num)
        except ValueError:
            return []
        return [{"message": "goToSlideCallback", "msg": {"id": page, "num": n, "presentationId": pid}}]
    if name == "presentation.resizeAndMoveSlide":
        return [{"message": "moveCallback", "msg": {k: arg.get(k) for k in
                                                    ("xOffset", "yOffset", "widthRatio", "heightRatio")}}]
    if name == "presentation.sendCursorUpdate":
        return [{"message": "PresentationCursorUpdateCommand",
                 "msg": {"xPercent": arg.get("xPercent"), "yPercent": arg.get("yPercent")}}]
    if name == "presentation.removePresentation":
        pid = arg.get("presentationID")
        return [{"message": "removePresentationCallback", "msg": {"presentationID": pid, "name": name_of(pid)}}]
    if name == "presentation.sharePresentation":
        pid = arg.get("presentationID")
        return [{"message": "sharePresentationCallback",
                 "msg": {"presentation": {"id": pid, "name": name_of(pid)}, "share": bool(arg.get("share"))}}]
    if name == "whiteboard.requestAnnotationHistory":
        wid = arg.get("whiteboardId")
        shapes = script.get("annotations", {}).get(wid, []) if isinstance(wid, str) else []
        return [{"message": "WhiteboardRequestAnnotationHistoryReply",
                 "msg": {"whiteboardId": wid, "count": len(shapes), "annotations": [{"shapes": x} for x in shapes]}}]
    return []


def message_args(action):
    """The two arguments of onMessageFromServer for a "message" action."""
    if "body" in action:
        return [action["message"], from_json(action["body"])]
    msg = action.get("msg", {})
    text = msg if isinstance(msg, str) else json.dumps(msg, separators=(",", ":"))
    return [action["message"], {"msg": text}]


class AmfInt(int):
    pass


class Typed(dict):
    def __init__(self, cls, items):
        super().__init__(items)
        self.cls = cls


# ---- AMF decoding ---------------------------------------------------------------------------

class Reader:
    def __init__(self, data, pos=0):
        self.d = data
        self.p = pos
        self.reset3()

    def reset3(self):
        self.strings, self.objects, self.traits = [], [], []

    def take(self, n):
        if self.p + n > len(self.d):
            raise ValueError("truncated")
        b = self.d[self.p:self.p + n]
        self.p += n
        return b

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack(">H", self.take(2))[0]

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]

    def double(self):
        return struct.unpack(">d", self.take(8))[0]

    def at_end(self):
        return self.p >= len(self.d)

    def amf0(self):
        m = self.u8()
        if m == 0x00:
            return self.double()
        if m == 0x01:
            return self.u8() != 0
        if m == 0x02:
            return self.take(self.u16()).decode("utf-8", "replace")
        if m == 0x0C:
            return self.take(self.u32()).decode("utf-8", "replace")
        if m in (0x03, 0x10, 0x08):
            cls = self.take(self.u16()).decode() if m == 0x10 else None
            if m == 0x08:
                self.u32()
            out = {}
            while True:
                k = self.take(self.u16()).decode("utf-8", "replace")
                if k == "":
                    if self.u8() != 0x09:
                        raise ValueError("no object end")
                    break
                out[k] = self.amf0()
            return Typed(cls, out) if cls else out
        if m == 0x05:
            return None
        if m in (0x06, 0x0D):
            return UNDEFINED
        if m == 0x0A:
            return [self.amf0() for _ in range(self.u32())]
        if m == 0x0B:
            v = self.double()
            self.u16()
            return {"$date": v}
        if m == 0x11:
            self.reset3()
            return self.amf3()
        raise ValueError("AMF0 marker %d" % m)

    def u29(self):
        v = 0
        for _ in range(3):
            b = self.u8()
            v = (v << 7) | (b & 0x7F)
            if not b & 0x80:
                return v
        return (v << 8) | self.u8()

    def str3(self):
        h = self.u29()
        if not h & 1:
            return self.strings[h >> 1]
        s = self.take(h >> 1).decode("utf-8", "replace")
        if s:
            self.strings.append(s)
        return s

    def amf3(self):
        m = self.u8()
        if m == 0x00:
            return UNDEFINED
        if m == 0x01:
            return None
        if m in (0x02, 0x03):
            return m == 0x03
        if m == 0x04:
            v = self.u29()
            return AmfInt(v - 0x20000000 if v & 0x10000000 else v)
        if m == 0x05:
            return self.double()
        if m == 0x06:
            return self.str3()
        h = self.u29()
        if not h & 1:
            return self.objects[h >> 1]
        if m in (0x07, 0x0B):
            v = self.take(h >> 1).decode()
            self.objects.append(v)
            return v
        if m == 0x08:
            v = {"$date": self.double()}
            self.objects.append(v)
            return v
        if m == 0x0C:
            v = {"$bytes": self.take(h >> 1).hex()}
            self.objects.append(v)
            return v
        if m == 0x09:
            out = {}
            self.objects.append(out)
            while True:
                k = self.str3()
                if k == "":
                    break
                out[k] = self.amf3()
            dense = [self.amf3() for _ in range(h >> 1)]
            if not out:
                self.objects[-1] = dense
                return dense
            for i, v in enumerate(dense):
                out[str(i)] = v
            return out
        if m == 0x0A:
            if not h & 2:
                cls, sealed, dyn = self.traits[h >> 2]
            else:
                dyn = bool(h & 8)
                cls = self.str3()
                sealed = [self.str3() for _ in range(h >> 4)]
                self.traits.append((cls, sealed, dyn))
            out = Typed(cls, {}) if cls else {}
            self.objects.append(out)
            for k in sealed:
                out[k] = self.amf3()
            if dyn:
                while True:
                    k = self.str3()
                    if k == "":
                        break
                    out[k] = self.amf3()
            return out
        raise ValueError("AMF3 marker %d" % m)


# ---- AMF encoding ---------------------------------------------------------------------------

def from_json(v):
    if isinstance(v, dict):
        if v.get("$undefined"):
            return UNDEFINED
        if "$int" in v:
            return AmfInt(v["$int"])
        return {k: from_json(x) for k, x in v.items()}
    if isinstance(v, list):
        return [from_json(x) for x in v]
    return v


def to_json(v):
    if v is UNDEFINED:
        return {"$undefined": True}
    if isinstance(v, Typed):
        return {"$class": v.cls, "members": [[k, to_json(x)] for k, x in v.items()]}
    if isinstance(v, dict):
        # Members as pairs, so that the log shows their order.
        if set(v.keys()) & {"$date", "$bytes"}:
            return v
        return {"$object": [[k, to_json(x)] for k, x in v.items()]}
    if isinstance(v, list):
        return [to_json(x) for x in v]
    if isinstance(v, AmfInt):
        return {"$int": int(v)}
    return v


def enc0(v):
    if v is UNDEFINED:
        return b"\x06"
    if v is None:
        return b"\x05"
    if isinstance(v, bool):
        return b"\x01" + bytes([1 if v else 0])
    if isinstance(v, (int, float)):
        return b"\x00" + struct.pack(">d", float(v))
    if isinstance(v, str):
        b = v.encode()
        if len(b) > 0xFFFF:
            return b"\x0c" + struct.pack(">I", len(b)) + b
        return b"\x02" + struct.pack(">H", len(b)) + b
    if isinstance(v, dict):
        out = b"\x03"
        for k, x in v.items():
            kb = k.encode()
            out += struct.pack(">H", len(kb)) + kb + enc0(x)
        return out + b"\x00\x00\x09"
    if isinstance(v, list):
        return b"\x0a" + struct.pack(">I", len(v)) + b"".join(enc0(x) for x in v)
    raise TypeError(type(v))


def u29(v):
    v &= 0x1FFFFFFF
    if v < 0x80:
        return bytes([v])
    if v < 0x4000:
        return bytes([(v >> 7) | 0x80, v & 0x7F])
    if v < 0x200000:
        return bytes([(v >> 14) | 0x80, ((v >> 7) & 0x7F) | 0x80, v & 0x7F])
    return bytes([(v >> 22) | 0x80, ((v >> 15) & 0x7F) | 0x80, ((v >> 8) & 0x7F) | 0x80, v & 0xFF])


def str3(s):
    b = s.encode()
    return u29((len(b) << 1) | 1) + b


def enc3(v):
    if v is UNDEFINED:
        return b"\x00"
    if v is None:
        return b"\x01"
    if isinstance(v, bool):
        return b"\x03" if v else b"\x02"
    if isinstance(v, AmfInt):
        return b"\x04" + u29(int(v))
    if isinstance(v, (int, float)):
        return b"\x05" + struct.pack(">d", float(v))
    if isinstance(v, str):
        return b"\x06" + str3(v)
    if isinstance(v, dict):
        out = b"\x0a\x0b\x01"
        for k, x in v.items():
            out += str3(k) + enc3(x)
        return out + b"\x01"
    if isinstance(v, list):
        return b"\x09" + u29((len(v) << 1) | 1) + b"\x01" + b"".join(enc3(x) for x in v)
    raise TypeError(type(v))


def arg_bytes(v, amf3):
    if amf3 and isinstance(v, (dict, list, AmfInt)):
        return b"\x11" + enc3(v)
    return enc0(v)


def command_body(name, txn, cmdobj, args, amf3=False):
    out = (b"\x00" if amf3 else b"") + enc0(name) + enc0(float(txn)) + arg_bytes(cmdobj, amf3)
    return out + b"".join(arg_bytes(a, amf3) for a in args)


# ---- the link -------------------------------------------------------------------------------

class Link:
    def __init__(self, sock, script, log):
        self.s = sock
        self.script = script
        self.log = log
        self.buf = b""
        self.in_chunk = 128
        self.out_chunk = 128
        self.state = {}
        self.next_stream = 1
        self.connected = False
        self.on_connected = None  # called with the link after its connect reply
        # Control actions run on another thread than the one serving the link.
        self.send_lock = threading.Lock()
        self.log_lock = threading.Lock()

    def record(self, entry):
        with self.log_lock:
            self.log.write(json.dumps(entry) + "\n")
            self.log.flush()

    def recv_exact(self, n):
        while len(self.buf) < n:
            d = self.s.recv(65536)
            if not d:
                raise EOFError
            self.buf += d
        out, self.buf = self.buf[:n], self.buf[n:]
        return out

    def handshake(self):
        c0 = self.recv_exact(1)
        c1 = self.recv_exact(1536)
        s1 = struct.pack(">II", int(time.time()) & 0xFFFFFFFF, 0) + os.urandom(1528)
        self.s.sendall(b"\x03" + s1 + c1)
        c2 = self.recv_exact(1536)
        self.record({"type": "handshake", "version": c0[0], "c2_echoes_s1": c2 == s1})

    def read_message(self):
        while True:
            b0 = self.recv_exact(1)[0]
            fmt, csid = b0 >> 6, b0 & 0x3F
            if csid == 0:
                csid = 64 + self.recv_exact(1)[0]
            elif csid == 1:
                b = self.recv_exact(2)
                csid = 64 + b[0] + 256 * b[1]
            st = self.state.setdefault(csid, {"ts": 0, "delta": 0, "len": 0, "type": 0, "sid": 0,
                                              "ext": False, "data": b""})
            if fmt <= 2:
                field = int.from_bytes(self.recv_exact(3), "big")
            if fmt <= 1:
                st["len"] = int.from_bytes(self.recv_exact(3), "big")
                st["type"] = self.recv_exact(1)[0]
            if fmt == 0:
                st["sid"] = struct.unpack("<I", self.recv_exact(4))[0]
            if fmt <= 2:
                st["ext"] = field == 0xFFFFFF
            if st["ext"]:
                ext = struct.unpack(">I", self.recv_exact(4))[0]
                if fmt <= 2:
                    field = ext
            starting = st["data"] == b"" and not st.get("partial")
            if fmt == 0:
                st["ts"] = field
                st["delta"] = field
            elif fmt in (1, 2):
                st["delta"] = field
                st["ts"] += field
            elif starting:
                st["ts"] += st["delta"]
            n = min(self.in_chunk, st["len"] - len(st["data"]))
            st["data"] += self.recv_exact(n)
            st["partial"] = len(st["data"]) < st["len"]
            if st["partial"]:
                continue
            msg = (csid, st["ts"], st["type"], st["sid"], st["data"])
            st["data"] = b""
            if msg[2] == 1:
                self.in_chunk = struct.unpack(">I", msg[4][:4])[0] & 0x7FFFFFFF
            return msg

    def send(self, csid, type_, sid, body, ts=0):
        hdr = bytes([csid]) + ts.to_bytes(3, "big") + len(body).to_bytes(3, "big") + bytes([type_]) + struct.pack("<I", sid)
        out = hdr + body[:self.out_chunk]
        for i in range(self.out_chunk, len(body), self.out_chunk):
            out += bytes([0xC0 | csid]) + body[i:i + self.out_chunk]
        with self.send_lock:
            self.s.sendall(out)

    def send_command(self, name, txn, cmdobj, args, amf3=False, sid=0):
        self.send(3, 17 if amf3 else 20, sid, command_body(name, txn, cmdobj, args, amf3))

    def run_actions(self, actions):
        for a in actions or []:
            if "invoke" in a:
                self.send_command(a["invoke"], a.get("txn", 0), None, from_json(a.get("args", [])), a.get("amf3", False))
            elif "message" in a:
                self.send_command("onMessageFromServer", 0, None, message_args(a), a.get("amf3", False))
            elif "so_send" in a:
                data = enc0(a["method"]) + b"".join(enc0(x) for x in from_json(a.get("args", [])))
                self.send_so(a["so_send"], [(6, data)])
            elif "raw" in a:
                with self.send_lock:
                    self.s.sendall(bytes.fromhex(a["raw"]))
            elif a.get("close"):
                # Ends the serving loop too when this runs on the control thread.
                try:
                    self.s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                raise EOFError

    def send_so(self, name, events):
        nb = name.encode()
        body = struct.pack(">H", len(nb)) + nb + struct.pack(">III", 1, 0, 0)
        for t, data in events:
            body += bytes([t]) + struct.pack(">I", len(data)) + data
        self.send(3, 19, 0, body)

    def on_command(self, sid, body, amf3):
        r = Reader(body, 1 if amf3 else 0)
        name = r.amf0()
        txn = r.amf0()
        rest = []
        while not r.at_end():
            rest.append(r.amf0())
        cmdobj = rest[0] if rest else None
        args = rest[1:]
        self.record({"type": "command", "amf3": amf3, "stream": sid, "name": name, "txn": txn,
                     "cmdobj": to_json(cmdobj), "args": to_json(args)})
        if name == "connect":
            c = self.script.get("connect", {})
            self.send(2, 5, 0, struct.pack(">I", 2500000))
            self.send(2, 6, 0, struct.pack(">IB", 2500000, 2))
            if c.get("accept", True):
                info = c.get("info") or {"level": "status", "code": "NetConnection.Connect.Success",
                                         "description": "Connection succeeded.", "objectEncoding":
                                         (cmdobj or {}).get("objectEncoding", 0)}
                self.send_command("_result", txn, {"fmsVer": "FMS/3,5,1,516", "capabilities": 31.0}, [from_json(info)])
                self.run_actions(self.script.get("after_connect"))
                if self.on_connected:
                    self.on_connected(self)
                else:
                    self.connected = True
            else:
                info = c.get("info") or {"level": "error", "code": "NetConnection.Connect.Rejected",
                                         "description": "Connection rejected."}
                self.send_command("_error", txn, None, [from_json(info)])
            return
        if name == "createStream":
            self.send_command("_result", txn, None, [float(self.next_stream)])
            self.next_stream += 1
            return
        if name in ("play", "publish"):
            code = "NetStream.Play.Start" if name == "play" else "NetStream.Publish.Start"
            self.send_command("onStatus", 0, None, [{"level": "status", "code": code, "description": args[0]}], sid=sid)
            self.run_actions(self.script.get("on_call", {}).get(name))
            return
        reply = self.script.get("replies", {}).get(name)
        learned = reply is None and name in MESSAGE_CALLS
        if reply is None and (name in USERS_CALLS or learned):
            reply = {"result": None}
        if txn and reply is not None and not reply.get("none"):
            if "fault" in reply:
                self.send_command("_error", txn, None, [from_json(reply["fault"])], amf3)
            else:
                self.send_command("_result", txn, None, [from_json(reply.get("result"))], amf3)
        if learned:
            self.run_actions(message_answers(self.script, name, args))
        self.run_actions(self.script.get("on_call", {}).get(name))

    def on_shared_object(self, body, amf3):
        r = Reader(body, 1 if amf3 else 0)
        name = r.take(r.u16()).decode()
        r.u32(); r.u32(); r.u32()
        events = []
        while not r.at_end():
            t = r.u8()
            n = r.u32()
            r.take(n)
            events.append(t)
        self.record({"type": "shared_object", "amf3": amf3, "name": name, "events": events})
        if 1 in events:
            self.send_so(name, [(11, b"")])
            self.run_actions(self.script.get("on_use", {}).get(name))

    def serve(self):
        self.handshake()
        while True:
            csid, ts, type_, sid, body = self.read_message()
            if type_ in (20, 17):
                self.on_command(sid, body, type_ == 17)
            elif type_ in (19, 16):
                self.on_shared_object(body, type_ == 16)
            elif type_ in (8, 9):
                self.record({"type": "audio" if type_ == 8 else "video", "stream": sid, "ts": ts, "size": len(body)})
            else:
                self.record({"type": "control", "msg": type_, "csid": csid, "body": body.hex()})


class Server:
    """Serves one client at a time on a free loopback port and runs control actions on it."""

    def __init__(self, script, log_path, lifetime=120.0):
        self.script = script
        self.log_path = log_path
        self.deadline = time.time() + lifetime
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(4)
        self.port = self.sock.getsockname()[1]
        self.lock = threading.Lock()
        self.link = None
        self.pending = []

    def control(self, actions):
        """Runs actions on the connected link, or keeps them for the next one. Control actions
        run one batch at a time, in the order they came."""
        with self.lock:
            if self.link is None or not self.link.connected:
                self.pending.extend(actions)
                return
            self.run_on(self.link, actions)

    def run_on(self, link, actions):
        try:
            link.run_actions(actions)
        except (EOFError, OSError, ValueError, TypeError, KeyError) as e:
            link.record({"type": "control_failed", "why": type(e).__name__})

    def _connected(self, link):
        with self.lock:
            link.connected = True
            actions, self.pending = self.pending, []
            self.run_on(link, actions)

    def read_control(self, stream):
        """Reads control lines until the stream ends."""
        for line in stream:
            line = line.strip()
            if not line:
                continue
            try:
                v = json.loads(line)
            except ValueError:
                continue
            self.control(v if isinstance(v, list) else [v])

    def serve(self, log):
        while time.time() < self.deadline:
            self.sock.settimeout(max(0.1, self.deadline - time.time()))
            try:
                sock, _ = self.sock.accept()
            except socket.timeout:
                break
            sock.settimeout(max(0.1, self.deadline - time.time()))
            link = Link(sock, self.script, log)
            link.on_connected = self._connected
            with self.lock:
                self.link = link
            try:
                link.serve()
            except (EOFError, ConnectionError, OSError, ValueError) as e:
                link.record({"type": "closed", "why": type(e).__name__})
            finally:
                with self.lock:
                    self.link = None
                sock.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--script", default=None)
    ap.add_argument("--log", required=True)
    ap.add_argument("--lifetime", type=float, default=120)
    opts = ap.parse_args()
    script = {}
    if opts.script:
        with open(opts.script) as f:
            script = json.load(f)
    server = Server(script, opts.log, opts.lifetime)
    print("PORT %d" % server.port, flush=True)

    def watch_stdin():
        try:
            server.read_control(sys.stdin)
        finally:
            os._exit(0)
    threading.Thread(target=watch_stdin, daemon=True).start()
    with open(opts.log, "a") as log:
        server.serve(log)


if __name__ == "__main__":
    main()
