#pragma once
// The CUPS client library, opened when the first page is handed over rather
// than linked: linked, it and what it needs (GnuTLS, Kerberos, Avahi and
// their own libraries) were loaded at every start, before anything was
// printed. The only place that opens a library by name; a build without
// CUPS leaves this pair of files out.

#include <cups/cups.h>

namespace ui::cups {

// The functions printing calls, with CUPS's own signatures.
struct Library {
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) connect;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpClose) close;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippDelete) deleteIpp;
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsPrintFile2) printFile;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsSetPasswordCB2) setPasswordCallback;
    decltype(&::httpAssembleURIf) assembleUri;
    decltype(&::ippAddString) addString;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetInteger) getInteger;
};

// Opens the library the first time (on any thread) and keeps it for the
// rest of the process; null when it or one of its functions is missing.
const Library* library();

}  // namespace ui::cups
