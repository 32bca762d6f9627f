// Moved to common/ so that the configuration center reads the same files.
#pragma once

#include "common/RecordFile.h"
