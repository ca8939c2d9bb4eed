// Finding a graph's texture through the cache, for regular files of bounded size only.
#include "graphs/SurfaceTexture.h"

#include "document/DocumentPaths.h"
#include "scene/TextureCache.h"

#include <QFileInfo>
#include <QString>

uint32_t SurfaceTexture::Name(const std::string& fileName) {
    if (fileName.empty()) return 0;
    const QFileInfo info(QString::fromStdString(DocumentPaths::ResolveHeld(fileName)));
    if (!info.isFile() || info.size() > kLargestFile) return 0;
    TextureCache* cache = TextureCache::ForCurrentContext();
    return cache ? cache->Texture(info.absoluteFilePath()) : 0;
}
