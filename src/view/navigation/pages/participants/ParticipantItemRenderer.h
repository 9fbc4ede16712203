#pragma once
// How one participant row draws from its user: which parts show, which keep their place in the
// row while hidden, the two labels and the microphone's style. Plain data, so that the list model
// keeps one per row and the layout only binds to it.

#include <QString>
#include <cstdint>

class User;

class ParticipantItemRenderer {
public:
    // The row's images and its second label, in the order the layout draws them.
    enum Part {
        subLabelDisplay,
        presentationIcon,
        profileIcon,
        handIcon,
        agreeIcon,
        disagreeIcon,
        speakLouderIcon,
        speakSofterIcon,
        speakFasterIcon,
        speakSlowerIcon,
        beRightBackIcon,
        laughterIcon,
        sadIcon,
        cameraIcon,
        micIcon,
        micOffIcon,
        listenOnlyIcon,
        lockIcon,
        PartCount
    };
    static const char* partName(Part p);

    // The resource texts a row shows.
    struct Texts {
        QString you;        // "userDetail.you"
        QString presenter;  // "participants.status.presenter"
        QString moderator;  // "participants.status.moderator"
    };

    static inline const QString kMicIconStyle = QStringLiteral("iconStyle micIconStyle");
    static inline const QString kSpeakingMicIconStyle = QStringLiteral("iconStyle speakingMicIconStyle");

    struct Look {
        QString label;
        QString subLabel;
        QString micIconStyle;
        std::uint32_t shown = 0;
        std::uint32_t inLayout = 0;

        bool isShown(Part p) const { return shown & (1u << p); }
        bool isInLayout(Part p) const { return inLayout & (1u << p); }
        bool operator==(const Look&) const = default;
    };

    static Look draw(const User& user, const Texts& texts);

    // The name, marked for the local user; the presenter and moderator text. Shared with the
    // user details page.
    static QString nameOf(const User& user, const QString& you);
    static QString roleTextOf(const User& user, const QString& presenter, const QString& moderator);
};
