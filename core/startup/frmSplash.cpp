#include "core/startup/MainWindowCalls.h"
#include "core/startup/frmSplash.h"

#include "core/data/GlobalConnection.h"
#include "core/globals/sysGlobal.h"
#include "platform/os/Files.h"
#include "platform/os/Screen.h"
#include "platform/vb/Error.h"

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash"))
{
    // Layout
    setBorderStyle(forms::vbBSNone);
    setControlBox(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpManual);
    Move(0, 0, 6690, 4185);
    Picture1.setBorderStyle(0);
    Picture1.Move(0, 0, 6690, 4185);
    // The picture is decoration: without its file the splash is plain.
    vb::TryStep([this] { Picture1.setPicture(forms::LoadPicture(os::ProgramFile(QStringLiteral("/images/splash.png")))); });
    // White Tahoma captions over the picture, growing leftwards from their right edge.
    auto caption = [](forms::Label& label, double size, int top, int height, const QString& text) {
        label.setBackStyle(0);
        label.setForeColor(0xFFFFFF);
        label.setFontName(QStringLiteral("Tahoma"));
        label.setFontSize(size);
        label.setFontBold(true);
        label.setAlignment(forms::vbRightJustify);
        label.Move(360, top, 5970, height);
        label.setCaption(text);
        label.setAutoSize(true);
    };
    caption(lblProduct, 26, 720, 600, QStringLiteral("Kestrova"));
    lblProduct.setAlignment(forms::vbLeftJustify);
    lblProduct.setLeft(1740);
    caption(lblPlatform, 18, 2460, 480, QStringLiteral("ระบบบริหารงานเอกสาร SME"));
    caption(lblVersion, 12, 3060, 360, QStringLiteral("Version"));
    AlphaTrans.setEnabled(false);
    AlphaTrans.setInterval(100);
    // Events
    Load = [this] { Form_Load(); };
    AlphaTrans.Tick = [this] { AlphaTrans_Timer(); };
}

void frmSplash::Form_Load()
{
    // Centred across, its bottom edge on the screen's middle line.
    setLeft(os::Screen::Width() / 2 - Width() / 2);
    setTop(os::Screen::Height() / 2 - Height());
    lblVersion.setCaption(QStringLiteral("Version ") + gAppVersion);
    AlphaTrans.setInterval(10);
    AlphaTrans.setEnabled(true);
    m_opacityLimit = 10;
    m_opacity = 50;
    SetWindowAlpha(*this, m_opacity);
    // Opened after the timer runs, so that a failure here does not keep the
    // start waiting for a fade that never ends.
    OpenGlobalConnection();
}

void frmSplash::AlphaTrans_Timer()
{
    qint16 raised = qint16(m_opacity + 5);
    m_opacity = raised;
    if (raised - 1 < m_opacityLimit) {
        SetWindowAlpha(*this, raised);
        return;
    }
    AlphaTrans.setEnabled(false);
    qint16 solid = 255;
    SetWindowAlpha(*this, solid);
    gSplashDone = -1;
    FadeOver();
}
