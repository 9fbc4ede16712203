#pragma once
// The screen-density classifier: which of the five density classes (160, 240, 320, 480, 640)
// the screen's reported dpi falls in. Icons are rendered and density-dependent sizes are chosen
// by that class.

#include <QString>
#include <cmath>

class CustomRuntimeDPIProvider {
public:
    static constexpr int kBaseline = 160;

    explicit CustomRuntimeDPIProvider(double reportedDpi) : runtimeDPI_(classify(reportedDpi)) {}

    int runtimeDPI() const { return runtimeDPI_; }

    // The first bound is exclusive, the other three inclusive; there is no class below 160. A
    // screen that reports no usable dpi (0, negative, not a number: offscreen and virtual
    // displays do) is taken as the baseline.
    static int classify(double dpi) {
        if (!std::isfinite(dpi) || dpi <= 0) return kBaseline;
        if (dpi < 200) return 160;
        if (dpi <= 280) return 240;
        if (dpi <= 400) return 320;
        if (dpi <= 560) return 480;
        return 640;
    }

    // The drawable folder of a class: "mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi"; "" for a
    // number that is no class.
    static QString bucketName(int densityClass) {
        switch (densityClass) {
        case 160: return QStringLiteral("mdpi");
        case 240: return QStringLiteral("hdpi");
        case 320: return QStringLiteral("xhdpi");
        case 480: return QStringLiteral("xxhdpi");
        case 640: return QStringLiteral("xxxhdpi");
        default: return {};
        }
    }
    static int classOfBucket(const QString& bucket) {
        for (int c : {160, 240, 320, 480, 640})
            if (bucketName(c) == bucket) return c;
        return 0;
    }

private:
    int runtimeDPI_;
};
