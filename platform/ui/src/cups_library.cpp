/*
 * Loads the CUPS client library at run time and fills one table with pointers to its functions.
 * library() runs open() a single time, under a once flag, and hands every caller the same result.
 * A failure is remembered as null and not tried again, so callers must check for null.
 */
#include "cups_library.h"

#include <dlfcn.h>

#include <QtGlobal>
#include <mutex>

namespace ui::cups {

namespace {

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
    // The cast takes its type from the table's field, whose signature comes from the CUPS header.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

const Library* open() {
    // The run-time name of the libcups2 package, which the package depends on.
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qWarning("printing: the CUPS library could not be opened: %s", dlerror());
        return nullptr;
    }
    // Static, so that the pointer returned below stays valid after open() ends.
    static Library cups;
    // The && chain stops at the first name that fails, so dlerror() below describes that one.
    const bool found =
        resolve(handle, "cupsServer", cups.server) && resolve(handle, "ippPort", cups.port) &&
        resolve(handle, "cupsEncryption", cups.encryption) && resolve(handle, "httpConnect2", cups.connect) &&
        resolve(handle, "httpSetTimeout", cups.setTimeout) && resolve(handle, "httpClose", cups.close) &&
        resolve(handle, "ippNewRequest", cups.newRequest) &&
        resolve(handle, "cupsDoRequest", cups.doRequest) && resolve(handle, "ippDelete", cups.deleteIpp) &&
        resolve(handle, "cupsAddOption", cups.addOption) &&
        resolve(handle, "cupsFreeOptions", cups.freeOptions) &&
        resolve(handle, "cupsPrintFile2", cups.printFile) &&
        resolve(handle, "cupsLastErrorString", cups.lastErrorString) &&
        resolve(handle, "cupsSetPasswordCB2", cups.setPasswordCallback) &&
        resolve(handle, "httpAssembleURIf", cups.assembleUri) && resolve(handle, "ippAddString", cups.addString) &&
        resolve(handle, "ippFindAttribute", cups.findAttribute) && resolve(handle, "ippGetInteger", cups.getInteger);
    if (!found) {
        qWarning("printing: the CUPS library lacks a function: %s", dlerror());
        return nullptr;  // the library stays open: Qt's print support may use it
    }
    return &cups;
}

}  // namespace

const Library* library() {
    static std::once_flag once;
    static const Library* cups = nullptr;
    std::call_once(once, [] { cups = open(); });
    return cups;
}

}  // namespace ui::cups
