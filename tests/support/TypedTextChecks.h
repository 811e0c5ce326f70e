#pragma once

// A text a window refuses where it is typed: typed into its box and the box
// left for another, as a user does in a shown window.

#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/reports/Report.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace typedtext {

// The window shown and active, for the focus.
inline void showActive(forms::Form& w)
{
    w.Show();
    QApplication::setActiveWindow(forms::qtWidget(w)->window());
    QApplication::processEvents();
}

inline void focus(forms::TextBox& box)
{
    box.SetFocus();
    QApplication::processEvents();
}

// What refuses a typed text: the box's caption as the message names it,
// and the first form box that cannot print the text whole — the form's
// title as the message names it, its shipped layout and the object. No
// form: the text is taken.
struct Refusal {
    QString caption;
    QString formName;
    QString layout;
    QString object;

    bool refuses() const { return !formName.isEmpty(); }
};

// The refusal of a payee's address typed into a box captioned
// "ที่อยู่ตามทะเบียน", by the attachment line of `form` that lists the
// payee: "ภ.ง.ด.3" or "ภ.ง.ด.53"; none, taken.
inline Refusal payeeAddressRefusal(const char* form)
{
    if (!form)
        return {};
    const bool pnd53 = QByteArray(form) == "ภ.ง.ด.53";
    return {QStringLiteral("ที่อยู่ตามทะเบียน"), QString::fromUtf8(form),
            pnd53 ? QStringLiteral("reportpnd53.rpt") : QStringLiteral("reportpnd3detail.rpt"),
            QStringLiteral("pthaddr1")};
}

// An address of 250 characters: no form's box prints it whole at any size
// its layout allows.
inline QString unprintableAddress()
{
    QString address;
    while (address.size() < 250)
        address += QStringLiteral("99/9 หมู่บ้านสวนหลวงการ์เด้นโฮม ถนนพัฒนาการ แขวงสวนหลวง เขตสวนหลวง "
                                  "กรุงเทพมหานคร 10250 ");
    return address.left(250);
}

// The shipped layout `layout`, as the source folder holds it.
inline std::unique_ptr<reports::Report> shippedForm(const QString& layout)
{
    return reports::Report::open(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + layout);
}

// `shown` is the refusal `r` of `typed`, and the length it gives of what
// the form box prints holds on the form: the start of `typed` that long
// prints whole in the box, one character longer does not. Returns that
// length; -1 when the message gives none.
inline qsizetype expectRefusal(const QString& shown, const Refusal& r, const QString& typed)
{
    static const QRegularExpression figure(QStringLiteral("ได้ราว (\\d+) ตัวอักษร"));
    const QRegularExpressionMatch found = figure.match(shown);
    EXPECT_TRUE(found.hasMatch()) << shown.toStdString();
    if (!found.hasMatch())
        return -1;
    const qsizetype printed = found.captured(1).toLongLong();
    EXPECT_EQ(shown, QStringLiteral("%1: ยาวเกินกว่าที่ช่องของแบบ %2 พิมพ์ได้ แบบ %2 พิมพ์%1ได้ราว %3 ตัวอักษร "
                                    "กรุณาย่อให้สั้นลง")
                         .arg(r.caption, r.formName)
                         .arg(printed));
    const auto form = shippedForm(r.layout);
    EXPECT_LT(printed, typed.size());
    EXPECT_TRUE(form->printsWhole(r.object, typed.left(printed))) << printed << " characters";
    EXPECT_FALSE(form->printsWhole(r.object, typed.left(printed + 1))) << printed + 1 << " characters";
    return printed;
}

// `typed` typed into `box`, then `next` takes the focus. With a refusal it
// alone is shown, as a warning, and the focus comes back to the box, which
// keeps the typing; without one nothing is said and the focus moves on.
// The messages are cleared after. Returns the length the refusal gives of
// what the form prints (see expectRefusal); -1 without one.
inline qsizetype expectTypedAndLeft(vb::ScriptedMsgBox& msgs, forms::TextBox& box, forms::TextBox& next,
                                    const QString& typed, const Refusal& refusal)
{
    focus(box);
    box.setText(typed);
    focus(next);
    qsizetype printed = -1;
    if (refusal.refuses()) {
        EXPECT_EQ(msgs.shown().size(), 1u) << "the focus coming back raises nothing more";
        if (!msgs.shown().empty()) {
            printed = expectRefusal(msgs.shown().front().prompt, refusal, typed);
            EXPECT_EQ(msgs.shown().front().icon(), vb::vbExclamation);
        }
        EXPECT_EQ(box.Text(), typed) << "the box keeps the typing";
        EXPECT_TRUE(box.HasFocus()) << "the focus is back in the box";
    } else {
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(box.Text(), typed);
        EXPECT_TRUE(next.HasFocus());
    }
    msgs.clear();
    return printed;
}

// After a Save with `typed` in `box` that `refusal` refuses: the refusal
// alone is shown, and the typing stays for the user to mend.
inline void expectSaveRefused(const vb::ScriptedMsgBox& msgs, const forms::TextBox& box, const QString& typed,
                              const Refusal& refusal)
{
    ASSERT_EQ(msgs.shown().size(), 1u);
    expectRefusal(msgs.last().prompt, refusal, typed);
    EXPECT_EQ(box.Text(), typed);
}

}  // namespace typedtext
