#pragma once

// The check that each named window has a menu opener that shows one
// instance of it, however often the entry is chosen. The subsystem's
// openers are registered before.

#include "core/startup/MenuRegistry.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace menutest {

inline void ExpectEachOpensOneInstance(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const WindowOpener open = MenuWindowOpener(QString::fromLatin1(name));
        ASSERT_TRUE(open);
        open();
        open();
        int shown = 0;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
            shown += f->Name() == QLatin1String(name) && f->Visible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        forms::FormRegistry::instance().clear();
    }
}

}  // namespace menutest
