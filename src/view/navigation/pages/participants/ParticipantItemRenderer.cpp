#include "view/navigation/pages/participants/ParticipantItemRenderer.h"

#include "model/User.h"

const char* ParticipantItemRenderer::partName(Part p) {
    static const char* names[PartCount] = {
        "subLabelDisplay", "presentationIcon", "profileIcon",     "handIcon",        "agreeIcon",       "disagreeIcon",
        "speakLouderIcon", "speakSofterIcon",  "speakFasterIcon", "speakSlowerIcon", "beRightBackIcon", "laughterIcon",
        "sadIcon",         "cameraIcon",       "micIcon",         "micOffIcon",      "listenOnlyIcon",  "lockIcon"};
    return p >= 0 && p < PartCount ? names[p] : "";
}

QString ParticipantItemRenderer::nameOf(const User& user, const QString& you) {
    return user.me() ? user.name() + QLatin1Char(' ') + you : user.name();
}

QString ParticipantItemRenderer::roleTextOf(const User& user, const QString& presenter, const QString& moderator) {
    if (user.presenter()) return user.isModerator() ? presenter + QLatin1Char('/') + moderator : presenter;
    return user.isModerator() ? moderator : QString();
}

ParticipantItemRenderer::Look ParticipantItemRenderer::draw(const User& user, const Texts& texts) {
    Look look;
    auto set = [&look](Part p, bool shown, bool inLayout) {
        if (shown) look.shown |= 1u << p;
        if (inLayout) look.inLayout |= 1u << p;
    };
    const QString& status = user.status();
    const bool noStatus = status == User::NO_STATUS;
    const bool moderator = user.isModerator();
    const bool presenter = user.presenter();

    look.label = nameOf(user, texts.you);
    look.subLabel = roleTextOf(user, texts.presenter, texts.moderator);
    const bool sub = presenter || moderator;
    set(subLabelDisplay, sub, sub);

    // One slot for the role and status icons: a status wins over the presenter and moderator
    // icons, and a viewer without a status keeps the moderator icon's place empty.
    set(presentationIcon, presenter && noStatus, presenter && noStatus);
    set(profileIcon, moderator && !presenter && noStatus, !presenter && noStatus);
    const std::pair<Part, const QString*> moods[] = {
        {handIcon, &User::RAISE_HAND},          {agreeIcon, &User::AGREE},
        {disagreeIcon, &User::DISAGREE},        {speakLouderIcon, &User::SPEAK_LOUDER},
        {speakSofterIcon, &User::SPEAK_LOWER},  {speakFasterIcon, &User::SPEAK_FASTER},
        {speakSlowerIcon, &User::SPEAK_SLOWER}, {beRightBackIcon, &User::BE_RIGHT_BACK},
        {laughterIcon, &User::LAUGHTER},        {sadIcon, &User::SAD},
    };
    for (const auto& [part, text] : moods) set(part, status == *text, status == *text);

    set(cameraIcon, user.hasStream(), true);

    // One slot for the microphone, the muted microphone and listening only.
    const bool mic = user.voiceJoined() && !user.muted();
    const bool micOff = user.voiceJoined() && user.muted();
    set(micIcon, mic, mic);
    set(micOffIcon, micOff, micOff);
    set(listenOnlyIcon, !user.voiceJoined() && user.listenOnly(), !mic && !micOff);
    look.micIconStyle = user.talking() ? kSpeakingMicIconStyle : kMicIconStyle;

    // The server's lock of this user: `lockBeingEnforced` is only ever set on the local user's
    // record, so it would leave every other locked row unmarked.
    set(lockIcon, user.locked(), true);
    return look;
}
