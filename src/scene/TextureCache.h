// Textures of one GL context, made once per image file (path, modification time and size) and
// kept until the file changes or the context goes. A texture wanted while the scene list is being
// compiled is made after the compilation, so that its upload is not recorded into the list; the
// list is then compiled again. Failures are reported once, after compilation.
#pragma once

#include <GL/gl.h>
#include <QObject>
#include <QString>

#include <map>
#include <set>
#include <string>
#include <vector>

class QOpenGLContext;
class UserInterface;

class TextureCache : public QObject {
public:
    // The cache of the current context, or null; ForCurrentContext makes it on first use.
    static TextureCache* Find();
    static TextureCache* ForCurrentContext();

    // The texture name of the image file, 0 when it has none yet (queued while compiling) or
    // cannot be read as a picture.
    GLuint Texture(const QString& fileName);

    // Makes the textures wanted during the last compilation; true when any was made.
    bool UploadPending();
    // Shows each failure not shown before.
    void ReportFailures(UserInterface& ui);

    // Textures made so far (for tests and diagnostics).
    int Made() const { return made_; }

    ~TextureCache() override;

private:
    struct Entry {
        std::string stamp;  // modification time and size of the file it was made from
        GLuint name = 0;    // 0: the file is not a picture
    };

    explicit TextureCache(QOpenGLContext* context);
    static std::string Stamp(const QString& path);
    void Make(const QString& path, const std::string& stamp);

    std::map<QString, Entry> entries_;
    std::set<QString> pending_;
    std::vector<std::string> failures_;
    int made_ = 0;
};
