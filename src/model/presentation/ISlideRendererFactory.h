#pragma once
// Makes the renderer each new slide holds. The application's is the SWF renderer; a program
// without a display gets none, and its slides never become loaded.

#include <memory>

#include "model/presentation/ISlideRenderer.h"

class ISlideRendererFactory {
public:
    virtual ~ISlideRendererFactory() = default;
    virtual std::unique_ptr<ISlideRenderer> makeRenderer() = 0;
};

class NoSlideRendererFactory : public ISlideRendererFactory {
public:
    std::unique_ptr<ISlideRenderer> makeRenderer() override { return nullptr; }
};
