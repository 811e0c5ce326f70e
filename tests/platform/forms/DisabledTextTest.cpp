// Disabled controls (every box of a window browsing its records) must stay
// readable: the text in Windows' grey (#6D6D6D) or darker, at a contrast of
// at least 4.5:1 with what it is drawn on (WCAG AA), in the palette the
// program sets.
#include "FormsTestSupport.h"

#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cmath>

using namespace forms;
using formstest::FormsFixture;

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class frmBrowse : public Form {
public:
    frmBrowse() : Form(QStringLiteral("frmBrowse"))
    {
        Move(0, 0, 6000, 3000);
        txtCode.Move(120, 120, 1500, 315);
        txtAddress.setMultiLine(true);
        txtAddress.Move(120, 600, 4000, 660);
        txtRequired.Move(120, 1400, 1500, 315);
        txtRequired.setBackColor(0x00D0FFFF);  // the pale yellow of a required box
        lblCode.Move(1800, 120, 1500, 315);
        for (Control* c : Controls())
            c->setEnabled(false);
    }
    TextBox txtCode{*this, QStringLiteral("txtCode")};
    TextBox txtAddress{*this, QStringLiteral("txtAddress")};
    TextBox txtRequired{*this, QStringLiteral("txtRequired")};
    Label lblCode{*this, QStringLiteral("lblCode")};
};

}  // namespace

TEST_F(FormsFixture, DisabledTextIsWindowsGreyOrDarkerAndReadableOnItsBackground)
{
    auto& f = Default<frmBrowse>();
    f.Show();
    const double windowsGrey = luminance(QColor(0x6D, 0x6D, 0x6D));
    struct Case {
        const char* what;
        Control& control;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    const Case cases[] = {
        {"a one-line box", f.txtCode, QPalette::Text, QPalette::Base},
        {"a multi-line box", f.txtAddress, QPalette::Text, QPalette::Base},
        {"a required box", f.txtRequired, QPalette::Text, QPalette::Base},
        {"a label", f.lblCode, QPalette::WindowText, QPalette::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QWidget* w = qtWidget(c.control);
        ASSERT_FALSE(w->isEnabled());
        const QColor text = w->palette().color(QPalette::Disabled, c.text);
        const QColor back = w->palette().color(QPalette::Disabled, c.background);
        EXPECT_LE(luminance(text), windowsGrey + 1e-9) << qPrintable(text.name());
        EXPECT_GE(contrast(text, back), 4.5) << qPrintable(text.name()) << " on " << qPrintable(back.name());
    }
}
