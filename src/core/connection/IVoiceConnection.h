#pragma once

// Placeholder interface: its members come with the feature that builds VoiceConnection.
class IVoiceConnection {
public:
    virtual ~IVoiceConnection() = default;
};
