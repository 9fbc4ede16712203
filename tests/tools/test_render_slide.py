"""render-slide on every document of the SWF corpus, and on documents it must refuse."""
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest

TOOL = os.environ["QV_RENDER_SLIDE"]


def find_corpus():
    if os.environ.get("QV_SWF_CORPUS"):
        return os.environ["QV_SWF_CORPUS"]
    d = os.environ["QV_SOURCE_DIR"]
    for _ in range(4):
        cand = os.path.join(d, "shared", "swf-corpus")
        if os.path.isdir(cand):
            return cand
        d = os.path.dirname(d)
    raise AssertionError("the SWF corpus (shared/swf-corpus) was not found; set QV_SWF_CORPUS")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", head[16:24])


def run(*args):
    p = subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60)
    lines = [l for l in p.stdout.splitlines() if l.strip()]
    assert len(lines) == 1, f"one JSON line expected, got {p.stdout!r}"
    return p.returncode, json.loads(lines[0])


class RenderSlide(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def out(self, name):
        return os.path.join(self.tmp.name, name)

    def test_every_corpus_document_renders_at_its_frame_size(self):
        corpus = find_corpus()
        names = sorted(n for n in os.listdir(corpus) if os.path.isfile(os.path.join(corpus, n, "document.swf")))
        self.assertGreater(len(names), 0)
        for name in names:
            with self.subTest(name):
                doc = os.path.join(corpus, name, "document.swf")
                rc, res = run(doc, self.out(name + ".png"))
                self.assertEqual(rc, 0, res)
                self.assertTrue(res["ok"])
                expected = png_size(os.path.join(corpus, name, "expected.png"))
                self.assertEqual((res["naturalWidth"], res["naturalHeight"]), expected)
                self.assertEqual(png_size(self.out(name + ".png")), expected)
                print(f"{name}: {expected[0]}x{expected[1]} in {res['ms']} ms")

    def test_fitting_keeps_the_aspect_ratio(self):
        doc = os.path.join(find_corpus(), "simple_shapes-layers", "document.swf")  # 550 x 400
        for args, size in [(["--width", "275"], (275, 200)), (["--height", "100"], (138, 100)),
                           (["--width", "110", "--height", "400"], (110, 80)),
                           (["--width", "1100", "--height", "200"], (275, 200))]:
            with self.subTest(args):
                rc, res = run(doc, self.out("fit.png"), *args)
                self.assertEqual(rc, 0, res)
                self.assertEqual((res["naturalWidth"], res["naturalHeight"]), (550, 400))
                self.assertEqual(png_size(self.out("fit.png")), size)

    def test_the_picture_is_capped_at_4096_pixels_a_side(self):
        # A frame of 20000 x 100 pixels: header, frame rectangle, rate, count, end tag.
        def frame_doc(w_px, h_px):
            xmax, ymax = w_px * 20, h_px * 20
            nbits = max(xmax.bit_length(), ymax.bit_length()) + 1
            bits = format(nbits, "05b") + format(0, f"0{nbits}b") + format(xmax, f"0{nbits}b") \
                + format(0, f"0{nbits}b") + format(ymax, f"0{nbits}b")
            bits += "0" * (-len(bits) % 8)
            body = int(bits, 2).to_bytes(len(bits) // 8, "big") + b"\x00\x18\x01\x00" + b"\x00\x00"
            return b"FWS\x0a" + struct.pack("<I", 8 + len(body)) + body
        wide = self.out("wide.swf")
        with open(wide, "wb") as f:
            f.write(frame_doc(20000, 100))
        square = os.path.join(find_corpus(), "simple_shapes-layers", "document.swf")  # 550 x 400
        for doc, args, size in [(wide, [], (4096, 20)), (wide, ["--height", "16384"], (4096, 20)),
                                (square, ["--width", "16384", "--height", "16384"], (4096, 2979))]:
            with self.subTest(args):
                rc, res = run(doc, self.out("big.png"), *args)
                self.assertEqual(rc, 0, res)
                self.assertEqual(png_size(self.out("big.png")), size)

    def test_refusals_print_ok_false_and_exit_non_zero(self):
        garbage = self.out("garbage.swf")
        with open(garbage, "wb") as f:
            f.write(b"FWS\x0a\xff\xff\xff\x7f" + b"\x00" * 8)
        doc = os.path.join(find_corpus(), "simple_shapes-layers", "document.swf")
        cases = [
            ([garbage, self.out("a.png")], "cannot render"),
            ([self.out("missing.swf"), self.out("b.png")], "cannot read"),
            ([doc, self.out("c.png"), "--width", "0"], "--width"),
            ([doc, self.out("d.png"), "--height", "x"], "--height"),
            ([doc], "usage"),
            ([doc, os.path.join(self.tmp.name, "no", "such", "dir", "e.png")], "cannot write"),
        ]
        for args, words in cases:
            with self.subTest(args[-1]):
                rc, res = run(*args)
                self.assertNotEqual(rc, 0)
                self.assertFalse(res["ok"])
                self.assertIn(words, res["error"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
