#pragma once
// What the camera's encoder is asked for: the codec, the picture's size and rate, the key-frame
// interval, the H.264 profile and level, and the rate control derived from the camera's
// quality.

#include <QString>

#include "core/camera/Camera.h"

class VideoProfile;

struct EncoderSettings {
    enum class Codec { H264, Sorenson };
    Codec codec = Codec::H264;
    int width = 160;  // even: 4:2:0 needs whole chroma samples
    int height = 120;
    int fps = 15;
    int keyFrameInterval = 30;  // frames
    QString h264Profile;        // "baseline", "main", "high", or empty for the encoder's own
    int h264Level = 0;          // level_idc ("2.1" is 21), 0 for the encoder's own choice

    // Rate control. A target bitrate of 0 means constant quality (crf, or qscale for Sorenson).
    int bitrate = 0;     // bits per second
    int maxRate = 0;     // bits per second, 0 for no cap
    int bufferSize = 0;  // bits of the rate buffer, 0 with no cap
    double crf = 23;     // H.264 constant rate factor, 0 (lossless) to 51
    int qscale = 8;      // Sorenson quantiser, 2 (best) to 31; with a target bitrate, its floor

    bool operator==(const EncoderSettings&) const = default;

    // The camera's quality maps to rate control thus (bandwidth B in bytes per second, picture
    // quality q from 1 to 100, either 0 meaning "not set"):
    //   B > 0, q = 0: the bandwidth governs: a target of 8·B bits/s, capped at 8·B with a
    //                 one-second buffer (8·B bits), so the stream never outruns the link;
    //   B = 0, q > 0: constant quality: crf = 51 − 33·(q − 1)/99 (q 100 → 18, visually
    //                 lossless; q 1 → 51), qscale = 31 − 29·(q − 1)/99 (q 100 → 2, q 1 → 31);
    //   B > 0, q > 0: the quality as above, capped at 8·B bits/s with a one-second buffer; for
    //                 Sorenson, which cannot cap a constant quality, a target of 8·B bits/s whose
    //                 quantiser never goes below the mapped qscale;
    //   B = 0, q = 0: the encoders' usual defaults (crf 23, qscale 8).
    static EncoderSettings from(Camera::Mode mode, Camera::Quality quality, const VideoProfile& profile);

    // "2.1" -> 21, "3" -> 30, "1b" -> 9; anything else 0.
    static int levelIdc(const QString& level);
};
