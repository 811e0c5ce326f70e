#pragma once

// Gives the main window's menu the opener of the PND1 return.
void registerPnd1Windows();
