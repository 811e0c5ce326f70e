#pragma once

#include "platform/vb/Picture.h"

namespace forms {

// The controls hold the run time's pictures (an image control's, a picture
// box's, a window's icon): LoadPicture's result, as the windows name it.
using vb::LoadPicture;
using vb::Picture;

}  // namespace forms
