#pragma once

#include "platform/forms/Constants.h"
#include "platform/forms/Container.h"
#include "platform/forms/Event.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace forms {

class Form;

// The base of every control: a thin object over one Qt widget, with the
// properties and events the windows' code uses, in the original's terms.
//
// Positions and sizes are twips (15 to a pixel) relative to the container;
// colours are OLE colours (&H00BBGGRR or a system colour &H800000nn); fonts
// are the original's names, drawn through the font substitution table.
//
// A control is declared as a member of its window, after its container:
//     forms::Frame Frame1{*this, "Frame1"};
//     forms::TextBox txtName{Frame1, "txtName"};
// and placed in the window's constructor: `txtName.Move(1200, 240, 2000, 315);`.
//
// Events common to every control with a widget are raised here:
// GotFocus/LostFocus when the focus moves between controls (not when the
// whole window is switched), KeyDown/KeyPress/KeyUp (KeyPress gets the
// character code, code page 874; setting it to 0 drops the key, setting it
// to another code types that character instead), MouseDown/MouseUp with
// button, shift state and position in twips. The window's KeyPreview and
// default and cancel buttons act before the control's own key events (see
// Form).
//
// Writing a control of one's own (the report viewer): derive, create the
// widget as a child of parentWidget() in the constructor, then attach() it.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The kind's name as the run time's TypeName gives it ("TextBox").
    virtual QString TypeName() const = 0;

    const QString& Name() const { return m_name; }
    // The index within its control array; -1 for a control outside one.
    int Index() const { return m_index; }
    Form& Parent() const { return *m_form; }
    Container& container() const { return *m_container; }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int twips) { Move(twips, m_top, m_width, m_height); }
    void setTop(int twips) { Move(m_left, twips, m_width, m_height); }
    void setWidth(int twips) { Move(m_left, m_top, twips, m_height); }
    void setHeight(int twips) { Move(m_left, m_top, m_width, twips); }
    // A negative width or height keeps the present one.
    virtual void Move(int left, int top, int width = -1, int height = -1);

    bool Visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    // The control's own setting: a control in a disabled frame still reads
    // its own value, though it takes no input.
    bool Enabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);

    const QString& Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    const QString& ToolTipText() const { return m_toolTip; }
    virtual void setToolTipText(const QString& text);

    // Tab order: by declaration unless set.
    int TabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);
    bool TabStop() const { return m_tabStop; }
    void setTabStop(bool stop);
    // Whether Enter pressed as Tab stops here (TabToNextEnterStop); Tab
    // stops wherever TabStop says.
    virtual bool enterStop() const { return true; }
    bool CausesValidation() const { return m_causesValidation; }
    void setCausesValidation(bool causes) { m_causesValidation = causes; }

    qint32 BackColor() const;
    virtual void setBackColor(qint32 oleColor);
    qint32 ForeColor() const;
    virtual void setForeColor(qint32 oleColor);

    QString FontName() const;
    double FontSize() const;
    bool FontBold() const { return m_fontBold; }
    bool FontItalic() const { return m_fontItalic; }
    bool FontUnderline() const { return m_fontUnderline; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);

    // Raises error 5 when the control is hidden or disabled, as the run time does.
    virtual void SetFocus();
    // 0 brings the control in front of its siblings, 1 sends it behind.
    void ZOrder(int position = 0);
    void Refresh();
    // True while the control holds the keyboard focus.
    bool HasFocus() const;

    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&, int> KeyDown;  // KeyCode, Shift
    Event<int&> KeyPress;      // KeyAscii
    Event<int&, int> KeyUp;    // KeyCode, Shift
    Event<int, int, float, float> MouseDown;  // Button, Shift, X, Y (twips)
    Event<int, int, float, float> MouseUp;
    Event<> Click;
    Event<> DblClick;

protected:
    // `name` is the control's name in its window ("txtFieldData" for every
    // element of that array).
    Control(Container& container, const QString& name);

    // The widget that the control's own widget must be a child of.
    QWidget* parentWidget() const;
    // Takes ownership of the control's widget and applies the properties
    // set so far. Called once by the derived constructor.
    void attach(QWidget* widget);
    // Swaps the widget for another of a different kind (a text box becoming
    // multi-line), keeping position, visibility, colours and font.
    void replaceWidget(QWidget* widget);
    QWidget* widget() const;
    // Further widgets inside the control that take the focus or the mouse
    // (the edit field of a combo box, the viewport of a grid).
    void watch(QWidget* inner);

    // Hooks of the event routing; the defaults raise the events above.
    // Return true to swallow the Qt event.
    // Positions are twips within the control.
    virtual bool onMousePress(int button, int shift, float x, float y);
    virtual bool onMouseRelease(int button, int shift, float x, float y);
    virtual bool onMouseDoubleClick(int button, int shift, float x, float y);
    virtual void onFocusIn();
    virtual void onFocusOut();
    // The mouse moved over the control with a button held.
    virtual bool onMouseDrag() { return false; }
    // The focus came back to the control with its window (no GotFocus).
    virtual void onFocusReturned() {}
    // A paste (Ctrl+V, Shift+Insert, the context menu) is typed key by key
    // through the window's KeyPress, as though the user typed the text.
    virtual bool pastesAsTyped() const { return false; }
    // Around a paste typed key by key: a control that tells of keys it did
    // not take tells once, of the whole paste, at its end.
    virtual void pasteTypingBegins() {}
    virtual void pasteTypingEnds() {}
    // A key about to be typed (one the KeyPress handlers kept) that the
    // control refuses itself, telling the user why where it is typed (a
    // letter in a figure box): true drops it.
    virtual bool refusesTyped(const QString&) { return false; }
    // A paste the control refuses whole before any of it is typed, telling
    // the user why (a count that would be another count): true drops it.
    virtual bool refusesPaste(const QString&) { return false; }
    // Types `text` as though the user had typed it (KeyPress replaced the
    // character). The default sends the key on to the widget.
    virtual void typeReplacement(QWidget* target, const QString& text);
    // A default or cancel button, or a multi-line text box, keeps Enter to itself.
    virtual bool wantsEnterKey() const { return false; }
    // Tab (forward) or Shift+Tab pressed in the control: true when the
    // control kept it, so the focus does not move on. The default hands it
    // to the control that keeps this one's Tab (setTabKeeper), else lets
    // the focus move.
    virtual bool keepTab(bool forward);
    // From now on `keeper` decides what Tab and Shift+Tab in `control` do
    // (a grid for the editors laid over its cells); nullptr: nobody.
    static void setTabKeeper(Control& control, Control* keeper) { control.m_tabKeeper = keeper; }
    // Runs when the window loads, before its Load event (data controls open
    // their records then).
    virtual void beforeFormLoad() {}

    // Applies colour and font settings to the widget; derived controls that
    // draw colours on another role override.
    virtual void applyColors();
    void applyFont();

private:
    // The focus is on this control's widget or on one inside it.
    bool holdsFocus() const;
    friend class Form;
    friend class ControlArrayBase;
    friend class KeyRouter;
    friend QWidget* qtWidget(const Control& control);

    void applyGeometry();

    Container* m_container;
    Form* m_form;
    QString m_name;
    int m_index = -1;
    QPointer<QWidget> m_widget;
    Control* m_tabKeeper = nullptr;
    QString m_tag;
    QString m_toolTip;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_tabIndex = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_tabStop = true;
    bool m_causesValidation = true;
    bool m_hasBackColor = false;
    bool m_hasForeColor = false;
    bool m_hasFont = false;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontUnderline = false;
    bool m_sized = false;
    qint32 m_backColor = 0;
    qint32 m_foreColor = 0;
    QString m_fontName;
    double m_fontSize = 0;
};

}  // namespace forms
