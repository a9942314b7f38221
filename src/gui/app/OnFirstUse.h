// A long-lived window made when it is first needed, not at start-up.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tarvo {

// Holds an object that is made by `make` on first access and kept for the
// rest of the run, so that start-up does not build windows the user may
// never open, while a window that was opened keeps its state.
template <typename T>
class OnFirstUse {
public:
    explicit OnFirstUse(std::function<std::unique_ptr<T>()> make)
        : m_make(std::move(make))
    {
    }

    T &operator*()
    {
        if (!m_object)
            m_object = m_make();
        return *m_object;
    }
    T *operator->() { return &**this; }

    // The object when it was made, else null: for updates that a newly
    // made one would not need.
    T *made() const { return m_object.get(); }

private:
    std::function<std::unique_ptr<T>()> m_make;
    std::unique_ptr<T> m_object;
};

} // namespace tarvo
