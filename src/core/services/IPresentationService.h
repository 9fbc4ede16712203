#pragma once

// Placeholder interface: its members come with the feature that builds PresentationService.
class IPresentationService {
public:
    virtual ~IPresentationService() = default;
};
