/*
 * Binds the model's fields to their names in the template and sets up the `Animal` beside it.
 */
#include "animals/animal_load.h"

#include "animals/animal.h"
#include "animals/services.h"

namespace kestrova {

void AnimalLoad::Describe(Description<AnimalLoad>& type) {
    type.Field("BodyRender", &AnimalLoad::BodyRender)
        .Field("AntlerColliderArray", &AnimalLoad::AntlerColliderArray)
        .Field("HeadTransform", &AnimalLoad::HeadTransform)
        .Field("mRadius", &AnimalLoad::mRadius)
        .Field("mHalfHeight", &AnimalLoad::mHalfHeight)
        .Field("mWidthHeight", &AnimalLoad::mWidthHeight);
}

void AnimalLoad::OnWake() {
    // `AnimalFactroy` looks for the `Animal` as soon as the template is instantiated, so it has to
    // be added on waking.
    Object().GetOrAddComponent<Animal>().SetModel(*this);
    AnimalServices::Get().AddInfraredManager(Object());
}

}  // namespace kestrova
