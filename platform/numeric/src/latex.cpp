#include "numeric/latex.h"

namespace numeric {

std::string latexNumber(std::string_view text) {
    std::string out;
    const size_t e = text.find('E');
    for (char c : text.substr(0, e)) {
        if (c == ',')
            out += "{,}";  // a bare comma in math mode is punctuation, followed by a space
        else
            out += c;
    }
    if (e != std::string_view::npos) out += " \\cdot 10^{" + std::string(text.substr(e + 1)) + "}";
    return out;
}

std::string latexEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\textbackslash{}";
                break;
            case '~':
                out += "\\textasciitilde{}";
                break;
            case '^':
                out += "\\textasciicircum{}";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '_':
            case '%':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace numeric
