/*
 * Turns the bytes of an SWF document into a Picture: a flat list of drawing operations for the
 * first frame. Loading has two phases. The tag phase walks the decompressed body once, storing
 * definitions by 16-bit id and keeping placed characters in display lists sorted by depth. The
 * flattening phase then walks the root list, expanding sprites and clip layers into operations and
 * charging each one's painting cost. A character must be defined before the tag that places it,
 * while bitmaps are looked up only during flattening. Limits are checked along the way, and a
 * breach is thrown as a Failure, which load() turns into an error text.
 */
#include "qv/swf/Internal.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

namespace qv::swf {

namespace {

// Values are the tag codes as they stand in the upper ten bits of a tag header, so they cannot be
// renumbered. A code that has no case in handleTag is stepped over by its length.
enum Tag : int {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    PlaceObject = 4,
    RemoveObject = 5,
    DefineBits = 6,
    JPEGTables = 8,
    SetBackgroundColor = 9,
    DefineFont = 10,
    DefineText = 11,
    DefineBitsLossless = 20,
    DefineBitsJPEG2 = 21,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineText2 = 33,
    DefineBitsJPEG3 = 35,
    DefineBitsLossless2 = 36,
    DefineEditText = 37,
    DefineSprite = 39,
    DefineFont2 = 48,
    PlaceObject3 = 70,
    DefineFont3 = 75,
    DefineShape4 = 83,
    DefineBitsJPEG4 = 90,
};

// Static text resolved to outlines when it is defined. Each glyph carries its own path, placement
// and colour, so drawing it needs no access to the font table.
struct TextDef {
    struct Glyph {
        QPainterPath path;
        QTransform m;  // glyph space to text space
        QColor color;
    };
    QTransform matrix;
    std::vector<Glyph> glyphs;
};

// Declared ahead because the types refer to each other in a ring: a Character holds a SpriteDef,
// whose list holds Placed entries, which point back to Characters. The shared_ptr in Character
// accepts the incomplete type.
struct SpriteDef;

// One entry of the dictionary. The kind tells which one of the four pointers is set, and
// emitCharacter and clipGeometry dereference that pointer without a null check, so the two must be
// set together.
struct Character {
    enum Kind { Shape, Text, Edit, Sprite };
    Kind kind = Shape;
    std::shared_ptr<const ShapeDef> shape;
    std::shared_ptr<const TextDef> text;
    std::shared_ptr<const EditBox> edit;
    std::shared_ptr<const SpriteDef> sprite;
    // An upper bound, worked out at definition time from parts already counted, so the size of the
    // flattened frame is known before any operation is made.
    size_t cost = 0;    // drawing operations once flattened
    size_t points = 0;  // path elements those operations draw
    // 0 for a shape or a text, and one more than the deepest member for a sprite.
    int nesting = 0;    // sprites inside sprites
};

// One occupied depth of a display list. The character is borrowed from the loader's dictionary,
// whose entries keep their address when the map grows and are not erased, so the pointer holds for
// the loader's lifetime.
struct Placed {
    const Character* ch = nullptr;
    QTransform m;
    ColorTransform cx;
    // Non-zero makes this entry a clip layer: it is not painted but limits what is drawn at the
    // depths above it, up to and including this one.
    uint16_t clipDepth = 0;
    bool visible = true;
};

using DisplayList = std::map<uint16_t, Placed>;

struct SpriteDef {
    DisplayList list;
};

struct FontDef {
    std::vector<QPainterPath> glyphs;
    // Multiplied by the text height to give the glyph's scale: at height 240, an outline 1024
    // units tall comes out 240 twips tall.
    double emScale = 1.0 / 1024;  // glyph units to text height
};

// Adds 2 per entry for the PushClip and PopClip a placed character may need. A shape with 3 fills
// and 1 line has cost 4 and counts as 6 here, so two of them give 12.
size_t listCost(const DisplayList& list) {
    size_t n = 0;
    for (const auto& [depth, p] : list) n += p.ch ? p.ch->cost + 2 : 0;
    return n;
}

size_t listPoints(const DisplayList& list) {
    size_t n = 0;
    for (const auto& [depth, p] : list) n += p.ch ? p.ch->points : 0;
    return n;
}

int listNesting(const DisplayList& list) {
    int n = 0;
    for (const auto& [depth, p] : list)
        if (p.ch) n = std::max(n, p.ch->nesting);
    return n;
}

// Reduces the markup to text in an order that matters: line breaks are taken out before the other
// tags, and entities are decoded after all tags are gone, so a decoded "<" is not mistaken for
// markup. "<p>a</p><p>b</p>" gives "a", a newline and "b".
QString plainFromHtml(QString s) {
    static const QRegularExpression breaks(QStringLiteral("<\\s*(br|/p)\\b[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    s.replace(breaks, QStringLiteral("\n"));
    s.remove(tags);
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // Comes last among the entities so nothing is decoded twice: "&amp;lt;" ends as the text
    // "&lt;" and not as "<".
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // A closing paragraph tag leaves a newline at the end, which would otherwise add an empty
    // line.
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}

// The sRGB transfer curve, from a 0..255 channel to linear light in 0..1. fromLinear is its
// inverse.
double toLinear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Rounds to the nearest level and clamps, so small errors from pow cannot leave 0..255.
int fromLinear(double v) {
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(s * 255)), 0, 255);
}

// Qt blends stops in sRGB; a gradient meant to blend in linear light gets extra stops between
// each pair, computed in linear light, so the sRGB blend between them stays close.
std::vector<std::pair<double, QColor>> linearLightStops(const std::vector<std::pair<double, QColor>>& in) {
    // Puts 15 stops between each rising pair. Halfway from black to white the linear value is 0.5,
    // which becomes level 188, where a plain sRGB blend would give about 128.
    constexpr int steps = 16;
    std::vector<std::pair<double, QColor>> out;
    for (size_t i = 0; i < in.size(); ++i) {
        // Stops with equal or falling ratios have no span to fill. They pass through untouched and
        // brushFor turns them into a hard edge.
        if (i > 0 && in[i].first > in[i - 1].first) {
            const auto& [r0, c0] = in[i - 1];
            const auto& [r1, c1] = in[i];
            for (int k = 1; k < steps; ++k) {
                const double t = double(k) / steps;
                auto mix = [t](int a, int b) { return fromLinear(toLinear(a) + (toLinear(b) - toLinear(a)) * t); };
                // Alpha is coverage rather than light, so it is blended directly, without the
                // transfer curve.
                const int alpha = int(std::lround(c0.alpha() + (c1.alpha() - c0.alpha()) * t));
                out.emplace_back(r0 + (r1 - r0) * t, QColor(mix(c0.red(), c1.red()), mix(c0.green(), c1.green()),
                                                            mix(c0.blue(), c1.blue()), alpha));
            }
        }
        out.push_back(in[i]);
    }
    return out;
}

}  // namespace

// Holds the state of loading a single document. The dictionaries, counters and budgets only build
// up and nothing resets them, so each document needs a fresh instance.
class Loader {
public:
    // The limits are kept by reference, here and in the budget, so the caller's object must
    // outlive the loader.
    Loader(const Limits& limits) : limits_(limits), budget_{limits} {}

    // Runs the phases in their required order. Any failure leaves by exception, so a Picture is
    // returned only when the whole load has succeeded.
    std::shared_ptr<Picture> run(const QByteArray& bytes) {
        auto pic = std::make_shared<Picture>();
        const QByteArray body = decompress(bytes, pic->version_);
        Reader r(reinterpret_cast<const uint8_t*>(body.constData()), size_t(body.size()));
        pic->frame_ = r.rect();
        if (!(pic->frame_.width() > 0 && pic->frame_.height() > 0))
            fail(Failure::Malformed, QStringLiteral("the frame has no size"));
        r.u16();  // frame rate
        r.u16();  // frame count
        // Set before the tags are read, because strings are decoded as they are met.
        utf8_ = pic->version_ >= 6;
        DisplayList root;
        readTags(r, root, 0, pic.get());
        // A small document can place one sprite many times over, so the flattened size is checked
        // from the stored counts before emitList allocates anything for it.
        checkCost(listCost(root), listPoints(root));
        // Has to exist before emitList runs, since the emitting methods dereference it without a
        // check.
        paintCost_.emplace(pic->frame_, limits_.maxPaintCost);
        emitList(root, QTransform(), ColorTransform(), pic->ops_);
        pic->paintCost_ = paintCost_->total();
        return pic;
    }

private:
    // Reads the 8-byte header, which is never compressed, and returns the body that follows it.
    // The version is written to the out parameter before the signature is checked.
    QByteArray decompress(const QByteArray& bytes, int& version) {
        if (bytes.size() < 8) fail(Failure::Truncated, QStringLiteral("the header is cut short"));
        const auto* d = reinterpret_cast<const uint8_t*>(bytes.constData());
        version = d[3];
        // Little-endian and counting the header itself: bytes 10 27 00 00 (hex) mean 10000, which
        // leaves a body of 9992. A value under 8 is refused so the subtraction below cannot wrap
        // around.
        const size_t fileLength = size_t(d[4]) | size_t(d[5]) << 8 | size_t(d[6]) << 16 | size_t(d[7]) << 24;
        if (fileLength < 8) fail(Failure::Malformed, QStringLiteral("the header gives no length"));
        const size_t expected = fileLength - 8;
        const char sig = char(d[0]);
        if (d[1] != 'W' || d[2] != 'S' || (sig != 'F' && sig != 'C' && sig != 'Z'))
            fail(Failure::Malformed, QStringLiteral("not an SWF document"));
        // Comes before any inflating, so the declared size can also serve as the cap on the
        // output.
        if (expected > limits_.maxDecompressedBytes)
            fail(Failure::OverLimit, QStringLiteral("the document is larger than its size limit"));
        const size_t avail = size_t(bytes.size()) - 8;
        // A body shorter than declared is accepted as it is and bytes past the declared length are
        // dropped. A tag that is cut off is caught later, in readTags.
        if (sig == 'F') return bytes.mid(8, qsizetype(std::min(expected, avail)));
        if (sig == 'C') return inflateZlib(d + 8, avail, expected);
        return inflateSwfLzma(d + 8, avail, expected, limits_.maxDecompressedBytes);
    }

    // Reads tags into the list until an End or ShowFrame tag or the end of the data. It serves
    // both the root, where pic is set and spriteDepth is 0, and a sprite's own tags, where pic is
    // null.
    void readTags(Reader& r, DisplayList& list, int spriteDepth, Picture* pic) {
        while (!r.atEnd()) {
            const uint16_t header = r.u16();
            // The header packs a ten-bit code above a six-bit length: 0x0085 is code 2 with 5
            // bytes of data. A length field of 0x3F means the real length follows in 32 bits.
            const int code = header >> 6;
            size_t len = header & 0x3F;
            if (len == 0x3F) len = r.u32();
            if (len > r.remaining())
                fail(Failure::Truncated, QStringLiteral("a tag runs past the end of the document"));
            // The handler works on a reader over this tag alone, so one that leaves bytes unread
            // does not shift the start of the next tag.
            Reader t = r.sub(len);
            if (code == End || code == ShowFrame) return;          // only the first frame is drawn
            if (spriteDepth > 0 && !isControlTag(code)) continue;  // a sprite holds only placement tags
            handleTag(code, t, list, spriteDepth, pic);
        }
    }

    static bool isControlTag(int code) {
        return code == PlaceObject || code == PlaceObject2 || code == PlaceObject3 || code == RemoveObject ||
               code == RemoveObject2;
    }

    void define(uint16_t id, Character c) {
        // A repeated id keeps its first definition, so placed objects never change under a list.
        dict_.emplace(id, std::move(c));
    }

    // Null for an id not defined so far. The pointer stays valid while later definitions are
    // added, because unordered_map does not move its elements.
    const Character* lookup(uint16_t id) const {
        auto it = dict_.find(id);
        return it == dict_.end() ? nullptr : &it->second;
    }

    void handleTag(int code, Reader& t, DisplayList& list, int spriteDepth, Picture* pic) {
        switch (code) {
        case SetBackgroundColor:
            if (pic) pic->background_ = t.rgb();
            break;
        case DefineShape:
        case DefineShape2:
        case DefineShape3:
        case DefineShape4: {
            // Counted before parsing, so the shape that breaks the limit costs no work.
            if (++shapes_ > limits_.maxShapes) fail(Failure::OverLimit, QStringLiteral("too many shapes"));
            const uint16_t id = t.u16();
            const int v = code == DefineShape ? 1 : code == DefineShape2 ? 2 : code == DefineShape3 ? 3 : 4;
            auto shape = std::make_shared<ShapeDef>(parseShape(t, v, budget_));
            Character c;
            c.kind = Character::Shape;
            // The totals are taken from the layers before the pointer is moved into the character
            // below.
            for (const auto& l : shape->layers) {
                c.cost += l.fills.size() + l.lines.size();
                for (const auto& f : l.fills) c.points += size_t(f.path.elementCount());
                for (const auto& f : l.lines) c.points += size_t(f.path.elementCount());
            }
            c.shape = std::move(shape);
            define(id, std::move(c));
            break;
        }
        case PlaceObject:
        case PlaceObject2:
        case PlaceObject3: place(code, t, list); break;
        case RemoveObject:
            // This tag names the character before the depth. The list is keyed by depth, so the id
            // is read only to get past it.
            t.u16();
            list.erase(t.u16());
            break;
        case RemoveObject2: list.erase(t.u16()); break;
        case JPEGTables:
            // Later DefineBits tags are decoded with whichever tables were read last, so the
            // tables have to come before the images that need them.
            jpegTables_ = QByteArray(reinterpret_cast<const char*>(t.here()), qsizetype(t.remaining()));
            break;
        case DefineBits:
        case DefineBitsJPEG2: {
            const uint16_t id = t.u16();
            const QByteArray data(reinterpret_cast<const char*>(t.here()), qsizetype(t.remaining()));
            // The image is decoded even when the id is already taken, but emplace then keeps the
            // earlier one, the same rule as in define().
            bitmaps_.emplace(id, decodeEmbeddedImage(data, code == DefineBits ? jpegTables_ : QByteArray(), budget_));
            break;
        }
        case DefineBitsJPEG3:
        case DefineBitsJPEG4: {
            const uint16_t id = t.u16();
            // The number of bytes of image data. What follows them is the alpha plane: with 1000
            // bytes left and an offset of 900, the plane is the last 100.
            const size_t alphaOffset = t.u32();
            if (code == DefineBitsJPEG4) t.u16();  // deblocking strength: a smoothing hint
            if (alphaOffset > t.remaining())
                fail(Failure::Malformed, QStringLiteral("a bitmap's transparency offset is out of range"));
            const QByteArray data(reinterpret_cast<const char*>(t.here()), qsizetype(alphaOffset));
            QImage img = decodeEmbeddedImage(data, QByteArray(), budget_);
            // Only data that begins with a JPEG marker takes the separate alpha plane. For PNG or
            // GIF data any bytes after the image are ignored.
            const bool isJpeg = data.startsWith("\xFF\xD8") || data.startsWith("\xFF\xD9");
            if (isJpeg && t.remaining() > alphaOffset)
                img = applyAlphaPlane(img, t.here() + alphaOffset, t.remaining() - alphaOffset);
            bitmaps_.emplace(id, img);
            break;
        }
        case DefineBitsLossless:
        case DefineBitsLossless2: {
            const uint16_t id = t.u16();
            bitmaps_.emplace(id, decodeLossless(t, code == DefineBitsLossless ? 1 : 2, budget_));
            break;
        }
        case DefineFont: defineFont1(t); break;
        case DefineFont2:
        case DefineFont3: defineFont23(t, code == DefineFont3); break;
        case DefineText:
        case DefineText2: defineText(t, code == DefineText2); break;
        case DefineEditText: defineEditText(t); break;
        case DefineSprite: defineSprite(t, spriteDepth); break;
        default: break;  // actions, scripts, imports, sounds, video, buttons and the rest: not drawn
        }
    }

    // Applies one placement tag to the list. The optional fields have no lengths of their own, so
    // each must be read in its fixed order even when its value is not used.
    void place(int code, Reader& t, DisplayList& list) {
        if (code == PlaceObject) {
            const uint16_t id = t.u16();
            const uint16_t depth = t.u16();
            Placed p;
            p.ch = lookup(id);
            p.m = t.matrix();
            // The oldest form has no flag for the colour transform. Its presence shows only from
            // bytes being left in the tag.
            if (!t.atEnd()) p.cx = t.cxform(false);
            // An unknown id leaves whatever already stands at that depth.
            if (p.ch) list[depth] = p;
            return;
        }
        const int flags = t.u8();
        const int flags2 = code == PlaceObject3 ? t.u8() : 0;
        const uint16_t depth = t.u16();
        const bool move = flags & 0x01, hasChar = flags & 0x02, hasMatrix = flags & 0x04, hasCx = flags & 0x08,
                   hasRatio = flags & 0x10, hasName = flags & 0x20, hasClip = flags & 0x40;
        if (code == PlaceObject3 && ((flags2 & 0x08) || ((flags2 & 0x10) && hasChar)))
            t.string(utf8_);  // class name: nothing is looked up by it
        const uint16_t id = hasChar ? t.u16() : 0;
        QTransform m;
        ColorTransform cx;
        if (hasMatrix) m = t.matrix();
        if (hasCx) cx = t.cxform(true);
        if (hasRatio) t.u16();
        if (hasName) t.string(utf8_);
        const uint16_t clipDepth = hasClip ? t.u16() : 0;
        // Holds for new objects. An update copies the value only when the tag carries the flag, so
        // an object hidden earlier is not shown again by a later move.
        bool visible = true;
        if (code == PlaceObject3) {
            if (flags2 & 0x01) skipFilters(t);
            if (flags2 & 0x02) t.u8();  // blend mode: drawn as normal
            if (flags2 & 0x04) t.u8();  // bitmap caching hint
            if (flags2 & 0x20) visible = t.u8() != 0;
        }

        auto it = list.find(depth);
        // A new object, or a replacement for an empty depth, which is placed as a new one.
        if (!move || it == list.end()) {
            const Character* ch = hasChar ? lookup(id) : nullptr;
            // Without a known character there is nothing to place, and the list stays as it was,
            // even if the depth is occupied.
            if (!ch) return;
            Placed p;
            p.ch = ch;
            p.m = m;
            p.cx = cx;
            p.clipDepth = clipDepth;
            p.visible = visible;
            list[depth] = p;
            return;
        }
        // An update replaces only the fields the tag carries. Flags 0x05 mean move plus matrix:
        // the object shifts but keeps its character, colour transform and clip depth.
        Placed& p = it->second;
        if (hasChar) {
            // An unknown replacement id keeps the current character, so ch never becomes null in a
            // list.
            if (const Character* ch = lookup(id)) p.ch = ch;
        }
        if (hasMatrix) p.m = m;
        if (hasCx) p.cx = cx;
        if (hasClip) p.clipDepth = clipDepth;
        if (code == PlaceObject3 && (flags2 & 0x20)) p.visible = visible;
    }

    // Filters are not drawn, but they stand before the visibility flag and must be stepped over.
    static void skipFilters(Reader& t) {
        const int n = t.u8();
        for (int i = 0; i < n; ++i) {
            const int id = t.u8();
            switch (id) {
            case 0: t.skip(23); break;  // drop shadow
            case 1: t.skip(9); break;   // blur
            case 2: t.skip(15); break;  // glow
            case 3: t.skip(27); break;  // bevel
            case 4:                     // gradient glow
            case 7: {                   // gradient bevel
                const int colors = t.u8();
                // Five bytes for each colour on top of a fixed 19: three colours make 34.
                t.skip(size_t(colors) * 5 + 19);
                break;
            }
            case 5: {  // convolution
                const int x = t.u8(), y = t.u8();
                // The matrix has x * y entries of four bytes, so a 3 by 3 filter skips 8 + 36 + 5
                // = 49 bytes.
                t.skip(8 + size_t(x) * size_t(y) * 4 + 5);
                break;
            }
            case 6: t.skip(80); break;  // colour matrix
            // The length of an unknown filter cannot be told, so the fields after it could not be
            // found either.
            default: fail(Failure::Malformed, QStringLiteral("unknown filter %1").arg(id));
            }
        }
    }

    void defineFont1(Reader& t) {
        const uint16_t id = t.u16();
        FontDef font;
        // Glyph offsets count from the start of the offset table, so a reader that begins there
        // can seek to them directly.
        Reader body = t.sub(t.remaining());
        if (!body.atEnd()) {
            const size_t first = body.u16();
            // The table has no count. Its first entry points just past the table, and entries are
            // two bytes wide: a first offset of 6 means three glyphs, of which two offsets are
            // still to be read.
            const size_t count = first / 2;
            std::vector<size_t> offsets{first};
            for (size_t i = 1; i < count; ++i) offsets.push_back(body.u16());
            readGlyphs(body, offsets, body.size(), font);
        }
        fonts_.emplace(id, std::move(font));
    }

    void defineFont23(Reader& t, bool font3) {
        const uint16_t id = t.u16();
        const int flags = t.u8();
        t.u8();  // language
        const int nameLen = t.u8();
        t.skip(size_t(nameLen));
        const size_t count = t.u16();
        FontDef font;
        // These fonts use units twenty times finer: 20 * 1024 = 20480.
        if (font3) font.emScale = 1.0 / 20480;
        // A font without glyphs may end here, so neither offsets nor the code table position are
        // read.
        if (count > 0) {
            const bool wide = flags & 0x08;
            Reader body = t.sub(t.remaining());
            std::vector<size_t> offsets;
            for (size_t i = 0; i < count; ++i) offsets.push_back(wide ? body.u32() : body.u16());
            const size_t codeTable = wide ? body.u32() : body.u16();
            // The code table comes right after the last glyph, so its offset ends that glyph's
            // data. It is cut to the size of the body in case it points beyond.
            readGlyphs(body, offsets, std::min(codeTable, body.size()), font);
        }
        fonts_.emplace(id, std::move(font));
    }

    // A glyph runs from its own offset to the next one, and the last runs to end. Offsets 6, 20,
    // 20 with end 50 give 14 bytes, none, and 30 bytes.
    void readGlyphs(Reader& body, const std::vector<size_t>& offsets, size_t end, FontDef& font) {
        for (size_t i = 0; i < offsets.size(); ++i) {
            const size_t from = offsets[i];
            const size_t to = i + 1 < offsets.size() ? offsets[i + 1] : end;
            // Falling offsets are refused here, as the unsigned subtraction below would otherwise
            // wrap to a huge length.
            if (from > to || to > body.size())
                fail(Failure::Malformed, QStringLiteral("a glyph offset is out of range"));
            body.seek(from);
            Reader g = body.sub(to - from);
            // A glyph without data still gets an empty path, because text refers to glyphs by
            // position.
            font.glyphs.push_back(g.atEnd() ? QPainterPath() : parseGlyph(g, budget_));
        }
    }

    // Turns text records into placed glyph outlines. Fonts are resolved at once, so a font defined
    // after the text is not found.
    void defineText(Reader& t, bool withAlpha) {
        const uint16_t id = t.u16();
        auto text = std::make_shared<TextDef>();
        t.rect();
        text->matrix = t.matrix();
        const int glyphBits = t.u8();
        const int advanceBits = t.u8();
        if (glyphBits > 32 || advanceBits > 32)
            fail(Failure::Malformed, QStringLiteral("text field widths out of range"));
        // Font, colour, position and height carry over from one record to the next. A record
        // changes only what its flags name.
        const FontDef* font = nullptr;
        QColor color = Qt::black;
        double x = 0, y = 0, height = 240;
        while (true) {
            const int flags = t.u8();
            if (!(flags & 0x80)) break;  // the end of the records
            // One flag covers both the font id and the height, but the two offsets lie between
            // them in the data, hence the second test of the same bit below.
            if (flags & 0x08) {
                auto it = fonts_.find(t.u16());
                font = it == fonts_.end() ? nullptr : &it->second;
            }
            if (flags & 0x04) color = withAlpha ? t.rgba() : t.rgb();
            if (flags & 0x01) x = t.s16();
            if (flags & 0x02) y = t.s16();
            if (flags & 0x08) height = t.u16();
            const int count = t.u8();
            // Glyphs count against the same total as shape records. Bit widths of 0 pass the check
            // above, so the size of the tag alone does not bound how many glyphs it can ask for.
            budget_.records(size_t(count));
            for (int i = 0; i < count; ++i) {
                const uint32_t index = t.ub(glyphBits);
                const int32_t advance = t.sb(advanceBits);
                // Glyphs with no outline, such as spaces, and glyphs of an unknown font make no
                // operation, but the advance below still moves the position.
                if (font && index < font->glyphs.size() && !font->glyphs[index].isEmpty()) {
                    const double s = height * font->emScale;
                    text->glyphs.push_back({font->glyphs[index], QTransform(s, 0, 0, s, x, y), color});
                }
                x += advance;
            }
            // The bit fields may stop inside a byte, while the next flags start on a whole one.
            // Three glyphs of 5 + 8 bits use 39 bits, leaving one to drop.
            t.align();
        }
        Character c;
        c.kind = Character::Text;
        c.cost = text->glyphs.size();
        for (const auto& g : text->glyphs) c.points += size_t(g.path.elementCount());
        c.text = std::move(text);
        define(id, std::move(c));
    }

    // Reads a text field as a box of plain text. Every optional field the flags announce must be
    // consumed in order, including the font id, class name, maximum length and variable name,
    // which are then dropped.
    void defineEditText(Reader& t) {
        const uint16_t id = t.u16();
        auto box = std::make_shared<EditBox>();
        box->bounds = t.rect();
        const int f1 = t.u8();
        const int f2 = t.u8();
        const bool hasText = f1 & 0x80, wordWrap = f1 & 0x40, multiline = f1 & 0x20, password = f1 & 0x10,
                   hasColor = f1 & 0x04, hasMaxLength = f1 & 0x02, hasFont = f1 & 0x01;
        const bool hasFontClass = f2 & 0x80, hasLayout = f2 & 0x20, border = f2 & 0x08, html = f2 & 0x02;
        if (hasFont) t.u16();
        if (hasFontClass) t.string(utf8_);
        // The height follows either way of naming a font. Without one the box keeps its default of
        // 240 twips.
        if (hasFont || hasFontClass) box->fontHeight = t.u16();
        if (hasColor) box->color = t.rgba();
        if (hasMaxLength) t.u16();
        if (hasLayout) {
            box->align = t.u8();
            box->leftMargin = t.u16();
            box->rightMargin = t.u16();
            box->indent = t.u16();
            box->leading = t.s16();
        }
        t.string(utf8_);  // variable name: nothing is bound to it
        if (hasText) {
            QString s = t.string(utf8_);
            if (html) s = plainFromHtml(s);
            s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // Far more than a page holds; laying out more would only cost time.
            constexpr qsizetype maxChars = 20000;
            // Cut after the markup is removed, so tags do not use up the allowance, and before
            // masking, so the asterisks match the text that is kept.
            if (s.size() > maxChars) s.truncate(maxChars);
            if (password) s = QString(s.size(), QLatin1Char('*'));
            box->text = s;
        }
        box->wordWrap = wordWrap;
        box->multiline = multiline;
        box->border = border;
        Character c;
        c.kind = Character::Edit;
        // The box is a single operation however long its text is. It has no outline of its own, so
        // points stays 0.
        c.cost = 1;
        c.edit = std::move(box);
        define(id, std::move(c));
    }

    // Reads the sprite's placement tags into a list of its own. The sprite enters the dictionary
    // only after that, so it cannot contain itself, and the recursive walks over sprites are bound
    // to end.
    void defineSprite(Reader& t, int spriteDepth) {
        const uint16_t id = t.u16();
        t.u16();  // frame count
        auto sprite = std::make_shared<SpriteDef>();
        readTags(t, sprite->list, spriteDepth + 1, nullptr);
        Character c;
        c.kind = Character::Sprite;
        // Counts multiply through nesting: a sprite with one single-fill shape costs 1 + 2 = 3,
        // and placing it ten times in another sprite gives 10 * (3 + 2) = 50.
        c.cost = listCost(sprite->list);
        c.points = listPoints(sprite->list);
        c.nesting = listNesting(sprite->list) + 1;
        if (c.nesting > limits_.maxSpriteNesting) fail(Failure::OverLimit, QStringLiteral("sprites nest too deeply"));
        checkCost(c.cost, c.points);
        c.sprite = std::move(sprite);
        define(id, std::move(c));
    }

    // Checked per sprite as well as for the frame, so the sums stay far from overflowing.
    void checkCost(size_t ops, size_t points) const {
        // Depths are 16-bit, so a list has at most 65536 entries, and each character in it has
        // passed this check or been bounded while it was parsed.
        if (ops > limits_.maxDrawItems) fail(Failure::OverLimit, QStringLiteral("too many drawing operations"));
        if (points > limits_.maxDrawnPoints) fail(Failure::OverLimit, QStringLiteral("too many path points to draw"));
    }

    // --- flattening into drawing operations ---

    QImage transformedBitmap(uint16_t id, const ColorTransform& cx) {
        auto it = bitmaps_.find(id);
        if (it == bitmaps_.end()) return QImage();
        // Without a colour change the stored image is returned. QImage shares its pixels, so this
        // makes no copy and is not charged to the budget.
        if (cx.isIdentity()) return it->second;
        const QImage src = it->second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A transformed copy takes as much memory as a bitmap of its own.
        budget_.bitmap(src.width(), src.height());
        QImage img(src.size(), QImage::Format_ARGB32_Premultiplied);
        if (img.isNull()) fail(Failure::OverLimit, QStringLiteral("a bitmap is too large"));
        // Each channel takes one of 256 values, so the transform is four lookups per pixel.
        uint8_t table[4][256];
        // The order red, green, blue, alpha must match the table indexes used below. With a factor
        // of 0.5 and an addition of 30, a channel of 200 becomes 130.
        const double mul[4] = {cx.mr, cx.mg, cx.mb, cx.ma}, add[4] = {cx.ar, cx.ag, cx.ab, cx.aa};
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v) table[c][v] = uint8_t(ColorTransform::clamp(v * mul[c] + add[c]));
        for (int y = 0; y < img.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // The transform applies to plain colour values, so the alpha multiplied into the
                // stored pixels is taken out first and the new alpha is put back in afterwards.
                const QRgb u = qUnpremultiply(in[x]);
                out[x] = qPremultiply(
                    qRgba(table[0][qRed(u)], table[1][qGreen(u)], table[2][qBlue(u)], table[3][qAlpha(u)]));
            }
        }
        return img;
    }

    // Makes the brush for a fill with the colour transform already applied. A missing bitmap gives
    // a brush of style NoBrush, which emitCharacter uses to skip the fill.
    QBrush brushFor(const FillStyle& f, const ColorTransform& cx) {
        if (f.kind == FillStyle::Solid) return QBrush(cx.apply(f.color));
        if (f.kind == FillStyle::Bitmap) {
            const QImage img = transformedBitmap(f.bitmapId, cx);
            if (img.isNull()) return QBrush();
            QBrush b(img);
            b.setTransform(f.matrix);
            return b;
        }
        // The base class carries the type and geometry of a gradient, so assigning a linear or
        // radial one to it loses nothing.
        QGradient g;
        // Gradients are laid out in a square from -16384 to 16384, which the fill's matrix maps to
        // shape space. The focal point is held within 0.98 of the radius so it stays inside the
        // circle.
        constexpr double half = 16384;
        if (f.kind == FillStyle::Linear)
            g = QLinearGradient(-half, 0, half, 0);
        else if (f.kind == FillStyle::Radial)
            g = QRadialGradient(QPointF(0, 0), half);
        else
            g = QRadialGradient(QPointF(0, 0), half, QPointF(std::clamp(f.focal, -0.98, 0.98) * half, 0));
        g.setSpread(f.spread == 1   ? QGradient::ReflectSpread
                    : f.spread == 2 ? QGradient::RepeatSpread
                                    : QGradient::PadSpread);
        // Equal or falling ratios make a hard edge: each later stop is put just after the one
        // before, since Qt keeps one colour per position.
        std::vector<std::pair<double, QColor>> src;
        // Colours are transformed before the extra stops are computed, so the linear-light blend
        // runs between the final colours.
        for (const auto& [ratio, color] : f.stops) src.emplace_back(ratio, cx.apply(color));
        if (f.linearRgb) src = linearLightStops(src);
        QGradientStops stops;
        double last = -1;
        for (const auto& [ratio, color] : src) {
            // Two stops at 0.5 end up at 0.5 and 0.500001. Starting last at -1 lets a first ratio
            // of 0 through unchanged.
            const double pos = std::max(ratio, last + 1e-6);
            if (pos > 1) {
                // There is no room after position 1, so a further stop recolours the final one.
                // For two stops at 1 the second colour wins, as padding beyond the edge needs.
                if (!stops.isEmpty()) stops.back().second = color;
                continue;
            }
            stops.append({pos, color});
            last = pos;
        }
        g.setStops(stops);
        QBrush b(g);
        b.setTransform(f.matrix);
        return b;
    }

    // Appends the operations of one character, bottom to top: layers in order, and in each layer
    // the fills before the lines. Here m maps the character's own space to frame twips. Sprites
    // recurse through emitList.
    void emitCharacter(const Character& ch, const QTransform& m, const ColorTransform& cx, std::vector<Op>& ops) {
        switch (ch.kind) {
        case Character::Shape:
            for (const auto& layer : ch.shape->layers) {
                for (const auto& fill : layer.fills) {
                    Op op;
                    op.m = m;
                    op.path = fill.path;
                    // A Qt texture brush tiles, so a bitmap that must not repeat is drawn as an
                    // image inside the path instead.
                    if (fill.style.kind == FillStyle::Bitmap && !fill.style.repeat) {
                        op.kind = Op::Image;
                        op.image = transformedBitmap(fill.style.bitmapId, cx);
                        op.imageM = fill.style.matrix;
                        op.smooth = fill.style.smooth;
                        if (op.image.isNull()) continue;  // a missing bitmap draws nothing
                        paintCost_->fill(op.path, m, kTexturedPixel);
                    } else {
                        op.kind = Op::Fill;
                        op.brush = brushFor(fill.style, cx);
                        op.smooth = fill.style.smooth;
                        // Skipped before the cost is charged, so fills with a missing bitmap add
                        // nothing to the total.
                        if (op.brush.style() == Qt::NoBrush) continue;
                        paintCost_->fill(op.path, m, fill.style.kind == FillStyle::Solid ? 1 : kTexturedPixel);
                    }
                    ops.push_back(std::move(op));
                }
                for (const auto& line : layer.lines) {
                    Op op;
                    op.kind = Op::Stroke;
                    op.m = m;
                    op.path = line.path;
                    const QBrush brush =
                        line.style.hasFill ? brushFor(line.style.fill, cx) : QBrush(cx.apply(line.style.color));
                    op.pen = QPen(brush, line.style.width, Qt::SolidLine, line.style.cap, line.style.join);
                    op.pen.setMiterLimit(line.style.miter);
                    paintCost_->stroke(
                        op.path, m, line.style.width,
                        line.style.hasFill && line.style.fill.kind != FillStyle::Solid ? kTexturedPixel : 1);
                    ops.push_back(std::move(op));
                }
            }
            break;
        case Character::Text:
            for (const auto& g : ch.text->glyphs) {
                Op op;
                op.kind = Op::Fill;
                // Qt applies the left factor first: glyph to text space, then the text's matrix,
                // then the placement in the frame.
                op.m = g.m * ch.text->matrix * m;
                op.path = g.path;
                op.brush = QBrush(cx.apply(g.color));
                paintCost_->fill(op.path, op.m, 1);
                ops.push_back(std::move(op));
            }
            break;
        case Character::Edit: {
            Op op;
            op.kind = Op::Text;
            op.m = m;
            op.box = ch.edit;
            op.boxColor = cx.apply(ch.edit->color);
            // The border and background start as black and white but pass through the colour
            // transform as well, so a faded or tinted field changes as a whole.
            op.borderColor = cx.apply(Qt::black);
            op.fillColor = cx.apply(Qt::white);
            paintCost_->text(*ch.edit, m);
            ops.push_back(std::move(op));
            break;
        }
        case Character::Sprite: emitList(ch.sprite->list, m, cx, ops); break;
        }
    }

    // The area a clip layer lets through, in frame coordinates.
    void clipGeometry(const Character& ch, const QTransform& m, std::vector<QPainterPath>& out) {
        switch (ch.kind) {
        case Character::Shape:
            for (const auto& layer : ch.shape->layers) {
                for (const auto& fill : layer.fills) out.push_back(m.map(fill.path));
                for (const auto& line : layer.lines) {
                    // The outline is built in the shape's own space and mapped afterwards, so an
                    // uneven scale distorts the line's width as it does the rest of the shape.
                    QPainterPathStroker stroker;
                    stroker.setWidth(std::max(line.style.width, 1.0));
                    stroker.setCapStyle(line.style.cap);
                    stroker.setJoinStyle(line.style.join);
                    stroker.setMiterLimit(line.style.miter);
                    out.push_back(m.map(stroker.createStroke(line.path)));
                }
            }
            break;
        case Character::Text:
            for (const auto& g : ch.text->glyphs) out.push_back((g.m * ch.text->matrix * m).map(g.path));
            break;
        case Character::Edit: {
            QPainterPath p;
            p.addRect(ch.edit->bounds);
            out.push_back(m.map(p));
            break;
        }
        case Character::Sprite:
            // Hidden members and nested clip layers add nothing to the area; only the plain
            // visible content of the sprite does.
            for (const auto& [depth, p] : ch.sprite->list)
                if (p.ch && p.visible && !p.clipDepth) clipGeometry(*p.ch, p.m * m, out);
            break;
        }
    }

    static Op popClip() {
        Op op;
        op.kind = Op::PopClip;
        return op;
    }

    QPainterPath unite(std::vector<QPainterPath>& parts) {
        // A single part is returned as it is, which keeps its own fill rule and spends none of the
        // union budget.
        if (parts.size() == 1) return parts.front();
        size_t elements = 0;
        for (const auto& p : parts) elements += size_t(p.elementCount());
        QPainterPath u;
        // Boolean union is exact but costly, so it gets a budget per clip and per document;
        // past it the parts are merged under the winding rule, exact for parts without holes.
        if (elements > 4000 || parts.size() > 64 || elements > unionBudget_) {
            u.setFillRule(Qt::WindingFill);
            for (const auto& p : parts) u.addPath(p);
            return u;
        }
        // Five clips of 4000 elements use up the whole 20000, after which any later clip of
        // several non-empty parts is merged instead.
        unionBudget_ -= elements;
        for (const auto& p : parts) u = u.united(p);
        return u;
    }

    // Flattens one list, a sprite's or the root's. Each PushClip is matched by a PopClip before
    // the method returns, so clips opened in a sprite do not reach its parent's later items.
    void emitList(const DisplayList& list, const QTransform& parentM, const ColorTransform& parentCx,
                  std::vector<Op>& ops) {
        std::vector<uint16_t> clipEnds;
        // The map yields depths in rising order, which is both the painting order and what the
        // clip bookkeeping relies on.
        for (const auto& [depth, p] : list) {
            // A clip layer at depth 1 with clip depth 5 covers depths 2 to 5. It is closed just
            // before the first entry at 6 or above.
            while (!clipEnds.empty() && depth > clipEnds.back()) {
                ops.push_back(popClip());
                clipEnds.pop_back();
            }
            if (!p.ch) continue;
            const QTransform m = p.m * parentM;
            // Tested before visibility, so a hidden clip layer still clips. The layer itself is
            // not painted.
            if (p.clipDepth) {
                std::vector<QPainterPath> parts;
                clipGeometry(*p.ch, m, parts);
                Op op;
                op.kind = Op::PushClip;
                // An empty area is still pushed, which keeps pushes and pops in balance. The parts
                // are already in frame coordinates, so the operation's own matrix stays the
                // identity.
                op.path = parts.empty() ? QPainterPath() : unite(parts);
                paintCost_->fill(op.path, QTransform(), 1);  // a clip is rasterised like a fill
                ops.push_back(std::move(op));
                clipEnds.push_back(p.clipDepth);
                continue;
            }
            if (!p.visible) continue;
            emitCharacter(*p.ch, m, parentCx.after(p.cx), ops);
        }
        // Closes clips whose range reaches past the last occupied depth.
        while (!clipEnds.empty()) {
            ops.push_back(popClip());
            clipEnds.pop_back();
        }
    }

    const Limits& limits_;
    Budget budget_;
    bool utf8_ = true;
    // Owns the characters that the display lists point to, so entries must not be erased or
    // replaced while a list is in use.
    std::unordered_map<uint16_t, Character> dict_;
    std::unordered_map<uint16_t, QImage> bitmaps_;
    std::unordered_map<uint16_t, FontDef> fonts_;
    QByteArray jpegTables_;
    size_t shapes_ = 0;
    size_t unionBudget_ = 20000;  // path elements given to boolean union over the document
    // Empty until run() has read the frame rectangle that it is built from.
    std::optional<PaintCost> paintCost_;
    // Gradients and bitmaps cost more per pixel than a solid colour.
    static constexpr double kTexturedPixel = 2;
};

// The entry point. A Failure or a failed allocation comes back as an error text, with the picture
// left unset, since it is assigned only after run() returns.
LoadResult load(const QByteArray& bytes, const Limits& limits) {
    LoadResult result;
    try {
        Loader loader(limits);
        result.picture = loader.run(bytes);
    } catch (const Failure& f) {
        // Indexed by the failure's kind, so the texts must stay in the order of that enum, and a
        // new kind needs an entry here.
        static const char* kinds[] = {"the document is truncated", "the document is malformed",
                                      "the document is over a limit"};
        result.error = QStringLiteral("cannot render: %1 (%2)").arg(QLatin1String(kinds[f.kind]), f.detail);
    } catch (const std::bad_alloc&) {
        result.error = QStringLiteral("cannot render: the document is over a limit (out of memory)");
    }
    return result;
}

}  // namespace qv::swf
