#pragma once

// Gives the main window's menus the opener of the PND54 return.
void registerPnd54Windows();
