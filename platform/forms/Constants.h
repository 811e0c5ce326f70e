#pragma once

#include <QtGlobal>

namespace forms {

// The forms run time's named values, with the numbers the windows' code
// was written against.

// Show
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Form.WindowState
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Form.BorderStyle
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;

// Form.StartUpPosition
inline constexpr int vbStartUpManual = 0;
inline constexpr int vbStartUpOwner = 1;
inline constexpr int vbStartUpScreen = 2;
inline constexpr int vbStartUpWindowsDefault = 3;

// QueryUnload's UnloadMode
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // Unload from code
inline constexpr int vbAppWindows = 2;
inline constexpr int vbAppTaskManager = 3;
inline constexpr int vbFormMDIForm = 4;      // the main window is closing
inline constexpr int vbFormOwner = 5;

// MDIForm.Arrange
inline constexpr int vbCascade = 0;
inline constexpr int vbTileHorizontal = 1;
inline constexpr int vbTileVertical = 2;
inline constexpr int vbArrangeIcons = 3;

// Align of toolbars, status bars and picture boxes
inline constexpr int vbAlignNone = 0;
inline constexpr int vbAlignTop = 1;
inline constexpr int vbAlignBottom = 2;
inline constexpr int vbAlignLeft = 3;
inline constexpr int vbAlignRight = 4;

// Alignment of text boxes and labels
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// CheckBox.Value
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// ComboBox.Style
inline constexpr int vbComboDropdown = 0;
inline constexpr int vbComboSimple = 1;
inline constexpr int vbComboDropdownList = 2;

// Mouse buttons and shift state of mouse and key events
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Key codes of KeyDown and KeyUp (the Windows virtual-key numbers) and
// the character codes of KeyPress that the windows test.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKey0 = 48;
inline constexpr int vbKeyA = 65;
inline constexpr int vbKeyNumpad0 = 96;
inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyF2 = 113;
inline constexpr int vbKeyF3 = 114;
inline constexpr int vbKeyF4 = 115;
inline constexpr int vbKeyF5 = 116;
inline constexpr int vbKeyF6 = 117;
inline constexpr int vbKeyF7 = 118;
inline constexpr int vbKeyF8 = 119;
inline constexpr int vbKeyF9 = 120;
inline constexpr int vbKeyF10 = 121;
inline constexpr int vbKeyF11 = 122;
inline constexpr int vbKeyF12 = 123;

// Colours are OLE colours: &H00BBGGRR, or a system colour &H800000nn.
inline constexpr qint32 RGB(int red, int green, int blue)
{
    return qint32((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
inline constexpr qint32 vbBlack = 0x000000;
inline constexpr qint32 vbWhite = 0xFFFFFF;
inline constexpr qint32 vbRed = 0x0000FF;
inline constexpr qint32 vbGreen = 0x00FF00;
inline constexpr qint32 vbBlue = 0xFF0000;
inline constexpr qint32 vbYellow = 0x00FFFF;
inline constexpr qint32 vbScrollBars = qint32(0x80000000);
inline constexpr qint32 vbDesktop = qint32(0x80000001);
inline constexpr qint32 vbActiveTitleBar = qint32(0x80000002);
inline constexpr qint32 vbWindowBackground = qint32(0x80000005);
inline constexpr qint32 vbWindowFrame = qint32(0x80000006);
inline constexpr qint32 vbMenuText = qint32(0x80000007);
inline constexpr qint32 vbWindowText = qint32(0x80000008);
inline constexpr qint32 vbHighlight = qint32(0x8000000D);
inline constexpr qint32 vbHighlightText = qint32(0x8000000E);
inline constexpr qint32 vbButtonFace = qint32(0x8000000F);
inline constexpr qint32 vbButtonShadow = qint32(0x80000010);
inline constexpr qint32 vbGrayText = qint32(0x80000011);
inline constexpr qint32 vbButtonText = qint32(0x80000012);
inline constexpr qint32 vbInfoText = qint32(0x80000017);
inline constexpr qint32 vbInfoBackground = qint32(0x80000018);

}  // namespace forms
