#pragma once
// What a participant wrote, made safe to show as styled text. Only bold, italic, underline,
// line breaks, a font colour and links to http and https addresses survive; script and style
// elements go with their content and images go without a trace, so that showing a message
// never fetches anything and never draws what its sender did not type as text; every other
// character is escaped and shows as typed.

#include <QString>

class ChatTextSanitiser {
public:
    // Open tags beyond this depth are dropped (their text stays).
    static constexpr int maxDepth = 16;
    // A "<" whose tag does not end within this many characters is text.
    static constexpr int maxTagLength = 1024;

    // The text as styled text (the b, i, u, br, font and a subset), every tag closed.
    static QString toStyledText(const QString& text);
    // An address a tapped link may open: http or https with a host.
    static bool isOpenableLink(const QString& address);
};
