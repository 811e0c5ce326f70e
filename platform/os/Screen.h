#pragma once

namespace os {

// The screen in twips, the unit of the program's window positions: 15 twips
// a pixel at the usual 96 dots an inch.
class Screen {
public:
    static constexpr int TwipsPerPixelX = 15;
    static constexpr int TwipsPerPixelY = 15;
    // The primary screen's size; 1024 x 768 pixels when there is no screen.
    static int Width();
    static int Height();
};

}  // namespace os
