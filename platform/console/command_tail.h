#pragma once
// The command line after its first word, as Windows splits it: blanks
// before the word skipped, a quoted word running to the next quote, an
// unquoted one to a blank. What follows keeps its leading blank.
// (The console launcher and the tests' wine_env.exe, both without Qt.)

inline const wchar_t* afterFirstWord(const wchar_t* line) {
    while (*line == L' ' || *line == L'\t') ++line;
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    return line;
}
