#pragma once

// The root of the renderer's polymorphic objects that are deleted through a base pointer.
class Pexl_Base {
public:
    Pexl_Base() = default;
    Pexl_Base(const Pexl_Base&) = delete;
    Pexl_Base& operator=(const Pexl_Base&) = delete;
    virtual ~Pexl_Base();
};
