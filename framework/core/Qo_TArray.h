#pragma once

// Array that grows and shrinks to exactly the size asked for. Elements of
// plain types start uninitialised; class types are default-constructed.
template <typename T>
class Qo_TArray
{
public:
    Qo_TArray() : m_uiCount(0), m_pBuffer(nullptr) {}
    ~Qo_TArray() { delete[] m_pBuffer; }

    // Owning a raw buffer, a copy would free it twice; nothing needs copies.
    Qo_TArray(const Qo_TArray&) = delete;
    Qo_TArray& operator=(const Qo_TArray&) = delete;

    // keep: the first min(old, new) elements survive. A failed allocation
    // throws and leaves the array as it was.
    void SetSize(unsigned newCount, bool keep)
    {
        if (newCount == m_uiCount)
            return;
        if (newCount == 0)
        {
            delete[] m_pBuffer;
            m_pBuffer = nullptr;
            m_uiCount = 0;
            return;
        }
        T* pNew = new T[newCount];
        if (keep)
        {
            const unsigned kept = newCount < m_uiCount ? newCount : m_uiCount;
            try
            {
                for (unsigned i = 0; i < kept; ++i)
                    pNew[i] = static_cast<T&&>(m_pBuffer[i]);
            }
            catch (...)
            {
                delete[] pNew;
                throw;
            }
        }
        delete[] m_pBuffer;
        m_pBuffer = pNew;
        m_uiCount = newCount;
    }

    unsigned GetSize() const { return m_uiCount; }

    // No bounds check: the caller keeps the index below the size.
    T& operator[](unsigned index) { return m_pBuffer[index]; }
    const T& operator[](unsigned index) const { return m_pBuffer[index]; }

private:
    unsigned m_uiCount;
    T* m_pBuffer;
};
