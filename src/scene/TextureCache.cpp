// Making and keeping the textures of a context.
#include "scene/TextureCache.h"

#include "common/UserInterface.h"
#include "scene/ContextObjects.h"
#include "scene/TexturePixels.h"

#include <GL/glu.h>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QOpenGLContext>

#include <algorithm>

namespace {

// Turns image files into GL textures, one entry per absolute path, and remakes an entry when the
// file's stamp changes. Texture answers from entries_ while the stamp matches; otherwise it calls
// Make, or queues the path in pending_ while a list compiles, for UploadPending to work off
// afterwards. Make reads, resizes and uploads the picture, and gathers scaling failures in
// failures_ until ReportFailures shows them.
constexpr GLint kSideLimit = 256;
constexpr const char* kScaleFailure = "ValidateTextureSize : gluScaleImage failure";

// Scales the pixels down (or up) to power-of-two sides within the limit; false when GLU failed,
// which leaves them unchanged.
bool ScaleImg(TexturePixels::Pixels& pixels) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A value still at 0 means GL gave no answer; the pixels then keep their size.
    if (maxSize <= 0) return true;
    const GLint limit = std::min(kSideLimit, maxSize);
    // FromImage has already made the sides powers of two, so with a limit of 256 a picture of 1024
    // by 128 becomes 256 by 128.
    const int32_t width = TexturePixels::CeilPowerOfTwo(pixels.width, limit);
    const int32_t height = TexturePixels::CeilPowerOfTwo(pixels.height, limit);
    if (width == pixels.width && height == pixels.height) return true;
    std::vector<uint8_t> scaled(size_t(width) * size_t(height) * 3);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are packed without padding. Under the default alignment of 4, a row 2 pixels wide would
    // be taken as 8 bytes instead of 6. The push and pop give the caller its settings back.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const GLint result = gluScaleImage(GL_RGB, pixels.width, pixels.height, GL_UNSIGNED_BYTE, pixels.data.data(),
                                       width, height, GL_UNSIGNED_BYTE, scaled.data());
    glPopClientAttrib();
    if (result != 0) return false;
    pixels.width = width;
    pixels.height = height;
    pixels.data = std::move(scaled);
    return true;
}

}  // namespace

TextureCache::TextureCache(QOpenGLContext* context) : QObject(context) {}

TextureCache::~TextureCache() {
    // Names mean something only in their own context; deleting them under another could hit that
    // one's textures.
    if (QOpenGLContext::currentContext() != parent()) return;  // the names go with the context
    for (const auto& [path, entry] : entries_)
        if (entry.name != 0) glDeleteTextures(1, &entry.name);
}

TextureCache* TextureCache::Find() { return ContextObjects::Find<TextureCache>(); }

TextureCache* TextureCache::ForCurrentContext() {
    if (TextureCache* cache = Find()) return cache;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? new TextureCache(context) : nullptr;  // owned by the context
}

std::string TextureCache::Stamp(const QString& path) {
    const QFileInfo info(path);
    // The empty stamp of an absent file matches the one Make stored for it, so the file is not
    // tried again until it appears.
    if (!info.exists()) return {};
    return std::to_string(info.lastModified().toMSecsSinceEpoch()) + ":" + std::to_string(info.size());
}

GLuint TextureCache::Texture(const QString& fileName) {
    if (fileName.isEmpty()) return 0;
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const std::string stamp = Stamp(path);
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->second.stamp == stamp) return found->second.name;
    // An entry whose file has changed is not used here either: 0 comes back until the texture is
    // remade.
    if (ContextObjects::Compiling()) {
        pending_.insert(path);
        return 0;
    }
    Make(path, stamp);
    return entries_[path].name;
}

bool TextureCache::UploadPending() {
    const std::set<QString> pending = std::move(pending_);
    // A moved-from set is valid but not certain to be empty.
    pending_.clear();
    for (const QString& path : pending) Make(path, Stamp(path));
    return !pending.empty();
}

void TextureCache::Make(const QString& path, const std::string& stamp) {
    Entry& entry = entries_[path];
    if (entry.name != 0) glDeleteTextures(1, &entry.name);
    // Stored with name 0 before the file is read, so an unreadable picture is remembered and not
    // read again until its stamp changes.
    entry = Entry{stamp, 0};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull() || image.width() < 1 || image.height() < 1) return;
    TexturePixels::Pixels pixels = TexturePixels::FromImage(image);
    if (!ScaleImg(pixels)) failures_.emplace_back(kScaleFailure);
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, pixels.width, pixels.height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data.data());
    glPopClientAttrib();
    // GL's default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    ++made_;
}

void TextureCache::ReportFailures(UserInterface& ui) {
    const std::vector<std::string> failures = std::move(failures_);
    // Emptied before the first box opens, so a report started meanwhile would not repeat these
    // texts.
    failures_.clear();
    for (const std::string& text : failures) ui.MsgBox(text, UserInterface::OkOnly, "");
}
