#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace mojitally::Gui {

// Widths of texts and heights of lines measured before. Laying a text out again on every
// repaint of the animation costs more than the rest of the repaint; a host keeps one of these
// for its window.
class TextMetricsCache {
  public:
    // So many figures are kept at most: a form measures a handful of texts, but one whose texts
    // keep changing must not make the cache grow.
    static constexpr size_t Capacity = 64;

    // A font: its family, its em height and the pixel scale of the device it is measured on.
    struct Font {
        std::u16string Family;
        float Size = 0;
        float Scale = 1;
        bool operator<(const Font& other) const {
            return std::tie(Family, Size, Scale) < std::tie(other.Family, other.Size, other.Scale);
        }
    };

    // The width of `text`, measured by `measure` when it is not known yet.
    float Width(const Font& font, const std::u16string& text,
                const std::function<float()>& measure);
    // The height of a line of text, likewise.
    float LineHeight(const Font& font, const std::function<float()>& measure);

  private:
    enum class Figure { Width, LineHeight };
    struct Key {
        Font In;
        Figure What;
        std::u16string Text;
        bool operator<(const Key& other) const {
            return std::tie(In, What, Text) < std::tie(other.In, other.What, other.Text);
        }
    };
    float Find(Key key, const std::function<float()>& measure);

    std::map<Key, float> figures_;
};

}  // namespace mojitally::Gui
