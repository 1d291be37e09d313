#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Gives the model that poses behind the main menu its shadow, where the scene has shadows.
class ShowAnimal final : public Component {
public:
    void OnStart() override;
};

}  // namespace kestrova
