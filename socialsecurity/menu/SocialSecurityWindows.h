#pragma once

// Gives the main window's menus the openers of the social-security windows.
void registerSocialSecurityWindows();
