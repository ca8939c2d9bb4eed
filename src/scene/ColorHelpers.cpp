// Colour helpers: splitting 24-bit colours and resolving system colours through the application palette.
#include "scene/ColorHelpers.h"

#include <GL/gl.h>
#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int32_t kUntranslatable = 65535;

// Palette entry standing in for each system colour index 0..30; nullopt where the index has no colour.
struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr std::array<std::optional<SystemColor>, 31> kSystemColors = {{
    SystemColor{QPalette::Active, QPalette::Button},           // scroll bar
    SystemColor{QPalette::Active, QPalette::Dark},             // desktop
    SystemColor{QPalette::Active, QPalette::Highlight},        // active caption
    SystemColor{QPalette::Inactive, QPalette::Highlight},      // inactive caption
    SystemColor{QPalette::Active, QPalette::Window},           // menu
    SystemColor{QPalette::Active, QPalette::Base},             // window
    SystemColor{QPalette::Active, QPalette::Shadow},           // window frame
    SystemColor{QPalette::Active, QPalette::WindowText},       // menu text
    SystemColor{QPalette::Active, QPalette::Text},             // window text
    SystemColor{QPalette::Active, QPalette::HighlightedText},  // caption text
    SystemColor{QPalette::Active, QPalette::Button},           // active border
    SystemColor{QPalette::Inactive, QPalette::Button},         // inactive border
    SystemColor{QPalette::Active, QPalette::Mid},              // application workspace
    SystemColor{QPalette::Active, QPalette::Highlight},        // highlight
    SystemColor{QPalette::Active, QPalette::HighlightedText},  // highlighted text
    SystemColor{QPalette::Active, QPalette::Button},           // button face
    SystemColor{QPalette::Active, QPalette::Dark},             // button shadow
    SystemColor{QPalette::Disabled, QPalette::Text},           // grey text
    SystemColor{QPalette::Active, QPalette::ButtonText},       // button text
    SystemColor{QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    SystemColor{QPalette::Active, QPalette::Light},            // button highlight
    SystemColor{QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    SystemColor{QPalette::Active, QPalette::Midlight},         // 3D light
    SystemColor{QPalette::Active, QPalette::ToolTipText},      // info text
    SystemColor{QPalette::Active, QPalette::ToolTipBase},      // info background
    std::nullopt,                                              // no colour has this index
    SystemColor{QPalette::Active, QPalette::Link},             // hot-tracked item
    SystemColor{QPalette::Active, QPalette::Highlight},        // active caption gradient
    SystemColor{QPalette::Inactive, QPalette::Highlight},      // inactive caption gradient
    SystemColor{QPalette::Active, QPalette::Highlight},        // highlighted menu item
    SystemColor{QPalette::Active, QPalette::Window},           // menu bar
}};

int32_t ToColorValue(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

int32_t TranslateSystemColor(int32_t index) {
    if (index < 0 || index >= int32_t(kSystemColors.size()) || !kSystemColors[size_t(index)]) {
        return kUntranslatable;
    }
    const SystemColor& entry = *kSystemColors[size_t(index)];
    return ToColorValue(QGuiApplication::palette().color(entry.group, entry.role));
}

}  // namespace

namespace Colours {

int32_t GetRed(int32_t colour) { return colour & 255; }

int32_t GetGreen(int32_t colour) { return (colour / 256) & 255; }

int32_t GetBlue(int32_t colour) { return (colour / 65536) & 255; }

void SplitColor(int32_t colour, float& red, float& green, float& blue) {
    const double b = std::trunc(colour / 256.0 / 256.0);
    const double g = std::trunc((colour - b * 256 * 256) / 256);
    const double r = std::trunc(colour - b * 256 * 256 - g * 256);
    red = static_cast<float>(r / 255);
    green = static_cast<float>(g / 255);
    blue = static_cast<float>(b / 255);
}

void SetGLColor(int32_t colour) {
    float red = 0, green = 0, blue = 0;
    SplitColor(colour, red, green, blue);
    glColor3f(red, green, blue);
}

int32_t TranslateColor(int32_t colour) {
    const uint32_t value = static_cast<uint32_t>(colour);
    switch (value >> 24) {
    case 0x00:  // plain RGB
    case 0x02:  // palette-relative RGB: there are no palettes, the RGB stands
        return int32_t(value & 0xFFFFFF);
    case 0x80:
        return TranslateSystemColor(int32_t(value & 0xFFFF));
    default:  // palette indices and anything else
        return kUntranslatable;
    }
}

QBrush CreateColorBrush(int32_t colour) {
    const int32_t rgb = TranslateColor(colour);
    return QBrush(QColor(GetRed(rgb), GetGreen(rgb), GetBlue(rgb)));
}

}  // namespace Colours
