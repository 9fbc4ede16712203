#pragma once

// Placeholder interface: its members come with the feature that builds ConferenceParameters.
class IConferenceParameters {
public:
    virtual ~IConferenceParameters() = default;
};
