// The error number a call raises, 0 when it raises none.
#pragma once

#include "platform/basic/Error.h"

template <typename F>
int ErrorNumberOf(F&& call) {
    try {
        call();
    } catch (const basic::Error& e) {
        return e.Number();
    }
    return 0;
}
