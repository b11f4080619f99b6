#pragma once

#include <string>
#include <vector>

#include "gui/core/FrameDecoder.h"

namespace mojitally::TestSupport {

// A decoder of a picture whose frames are given as their delays: each frame is a plain picture
// of the given size, filled with its number. `list` stands for the file's frame list. Failing
// makes every read fail; Log notes each read ("read 0;") and rewind ("rewind;").
class ScriptedFrames : public Gui::FrameDecoder {
  public:
    ScriptedFrames(std::vector<Gui::GifFrame> list, int width, int height, std::vector<int> delays)
        : list_(std::move(list)), width_(width), height_(height), delays_(std::move(delays)) {}

    const std::vector<Gui::GifFrame>& FrameList() const override { return list_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadNextFrame() override {
        pixels_.clear();
        if (Failing || next_ >= delays_.size()) return false;
        Log += "read " + std::to_string(next_) + ";";
        pixels_.assign(size_t(width_) * size_t(height_), uint32_t(next_));
        delay_ = delays_[next_++];
        return true;
    }
    void Rewind() override {
        Log += "rewind;";
        next_ = 0;
    }
    Gui::ImageView Frame() const override {
        if (pixels_.empty()) return {};
        return {pixels_.data(), width_, height_};
    }
    int FrameDelay() const override { return delay_; }

    bool Failing = false;
    std::string Log;

  private:
    std::vector<Gui::GifFrame> list_;
    int width_;
    int height_;
    std::vector<int> delays_;
    size_t next_ = 0;
    std::vector<uint32_t> pixels_;
    int delay_ = 0;
};

}  // namespace mojitally::TestSupport
