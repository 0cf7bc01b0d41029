#pragma once

#include <mutex>

// A shared library opened with dlopen the first time one of its functions is
// wanted rather than when the program starts. libjxl (with the SIMD dispatch
// of libhwy, timed at load) and libavif (with every AV1 codec Debian builds
// it with) cost a program more to load than all of Qt Widgets' start-up,
// yet only the pages of those two rare kinds need them: the reader, the
// cover maker and the worker start without them.
//
// The functions of a library are gathered in a table, one member per
// function, named and typed as the library's header declares it:
//
//   #define JXL_FUNCTIONS(X) X(JxlDecoderCreate) X(JxlDecoderDestroy)
//   struct JxlApi { JXL_FUNCTIONS(VUMO_LAZY_MEMBER) };
//   const JxlApi *api = LoadLazyTable<JxlApi>(
//       library, [](JxlApi &table, LazyLibrary &library, bool &found) {
//           JXL_FUNCTIONS(VUMO_LAZY_RESOLVE) });
//
// Thread-safe. A library or a function that cannot be found gives no table,
// and the page then fails as a page that cannot be decoded does.
class LazyLibrary {
public:
    // `soname` as the linker would record it, e.g. "libjxl.so.0.7".
    explicit LazyLibrary(const char *soname) : m_soname(soname) {}
    LazyLibrary(const LazyLibrary &) = delete;
    LazyLibrary &operator=(const LazyLibrary &) = delete;

    // The address of `name`, or null when the library or the name is missing.
    void *symbol(const char *name);

    template <typename Function>
    bool resolve(const char *name, Function *out)
    {
        *out = reinterpret_cast<Function>(symbol(name));
        return *out != nullptr;
    }

private:
    const char *m_soname;
    std::once_flag m_once;
    void *m_handle = nullptr;
};

#define VUMO_LAZY_MEMBER(name) decltype(&::name) name = nullptr;
#define VUMO_LAZY_RESOLVE(name) found = library.resolve(#name, &table.name) && found;

// The table of `library`'s functions filled by `fill(table, library, found)`
// once, on first use; null when any of them is missing.
template <typename Table, typename Fill>
const Table *LoadLazyTable(LazyLibrary &library, Fill fill)
{
    static const std::pair<Table, bool> loaded = [&] {
        Table table;
        bool found = true;
        fill(table, library, found);
        return std::pair<Table, bool>(table, found);
    }();
    return loaded.second ? &loaded.first : nullptr;
}
