#include "core/services/PresentMessageReceiver.h"

#include "core/services/MessageFields.h"
#include "model/IUserSession.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "model/presentation/PresentationList.h"

using namespace msgfields;

namespace {

// A text member, or the empty text when it is missing (the thumbnail and text addresses are
// never used for display).
QString optionalText(const QJsonObject& o, const QString& key) { return text(o, key).value_or(QString()); }

// none: the page is malformed; a page without a document address is a page record with an
// empty address, which addPresentation skips.
std::optional<PresentMessageReceiver::PageRecord> readPage(const QJsonObject& o) {
    struct Names {
        const char *swf, *thumb, *txt, *x, *y, *w, *h;
    };
    static const Names camel{"swfUri", "thumbUri", "txtUri", "xOffset", "yOffset", "widthRatio", "heightRatio"};
    static const Names snake{"swf_uri", "thumb_uri", "txt_uri", "x_offset", "y_offset", "width_ratio", "height_ratio"};
    const Names* names = nullptr;
    for (const Names* n : {&camel, &snake}) {
        const auto swf = text(o, QString::fromLatin1(n->swf));
        if (swf && !swf->isEmpty()) {
            names = n;
            break;
        }
    }
    PresentMessageReceiver::PageRecord p;
    if (!names) return p;
    const auto num = number(o, QStringLiteral("num"));
    const auto current = flag(o, QStringLiteral("current"));
    const auto x = number(o, QString::fromLatin1(names->x));
    const auto y = number(o, QString::fromLatin1(names->y));
    const auto w = number(o, QString::fromLatin1(names->w));
    const auto h = number(o, QString::fromLatin1(names->h));
    if (!num || !current || !x || !y || !w || !h) return std::nullopt;
    p.num = *num;
    p.swfUri = *text(o, QString::fromLatin1(names->swf));
    p.thumbUri = optionalText(o, QString::fromLatin1(names->thumb));
    p.txtUri = optionalText(o, QString::fromLatin1(names->txt));
    p.current = *current;
    p.xOffset = *x;
    p.yOffset = *y;
    p.widthRatio = *w;
    p.heightRatio = *h;
    return p;
}

std::optional<PresentMessageReceiver::PresentationRecord> readPresentation(const QJsonObject& o) {
    const auto name = text(o, QStringLiteral("name"));
    const auto id = text(o, QStringLiteral("id"));
    const auto current = flag(o, QStringLiteral("current"));
    const auto pages = list(o, QStringLiteral("pages"));
    if (!name || !id || !current || !pages) return std::nullopt;
    PresentMessageReceiver::PresentationRecord r;
    r.name = *name;
    r.id = *id;
    r.current = *current;
    // Bounded by the size of the message text, far below what an int holds.
    r.pageRecords = static_cast<int>(pages->size());
    for (const QJsonValue& v : *pages) {
        if (!v.isObject()) return std::nullopt;
        auto page = readPage(v.toObject());
        if (!page) return std::nullopt;
        if (!page->swfUri.isEmpty()) r.pages.push_back(std::move(*page));
    }
    return r;
}

}  // namespace

PresentMessageReceiver::Decoded PresentMessageReceiver::decode(const QString& name, const QVariantMap& body) {
    const bool known = name == QLatin1String("getPresentationInfoReply") ||
                       name == QLatin1String("conversionCompletedUpdateMessageCallback") ||
                       name == QLatin1String("goToSlideCallback") || name == QLatin1String("moveCallback") ||
                       name == QLatin1String("PresentationCursorUpdateCommand") ||
                       name == QLatin1String("removePresentationCallback") ||
                       name == QLatin1String("sharePresentationCallback");
    if (!known) return {};
    const auto msg = msgObject(body);
    if (!msg) return {};

    if (name == QLatin1String("getPresentationInfoReply")) {
        // Without the list the reply says nothing.
        if (!msg->contains(QStringLiteral("presentations"))) return {};
        const auto presentations = list(*msg, QStringLiteral("presentations"));
        if (!presentations) return {};
        PresentationInfo info;
        for (const QJsonValue& v : *presentations) {
            if (!v.isObject()) return {};
            auto r = readPresentation(v.toObject());
            if (!r) return {};
            info.presentations.push_back(std::move(*r));
        }
        return info;
    }
    if (name == QLatin1String("conversionCompletedUpdateMessageCallback")) {
        const auto o = object(*msg, QStringLiteral("presentation"));
        if (!o) return {};
        auto r = readPresentation(*o);
        if (!r) return {};
        return ConversionCompleted{std::move(*r)};
    }
    if (name == QLatin1String("goToSlideCallback")) {
        const auto num = number(*msg, QStringLiteral("num"));
        const auto whole = num ? qv::num::truncToInt(*num) : std::nullopt;
        if (!whole) return {};
        return GoToSlide{*whole};
    }
    if (name == QLatin1String("moveCallback")) {
        const auto x = number(*msg, QStringLiteral("xOffset"));
        const auto y = number(*msg, QStringLiteral("yOffset"));
        const auto w = number(*msg, QStringLiteral("widthRatio"));
        const auto h = number(*msg, QStringLiteral("heightRatio"));
        if (!x || !y || !w || !h) return {};
        return Move{*x, *y, *w, *h};
    }
    if (name == QLatin1String("PresentationCursorUpdateCommand")) {
        const auto x = number(*msg, QStringLiteral("xPercent"));
        const auto y = number(*msg, QStringLiteral("yPercent"));
        if (!x || !y) return {};
        return CursorUpdate{*x, *y};
    }
    if (name == QLatin1String("removePresentationCallback")) {
        const auto n = text(*msg, QStringLiteral("name"));
        if (!n) return {};
        return Remove{*n};
    }
    // sharePresentationCallback
    const auto p = object(*msg, QStringLiteral("presentation"));
    const auto n = p ? text(*p, QStringLiteral("name")) : std::nullopt;
    if (!n) return {};
    return Share{*n};
}

void PresentMessageReceiver::onMessage(const QString& messageName, const QVariantMap& body) {
    const auto list = session_ ? session_->presentationList() : nullptr;
    if (!list) return;
    const Decoded d = decode(messageName, body);
    if (const auto* m = std::get_if<PresentationInfo>(&d)) {
        for (const auto& r : m->presentations) addPresentation(r);
    } else if (const auto* m = std::get_if<ConversionCompleted>(&d)) {
        addPresentation(m->presentation);
    } else if (const auto* m = std::get_if<GoToSlide>(&d)) {
        if (const auto p = list->currentPresentation()) p->setCurrentSlideNum(m->num);
    } else if (const auto* m = std::get_if<Move>(&d)) {
        list->setViewedRegion(m->xOffset, m->yOffset, m->widthRatio, m->heightRatio);
    } else if (const auto* m = std::get_if<CursorUpdate>(&d)) {
        list->cursorUpdate(m->xPercent, m->yPercent);
    } else if (const auto* m = std::get_if<Remove>(&d)) {
        list->removePresentation(m->name);
    } else if (const auto* m = std::get_if<Share>(&d)) {
        if (const auto p = list->getPresentation(m->name)) p->show();
    }
}

void PresentMessageReceiver::addPresentation(const PresentationRecord& r) {
    const auto list = session_->presentationList();
    const PresentationPtr p = list->addPresentation(r.name, r.id, r.pageRecords, r.current);
    for (const PageRecord& page : r.pages) {
        p->add(std::make_shared<Slide>(page.num, page.swfUri, page.thumbUri, page.txtUri, page.current, page.xOffset,
                                       page.yOffset, page.widthRatio, page.heightRatio,
                                       renderers_ ? renderers_->makeRenderer() : nullptr));
    }
    if (p->current()) p->show();
}
