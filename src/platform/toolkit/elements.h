#pragma once

// Every kind of element.

// IWYU pragma: begin_exports
#include "platform/toolkit/animation_loader.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_input.h"
// IWYU pragma: end_exports
