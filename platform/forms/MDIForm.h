#pragma once

#include "platform/forms/Form.h"

class QMdiArea;
class QMdiSubWindow;
class QRect;
class QSize;

namespace forms {

// The main window: the frame every child window (MDIChild) opens in, with
// the menu bar, toolbar and status bar around the children's area. One per
// run. Unloading it asks each child first (QueryUnload with vbFormMDIForm),
// then unloads the children, then itself.
//
// Every child lies wholly inside the area, its caption and close box in
// sight (ChildPlacement.h): a new one opens a caption step below and right
// of the one opened before, a cascade does the same for all, and a child
// bigger than the area gets the area's size. A child laid out at fixed
// places (no Resize handler) then scrolls its inside; one with a Resize
// handler lays itself out to what it gets. Ctrl+F4 closes the active child
// as its close box does.
class MDIForm : public Form {
public:
    explicit MDIForm(const QString& name);
    ~MDIForm() override;

    // vbCascade, vbTileHorizontal, vbTileVertical, vbArrangeIcons.
    void Arrange(int arrangement);
    // The active child window, or none.
    Form* ActiveForm() const;
    // Loaded child windows, in the order they opened.
    std::vector<Form*> Children() const;
    // Asks each child in turn whether it may close (QueryUnload with
    // `unloadMode`), unloading none; false at the first that refuses, and
    // those after it are not asked. For an end that unloads no window.
    bool ChildrenMayClose(int unloadMode);
    // Closes the active child as the close box of its frame does (Ctrl+F4).
    void CloseActiveChild();

protected:
    void layoutClient() override;

private:
    friend class Form;
    friend bool Unload(Form& form, int unloadMode);

    QMdiSubWindow* addChild(Form& child, const QRect& outer);
    // A child moved or sized by code, kept inside the area.
    void moveChild(QMdiSubWindow* sub, const QRect& outer);
    QSize childArea() const;
    QSize designSize(QMdiSubWindow* sub) const;
    QRect withScrollBarRoom(QMdiSubWindow* sub, QRect placed) const;
    // The offset from one cascaded child to the next: a caption's height.
    int cascadeStep() const;
    void removeChild(Form& child, QMdiSubWindow* sub);
    void activateChild(Form& child);
    bool unloadWithChildren(int unloadMode);

    QMdiArea* m_area;
};

}  // namespace forms
