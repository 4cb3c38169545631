// NAME.com beside NAME.exe, for a Windows console. The programs are window
// programs: started from cmd or PowerShell they would get no console to
// write to (--help, --version and a command's messages would go nowhere)
// and the console would not wait for them or see their status. A console
// looks for NAME.com before NAME.exe, so `ohmlab --help` starts this: it
// runs NAME.exe from its own folder with the same arguments on this
// console, waits for it and ends with its status, as on Linux.
// Ctrl+C and closing the console end the program too.
#include <windows.h>

#include <atomic>
#include <string>

#include "command_tail.h"

namespace {

std::atomic<HANDLE> child{nullptr};

BOOL WINAPI onBreak(DWORD) {
    if (const HANDLE program = child.load()) TerminateProcess(program, 130);
    return TRUE;  // this one ends when the program has
}

// "PROGRAM: REASON" on the error stream, the reason in Windows' words.
void sayWhy(HANDLE to, const std::wstring& program, DWORD error) {
    wchar_t* reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    std::wstring line = program + L": " + (reason ? reason : L"?");
    if (reason) LocalFree(reason);
    if (line.back() != L'\n') line += L"\r\n";
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(to, &mode)) {
        WriteConsoleW(to, line.data(), DWORD(line.size()), &written, nullptr);
        return;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), size, nullptr, nullptr);
    WriteFile(to, bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

}  // namespace

int wmain() {
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()));
        if (n == 0) return 127;
        if (n < self.size()) {
            self.resize(n);
            break;
        }
        self.resize(self.size() * 2);
    }
    const std::wstring::size_type dot = self.find_last_of(L'.');
    const std::wstring program = self.substr(0, dot) + L".exe";
    std::wstring line = L"\"" + program + L"\"" + afterFirstWord(GetCommandLineW());

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);

    SetConsoleCtrlHandler(onBreak, TRUE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &started)) {
        const DWORD error = GetLastError();
        sayWhy(start.hStdError, program, error);
        return 127;
    }
    CloseHandle(started.hThread);
    child = started.hProcess;
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    return int(status);
}
