#pragma once

#include "platform/forms/Picture.h"

#include <QString>

// A picture from the program folder ("/images/kestrova.png"). The windows'
// pictures are decoration: a missing or unreadable file gives no picture.
forms::Picture ProgramPicture(const QString& relative);
