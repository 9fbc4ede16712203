/*
 * Encodes I420 frames with libavcodec and wraps the packets as FLV video tag bodies. open picks a
 * codec and builds the codec state; encode copies or scales a picture into the codec's frame,
 * sends it and lets receive collect the finished packets, and flush drains the rest. For H.264,
 * libavcodec's Annex B output is repackaged by the avc helpers: parameter sets go into a sequence
 * header sent before the first picture, the other units become length-prefixed. Opening again
 * replaces the codec state, so a new header follows.
 */
#include "core/camera/VideoEncoder.h"

#include "qv/log/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {
constexpr int kNalSps = 7, kNalPps = 8, kNalAud = 9;

// Big-endian, as FLV and the AVC record need: 300 is written as 01 2c.
void put16(QByteArray& b, int v) {
    b.append(char((v >> 8) & 0xff));
    b.append(char(v & 0xff));
}
void put24(QByteArray& b, int v) {
    b.append(char((v >> 16) & 0xff));
    put16(b, v);
}
}  // namespace

namespace avc {
// Scans for 00 00 01 and cuts a unit whenever the next start code appears. Bytes before the first
// start code are ignored, and a stream without one gives an empty list.
std::vector<QByteArray> splitAnnexB(const QByteArray& s) {
    std::vector<QByteArray> nals;
    const auto* p = reinterpret_cast<const uchar*>(s.constData());
    const qsizetype n = s.size();
    qsizetype start = -1;
    qsizetype i = 0;
    while (i + 2 < n) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            if (start >= 0) {
                qsizetype end = i;
                while (end > start && p[end - 1] == 0) --end;  // the zero of a 4-byte start code
                if (end > start) nals.push_back(s.mid(start, end - start));
            }
            i += 3;
            start = i;
        } else {
            ++i;
        }
    }
    // The last unit has no start code after it, so it runs to the end of the stream.
    if (start >= 0 && start < n) nals.push_back(s.mid(start));
    return nals;
}

QByteArray decoderConfiguration(const QByteArray& annexB) {
    QByteArray sps, pps;
    for (const auto& nal : splitAnnexB(annexB)) {
        if (nal.isEmpty()) continue;
        // The low five bits of the first byte hold the unit type: 0x67 gives 7, an SPS.
        const int type = nal[0] & 0x1f;
        if (type == kNalSps && sps.isEmpty()) sps = nal;
        if (type == kNalPps && pps.isEmpty()) pps = nal;
    }
    // The profile, compatibility and level bytes follow the SPS header byte, so four bytes are
    // needed; the record stores both lengths in 16 bits.
    if (sps.size() < 4 || pps.isEmpty() || sps.size() > 0xffff || pps.size() > 0xffff) return {};
    QByteArray r;
    r.append(char(1));
    r.append(sps[1]);      // profile
    r.append(sps[2]);      // compatibility
    r.append(sps[3]);      // level
    // The low two bits hold the length size minus one, here 3; the other bits are reserved and
    // set.
    r.append(char(0xff));  // 4-byte lengths
    r.append(char(0xe1));  // one SPS
    put16(r, int(sps.size()));
    r.append(sps);
    r.append(char(1));  // one PPS
    put16(r, int(pps.size()));
    r.append(pps);
    return r;
}

QByteArray toLengthPrefixed(const QByteArray& annexB) {
    QByteArray out;
    for (const auto& nal : splitAnnexB(annexB)) {
        if (nal.isEmpty()) continue;
        const int type = nal[0] & 0x1f;
        if (type == kNalSps || type == kNalPps || type == kNalAud) continue;
        const auto len = quint32(nal.size());
        out.append(char(len >> 24));
        put24(out, int(len & 0xffffff));
        out.append(nal);
    }
    return out;
}
}  // namespace avc

// Owns the libavcodec and libswscale objects of one opened codec. The free functions accept null,
// so a half-built state can be dropped at any step of openCodec.
struct VideoEncoder::Impl {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
    SwsContext* sws = nullptr;
    int swsW = 0, swsH = 0;
    bool headerSent = false;
    qint64 lastPts = -1;

    ~Impl() {
        avcodec_free_context(&ctx);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        sws_freeContext(sws);
    }
};

// The log level is global to libavutil, so it affects other users of FFmpeg in the process too.
VideoEncoder::VideoEncoder(QString h264EncoderName) : h264Name_(std::move(h264EncoderName)) {
    // The codecs' own chatter (settings and statistics at every open and close) is not ours to
    // log; errors still are.
    av_log_set_level(AV_LOG_ERROR);
}
// Defined here because destroying the unique_ptr needs the complete Impl.
VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::isOpen() const { return d_ && d_->ctx; }

bool VideoEncoder::open(const EncoderSettings& settings) {
    // Stored first, since openCodec reads the settings from the member.
    settings_ = settings;
    if (settings.codec == EncoderSettings::Codec::H264 && openCodec(EncoderSettings::Codec::H264)) return true;
    if (settings.codec == EncoderSettings::Codec::H264)
        qv::log::getLogger(QStringLiteral("org.quorvia.camera"))
            ->warn(QStringLiteral("H.264 encoder unavailable, encoding Sorenson H.263"), {h264Name_});
    return openCodec(EncoderSettings::Codec::Sorenson);
}

// Drops the previous codec state at once, along with packets not yet drained. Each failure below
// resets d_, so isOpen() is then false.
bool VideoEncoder::openCodec(EncoderSettings::Codec c) {
    d_ = std::make_unique<Impl>();
    const AVCodec* codec = c == EncoderSettings::Codec::H264
                               ? avcodec_find_encoder_by_name(h264Name_.toUtf8().constData())
                               : avcodec_find_encoder(AV_CODEC_ID_FLV1);
    if (!codec) {
        d_.reset();
        return false;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    d_->ctx = ctx;
    const auto& s = settings_;
    ctx->width = s.width;
    ctx->height = s.height;
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is a millisecond, so frame times serve directly as pts and packet times as FLV
    // timestamps.
    ctx->time_base = AVRational{1, 1000};
    ctx->framerate = AVRational{s.fps, 1};
    ctx->gop_size = s.keyFrameInterval;
    // Without B-frames, pictures leave in the order they were shown, with none held back for
    // reordering.
    ctx->max_b_frames = 0;
    if (c == EncoderSettings::Codec::H264) {
        // Puts the SPS and PPS into extradata, where encode looks for them to build the sequence
        // header.
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(ctx->priv_data, "preset", "veryfast", 0);
        av_opt_set(ctx->priv_data, "tune", "zerolatency", 0);
        if (!s.h264Profile.isEmpty()) av_opt_set(ctx->priv_data, "profile", s.h264Profile.toUtf8().constData(), 0);
        if (s.h264Level > 0) ctx->level = s.h264Level;
        // A target bitrate replaces constant quality; the cap below can go with either.
        if (s.bitrate > 0) {
            ctx->bit_rate = s.bitrate;
        } else {
            av_opt_set_double(ctx->priv_data, "crf", s.crf, 0);
        }
        if (s.maxRate > 0) {
            ctx->rc_max_rate = s.maxRate;
            ctx->rc_buffer_size = s.bufferSize;
        }
    } else {
        if (s.bitrate > 0) {
            ctx->bit_rate = s.bitrate;
            ctx->rc_max_rate = s.maxRate;
            ctx->rc_buffer_size = s.bufferSize;
            ctx->qmin = s.qscale;
        } else {
            // Fixed-quantiser mode, with the quantiser given in libavcodec's lambda units.
            ctx->flags |= AV_CODEC_FLAG_QSCALE;
            ctx->global_quality = FF_QP2LAMBDA * s.qscale;
        }
    }
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        d_.reset();
        return false;
    }
    d_->frame = av_frame_alloc();
    // av_frame_get_buffer needs the format and size set beforehand to allocate the planes.
    d_->frame->format = AV_PIX_FMT_YUV420P;
    d_->frame->width = s.width;
    d_->frame->height = s.height;
    d_->pkt = av_packet_alloc();
    if (av_frame_get_buffer(d_->frame, 0) < 0) {
        d_.reset();
        return false;
    }
    codec_ = c;
    return true;
}

std::vector<FlvVideoTag> VideoEncoder::encode(const VideoFrame& f, qint64 timeMs) {
    std::vector<FlvVideoTag> out;
    if (!isOpen() || !f.valid()) return out;
    Impl& d = *d_;
    // The encoder may still refer to the buffer of the last picture; this gives the frame a
    // private one before it is overwritten.
    if (av_frame_make_writable(d.frame) < 0) return out;
    const int w = settings_.width, h = settings_.height;
    const uint8_t* src[3] = {f.y(), f.u(), f.v()};
    const int srcStride[3] = {f.width, VideoFrame::chromaWidth(f.width), VideoFrame::chromaWidth(f.width)};
    if (f.width == w && f.height == h) {
        // Copies row by row, because the frame's lines may be padded beyond the picture's width.
        av_image_copy(d.frame->data, d.frame->linesize, src, srcStride, AV_PIX_FMT_YUV420P, w, h);
    } else {
        // The scaler is kept until the source size changes; the target size is fixed for the life
        // of this codec state.
        if (!d.sws || d.swsW != f.width || d.swsH != f.height) {
            sws_freeContext(d.sws);
            d.sws = sws_getContext(f.width, f.height, AV_PIX_FMT_YUV420P, w, h, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr);
            d.swsW = f.width;
            d.swsH = f.height;
        }
        if (!d.sws) return out;
        sws_scale(d.sws, src, srcStride, 0, f.height, d.frame->data, d.frame->linesize);
    }
    // Timestamps must rise, whatever the camera's clock did.
    const qint64 pts = std::max(timeMs, d.lastPts + 1);
    // Starting from -1 allows a first time of 0; times of 40, 40 and 38 come out as 40, 41 and 42.
    d.lastPts = pts;
    d.frame->pts = pts;
    if (!d.headerSent && codec_ == EncoderSettings::Codec::H264) {
        const QByteArray extra(reinterpret_cast<const char*>(d.ctx->extradata), d.ctx->extradata_size);
        const QByteArray config = avc::decoderConfiguration(extra);
        if (!config.isEmpty()) {
            FlvVideoTag t;
            t.timestamp = std::uint32_t(std::max<qint64>(0, pts));
            t.keyFrame = true;
            t.sequenceHeader = true;
            // Key frame (1) in the high four bits, AVC (7) in the low four; then packet type 0 for
            // a sequence header and a zero composition time.
            t.body.append(char(0x10 | 7));
            t.body.append(char(0));
            put24(t.body, 0);
            t.body.append(config);
            out.push_back(std::move(t));
        }
    }
    // Set even if no header was produced, so it is tried once per open.
    d.headerSent = true;
    if (avcodec_send_frame(d.ctx, d.frame) < 0) return out;
    receive(out);
    return out;
}

std::vector<FlvVideoTag> VideoEncoder::flush() {
    std::vector<FlvVideoTag> out;
    if (!isOpen()) return out;
    // A null frame tells libavcodec the stream has ended. It takes no more pictures afterwards, so
    // encoding again needs another open.
    if (avcodec_send_frame(d_->ctx, nullptr) >= 0) receive(out);
    return out;
}

void VideoEncoder::receive(std::vector<FlvVideoTag>& out) {
    Impl& d = *d_;
    // One picture may yield no packet or several; needing more input, the end of the stream and an
    // error all end the loop.
    while (avcodec_receive_packet(d.ctx, d.pkt) == 0) {
        FlvVideoTag t;
        t.keyFrame = d.pkt->flags & AV_PKT_FLAG_KEY;
        const qint64 dts = d.pkt->dts == AV_NOPTS_VALUE ? d.pkt->pts : d.pkt->dts;
        t.timestamp = std::uint32_t(std::max<qint64>(0, dts));
        const QByteArray data(reinterpret_cast<const char*>(d.pkt->data), d.pkt->size);
        // Gives 0x17 or 0x27 for H.264 and 0x12 or 0x22 for Sorenson, key frame first.
        t.body.append(char((t.keyFrame ? 0x10 : 0x20) | flvCodecId()));
        if (codec_ == EncoderSettings::Codec::H264) {
            t.body.append(char(1));
            // The composition time, presentation minus decoding time, is held to the positive
            // range of a signed 24-bit field.
            put24(t.body, int(std::clamp<qint64>(d.pkt->pts - dts, 0, 0x7fffff)));
            t.body.append(avc::toLengthPrefixed(data));
        } else {
            t.body.append(data);
        }
        // The QByteArray above copied the bytes, so the packet can be released for the next round.
        av_packet_unref(d.pkt);
        out.push_back(std::move(t));
    }
}
