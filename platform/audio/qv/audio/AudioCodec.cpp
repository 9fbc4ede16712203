/*
 * Turns mono 16-bit samples into Speex or Nellymoser packets and back through FFmpeg. Both
 * constructors set up a context, frame and packet step by step and raise ok_ at the end, so a
 * failed step leaves an object whose encode or decode does nothing. One frame and packet are
 * reused from call to call, and the codec keeps state between calls, so a stream's packets must
 * pass through one object in order. Decoded frames go through appendFrame, which brings the sample
 * formats it knows to 16-bit mono.
 */
#include "qv/audio/AudioCodec.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace qv::audio {

namespace {

// Rounds, then clamps, since a decoder may overshoot full scale: 0.5 gives 16384, and 1.5 gives
// 49151, which is cut to 32767 instead of wrapping negative.
std::int16_t toS16(float f) { return std::int16_t(std::clamp(std::lround(f * 32767.0f), -32768L, 32767L)); }

// The first channel of a decoded frame as 16-bit samples, at most `room` of them.
void appendFrame(const AVFrame* f, std::vector<std::int16_t>& out, int room) {
    const int n = std::min(f->nb_samples, room);
    const int channels = std::max(1, f->ch_layout.nb_channels);
    switch (f->format) {
    case AV_SAMPLE_FMT_S16: {
        auto* s = reinterpret_cast<const std::int16_t*>(f->data[0]);
        // Interleaved channels sit side by side, so with two channels the first is at 0, 2, 4. The
        // planar formats below keep it alone in data[0] and need no stride.
        for (int i = 0; i < n; ++i) out.push_back(s[i * channels]);
        break;
    }
    case AV_SAMPLE_FMT_S16P: {
        auto* s = reinterpret_cast<const std::int16_t*>(f->data[0]);
        out.insert(out.end(), s, s + n);
        break;
    }
    case AV_SAMPLE_FMT_FLT: {
        auto* s = reinterpret_cast<const float*>(f->data[0]);
        for (int i = 0; i < n; ++i) out.push_back(toS16(s[i * channels]));
        break;
    }
    case AV_SAMPLE_FMT_FLTP: {
        auto* s = reinterpret_cast<const float*>(f->data[0]);
        for (int i = 0; i < n; ++i) out.push_back(toS16(s[i]));
        break;
    }
    default: break;
    }
}

}  // namespace

// The FFmpeg free functions accept a null pointer, so this also cleans up after a constructor that
// returned early.
struct AudioEncoder::Impl {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Impl() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    }
};

AudioEncoder::AudioEncoder(const EncoderSettings& s) : d_(std::make_unique<Impl>()), settings_(s) {
    const AVCodec* codec = s.codec == Codec::Speex ? avcodec_find_encoder_by_name("libspeex")
                                                   : avcodec_find_encoder(AV_CODEC_ID_NELLYMOSER);
    if (!codec) return;
    d_->ctx = avcodec_alloc_context3(codec);
    if (!d_->ctx) return;
    d_->ctx->sample_rate = s.sampleRate;
    av_channel_layout_default(&d_->ctx->ch_layout, 1);
    d_->ctx->sample_fmt = s.codec == Codec::Speex ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLT;
    AVDictionary* opts = nullptr;
    if (s.codec == Codec::Speex) {
        // These options belong to the libspeex wrapper and not to the general context, so they
        // travel in a dictionary, which stays null for Nellymoser.
        av_dict_set_int(&opts, "cbr_quality", s.quality, 0);
        av_dict_set_int(&opts, "frames_per_packet", s.framesPerPacket, 0);
    }
    const int r = avcodec_open2(d_->ctx, codec, &opts);
    av_dict_free(&opts);
    if (r < 0) return;
    // The codec sets its frame size while opening, so the frame's buffer can't be sized before
    // this point.
    frameSize_ = d_->ctx->frame_size;
    d_->frame = av_frame_alloc();
    d_->packet = av_packet_alloc();
    if (!d_->frame || !d_->packet || frameSize_ <= 0) return;
    d_->frame->nb_samples = frameSize_;
    d_->frame->format = d_->ctx->sample_fmt;
    av_channel_layout_copy(&d_->frame->ch_layout, &d_->ctx->ch_layout);
    d_->frame->sample_rate = s.sampleRate;
    if (av_frame_get_buffer(d_->frame, 0) < 0) return;
    ok_ = true;
}

AudioEncoder::~AudioEncoder() = default;

void AudioEncoder::encode(const std::int16_t* samples, std::vector<QByteArray>& packets) {
    // The encoder may still hold a reference to the last frame's buffer; this gives the frame a
    // fresh one in that case, so that queued samples aren't overwritten.
    if (!ok_ || av_frame_make_writable(d_->frame) < 0) return;
    if (d_->ctx->sample_fmt == AV_SAMPLE_FMT_S16) {
        std::copy(samples, samples + frameSize_, reinterpret_cast<std::int16_t*>(d_->frame->data[0]));
    } else {
        auto* f = reinterpret_cast<float*>(d_->frame->data[0]);
        // Dividing by 32768 maps -32768 to exactly -1.0 and keeps 32767 just under 1.0.
        for (int i = 0; i < frameSize_; ++i) f[i] = samples[i] / 32768.0f;
    }
    if (avcodec_send_frame(d_->ctx, d_->frame) < 0) return;
    while (avcodec_receive_packet(d_->ctx, d_->packet) == 0) {
        packets.emplace_back(reinterpret_cast<const char*>(d_->packet->data), d_->packet->size);
        av_packet_unref(d_->packet);
    }
}

struct AudioDecoder::Impl {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Impl() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    }
};

AudioDecoder::AudioDecoder(Codec codec, int sampleRate)
    : d_(std::make_unique<Impl>()), codec_(codec), rate_(sampleRate) {
    const AVCodec* c = avcodec_find_decoder(codec == Codec::Speex ? AV_CODEC_ID_SPEEX : AV_CODEC_ID_NELLYMOSER);
    if (!c) return;
    d_->ctx = avcodec_alloc_context3(c);
    if (!d_->ctx) return;
    d_->ctx->sample_rate = sampleRate;
    av_channel_layout_default(&d_->ctx->ch_layout, 1);
    if (avcodec_open2(d_->ctx, c, nullptr) < 0) return;
    d_->frame = av_frame_alloc();
    d_->packet = av_packet_alloc();
    ok_ = d_->frame && d_->packet;
}

AudioDecoder::~AudioDecoder() = default;

void AudioDecoder::decode(const QByteArray& data, std::vector<std::int16_t>& out) {
    if (!ok_ || data.isEmpty()) return;
    // FFmpeg's decoders may read past the end of their input, so the bytes are copied into a
    // packet allocated with the padding they require.
    if (av_new_packet(d_->packet, int(data.size())) < 0) return;
    std::copy(data.begin(), data.end(), reinterpret_cast<char*>(d_->packet->data));
    const int r = avcodec_send_packet(d_->ctx, d_->packet);
    av_packet_unref(d_->packet);
    if (r < 0) return;
    int room = kMaxSamplesPerPacket;
    // Frames are received even once room is used up, because output left waiting could make the
    // decoder refuse the next packet. With 100 samples of room left, a 320-sample frame adds its
    // first 100 and later ones add none.
    while (avcodec_receive_frame(d_->ctx, d_->frame) == 0) {
        if (room > 0) {
            const std::size_t before = out.size();
            appendFrame(d_->frame, out, room);
            room -= int(out.size() - before);
        }
        av_frame_unref(d_->frame);
    }
}

}  // namespace qv::audio
