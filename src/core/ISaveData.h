#pragma once

// Placeholder interface: its members come with the feature that builds SaveData.
class ISaveData {
public:
    virtual ~ISaveData() = default;
};
