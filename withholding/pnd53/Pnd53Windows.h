#pragma once

// Gives the main window's menus the opener of the PND53 return.
void registerPnd53Windows();
