// Moved to forms/, the Qt library the translator and the configuration
// center share.
#pragma once

#include "forms/UiText.h"
