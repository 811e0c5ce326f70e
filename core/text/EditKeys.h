#pragma once

// The keys a text box's KeyPress sees for its own editing commands, kept by
// every filter of typed characters: Ctrl+A selects the whole text, Ctrl+C
// copies, Ctrl+V pastes (an amount box types the pasted text through the
// same filter), Ctrl+X cuts.
namespace editkeys {

inline constexpr int kSelectAll = 1;
inline constexpr int kCopy = 3;
inline constexpr int kPaste = 22;
inline constexpr int kCut = 24;

constexpr bool isEditCommand(int keyAscii)
{
    return keyAscii == kSelectAll || keyAscii == kCopy || keyAscii == kPaste || keyAscii == kCut;
}

// A key that changes the text of an amount box once kept: a character, or
// the cut. Selecting, copying and the paste key itself change nothing (a
// paste's characters come as keys of their own).
constexpr bool changesText(int keyAscii)
{
    return keyAscii != 0 && !(isEditCommand(keyAscii) && keyAscii != kCut);
}

}  // namespace editkeys
