pragma Singleton
import QtQuick
import Quorvia

// The stylesheet "mainshellStyle": colours, fonts, sizes by density, and which picture each
// style name shows.
QtObject {
    // The root sets it from its screen; one density-independent pixel is runtimeDPI / 160
    // device pixels.
    property real pixelRatio: 1
    readonly property int runtimeDPI: Shell.runtimeDPI

    function dp(n) { return n * runtimeDPI / 160 / pixelRatio }

    // The icon of a name; a stylesheet entry, so that styles could swap it.
    function icon(name) { return name ? String(name) : "" }

    // The picture of an icon image by the picture style behind "iconStyle".
    function iconForStyle(styleName) {
        const names = String(styleName).split(" ").filter(s => s !== "" && s !== "iconStyle")
        return icon(iconStyles[names[0]] || "")
    }
    readonly property var iconStyles: ({
        "micIconStyle": "ic_mic_black_32dip",
        "speakingMicIconStyle": "ic_volume_up_black_32dip",
        "micOffIconStyle": "ic_mic_off_black_32dip",
        "micNoneIconStyle": "ic_mic_none_black_32dip",
        "listenOnlyIconStyle": "ic_hearing_black_32dip",
        "webcamIconStyle": "ic_videocam_black_32dip",
        "lockIconStyle": "ic_lock_outline_black_32dip",
        "raiseHandIconStyle": "ic_pan_tool_black_32dip",
        "presenterIconStyle": "1477445563_device_board_presentation_content_chart_glyph_32dip",
        "moderatorIconStyle": "ic_supervisor_account_black_32dip",
        "agreeIconStyle": "ic_thumb_up_black_32dip",
        "disagreeIconStyle": "ic_thumb_down_black_32dip",
        "speakFasterIconStyle": "ic_fast_forward_black_32dip",
        "speakSlowerIconStyle": "ic_fast_rewind_black_32dip",
        "speakLouderIconStyle": "ic_volume_up_black_32dip",
        "speakLowerIconStyle": "ic_volume_down_black_32dip",
        "beRightBackIconStyle": "ic_access_time_black_32dip",
        "laughterIconStyle": "ic_sentiment_satisfied_black_32dip",
        "sadIconStyle": "ic_sentiment_dissatisfied_black_32dip"
    })

    readonly property string fontRegular: "Roboto"
    readonly property color text: "#1f2328"
    readonly property color textInverse: "#ffffff"
    readonly property color barTop: "#f4f6f8"
    readonly property color barBottom: "#dde3e8"
    readonly property color buttonTop: "#f4f6f8"
    readonly property color buttonBottom: "#dde3e8"
    readonly property color buttonTopPressed: "#c4ccd3"
    readonly property color buttonBottomPressed: "#aeb8c1"
    readonly property color background: "#ffffff"
    readonly property color backgroundPressed: "#d6dde3"
    readonly property color outline: "#b8c2cb"
    readonly property color accent: "#1b6ec2"
    readonly property color accentPressed: "#12508f"
    readonly property color accentDisabled: "#9aa5ae"
    readonly property color badge: "#d93025"
    readonly property color line: "#dde3e8"
    readonly property color overlay: "#cc101418"
}
