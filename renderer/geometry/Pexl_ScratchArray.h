#pragma once

#include <cstddef>
#include <memory>

// A grow-only working array: a request for more elements than it holds replaces it with a new, zeroed
// array of exactly the requested size (the old contents are dropped); a smaller request returns it as it
// is. So the drawing code allocates only until its arrays have grown to the largest shape drawn.
template <class T>
class Pexl_ScratchArray {
public:
    T* Get(size_t count)
    {
        if (count > m_capacity) {
            m_data.reset();
            m_capacity = 0;
            m_data = std::make_unique<T[]>(count);
            m_capacity = count;
        }
        return m_data.get();
    }

    size_t Capacity() const { return m_capacity; }

    void Free()
    {
        m_data.reset();
        m_capacity = 0;
    }

private:
    std::unique_ptr<T[]> m_data;
    size_t m_capacity = 0;
};
