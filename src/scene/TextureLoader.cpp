// Binding the cached texture of an image file.
#include "scene/TextureLoader.h"

#include "scene/TextureCache.h"

#include <QString>

// Looks up a file's texture in the current context's cache and binds it; without a context or a
// texture name it binds nothing and returns false.
bool TextureLoader::LoadGLTextures(const std::string& fileName) {
    TextureCache* cache = TextureCache::ForCurrentContext();
    if (!cache) return false;
    const GLuint name = cache->Texture(QString::fromStdString(fileName));
    if (name == 0) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    return true;
}
