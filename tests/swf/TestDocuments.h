#pragma once
// Documents shared by the limit tests and the benchmark: a realistic slide, and small documents
// whose painting or memory would be far out of proportion to their size, as a hostile server
// could send them.

#include <QByteArray>

namespace qv::swf::test {

// A page as an office converter writes one: a title and body text in glyph outlines, a few
// filled and outlined shapes, a photo-sized bitmap.
QByteArray sampleSlide();

// One shape of `segments` zig-zag lines in a 1280x720 frame, each `stepPx` further right and
// `amplitudePx` up or down, stroked `widthTwips` wide.
QByteArray wideStrokes(int widthTwips, int segments, int stepPx, int amplitudePx);
// `boxes` edit boxes over the whole frame, each with a line of text at `fontTwips`.
QByteArray editBoxes(int boxes, int fontTwips, int chars = 12);
// One filled shape whose `edges` edges each run the frame's full height.
QByteArray tallFillEdges(int edges);
// `count` lossless bitmaps of side x side transparent pixels, each drawn once.
QByteArray bitmaps(int count, int side);
// One lossless bitmap of side x side pixels drawn under `copies` different colour transforms.
QByteArray colourTransformedCopies(int side, int copies);

}  // namespace qv::swf::test
