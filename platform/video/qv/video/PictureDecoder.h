#pragma once
// FFmpeg's decoders behind FLV video tags, synchronous: one tag in, the pictures it completes
// out, as YUV frames that a QVideoSink shows (the GPU turns them into RGB). Runs on whichever
// thread calls it; VideoDecoder gives it a thread of its own.

#include <QByteArray>
#include <QVideoFrame>
#include <memory>
#include <vector>

#include "qv/video/FlvVideoTag.h"

struct AVFrame;

namespace qv::video {

// One codec the decoder accepts: the FLV codec id, FFmpeg's codec id (an AVCodecID) and the
// tag layout. A player of another kind of stream (shared screens) adds its own.
struct CodecSpec {
    int flvCodecId;
    int avCodecId;
    TagLayout layout;
};

// H.264, Sorenson H.263 (flv1) and VP6 (vp6f): what webcams publish.
std::vector<CodecSpec> webcamCodecs();
// Screen video, screen video 2 and H.264: what a shared desktop or screen is published in.
std::vector<CodecSpec> screenCodecs();

struct DecoderLimits {
    int maxSide = 4096;                        // pixels, width or height
    std::int64_t maxPixels = 4096LL * 2304LL;  // width x height
    int maxPayloadBytes = 8 * 1024 * 1024;     // one coded picture or configuration
};

class PictureDecoder {
public:
    explicit PictureDecoder(std::vector<CodecSpec> codecs = webcamCodecs(), DecoderLimits limits = {});
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Decodes one tag body. Tags of a codec not accepted, malformed tags, pictures over the
    // limits and the decoder's own errors give nothing (and are counted); after a codec change
    // or a lost picture the decoder waits for the next key frame.
    std::vector<QVideoFrame> decode(const QByteArray& tagBody);
    // Pictures were dropped before they got here: skip to the next key frame.
    void resync() { waitKey_ = true; }

    std::uint64_t refused() const { return refused_; }
    std::uint64_t decoded() const { return decoded_; }

private:
    struct Codec;
    bool open(const CodecSpec& spec);
    void closeCodec();
    void receive(std::vector<QVideoFrame>& out);
    QVideoFrame toFrame(const AVFrame* f);

    std::vector<CodecSpec> codecs_;
    DecoderLimits limits_;
    std::unique_ptr<Codec> codec_;
    int currentFlvId_ = -1;
    QByteArray extradata_;
    bool waitKey_ = true;
    std::uint64_t refused_ = 0;
    std::uint64_t decoded_ = 0;
};

}  // namespace qv::video
