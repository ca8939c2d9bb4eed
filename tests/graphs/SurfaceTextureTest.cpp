// A graph's texture comes through the context's texture cache, made once, and only from a regular
// file of bounded size; without it the graph is drawn untextured.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "graphs/SurfaceTexture.h"
#include "scene/TextureCache.h"
#include "support/GlTestContext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which files SurfaceTexture::Name turns into a texture name, with 0 meaning none, and when
// a graph's drawing carries that name. Pictures are written to a temporary folder that goes away
// with the fixture, and a small context is present because texture names belong to one.
class SurfaceTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        ASSERT_TRUE(folder_.isValid());
        Doc().Reset();
    }
    void TearDown() override { Doc().Reset(); }

    std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }

    GlTestContext gl_{16, 16};
    QTemporaryDir folder_;
};

// The refused files come first, so the cache's count can be checked at 0 before the one good
// picture raises it to 1.
TEST_F(SurfaceTextureTest, OnlyARegularFileOfBoundedSizeIsLoaded) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(Path("small.png"))));
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.png"));
    // a picture too, past the bound: the image, then zeros up to the size (sparse: no disk used)
    ASSERT_TRUE(picture.save(QString::fromStdString(Path("big.png"))));
    QFile big(QString::fromStdString(Path("big.png")));
    ASSERT_TRUE(big.open(QIODevice::ReadWrite));
    // One byte past the largest size allowed, so the test follows the constant if it changes.
    ASSERT_TRUE(big.resize(SurfaceTexture::kLargestFile + 1));
    big.close();

    EXPECT_EQ(SurfaceTexture::Name(Path("folder.png")), 0u);
    EXPECT_EQ(SurfaceTexture::Name(Path("big.png")), 0u);
    EXPECT_EQ(SurfaceTexture::Name(Path("missing.png")), 0u);
    EXPECT_EQ(SurfaceTexture::Name(""), 0u);
    TextureCache* cache = TextureCache::Find();
    // No cache at all is as good as an empty one, since none needs to exist before a texture is
    // wanted.
    EXPECT_TRUE(cache == nullptr || cache->Made() == 0) << "nothing refused reaches the cache";

    const uint32_t name = SurfaceTexture::Name(Path("small.png"));
    EXPECT_NE(name, 0u);
    // The second request returns the same name, and the count of 1 below shows it was not made
    // again.
    EXPECT_EQ(SurfaceTexture::Name(Path("small.png")), name);
    ASSERT_NE(TextureCache::Find(), nullptr);
    EXPECT_EQ(TextureCache::Find()->Made(), 1) << "made once, through the cache";
}

TEST_F(SurfaceTextureTest, TheDrawingNamesTheTextureOfAShownOne) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(Path("t.png"))));
    CSurface g = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "0", 2, 2, "-1", "1", "-1", "1", 4, 0, 0xFF, 0, 3, 2});
    g.FunForm = 2;
    g.DrawMode = 1;
    g.TexName = Path("t.png");
    ASSERT_TRUE(g.GetPoints());
    // A valid TexName alone is not enough; ShowTex decides whether the drawing names it.
    EXPECT_EQ(g.DrawingNow().texture, 0u) << "not shown";
    g.ShowTex = true;
    EXPECT_NE(g.DrawingNow().texture, 0u);
    // Nothing of this name was made in this test's folder, so the drawing falls back to 0 although
    // ShowTex is still on.
    g.TexName = Path("folder");
    EXPECT_EQ(g.DrawingNow().texture, 0u);
}

}  // namespace
