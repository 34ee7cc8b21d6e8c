#pragma once

#include "converter/value_forms.h"
#include "scriptimage/controller_params.h"
#include "scriptimage/controllers.h"

namespace drunvik {

/// The form in which `controller` takes `param`; null if it does not take it.
ValueForm* findValueForm(Controller controller, Param param);

}  // namespace drunvik
