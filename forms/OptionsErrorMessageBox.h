// The options error box of the windows: an error message box with an OK
// button, installed by the program in place of the standard-error fallback.
#pragma once

#include "common/Common_Ini.h"

namespace parlino {

class TOptionsErrorMessageBox final : public OptionsErrorBox {
 public:
  void Show(const std::string& text) override;
};

}  // namespace parlino
