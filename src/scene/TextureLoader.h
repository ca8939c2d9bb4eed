// Texture loading for the face renderers: binds the texture of an image file (BMP, JPEG, GIF or any
// picture Qt reads, told by content) to GL_TEXTURE_2D of the current context. Pixel rows run from
// the picture's top edge, each from its right edge; sides are powers of two of at most 256.
#pragma once

#include <string>

class TextureLoader {
public:
    // True when the texture was bound. A texture first wanted while the scene list compiles is
    // made after the compilation, which then runs again; this call gives false meanwhile.
    bool LoadGLTextures(const std::string& fileName);
};
