#pragma once

#include "platform/forms/Constants.h"
#include "platform/forms/Container.h"
#include "platform/forms/Event.h"
#include "platform/forms/Picture.h"
#include "platform/vb/Variant.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace forms {

class Control;
class ControlArrayBase;
template <class T>
class ControlArray;
class MDIForm;

// A window: the main window's child, a dialog, or a top-level window.
//
// HOW A WINDOW IS WRITTEN (one way for every window):
//
//   The layout is code, not a designer file. A window is a class derived
//   from Form (or MDIForm for the main window). Its controls are members,
//   each declared after the container it sits in; control arrays are
//   ControlArray members. The constructor places them, in twips as the
//   original layout gives them and in tab order, sets their design-time
//   properties, then wires the events:
//
//     class frmCustomer : public forms::Form {
//     public:
//         frmCustomer();
//         forms::Label lblTitle{*this, "lblTitle"};
//         forms::Frame Frame1{*this, "Frame1"};
//         forms::ControlArray<forms::TextBox> txtFieldData{Frame1, "txtFieldData"};
//         ...
//     };
//
//     frmCustomer::frmCustomer() : Form("frmCustomer")
//     {
//         // Layout
//         setMDIChild(true);
//         Move(0, 0, 9600, 6000);
//         lblTitle.Move(120, 120, 9000, 375);
//         lblTitle.setCaption(QStringLiteral(" ข้อมูลลูกค้า"));
//         txtFieldData.add(0).Move(1800, 360, 1215, 315);
//         // Events
//         Load = [this] { Form_Load(); };
//         txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { ... });
//     }
//
//   Layout and behaviour stay apart: the constructor holds the layout and
//   the wiring only; every handler is a member function named as in the
//   original (Form_Load, txtFieldData_Change). Windows see only our
//   controls and their properties: no Qt type appears in a window's code.
//
// LIFETIME: create windows through Default<T>() (the one instance a menu
// entry shows; a closed one comes back new) or New<T>() (a fresh instance,
// as for each report viewer), both in FormRegistry.h; both raise Initialize
// after the constructor, and the run time deletes the window after it is
// unloaded. Load(form) raises Load once; Show loads when needed;
// Unload(form) raises QueryUnload and Unload (either may cancel) and hides
// the window.
//
// EVENTS, in the order the original raises them: Initialize, Load, (shown)
// Resize, Activate. Activate runs at every activation: for a child of the
// main window, each time it becomes the active child, its first showing
// included; for other windows, each time they become the active window.
// Keys: with KeyPreview on, the window's KeyDown, KeyPress and KeyUp run
// before the focused control's; with it off, they run only while the
// window itself has the focus (no control holds it). Enter clicks the
// default button and Esc the cancel button, before any key event.
//
// PUBLIC MEMBERS reached late-bound (by name, their absence tolerated by
// the caller) are published with publishProperty / publishMethod and
// reached with CallByName; other windows call ordinary public members.
class Form : public Container {
public:
    explicit Form(const QString& name);
    ~Form() override;

    Form& form() override { return *this; }

    const QString& Name() const { return m_name; }
    QString Caption() const;
    void setCaption(const QString& caption);
    const Picture& Icon() const { return m_icon; }
    void setIcon(const Picture& icon);
    const QString& Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Outer position and size in twips, frame and caption included, as the
    // original's; ScaleWidth/ScaleHeight are the inside.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips) { Move(twips, Top()); }
    void setTop(int twips) { Move(Left(), twips); }
    void setWidth(int twips) { Move(Left(), Top(), twips); }
    void setHeight(int twips) { Move(Left(), Top(), Width(), twips); }
    void Move(int left, int top, int width = -1, int height = -1);
    int ScaleWidth() const;
    int ScaleHeight() const;

    int WindowState() const;
    void setWindowState(int state);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    bool ControlBox() const { return m_controlBox; }
    void setControlBox(bool on);
    bool MinButton() const { return m_minButton; }
    void setMinButton(bool on);
    bool MaxButton() const { return m_maxButton; }
    void setMaxButton(bool on);
    int StartUpPosition() const { return m_startUpPosition; }
    void setStartUpPosition(int position) { m_startUpPosition = position; }
    bool ShowInTaskbar() const { return m_showInTaskbar; }
    void setShowInTaskbar(bool show);
    bool Topmost() const { return m_topmost; }
    void setTopmost(bool topmost);
    // Opacity from 0 (clear) to 255 (solid), as a layered window's alpha.
    int Opacity() const { return m_opacity; }
    void setOpacity(int alpha);
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // While a KeyDown of the window or of one of its controls runs: true
    // when the key was down already and the keyboard repeats it.
    bool KeyRepeats() const { return m_keyRepeats; }
    bool MDIChild() const { return m_mdiChild; }
    void setMDIChild(bool on) { m_mdiChild = on; }
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 oleColor);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool Visible() const;
    void setVisible(bool visible);

    bool IsLoaded() const { return m_loaded; }
    // Shows the window, loading it first. vbModal waits until the window is
    // hidden or unloaded; `owner` is the window it belongs to (centring,
    // staying in front).
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    void SetFocus();
    void ZOrder(int position = 0);
    void Refresh();
    bool IsModal() const { return m_modalDepth > 0; }

    // The control holding the focus, or none.
    Control* ActiveControl() const;
    // Every control in creation order, array elements included.
    const std::vector<Control*>& Controls() const { return m_controls; }
    // A control outside the arrays by name, letter case ignored; none when absent.
    Control* control(const QString& name) const;
    template <class T>
    T* control(const QString& name) const
    {
        return dynamic_cast<T*>(control(name));
    }
    // A control array by name, letter case ignored; none when absent.
    ControlArrayBase* controlArray(const QString& name) const;
    template <class T>
    ControlArray<T>* controlArray(const QString& name) const
    {
        return dynamic_cast<ControlArray<T>*>(controlArray(name));
    }

    // Late-bound public members.
    enum CallType { vbMethod = 1, vbGet = 2, vbLet = 4 };
    using Getter = std::function<vb::Variant()>;
    using Setter = std::function<void(const vb::Variant&)>;
    using Method = std::function<vb::Variant(const std::vector<vb::Variant>&)>;
    void publishProperty(const QString& name, Getter get, Setter let = {});
    void publishMethod(const QString& name, Method method);
    // Raises 438 when the window has no such member (letter case ignored).
    vb::Variant CallByName(const QString& member, CallType type,
                           const std::vector<vb::Variant>& args = {});
    bool HasMember(const QString& member) const;

    Event<> Initialize;
    Event<> Load;
    Event<> Activate;
    Event<> Deactivate;
    Event<> Resize;
    Event<int&, int> QueryUnload;  // Cancel, UnloadMode
    Event<int&> Unload;            // Cancel
    Event<> Terminate;
    Event<int&, int> KeyDown;  // KeyCode, Shift
    Event<int&> KeyPress;      // KeyAscii
    Event<int&, int> KeyUp;    // KeyCode, Shift
    Event<> Click;
    Event<> DblClick;

protected:
    // The main window passes its kind.
    Form(const QString& name, bool isMdiForm);
    // Space at the top of the window's inside taken by a menu bar, in pixels.
    int menuBarHeight() const;
    // Lays the aligned controls (toolbars, status bars) along the edges;
    // the main window also places its child-window area. Returns the inside
    // left between them, in pixels.
    virtual void layoutClient();

private:
    friend class Control;
    friend class ControlArrayBase;
    friend class FormRegistry;
    friend class MDIForm;
    friend class KeyRouter;
    friend class FormWidget;
    friend class CommandButton;
    friend class AlignedControl;
    friend class Menu;
    friend class TextBox;
    friend QWidget* qtWidget(const Form& form);
    friend void Load(Form& form);
    friend bool Unload(Form& form, int unloadMode);
    class Impl;

    void doLoad();
    bool doUnload(int unloadMode);

    QWidget* containerWidget() override;
    // The window's menu bar, made when the first menu is.
    QMenuBar* menuBar();
    void registerControl(Control* control);
    void unregisterControl(Control* control);
    void registerArray(ControlArrayBase* array);
    void unregisterArray(ControlArrayBase* array);
    void tabOrderChanged() { m_tabOrderDirty = true; }
    // Routes the focus, key and mouse events of a control's widget.
    void watchWidget(QWidget* widget, Control* control);
    void unwatchWidgets(Control* control);
    // Gives the focus to the window itself (no control holds it).
    void focusSelf();
    // A press on a part of the window that takes no focus (its toolbar, a
    // label, a frame, the bare window) walks up to the window's own widget,
    // which would take the focus from the control holding it. The control
    // keeps it instead, as if it had never left: `leaving` is noted when
    // the window's own widget took the focus from it by that press (true),
    // and giveFocusBack returns it there, raising neither LostFocus nor
    // GotFocus.
    bool keepsFocusFromPress(QWidget* leaving);
    void giveFocusBack();
    void applyTabOrder();
    void setDefaultButton(Control* button, bool on);
    void setCancelButton(Control* button, bool on);
    // Key events of a control, with the window's preview and its default
    // and cancel buttons; true when the key is used up.
    bool routeKeyPress(Control* control, QWidget* target, int keyCode, int keyAscii, int shift, bool repeat);
    // Types `text` into `control` key by key, each through the preview and
    // the control's KeyPress as a typed key is; the clipboard's text for a
    // paste into a box that takes it so.
    void typeAsKeys(Control& control, QWidget* target, const QString& text);
    void pasteAsTyped(Control& control, QWidget* target);
    void routeKeyRelease(Control* control, int keyCode, int shift);
    // Key events while the window itself holds the focus.
    bool ownKeyPress(int keyCode, int keyAscii, int shift, bool repeat);
    bool pressButtonFor(Control* focused, int keyCode);
    void ownKeyRelease(int keyCode, int shift);

    void applyWindowFlags();
    void placeAtFirstShow(Form* owner);
    void raiseActivate();
    void raiseDeactivate();
    // The window becomes the active top-level window (the main window's
    // active child): the one that was is deactivated, this one activated.
    void becomeActiveWindow();
    void becomeActiveChild();
    void clientResized();
    void raiseResizeIfChanged();
    bool runQueryUnload(int mode);
    // Unload, and when nobody cancels, the window goes.
    bool runUnload();
    void finishUnload();
    void showWidget();

    QString m_name;
    QString m_tag;
    Picture m_icon;
    std::unique_ptr<Impl> d;
    std::vector<Control*> m_controls;
    std::vector<ControlArrayBase*> m_arrays;
    Control* m_focusControl = nullptr;
    // The widget a press on the window's bare parts took the focus from.
    QPointer<QWidget> m_focusBack;
    Control* m_defaultButton = nullptr;
    Control* m_cancelButton = nullptr;
    int m_borderStyle = vbSizable;
    int m_startUpPosition = vbStartUpWindowsDefault;
    int m_opacity = 255;
    int m_modalDepth = 0;
    int m_pendingState = vbNormal;
    qint32 m_backColor = vbButtonFace;
    bool m_isMdiForm = false;
    bool m_mdiChild = false;
    bool m_controlBox = true;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_showInTaskbar = true;
    bool m_topmost = false;
    bool m_keyPreview = false;
    bool m_keyRepeats = false;
    bool m_enabled = true;
    bool m_loaded = false;
    bool m_everShown = false;
    bool m_active = false;
    bool m_unloading = false;
    bool m_tabOrderDirty = false;
    bool m_resizeRaised = false;
};

// The Load statement: raises Load the first time (a window that unloads
// itself in its Load stays unloaded); the window stays hidden.
void Load(Form& form);
// The Unload statement: QueryUnload, then Unload, then the window is hidden
// and forgotten (a window made by Default or New is deleted soon after).
// False when a handler cancelled.
bool Unload(Form& form, int unloadMode = vbFormCode);

}  // namespace forms
