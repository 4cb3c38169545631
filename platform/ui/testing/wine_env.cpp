// The first Windows program of every test run under wine (wine-run.sh):
//   wine_env.exe PROGRAM [ARG...]
// Wine hands no QT_* variable of Linux's environment to a Windows program,
// and the tests choose Qt's platform and scale with them
// (QT_QPA_PLATFORM=offscreen:configfile=…). wine-run.sh renames each to
// OHM_WINE_QT_*; this sets them back as QT_* and runs PROGRAM (a Linux
// path, as ctest names it) with the same arguments and standard streams,
// and ends with its status. PROGRAM goes with it when it is ended (ctest's
// time limit): it runs in a job that ends with this program's handle.
#include <windows.h>

#include <string>
#include <vector>

#include "command_tail.h"

namespace {

const wchar_t kPrefix[] = L"OHM_WINE_";

void restoreQtVariables() {
    wchar_t* block = GetEnvironmentStringsW();
    std::vector<std::wstring> found;
    for (const wchar_t* v = block; *v; v += wcslen(v) + 1) found.emplace_back(v);
    FreeEnvironmentStringsW(block);
    const size_t prefix = wcslen(kPrefix);
    for (const std::wstring& v : found) {
        if (v.compare(0, prefix, kPrefix) != 0) continue;
        const size_t equals = v.find(L'=');
        if (equals == std::wstring::npos) continue;
        const std::wstring name = v.substr(prefix, equals - prefix);
        SetEnvironmentVariableW(name.c_str(), v.c_str() + equals + 1);
        SetEnvironmentVariableW(v.substr(0, equals).c_str(), nullptr);
    }
}

// Wine's name for a Linux path (Z:\…), or the path as it is.
std::wstring windowsPath(const wchar_t* path) {
    if (path[0] != L'/') return path;
    using ToDos = wchar_t*(CDECL*)(const char*);
    const auto toDos =
        reinterpret_cast<ToDos>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name"));
    const int size = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
    std::string unix(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path, -1, unix.data(), size, nullptr, nullptr);
    wchar_t* dos = toDos ? toDos(unix.c_str()) : nullptr;
    if (!dos) return path;
    std::wstring out(dos);
    HeapFree(GetProcessHeap(), 0, dos);
    return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 127;
    restoreQtVariables();
    const std::wstring program = windowsPath(argv[1]);
    std::wstring line = L"\"" + program + L"\"" + afterFirstWord(afterFirstWord(GetCommandLineW()));

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job) SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                        &start, &started))
        return 127;
    if (job) AssignProcessToJobObject(job, started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    return int(status);
}
