/*
 * Sizes the blank window and removes its border; it has no controls.
 */
#include "stats/PopData.h"

namespace stats {

PopData::PopData() : Form("PopData") {
    Design(0, 0, 2925, 2805);
    BorderStyle.Init(forms::vbFormBorderNone);
}

PopData::~PopData() = default;

}  // namespace stats
