/*
 * Applies the server's presentation messages to the session's presentation list. The constructor
 * fills table_, pairing each message name with a static decoder and an action. A decoder reads the
 * message into a plain struct through a Fields reader and touches no model; the action then looks
 * up the list and changes it. handle() is the way in, and it does nothing until a session with a
 * presentation list has been set.
 */
#include "core/services/PresentMessageReceiver.h"

#include <limits>

#include "model/IUserSession.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "model/presentation/PresentationList.h"

using qv::msg::Fields;
using qv::msg::Rejection;
using L = QLatin1StringView;

namespace {

// Passed with its negative as the range of a number, it spans all finite doubles, so the sign and
// size of offsets and ratios are not limited here.
constexpr double anyNumber = std::numeric_limits<double>::max();

// A page record under either set of member names. A page without a document address (under
// both names) is returned with an empty one; addPresentation skips it, so its other members
// are not read.
PresentMessageReceiver::PageRecord readPage(Fields& f) {
    struct Names {
        L swf, thumb, txt, x, y, w, h;
    };
    static const Names camel{L("swfUri"),  L("thumbUri"),   L("txtUri"),     L("xOffset"),
                             L("yOffset"), L("widthRatio"), L("heightRatio")};
    static const Names snake{L("swf_uri"),  L("thumb_uri"),   L("txt_uri"),     L("x_offset"),
                             L("y_offset"), L("width_ratio"), L("height_ratio")};
    PresentMessageReceiver::PageRecord p;
    const Names* names = nullptr;
    // The document address decides which set of names applies, and camel is tried first. A record
    // holding only swf_uri finds no text under swfUri, so snake is chosen and the offset is then
    // read from x_offset. The sets are not mixed within a record: one that has both addresses is
    // read wholly under the camel names.
    for (const Names* n : {&camel, &snake}) {
        const QJsonValue v = f.object().value(n->swf);
        if (v.isString() && !v.toString().isEmpty()) {
            names = n;
            break;
        }
    }
    if (!names) return p;
    p.num = f.number(L("num"), -anyNumber, anyNumber);
    p.swfUri = f.text(names->swf);
    // The thumbnail and text addresses are never fetched; some servers leave them out.
    p.thumbUri = f.optText(names->thumb);
    // Like the thumbnail, read as optional, so its absence does not cost the page its slide.
    p.txtUri = f.optText(names->txt);
    p.current = f.flag(L("current"));
    p.xOffset = f.number(names->x, -anyNumber, anyNumber);
    p.yOffset = f.number(names->y, -anyNumber, anyNumber);
    p.widthRatio = f.number(names->w, -anyNumber, anyNumber);
    p.heightRatio = f.number(names->h, -anyNumber, anyNumber);
    return p;
}

// Shared by the full presentation list and the conversion message, so both carry records of the
// same shape.
PresentMessageReceiver::PresentationRecord readPresentation(Fields& f) {
    PresentMessageReceiver::PresentationRecord r;
    r.name = f.text(L("name"));
    r.id = f.text(L("id"));
    r.current = f.flag(L("current"));
    const QJsonArray pages = f.list(L("pages"));
    // Within the list cap, far below what an int holds.
    r.pageRecords = static_cast<int>(pages.size());
    // The loop ends as soon as the enclosing reader is no longer ok, so a long list is not walked
    // after a failure.
    for (qsizetype i = 0; i < pages.size() && f.ok(); ++i) {
        Fields page = f.element(pages, i, L("pages"));
        if (!page.ok()) break;
        PresentMessageReceiver::PageRecord p = readPage(page);
        // A page without an address is left out of pages but stays counted in pageRecords. Three
        // listed pages, one of them without an address, give pageRecords 3 and two entries.
        if (page.ok() && !p.swfUri.isEmpty()) r.pages.push_back(std::move(p));
    }
    return r;
}

}  // namespace

std::optional<PresentMessageReceiver::PresentationInfo> PresentMessageReceiver::decodePresentationInfo(
    const QVariantMap& body, Rejection& why) {
    return qv::msg::decodeMsg<PresentationInfo>(body, why, [](Fields& f) {
        PresentationInfo info;
        // A reply without the list says nothing, and changes nothing.
        const QJsonArray list = f.list(L("presentations"));
        for (qsizetype i = 0; i < list.size() && f.ok(); ++i) {
            Fields p = f.element(list, i, L("presentations"));
            if (!p.ok()) break;
            PresentationRecord r = readPresentation(p);
            // Only a record whose reader is still ok is kept, so a half-read presentation is not
            // added to the result.
            if (p.ok()) info.presentations.push_back(std::move(r));
        }
        return info;
    });
}

std::optional<PresentMessageReceiver::ConversionCompleted> PresentMessageReceiver::decodeConversionCompleted(
    const QVariantMap& body, Rejection& why) {
    return qv::msg::decodeMsg<ConversionCompleted>(body, why, [](Fields& f) {
        Fields p = f.object(L("presentation"));
        // Without a readable presentation object there are no members to read, so an empty value
        // goes back.
        if (!p.ok()) return ConversionCompleted{};
        return ConversionCompleted{readPresentation(p)};
    });
}

std::optional<PresentMessageReceiver::GoToSlide> PresentMessageReceiver::decodeGoToSlide(const QVariantMap& body,
                                                                                         Rejection& why) {
    return qv::msg::decodeMsg<GoToSlide>(body, why, [](Fields& f) {
        // The bounds are those of int, the type of GoToSlide::num, so a number within them fits
        // the member. Whether such a slide exists is not checked here.
        return GoToSlide{f.wholeNumber(L("num"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max())};
    });
}

std::optional<PresentMessageReceiver::Move> PresentMessageReceiver::decodeMove(const QVariantMap& body,
                                                                               Rejection& why) {
    return qv::msg::decodeMsg<Move>(body, why, [](Fields& f) {
        // Move gives its members no initial values, so the braces set them to zero before they are
        // read.
        Move m{};
        m.xOffset = f.number(L("xOffset"), -anyNumber, anyNumber);
        m.yOffset = f.number(L("yOffset"), -anyNumber, anyNumber);
        m.widthRatio = f.number(L("widthRatio"), -anyNumber, anyNumber);
        m.heightRatio = f.number(L("heightRatio"), -anyNumber, anyNumber);
        return m;
    });
}

std::optional<PresentMessageReceiver::CursorUpdate> PresentMessageReceiver::decodeCursorUpdate(const QVariantMap& body,
                                                                                               Rejection& why) {
    return qv::msg::decodeMsg<CursorUpdate>(body, why, [](Fields& f) {
        CursorUpdate c{};
        c.xPercent = f.number(L("xPercent"), -anyNumber, anyNumber);
        c.yPercent = f.number(L("yPercent"), -anyNumber, anyNumber);
        return c;
    });
}

// The name sits directly in the message here, whereas decodeShare() finds it inside a nested
// presentation object.
std::optional<PresentMessageReceiver::Remove> PresentMessageReceiver::decodeRemove(const QVariantMap& body,
                                                                                   Rejection& why) {
    return qv::msg::decodeMsg<Remove>(body, why, [](Fields& f) { return Remove{f.text(L("name"))}; });
}

std::optional<PresentMessageReceiver::Share> PresentMessageReceiver::decodeShare(const QVariantMap& body,
                                                                                 Rejection& why) {
    return qv::msg::decodeMsg<Share>(body, why, [](Fields& f) {
        Fields p = f.object(L("presentation"));
        return Share{p.text(L("name"))};
    });
}

PresentMessageReceiver::PresentMessageReceiver() {
    // The actions copy this lambda, which locks the session anew for each message. A session set
    // after construction, or replaced later, is therefore picked up without rebuilding the table,
    // and a session that has gone away yields null.
    const auto list = [this]() -> std::shared_ptr<PresentationList> {
        const auto session = session_.lock();
        return session ? session->presentationList() : nullptr;
    };
    // Captures this instead of list, because addPresentation() also needs the renderer factory.
    table_.add<PresentationInfo>(QStringLiteral("getPresentationInfoReply"), &decodePresentationInfo,
                                 [this](const PresentationInfo& m) {
                                     for (const auto& r : m.presentations) addPresentation(r);
                                 });
    table_.add<ConversionCompleted>(QStringLiteral("conversionCompletedUpdateMessageCallback"),
                                    &decodeConversionCompleted,
                                    [this](const ConversionCompleted& m) { addPresentation(m.presentation); });
    // The message names no presentation: the number applies to the current one, and is dropped
    // when there is none.
    table_.add<GoToSlide>(QStringLiteral("goToSlideCallback"), &decodeGoToSlide, [list](const GoToSlide& m) {
        if (const auto l = list())
            if (const auto p = l->currentPresentation()) p->setCurrentSlideNum(m.num);
    });
    // The region is set on the list itself, not on a presentation named by the message.
    table_.add<Move>(QStringLiteral("moveCallback"), &decodeMove, [list](const Move& m) {
        if (const auto l = list()) l->setViewedRegion(m.xOffset, m.yOffset, m.widthRatio, m.heightRatio);
    });
    table_.add<CursorUpdate>(QStringLiteral("PresentationCursorUpdateCommand"), &decodeCursorUpdate,
                             [list](const CursorUpdate& m) {
                                 if (const auto l = list()) l->cursorUpdate(m.xPercent, m.yPercent);
                             });
    table_.add<Remove>(QStringLiteral("removePresentationCallback"), &decodeRemove, [list](const Remove& m) {
        if (const auto l = list()) l->removePresentation(m.name);
    });
    // A name for which the list returns no presentation is ignored.
    table_.add<Share>(QStringLiteral("sharePresentationCallback"), &decodeShare, [list](const Share& m) {
        if (const auto l = list())
            if (const auto p = l->getPresentation(m.name)) p->show();
    });
    // Progress of a conversion: nothing to show.
    for (const char* name : {"conversionUpdateMessageCallback", "generatedSlideUpdateMessageCallback",
                             "pageCountExceededUpdateMessageCallback"})
        table_.add(QString::fromLatin1(name), [] {});
}

bool PresentMessageReceiver::handle(const QString& messageName, const QVariantMap& body) {
    // Before the set-up there is no model to change.
    const auto session = session_.lock();
    // The checks run left to right, so without a session or list the table is not consulted and
    // even a known message returns false. The local session pointer keeps the model alive while
    // the action runs.
    return session && session->presentationList() && table_.handle(messageName, body);
}

void PresentMessageReceiver::addPresentation(const PresentationRecord& r) {
    const auto session = session_.lock();
    const auto list = session ? session->presentationList() : nullptr;
    if (!list) return;
    // The list receives the number of pages the server listed, which can be higher than the number
    // of slides added below.
    const PresentationPtr p = list->addPresentation(r.name, r.id, r.pageRecords, r.current);
    // Slides are added in list order, each asking the factory for its own renderer. Without a
    // factory they are created with a null renderer.
    for (const PageRecord& page : r.pages) {
        p->add(std::make_shared<Slide>(page.num, page.swfUri, page.thumbUri, page.txtUri, page.current, page.xOffset,
                                       page.yOffset, page.widthRatio, page.heightRatio,
                                       renderers_ ? renderers_->makeRenderer() : nullptr));
    }
    // Comes after the loop so that the slides are in place when the presentation is shown. The
    // flag is asked of the presentation the list returned, not of the record.
    if (p->current()) p->show();
}
