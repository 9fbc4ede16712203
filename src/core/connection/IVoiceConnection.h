#pragma once

// Placeholder interface: holds only what the bottom menu reads of the voice link; the rest of
// its members come with the feature that builds VoiceConnection.
class IVoiceConnection {
public:
    virtual ~IVoiceConnection() = default;
    // A voice call is placed.
    virtual bool callActive() const = 0;
    // Closes the link; a user's command reports no dropped connection.
    virtual void disconnect(bool userCommand) = 0;
};
