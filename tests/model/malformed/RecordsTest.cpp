// Malformed records and ids against the model: each is refused and leaves the model exactly as
// it was. Run in the sanitizer tree too, where any undefined conversion would be reported.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <cmath>
#include <functional>
#include <limits>

#include "model/chat/ChatMessages.h"
#include "model/presentation/PresentationList.h"
#include "util/AnnotationUtil.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The accepted baseline that the cases below spoil. The points are a flat list of x and y values,
// so 10, 10, 20, 20 makes two points.
QVariantMap pencilRecord(const QString& id = "a") {
    return {{"type", "pencil"},
            {"id", id},
            {"whiteboardId", "p1/1"},
            {"status", "DRAW_START"},
            {"color", 255},
            {"thickness", 2},
            {"points", QVariantList{10, 10, 20, 20}}};
}

QVariantMap textRecord() {
    return {{"type", "text"}, {"id", "t"}, {"status", "textCreated"}, {"fontColor", 0},     {"fontSize", 12},
            {"x", 1},         {"y", 2},    {"textBoxWidth", 3},       {"textBoxHeight", 4}, {"text", "hi"}};
}

// Takes the record by value, so the caller's baseline stays intact and calls can be nested to
// change several keys. It can add or replace a key but not remove one.
QVariantMap with(QVariantMap r, const QString& key, const QVariant& value) {
    r.insert(key, value);
    return r;
}

// A text form of everything a page could read from the list.
QString snapshot(const PresentationList& list) {
    // Two snapshots are compared as plain text, so a change in slide order, current marks,
    // annotation status, points, stroke weight or colour shows up as a difference.
    QString out;
    for (const auto& p : list.presentations()) {
        // Here cur is a zero-based index, while the slide numbers printed below are page numbers
        // starting at 1.
        out += QStringLiteral("[%1 cur=%2 %3]").arg(p->id()).arg(p->currentSlideNum()).arg(p->current());
        for (const auto& s : p->slides()) {
            out += QStringLiteral(" slide%1%2:").arg(s->slideNumber()).arg(s->current() ? "*" : "");
            for (const auto& a : s->annotations()) {
                out += QStringLiteral(" %1/%2/%3").arg(a->type(), a->anID(), a->status());
                // The fixed 400 by 200 area keeps the coordinates comparable between snapshots.
                // Points are percentages, so 50, 50 is printed as (200,100). An annotation without
                // geometry adds just its type, id and status.
                if (auto g = a->geometry(400, 200, 1)) {
                    for (const auto& pt : g->points) out += QStringLiteral("(%1,%2)").arg(pt.x()).arg(pt.y());
                    out += QStringLiteral("w%1c%2").arg(g->stroke.weight).arg(g->stroke.color);
                }
            }
        }
    }
    return out;
}

// A shown deck with three slots, slides on pages 1 and 2, an empty third slot and one stored
// pencil with id "a". The cases rely on each of these, for example "p1/3" for a slot without a
// slide. The listeners capture this, so a Model must not be copied or moved.
struct Model {
    PresentationList list;
    int dispatches = 0;
    Model() {
        auto p = list.addPresentation("deck.pdf", "p1", 3, false);
        p->add(std::make_shared<Slide>(1, "u1", "", "", true, 0, 0, 100, 100, nullptr));
        p->add(std::make_shared<Slide>(2, "u2", "", "", false, 0, 0, 100, 100, nullptr));
        // Must come before addAnnotation(), which stores a live annotation on the current slide of
        // the shown presentation and drops it when there is none.
        p->show();
        list.addAnnotation(AnnotationUtil::createAnnotation(pencilRecord()));
        // The listeners are added last, so that building the model leaves dispatches at 0.
        list.presentationChangeSignal().add([this] { ++dispatches; });
        list.slideChangeSignal().add([this] { ++dispatches; });
        list.annotationHistorySignal().add([this] { ++dispatches; });
        list.annotationUpdatedSignal().add([this](const AnnotationPtr&) { ++dispatches; });
    }
};

}  // namespace

TEST(MalformedInput, RecordsThatMakeNoAnnotation) {
    const QVariantMap pencil = pencilRecord();
    const QVariantMap text = textRecord();
    // Each record departs from an accepted baseline in the key its name mentions, so a null result
    // can be put down to that key. The ellipse row also changes the type, to cover the thickness
    // of another shape.
    const struct Case {
        const char* name;
        QVariantMap record;
    } cases[] = {
        {"points empty", with(pencil, "points", QVariantList{})},
        {"points odd", with(pencil, "points", QVariantList{10, 10, 20})},
        {"points missing",
         [&] {
             // with() cannot take a key away, so the record is copied and the key removed by hand.
             // Missing points are refused, unlike a missing colour or thickness, which the line
             // record further down leaves out and is still accepted.
             auto r = pencil;
             r.remove("points");
             return r;
         }()},
        {"points not a list", with(pencil, "points", "10,10,20,20")},
        {"points a map", with(pencil, "points", QVariantMap{{"x", 1}})},
        {"point not a number", with(pencil, "points", QVariantList{10, "ten"})},
        {"point null", with(pencil, "points", QVariantList{10, QVariant()})},
        {"point NaN", with(pencil, "points", QVariantList{10, NaN})},
        {"point infinite", with(pencil, "points", QVariantList{Inf, 10})},
        {"colour NaN", with(pencil, "color", NaN)},
        {"colour infinite", with(pencil, "color", -Inf)},
        {"colour a word", with(pencil, "color", "red")},
        {"colour a list", with(pencil, "color", QVariantList{1})},
        {"thickness NaN", with(pencil, "thickness", NaN)},
        {"thickness infinite", with(pencil, "thickness", Inf)},
        {"thickness a word", with(pencil, "thickness", "thick")},
        {"ellipse thickness NaN", with(with(pencil, "type", "ellipse"), "thickness", NaN)},
        {"font colour NaN", with(text, "fontColor", NaN)},
        {"font size NaN", with(text, "fontSize", NaN)},
        {"font size a word", with(text, "fontSize", "big")},
        {"text box infinite", with(text, "textBoxWidth", Inf)},
        {"text x not a number", with(text, "x", QVariantList{})},
        {"no type",
         [&] {
             auto r = pencil;
             r.remove("type");
             return r;
         }()},
        {"type a number", with(pencil, "type", 3)},
        {"id null", with(pencil, "id", QVariant())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnnotationUtil::createAnnotation(c.record), nullptr);
    }
    // The same records read from JSON text, as the whiteboard messages hold them.
    const char* json[] = {
        R"({"type":"pencil","id":"a","status":"DRAW_START","points":[]})",
        R"({"type":"pencil","id":"a","status":"DRAW_START","points":[1,2,3]})",
        R"({"type":"pencil","id":"a","status":"DRAW_START","points":[1,"2"],"color":"x"})",
        R"({"type":"line","id":"a","status":"DRAW_START","points":[1,2],"thickness":{}})",
        R"({"type":"text","id":"t","status":"textCreated","fontSize":[12]})",
    };
    // Values that pass through JSON arrive as the variant types Qt picks for them, not as the ints
    // and strings written in the table above, so the refusals are checked on that path too.
    for (const char* j : json) {
        SCOPED_TRACE(j);
        // toMap() gives an empty map for anything but an object, so a typing error in one of these
        // literals would also come back as null and go unnoticed.
        EXPECT_EQ(AnnotationUtil::createAnnotation(QJsonDocument::fromJson(j).toVariant().toMap()), nullptr);
    }
    // Still accepted: what is merely missing, and numbers written as numeric text.
    EXPECT_NE(AnnotationUtil::createAnnotation(
                  QJsonDocument::fromJson(R"({"type":"line","id":"a","status":"DRAW_END","points":[1,2,"3",4]})")
                      .toVariant()
                      .toMap()),
              nullptr);
    // Position, size, font and text are all absent here. A number that is absent is tolerated,
    // while one that is present but unusable, such as a font size of "big", is refused.
    EXPECT_NE(AnnotationUtil::createAnnotation(QVariantMap{{"type", "text"}, {"id", "t"}, {"status", "s"}}), nullptr);
}

TEST(MalformedInput, IdsPagesAndUpdatesThatLeaveTheModelAsItWas) {
    // Builds an action that offers a well-formed annotation under the given whiteboard id, so the
    // id alone can cause the refusal. The id is captured by value because the action runs long
    // after this call has returned.
    const auto history = [](const QString& wbId) {
        return [wbId](Model& m) {
            m.list.addAnnotationHistory(wbId, {AnnotationUtil::createAnnotation(pencilRecord("h"))});
        };
    };
    const struct Case {
        const char* name;
        std::function<void(Model&)> act;
    } cases[] = {
        {"whiteboard id without slash", history("p1")},
        {"empty whiteboard id", history("")},
        {"page missing", history("p1/")},
        {"page not a number", history("p1/one")},
        {"page with a sign", history("p1/+1")},
        {"page negative", history("p1/-1")},
        {"page zero", history("p1/0")},
        {"page with blanks", history("p1/ 1")},
        {"page with a fraction", history("p1/1.0")},
        {"page in hex", history("p1/0x1")},
        {"page beyond int", history("p1/99999999999999999999")},
        {"page beyond the slots", history("p1/4")},
        {"page without a slide", history("p1/3")},
        {"extra part", history("p1/1/2")},
        {"presentation id missing", history("/1")},
        {"unknown presentation", history("p9/1")},
        {"null annotation, live", [](Model& m) { m.list.addAnnotation(nullptr); }},
        {"update to another kind",
         [](Model& m) {
             // The record is valid by itself and carries the id of the stored pencil. It must
             // neither reshape that pencil nor be appended as a second annotation.
             m.list.addAnnotation(AnnotationUtil::createAnnotation(
                 with(with(with(pencilRecord(), "type", "rectangle"), "status", "DRAW_UPDATE"), "points",
                      QVariantList{50, 50, 60, 60})));
         }},
        {"update to text",
         [](Model& m) {
             // The same clash of kinds, with a text edit aimed at the pencil's id "a".
             m.list.addAnnotation(
                 AnnotationUtil::createAnnotation(with(with(textRecord(), "id", "a"), "status", "textEdited")));
         }},
        {"slide number out of range",
         [](Model& m) { m.list.currentPresentation()->setCurrentSlideNum(std::numeric_limits<int>::min()); }},
        {"slide number on an empty slot", [](Model& m) { m.list.currentPresentation()->setCurrentSlideNum(3); }},
        {"slide with a page number that is not one",
         [](Model& m) {
             // A slide takes its page as a double, so these values get past its constructor and
             // add() has to turn them away. 1e10 is whole but does not fit an int. The slides are
             // flagged current, so one that slipped in would also move the index in the snapshot.
             for (double n : {NaN, Inf, -Inf, 2.5, 0.0, 1e10})
                 m.list.currentPresentation()->add(std::make_shared<Slide>(n, "", "", "", true, 0, 0, 0, 0, nullptr));
         }},
        {"no presentation to show", [](Model& m) { m.list.setCurrentPresentation(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for every case keeps one action from hiding the effect of another.
        Model m;
        const QString before = snapshot(m.list);
        c.act(m);
        EXPECT_EQ(snapshot(m.list), before);
        // A refused action must also stay silent, since listeners would otherwise redraw for a
        // change that did not happen.
        EXPECT_EQ(m.dispatches, 0);
    }
}

TEST(MalformedInput, ChatRecordsWithoutATime) {
    ChatMessages chat;
    // The last two values are finite but far beyond the range of a 64-bit integer, so converting
    // them without a range check would be undefined.
    for (double t : {NaN, Inf, -1e20, 1e300}) {
        ChatMessageVO vo;
        vo.fromTime = t;
        chat.newChatMessage(vo);
        EXPECT_EQ(chat.messages().back().time, "");
    }
    // The messages are kept and counted as new although their time text is empty. Only the time is
    // dropped.
    EXPECT_EQ(chat.newMessages(), 4u);
}
