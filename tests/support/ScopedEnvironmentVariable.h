#ifndef SCOPEDENVIRONMENTVARIABLE_H
#define SCOPEDENVIRONMENTVARIABLE_H

#include <cstdlib>
#include <optional>
#include <string>

// An environment variable set (or, without a value, removed) while the
// object lives; its old value or absence comes back afterwards.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const std::string& name, const char* pValue) : m_Name(name)
    {
        if (const char* pOld = std::getenv(name.c_str()))
            m_Old = pOld;
        Set(pValue);
    }
    ~ScopedEnvironmentVariable() { Set(m_Old ? m_Old->c_str() : nullptr); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    void Set(const char* pValue) const
    {
        if (pValue != nullptr)
            ::setenv(m_Name.c_str(), pValue, 1);
        else
            ::unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    std::optional<std::string> m_Old;
};

#endif
