#pragma once
// Where the camera preview goes: a box of the profile's aspect ratio that fits the scroller,
// centred across it and at the top of the preview area, and the surface inside it, turned
// clockwise by the rotation (its sides exchanged when the rotation is 90 or 270) so that the
// turned picture covers the box exactly.

struct CameraPreviewGeometry {
    double boxX = 0;
    double boxWidth = 0;
    double boxHeight = 0;
    double surfaceWidth = 0;
    double surfaceHeight = 0;
    int rotation = 0;
    bool operator==(const CameraPreviewGeometry&) const = default;

    // Scroller Sw x Sh, profile Pw x Ph. A zero size on either side gives an empty box.
    static CameraPreviewGeometry fit(double sw, double sh, int pw, int ph, int rotation) {
        CameraPreviewGeometry g;
        g.rotation = rotation;
        if (sw <= 0 || sh <= 0 || pw <= 0 || ph <= 0) return g;
        if ((sw / pw) / (sh / ph) > 1) {
            g.boxHeight = sh;
            g.boxWidth = pw * sh / ph;
        } else {
            g.boxWidth = sw;
            g.boxHeight = ph * sw / pw;
        }
        g.boxX = (sw - g.boxWidth) / 2;
        const bool sideways = rotation == 90 || rotation == 270;
        g.surfaceWidth = sideways ? g.boxHeight : g.boxWidth;
        g.surfaceHeight = sideways ? g.boxWidth : g.boxHeight;
        return g;
    }
};
