#pragma once

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

// The splash of the start: the product's picture, title and version, shown
// half-transparent until its timer's first tick makes it solid, raises
// gSplashDone and FadeOver. Its load opens the global connection.
class frmSplash : public forms::Form {
public:
    frmSplash();

    forms::PictureBox Picture1{*this, QStringLiteral("Picture1")};
    forms::Label lblProduct{Picture1, QStringLiteral("lblProduct")};
    forms::Label lblPlatform{Picture1, QStringLiteral("lblPlatform")};
    forms::Label lblVersion{Picture1, QStringLiteral("lblVersion")};
    forms::Timer AlphaTrans{*this, QStringLiteral("AlphaTrans")};

    // Raised once the fade is over, after gSplashDone; the start waits for it.
    forms::Event<> FadeOver;

private:
    void Form_Load();
    void AlphaTrans_Timer();

    qint16 m_opacity = 0;       // the opacity applied last
    qint16 m_opacityLimit = 0;  // the fade ends once it is passed
};
