/*
 * Builds a layer mask from YAML by folding checked layer numbers into one set; an `except` list
 * goes back through the same reader and is then inverted.
 */
#include "engine/scene/layers.h"

namespace engine {

int ReadLayer(const DataNode& node) {
    const int layer = node.As<int>();
    if (layer < 0 || layer >= kLayerCount) node.Fail("layers run from 0 to 31");
    return layer;
}

void Codec<LayerMask>::Read(LayerMask& value, const DataNode& node, const Linker*) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        value = ~node["except"].As<LayerMask>();
    } else if (node.IsText() && node.Text() == "all") {
        value = LayerMask::All();
    } else {
        value = {};
        // The list [0, 3] gives 1 | 8 = 9.
        for (const DataNode& item : node.Items()) value = value | LayerMask{ReadLayer(item)};
    }
}

}  // namespace engine
