/*
 * Pairs the text names of a tip's three fields with their members.
 */
#include "content/data/tips_data.h"

namespace kestrova {

void TipsData::Describe(Description<TipsData>& type) {
    type.Field("Num", &TipsData::Num);
    type.Field("Content", &TipsData::Content);
    type.Field("isYable", &TipsData::isYable);
}

}  // namespace kestrova
