// The frames captured for a video: bitmap files "Graph<n>.bmp" in the program's one temporary
// folder, numbered from 1 in the order taken. Only files written here are ever deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QImage;

class FrameStore {
public:
    // The file of frame n (from 1).
    std::string Path(int32_t n) const;
    // Writes an image as the next frame; false when the file could not be written. Counted only
    // once written: whatever stops it, count() and the files written agree.
    bool Add(const QImage& image);
    // Frames written so far.
    int32_t count() const { return int32_t(written_.size()); }
    // Deletes the frame files written here (one gone already is passed over) and starts again from 1.
    void DeleteWritten();

    // The program's one temporary folder (made on first use, removed when the program ends).
    static std::string Folder();

private:
    std::vector<std::string> written_;
};
