// The GL texture a 3D function graph shows: its image file through the scene's texture cache.
#pragma once

#include <cstdint>
#include <string>

class SurfaceTexture {
public:
    static constexpr int64_t kLargestFile = 64 * 1024 * 1024;

    // The texture name of the graph's image file (a name relative to the document's folder), made by
    // the current context's cache on first use; 0 without a context, while a list compiles, or when
    // the name is not a regular file of at most kLargestFile bytes holding a picture.
    static uint32_t Name(const std::string& fileName);
};
