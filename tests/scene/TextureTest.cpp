// Textures from image files: sizes rounded to powers of two within 256, rows from the picture's
// top and each row from its right edge, formats told by content, one texture per file until it
// changes, failures remembered, and textures first wanted while a list compiles.
#include "scene/TextureCache.h"
#include "scene/TextureLoader.h"
#include "scene/TexturePixels.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Each pair is a side length followed by the power of two it must become.
struct Side {
    int32_t side, nearer;
};

class NearerPower : public testing::TestWithParam<Side> {};

TEST_P(NearerPower, HalfwayGoesDown) { EXPECT_EQ(TexturePixels::NearerPowerOfTwo(GetParam().side), GetParam().nearer); }

// 96 lies exactly halfway between 64 and 128 and goes down, while 97 goes up; 3 likewise lies
// halfway between 2 and 4. A side of 0 gives 1, so the result can serve as a texture side. 1000
// gives 1024, so the limit of 256 is not applied by this function but on the way to the upload.
INSTANTIATE_TEST_SUITE_P(Sides, NearerPower,
                         testing::Values(Side{300, 256}, Side{200, 256}, Side{1000, 1024}, Side{600, 512},
                                         Side{96, 64}, Side{97, 128}, Side{1, 1}, Side{3, 2}, Side{0, 1}));

class Textures : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no GL call runs without a
    // context.
    void SetUp() override { ASSERT_TRUE(gl_.IsValid()); }

    // A picture whose top left quarter is red and the rest blue.
    QString Picture(const char* name, int width, int height, const char* format) {
        // One red quarter makes every mirroring visible: swapping left and right or top and bottom
        // moves the red to another corner. Saving under a name already used overwrites that file,
        // which the test of changed files relies on.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
        const QString path = dir_.filePath(name);
        // The format is passed explicitly, so the extension in the name does not choose the
        // encoding and a PNG can be stored as .bmp.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Reads level 0 of whatever is bound to GL_TEXTURE_2D, so it is meaningful only after a
    // successful load, which leaves its texture bound.
    static std::array<GLint, 2> BoundSize() {
        std::array<GLint, 2> size{};
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size[0]);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size[1]);
        return size;
    }

    static GLint Bound() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return name;
    }

    GlTestContext gl_{8, 8};
    QTemporaryDir dir_;
};

TEST_F(Textures, SidesBecomePowersOfTwoOfAtMost256) {
    struct Case {
        int width, height;
        std::array<GLint, 2> uploaded;
    };
    // Each side is rounded on its own and the proportions are not kept. 300 x 200 becomes 256 x
    // 256, 1000 x 600 would round to 1024 x 512 and is limited to 256 both ways, and 40 x 130
    // becomes 32 x 128.
    for (const Case& c : {Case{300, 200, {256, 256}}, Case{1000, 600, {256, 256}}, Case{96, 96, {64, 64}},
                          Case{40, 130, {32, 128}}}) {
        const QString path = Picture(("p" + std::to_string(c.width) + ".bmp").c_str(), c.width, c.height, "BMP");
        // The loader is a temporary that is gone before the size is read, so the texture has to
        // outlive it.
        ASSERT_TRUE(TextureLoader().LoadGLTextures(path.toStdString()));
        EXPECT_EQ(BoundSize(), c.uploaded) << c.width << " x " << c.height;
    }
}

TEST_F(Textures, RowZeroIsThePicturesTopAndColumnZeroItsRightEdge) {
    const QString path = Picture("p.png", 64, 64, "PNG");
    ASSERT_TRUE(TextureLoader().LoadGLTextures(path.toStdString()));
    std::vector<uint8_t> texels(64 * 64 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    const auto texel = [&](int row, int column) {
        // Three bytes per texel, rows of 64 without padding: texel (0, 63) starts at byte 189.
        const uint8_t* p = &texels[size_t(row * 64 + column) * 3];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Columns run from the picture's right edge, so its top left corner is in the last column of
    // row 0.
    EXPECT_EQ(texel(0, 63), (std::array<int, 3>{255, 0, 0})) << "top left of the picture";
    EXPECT_EQ(texel(0, 0), (std::array<int, 3>{0, 0, 255})) << "top right";
    EXPECT_EQ(texel(63, 63), (std::array<int, 3>{0, 0, 255})) << "bottom left";
}

TEST_F(Textures, FormatIsToldByContentSoJpegAndMisnamedFilesLoad) {
    // Only success is checked, not colours, since JPEG does not keep pixels exactly.
    EXPECT_TRUE(TextureLoader().LoadGLTextures(Picture("photo.jpeg", 32, 32, "JPEG").toStdString()));
    EXPECT_TRUE(TextureLoader().LoadGLTextures(Picture("really_png.bmp", 32, 32, "PNG").toStdString()));
}

TEST_F(Textures, EachFileIsMadeOnceUntilItChanges) {
    const QString path = Picture("p.bmp", 16, 16, "BMP");
    TextureLoader loader;
    ASSERT_TRUE(loader.LoadGLTextures(path.toStdString()));
    const GLint first = Bound();
    ASSERT_TRUE(loader.LoadGLTextures(path.toStdString()));
    EXPECT_EQ(Bound(), first);
    EXPECT_EQ(TextureCache::Find()->Made(), 1);
    Picture("p.bmp", 32, 16, "BMP");  // a new size changes the file's stamp
    ASSERT_TRUE(loader.LoadGLTextures(path.toStdString()));
    EXPECT_EQ(BoundSize(), (std::array<GLint, 2>{32, 16}));
    EXPECT_EQ(TextureCache::Find()->Made(), 2);
    // This also requires the new texture to have another name than the old one, as a reused name
    // would still be a texture.
    EXPECT_FALSE(glIsTexture(GLuint(first))) << "the old texture is deleted";
}

TEST_F(Textures, FilesThatAreNoPictureFailOnceAndAreNotReadAgain) {
    const QString path = dir_.filePath("notes.bmp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    TextureLoader loader;
    EXPECT_FALSE(loader.LoadGLTextures(path.toStdString()));
    EXPECT_FALSE(loader.LoadGLTextures(path.toStdString()));
    EXPECT_FALSE(loader.LoadGLTextures(dir_.filePath("missing.bmp").toStdString()));
    EXPECT_FALSE(loader.LoadGLTextures(""));
    EXPECT_EQ(TextureCache::Find()->Made(), 0);
}

TEST_F(Textures, ATextureFirstWantedWhileCompilingIsMadeAfterwardsNotRecorded) {
    const QString path = Picture("p.bmp", 16, 16, "BMP");
    TextureLoader loader;
    const GLuint list = glGenLists(1);
    // GL_COMPILE stores commands instead of running them, and an upload made here would become
    // part of the list.
    glNewList(list, GL_COMPILE);
    EXPECT_FALSE(loader.LoadGLTextures(path.toStdString()));
    glEndList();
    TextureCache* cache = TextureCache::Find();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->Made(), 0);
    // Must come after glEndList, so that the upload runs at once. The result tells whether
    // anything was waiting, and the second call finds the queue empty.
    EXPECT_TRUE(cache->UploadPending());
    EXPECT_EQ(cache->Made(), 1);
    EXPECT_FALSE(cache->UploadPending());
    // Compiling under the same name replaces the first list; now the texture exists and the load
    // succeeds during recording.
    glNewList(list, GL_COMPILE);
    EXPECT_TRUE(loader.LoadGLTextures(path.toStdString()));
    glEndList();
    glDeleteLists(list, 1);
}

}  // namespace
