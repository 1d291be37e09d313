#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forge/core/image.h"

namespace forge {

/// Writes a line of ASCII text with its top left corner at `corner`.
void DrawText(Image& image, std::string_view text, Vec2 corner, float height, Vec4 color = Vec4(1));

/// Labelled pictures laid out like the words of a text.
class ContactSheet {
public:
    explicit ContactSheet(int width = 1920) : width_(width) {}

    void Add(std::string label, Image picture);
    /// The next picture starts a new row.
    void EndRow() { isRowEnded_ = true; }

    Image Compose() const;

private:
    struct Entry {
        std::string label;
        Image picture;
        bool startsRow = false;
    };

    int width_;
    bool isRowEnded_ = false;
    std::vector<Entry> entries_;
};

}  // namespace forge
