#pragma once

// Sets one of the program's tuning values (a pause, an interval) for a test
// and puts back what it was when the test ends, however it ends, so the
// next test of the same program starts from the program's own value.
template <typename T>
class ScopedSetting
{
public:
    ScopedSetting(T& value, T now) : m_value(value), m_was(value) { m_value = now; }
    ~ScopedSetting() { m_value = m_was; }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    T& m_value;
    T m_was;
};
