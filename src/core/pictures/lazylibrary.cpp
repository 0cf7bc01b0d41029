#include "core/pictures/lazylibrary.h"

#include <dlfcn.h>

void *LazyLibrary::symbol(const char *name)
{
    std::call_once(m_once, [this] {
        // RTLD_LOCAL: its names stay out of the way of the program's own.
        m_handle = dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
    });
    return m_handle ? dlsym(m_handle, name) : nullptr;
}
