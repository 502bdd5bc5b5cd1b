/*
 * Gives the display tests a fixture that starts each test from reset shared state and a new stage,
 * with helpers to make a one-colour texture and to compare drawn colours.
 */
#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace display_test {

// A fresh clock and console, and a 1024 by 768 stage of our own.
class DisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::anim::FrameClock::instance().reset();
        platform::console::Console::reset();
        // SetUp may run again within a test: the assignment then destroys the previous stage, so
        // pointers into it must be fetched anew.
        stage = std::make_unique<platform::display::Stage>(1024, 768);
    }
    void TearDown() override
    {
        stage.reset();
        platform::anim::FrameClock::instance().reset();
    }

    std::unique_ptr<platform::display::Stage> stage;
};

inline platform::display::Texture solidTexture(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return platform::display::Texture::fromImage(image);
}

// Compares colours channel by channel, allowing for rounding in blending.
inline bool closeTo(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    // With the default tolerance a red of 252 passes for 255 and 251 does not; alpha is held to
    // the same limit.
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

} // namespace display_test
