// The control model's text alignment codes as Qt's.
#pragma once

#include <Qt>

#include "platform/forms/Types.h"

namespace desktop {

inline Qt::Alignment HorizontalAlignment(int alignment) {
    switch (alignment) {
        case forms::vbRightJustify:
            return Qt::AlignRight;
        case forms::vbCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// A check box's or option button's Alignment: right-justified puts the box after the caption.
inline Qt::LayoutDirection ButtonDirection(int alignment) {
    return alignment == forms::vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace desktop
