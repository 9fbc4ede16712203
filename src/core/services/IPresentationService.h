#pragma once

// The presentation service as the join flow uses it. Placeholder interface in part: the other
// members come with the feature that builds PresentationService.
class IPresentationService {
public:
    virtual ~IPresentationService() = default;
    virtual void setupMessageSenderReceiver() = 0;
    virtual void getPresentationInfo() = 0;
};
