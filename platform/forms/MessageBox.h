#pragma once

#include <memory>

class QMessageBox;
class QWidget;

namespace vb {
struct MsgBoxRequest;
enum MsgBoxResult : int;
}  // namespace vb

namespace forms {

// Draws the run time's message boxes (vb::MsgBox) as windows: buttons,
// icon, default button and title as the style asks. Called once at start.
void InstallMessageBoxWindow();

// The window of a request, not yet shown: its buttons in the run time's
// order, the default one, Esc on Cancel (or on the only button), the icon,
// the title and the prompt as they stand. A prompt too long for the screen
// scrolls inside the box (MessageBoxWindow).
std::unique_ptr<QMessageBox> createMessageBox(const vb::MsgBoxRequest& request, QWidget* parent = nullptr);
// The answer of a box the user closed.
vb::MsgBoxResult answerOf(const QMessageBox& box, const vb::MsgBoxRequest& request);
// A request's box shown in front of the active window until the user
// closes it, which then has the keys again; the user's answer.
vb::MsgBoxResult runMessageBox(const vb::MsgBoxRequest& request);

}  // namespace forms
