/*
 * Turns FLV video tag bodies into QVideoFrames through FFmpeg. decode parses a tag, reopens the
 * codec through open when the codec id or its setup bytes change, and sends the payload; receive
 * then drains the finished pictures and toFrame copies each into a frame of its own. The open
 * codec, its id, extradata_ and waitKey_ carry over from tag to tag, so tags must arrive in stream
 * order.
 */
#include "qv/video/PictureDecoder.h"

#include <QVideoFrameFormat>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace qv::video {

// VP6 with alpha is not listed, so a decoder built with this list refuses such tags even though
// layoutOf knows them.
std::vector<CodecSpec> webcamCodecs() {
    return {{flv::AVC, AV_CODEC_ID_H264, TagLayout::Avc},
            {flv::SORENSON_H263, AV_CODEC_ID_FLV1, TagLayout::Plain},
            {flv::VP6, AV_CODEC_ID_VP6F, TagLayout::Vp6}};
}

std::vector<CodecSpec> screenCodecs() {
    return {{flv::SCREEN_VIDEO, AV_CODEC_ID_FLASHSV, TagLayout::Plain},
            {flv::SCREEN_VIDEO_2, AV_CODEC_ID_FLASHSV2, TagLayout::Plain},
            {flv::AVC, AV_CODEC_ID_H264, TagLayout::Avc}};
}

struct PictureDecoder::Codec {
    AVCodecContext* ctx = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* sws = nullptr;  // only for a picture layout a sink cannot take as it is
    // FFmpeg's free functions accept null, so this also cleans up a Codec that open abandons half
    // built. Freeing the context frees the extradata attached to it.
    ~Codec() {
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&ctx);
    }
};

PictureDecoder::PictureDecoder(std::vector<CodecSpec> codecs, DecoderLimits limits)
    : codecs_(std::move(codecs)), limits_(limits) {
    // The log level is global to the process, so this silences FFmpeg for its other users too.
    av_log_set_level(AV_LOG_QUIET);
}

// Defined here because unique_ptr needs the complete Codec type to delete it.
PictureDecoder::~PictureDecoder() = default;

// No codec id equals -1, so the next accepted picture or configuration tag counts as a codec
// change and opens a decoder again.
void PictureDecoder::closeCodec() {
    codec_.reset();
    currentFlvId_ = -1;
}

// Expects extradata_ to be set already. The new codec stays local until avcodec_open2 succeeds, so
// a failure at any step frees it and leaves no codec open.
bool PictureDecoder::open(const CodecSpec& spec) {
    closeCodec();
    const AVCodec* c = avcodec_find_decoder(static_cast<AVCodecID>(spec.avCodecId));
    if (!c) return false;
    auto codec = std::make_unique<Codec>();
    codec->ctx = avcodec_alloc_context3(c);
    codec->packet = av_packet_alloc();
    codec->frame = av_frame_alloc();
    if (!codec->ctx || !codec->packet || !codec->frame) return false;
    // Live pictures are shown as they come: no frame threads holding pictures back.
    codec->ctx->thread_count = 1;
    codec->ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // Lets FFmpeg refuse an oversized picture itself; toFrame checks again and adds the side
    // limit.
    codec->ctx->max_pixels = limits_.maxPixels;
    if (!extradata_.isEmpty()) {
        // FFmpeg's readers may run past the end of the data, hence the zeroed padding. The buffer
        // must come from FFmpeg's allocator because the context releases it.
        codec->ctx->extradata = static_cast<uint8_t*>(av_mallocz(extradata_.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!codec->ctx->extradata) return false;
        std::memcpy(codec->ctx->extradata, extradata_.constData(), extradata_.size());
        codec->ctx->extradata_size = static_cast<int>(extradata_.size());
    }
    if (avcodec_open2(codec->ctx, c, nullptr) < 0) return false;
    codec_ = std::move(codec);
    currentFlvId_ = spec.flvCodecId;
    // A fresh decoder has no reference pictures, so inter frames are useless until a key frame
    // arrives.
    waitKey_ = true;
    return true;
}

std::vector<QVideoFrame> PictureDecoder::decode(const QByteArray& body) {
    std::vector<QVideoFrame> out;
    const auto id = codecIdOf(body);
    const CodecSpec* spec = nullptr;
    if (id)
        for (const auto& s : codecs_)
            if (s.flvCodecId == *id) spec = &s;
    // The 16 spare bytes leave room for the tag header, at most 5 bytes, on top of the payload
    // limit.
    if (!spec || body.size() > limits_.maxPayloadBytes + 16) {
        ++refused_;
        return out;
    }
    const auto tag = parseVideoTag(body, spec->layout);
    if (!tag) {
        ++refused_;
        return out;
    }
    // These carry nothing to decode; they are not counted as refused and leave the open codec as
    // it is.
    if (tag->kind == FlvVideoTag::Kind::Command || tag->kind == FlvVideoTag::Kind::EndOfSequence) return out;

    // The codec's setup travels beside the pictures: AVC's configuration record in a tag of
    // its own, VP6's crop adjustment in every picture. A change opens the decoder again.
    const bool otherCodec = currentFlvId_ != spec->flvCodecId;
    // An AVC picture keeps the configuration already in use, except after a codec change, when
    // extradata_ still belongs to the previous codec and must not be passed on.
    QByteArray wanted;
    if (spec->layout == TagLayout::Avc)
        wanted = tag->kind == FlvVideoTag::Kind::Config ? tag->payload : (otherCodec ? QByteArray() : extradata_);
    else if (spec->layout == TagLayout::Vp6 || spec->layout == TagLayout::Vp6Alpha)
        wanted = QByteArray(1, static_cast<char>(tag->adjustment));
    // Repeating the same configuration record costs nothing, while a VP6 adjustment going from
    // 0x00 to 0x10 reopens the decoder and makes it wait for a key frame.
    if (otherCodec || wanted != extradata_) {
        extradata_ = wanted;
        if (!open(*spec)) {
            closeCodec();
            ++refused_;
            return out;
        }
    }
    if (tag->kind == FlvVideoTag::Kind::Config) return out;

    if (waitKey_) {
        // Skipped inter frames are not counted as refused.
        if (!tag->keyFrame()) return out;
        waitKey_ = false;
    }
    AVPacket* p = codec_->packet;
    av_packet_unref(p);
    // av_new_packet adds the padding FFmpeg requires after the data, which the tag's byte array
    // does not promise.
    if (av_new_packet(p, static_cast<int>(tag->payload.size())) < 0) {
        ++refused_;
        return out;
    }
    std::memcpy(p->data, tag->payload.constData(), tag->payload.size());
    if (tag->keyFrame()) p->flags |= AV_PKT_FLAG_KEY;
    const int rc = avcodec_send_packet(codec_->ctx, p);
    av_packet_unref(p);
    if (rc < 0 && rc != AVERROR(EAGAIN)) {
        ++refused_;
        // The lost picture may be a reference for those after it, so decoding resumes at a key
        // frame.
        waitKey_ = true;
        return out;
    }
    receive(out);
    return out;
}

// One packet may complete no picture or several, so this loops until FFmpeg reports EAGAIN,
// meaning it needs more input. Any other error except end of file counts as refused and waits for
// a key frame.
void PictureDecoder::receive(std::vector<QVideoFrame>& out) {
    while (codec_) {
        const int rc = avcodec_receive_frame(codec_->ctx, codec_->frame);
        if (rc < 0) {
            if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
                ++refused_;
                waitKey_ = true;
            }
            return;
        }
        QVideoFrame f = toFrame(codec_->frame);
        // toFrame has copied the pixels, so the decoder's buffer can be released and the AVFrame
        // reused.
        av_frame_unref(codec_->frame);
        if (f.isValid()) {
            ++decoded_;
            out.push_back(std::move(f));
        } else {
            ++refused_;
        }
    }
}

namespace {

// Copies planes row by row into a frame mapped for writing; the bytes are not touched.
void copyPlane(uchar* dst, int dstStride, const uint8_t* src, int srcStride, int rowBytes, int rows) {
    // Rows are copied singly because the two strides may differ through alignment padding.
    // Widening to qsizetype keeps the offset from overflowing int.
    for (int y = 0; y < rows; ++y)
        std::memcpy(dst + qsizetype(y) * dstStride, src + qsizetype(y) * srcStride, rowBytes);
}

}  // namespace

QVideoFrame PictureDecoder::toFrame(const AVFrame* f) {
    const int w = f->width, h = f->height;
    // Both sides can pass while the area fails: 4096 x 4096 is 16777216 pixels, over the default
    // 9437184.
    if (w <= 0 || h <= 0 || w > limits_.maxSide || h > limits_.maxSide || std::int64_t(w) * h > limits_.maxPixels)
        return {};
    QVideoFrameFormat::PixelFormat pf = QVideoFrameFormat::Format_Invalid;
    bool fullRange = false;
    switch (f->format) {
    // The YUVJ formats share the plane layout of their YUV twins and differ only in using the full
    // value range.
    case AV_PIX_FMT_YUVJ420P: fullRange = true; [[fallthrough]];
    case AV_PIX_FMT_YUV420P: pf = QVideoFrameFormat::Format_YUV420P; break;
    case AV_PIX_FMT_YUVJ422P: fullRange = true; [[fallthrough]];
    case AV_PIX_FMT_YUV422P: pf = QVideoFrameFormat::Format_YUV422P; break;
    case AV_PIX_FMT_NV12: pf = QVideoFrameFormat::Format_NV12; break;
    default: break;
    }
    const AVFrame* src = f;
    AVFrame* converted = nullptr;
    if (pf == QVideoFrameFormat::Format_Invalid) {
        // A layout no sink takes (4:4:4, alpha, RGB of screen codecs): turned into 4:2:0 once
        // here, the only picture copy that touches each pixel.
        codec_->sws = sws_getCachedContext(codec_->sws, w, h, static_cast<AVPixelFormat>(f->format), w, h,
                                           AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        converted = av_frame_alloc();
        if (!codec_->sws || !converted) {
            av_frame_free(&converted);
            return {};
        }
        converted->format = AV_PIX_FMT_YUV420P;
        converted->width = w;
        converted->height = h;
        // sws_scale returns the number of rows written, so anything but h is a failure.
        if (av_frame_get_buffer(converted, 0) < 0 ||
            sws_scale(codec_->sws, f->data, f->linesize, 0, h, converted->data, converted->linesize) != h) {
            av_frame_free(&converted);
            return {};
        }
        src = converted;
        pf = QVideoFrameFormat::Format_YUV420P;
    }
    QVideoFrameFormat format(QSize(w, h), pf);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(fullRange ? QVideoFrameFormat::ColorRange_Full : QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly)) {
        av_frame_free(&converted);
        return {};
    }
    // Chroma sizes round up so that an odd last column or row keeps its samples: a width of 641
    // needs 321.
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    if (pf == QVideoFrameFormat::Format_NV12) {
        copyPlane(frame.bits(0), frame.bytesPerLine(0), src->data[0], src->linesize[0], w, h);
        // NV12 interleaves both chroma components in one plane, so a row takes two bytes per
        // chroma sample.
        copyPlane(frame.bits(1), frame.bytesPerLine(1), src->data[1], src->linesize[1], cw * 2, ch);
    } else {
        // 4:2:2 halves chroma only across the width, so its planes have as many rows as the
        // picture.
        const int chromaRows = pf == QVideoFrameFormat::Format_YUV422P ? h : ch;
        copyPlane(frame.bits(0), frame.bytesPerLine(0), src->data[0], src->linesize[0], w, h);
        copyPlane(frame.bits(1), frame.bytesPerLine(1), src->data[1], src->linesize[1], cw, chromaRows);
        copyPlane(frame.bits(2), frame.bytesPerLine(2), src->data[2], src->linesize[2], cw, chromaRows);
    }
    frame.unmap();
    av_frame_free(&converted);
    return frame;
}

}  // namespace qv::video
