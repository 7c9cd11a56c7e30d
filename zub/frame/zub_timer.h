#pragma once
// The timer wrapper and the test clock are shared by every program.
#include "common/zub_timer.h"
