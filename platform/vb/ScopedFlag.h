#pragma once

// Holds a flag at a value for the length of a scope, and gives it back the
// value it had when the scope ends, however it ends (a return, a throw).
// The one guard of a window's own events: raised while code sets a control
// (so the control's Change or Click knows it is no user's), while a step
// runs (so a second press is dropped), while a record is being shown.
//
//     if (m_settingTicks)
//         return;
//     const vb::ScopedFlag setting(m_settingTicks);
//     ...
namespace vb {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, bool value = true) : m_flag(flag), m_was(flag) { flag = value; }
    ~ScopedFlag() { m_flag = m_was; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

}  // namespace vb
