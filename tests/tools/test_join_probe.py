"""join-probe against the fake meeting server (HTTP side and conference application).

The join step fetches the link on the default ports 443 and 80, so the test runs in a network
namespace of its own, where those ports are free and nothing leaves loopback."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FAKE = os.path.join(os.path.dirname(HERE), "fake")
PROBE = os.environ["QV_JOIN_PROBE"]
LINK = "https://127.0.0.1/quorvia/api/join?meetingID=m1&fullName=Ana&checksum=c0ffee"
SECRETS = ["tok-4f2a9e", "c00k1e-77", "auth-55c1", "checksum=c0ffee"]


def in_own_namespace():
    if os.environ.get("QV_IN_NETNS") == "1":
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
        return True
    env = dict(os.environ, QV_IN_NETNS="1")
    try:
        p = subprocess.run(["unshare", "--net", "--", sys.executable, os.path.abspath(__file__)], env=env)
    except FileNotFoundError:
        return False
    if p.returncode == 0 or os.geteuid() == 0:
        sys.exit(p.returncode)
    return False


class Servers:
    def __init__(self, tmp, scenario, rtmp_script):
        self.tmp = tmp
        script = os.path.join(tmp, "rtmp.json")
        with open(script, "w") as f:
            json.dump(rtmp_script, f)
        self.rtmp = subprocess.Popen([sys.executable, os.path.join(FAKE, "rtmp_server.py"), "--script", script,
                                      "--log", os.path.join(tmp, "rtmp.jsonl")],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        port = int(self.rtmp.stdout.readline().split()[1])
        self.http = subprocess.Popen([sys.executable, os.path.join(FAKE, "meeting_http.py"), "--scenario", scenario,
                                      "--log", os.path.join(tmp, "http.json"), "--http-port", "80",
                                      "--https-port", "443", "--tls-dir", os.path.join(tmp, "tls"),
                                      "--app-uri", "rtmp://127.0.0.1:%d/quorvia" % port],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.ca = json.loads(self.http.stdout.readline())["ca"]

    def rtmp_log(self):
        with open(os.path.join(self.tmp, "rtmp.jsonl")) as f:
            return [json.loads(l) for l in f if l.strip()]

    def stop(self):
        for p in (self.http, self.rtmp):
            p.stdin.close()
            p.terminate()
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
                raise
            p.stdout.close()


class JoinProbe(unittest.TestCase):
    def probe(self, scenario, rtmp_script):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        servers = Servers(tmp.name, scenario, rtmp_script)
        try:
            p = subprocess.run([PROBE, LINK, "--ca", servers.ca, "--timeout", "30"], capture_output=True,
                               text=True, timeout=60)
        finally:
            servers.stop()
        lines = [l for l in p.stdout.splitlines() if l.strip()]
        self.assertEqual(len(lines), 1, p.stdout + p.stderr)
        for secret in SECRETS:
            self.assertNotIn(secret, p.stdout + p.stderr)
        return p.returncode, json.loads(lines[0]), servers

    def test_joins_and_reports_version_parameters_and_user_id(self):
        rc, out, servers = self.probe("ok", {"replies": {"participants.getMyUserId": {"result": "w_7f31"}}})
        self.assertEqual(rc, 0, out)
        self.assertEqual(out["joined"], True)
        self.assertEqual(out["version"], "2.0")
        self.assertEqual(out["userId"], "w_7f31")
        conf = out["conference"]
        self.assertEqual((conf["room"], conf["username"], conf["role"]), ("room-183f", "Ana Lima", "MODERATOR"))
        self.assertNotIn("authToken", conf)
        connect = [r for r in servers.rtmp_log() if r.get("type") == "command" and r["name"] == "connect"]
        self.assertEqual(len(connect), 1)
        members = dict(connect[0]["cmdobj"]["$object"])
        self.assertEqual(members["app"], "quorvia/room-183f")
        # The meeting's identity as positional arguments: full name first, false at 8 and 9.
        args = connect[0]["args"]
        self.assertEqual(args[0], "Ana Lima")
        self.assertEqual(args[7:9], [False, False])

    def test_failures_give_their_reason(self):
        rows = [
            ("join_failed_key", {}, "checksumError"),
            ("enter_failed", {}, "genericError"),
            ("ok", {"replies": {"participants.getMyUserId": {"fault": {"code": "NetConnection.Call.Failed"}}}},
             "connectionFailed"),
            ("ok", {"connect": {"accept": False}}, "disconnect:2"),
        ]
        for scenario, script, reason in rows:
            with self.subTest(reason):
                rc, out, _ = self.probe(scenario, script)
                self.assertNotEqual(rc, 0)
                self.assertEqual(out, {"joined": False, "reason": reason})


if __name__ == "__main__":
    if not in_own_namespace():
        print("skipped: a private network namespace (unshare --net) needs root here")
        sys.exit(0)
    unittest.main(verbosity=2)
