#pragma once

// The question a window asks before it is closed with typing not saved.
// True when the user gives the typing up (Yes); No, the default, keeps the
// window.
bool MayCloseWithoutSaving();
