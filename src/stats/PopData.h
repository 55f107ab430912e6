// A blank borderless window kept in the placement list; nothing shows it.
#pragma once

#include "platform/forms/Form.h"

namespace stats {

class PopData : public forms::Form {
  public:
    PopData();
    ~PopData() override;
};

}  // namespace stats
