#pragma once
// Reader of the numeric golden tables (tests/data/*.tsv), shared by the QtTest
// suite and the Qt-free runner, so a case is written once and checked on Linux
// and on Windows alike. The file format is described in tests/data/README.md.
//
//   for (const Row& row : readTable(dir + "/division.tsv", {"name", "num", "den", "expected"}))
//       row.binary64("num"), row.fault("expected"), ...
//
// Anything malformed throws TableError naming the file and line (or the row),
// so a broken table fails loudly instead of checking less.

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/fault.h"

namespace numeric::tables {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline const char* faultName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Conversion:
            return "Conversion";
        case FaultKind::Overflow:
            return "Overflow";
        case FaultKind::DivisionByZero:
            return "DivisionByZero";
        case FaultKind::InvalidOperation:
            return "InvalidOperation";
    }
    return "?";
}

// The extended value mantissa × 2^exp2, built from its bits: arithmetic would
// round to whatever precision the x87 unit is set to. Nothing when the value
// is not exactly representable.
inline std::optional<long double> makeExtended(bool negative, std::uint64_t mantissa, long long exp2) {
    static_assert(LDBL_MANT_DIG == 64 && sizeof(long double) >= 10, "the x87 80-bit format");
    unsigned biased = 0;  // exponent field
    if (mantissa != 0) {
        while (!(mantissa >> 63)) {
            mantissa <<= 1;
            --exp2;
        }
        long long e = exp2 + 63 + 16383;
        if (e >= 0x7FFF) return std::nullopt;
        if (e <= 0) {  // a denormal: field 0, same scale as field 1, no integer bit
            const long long right = 1 - e;
            if (right >= 64 || (mantissa & ((std::uint64_t{1} << right) - 1)) != 0) return std::nullopt;
            mantissa >>= right;
            e = 0;
        }
        biased = static_cast<unsigned>(e);
    }
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, 8);
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(biased | (negative ? 0x8000u : 0u));
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Reads a hexadecimal floating literal, [-]0xH[.H]p[+|-]D, exactly: at most 64
// significant bits, scaled by a power of two. No C library parser is involved,
// so the expected values mean the same on every platform.
inline std::optional<long double> parseHexFloat(std::string_view s) {
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) ++i;
    if (s.substr(i, 2) != "0x") return std::nullopt;
    i += 2;
    std::uint64_t mantissa = 0;
    long long shift = 0;
    bool anyDigit = false, point = false;
    for (; i < s.size() && s[i] != 'p'; ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        anyDigit = true;
        if (mantissa >> 60) return std::nullopt;  // more than 64 significant bits
        mantissa = mantissa * 16 + static_cast<unsigned>(d);
        if (point) shift -= 4;
    }
    if (!anyDigit || i + 1 >= s.size()) return std::nullopt;
    ++i;  // 'p'
    bool negativeExp = false;
    if (s[i] == '+' || s[i] == '-') negativeExp = s[i++] == '-';
    if (i >= s.size()) return std::nullopt;
    long long exponent = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9' || exponent > 100000) return std::nullopt;
        exponent = exponent * 10 + (s[i] - '0');
    }
    return makeExtended(negative, mantissa, (negativeExp ? -exponent : exponent) + shift);
}

class Row;
inline std::vector<Row> readTable(const std::string& path, const std::vector<std::string>& columns);

class Row {
public:
    std::string name;  // the file's row name, plus " [sep]" when the table runs per separator
    std::string sep;   // the decimal separator under test; empty when the table has none

    // A quoted cell, unescaped, with the separator placeholders replaced.
    const std::string& text(std::string_view column) const {
        const Cell& c = cell(column);
        if (!c.quoted) fail(column, "is not a quoted text");
        return c.value;
    }

    // A bare word such as a fault or quantity name.
    const std::string& word(std::string_view column) const {
        const Cell& c = cell(column);
        if (c.quoted) fail(column, "is a text, not a word");
        return c.value;
    }

    // The fault a cell names, or nothing when the cell holds a value or a text.
    std::optional<FaultKind> fault(std::string_view column) const {
        const Cell& c = cell(column);
        if (c.quoted) return std::nullopt;
        for (FaultKind k : {FaultKind::Conversion, FaultKind::Overflow, FaultKind::DivisionByZero,
                            FaultKind::InvalidOperation})
            if (c.value == faultName(k)) return k;
        return std::nullopt;
    }

    long double extended(std::string_view column) const {
        const Cell& c = cell(column);
        const auto v = c.quoted ? std::nullopt : parseHexFloat(c.value);
        if (!v) fail(column, "is not a hexadecimal floating value: " + c.value);
        return *v;
    }

    double binary64(std::string_view column) const {
        const long double v = extended(column);
        const double d = static_cast<double>(v);
        if (static_cast<long double>(d) != v) fail(column, "is not exactly a double");
        return d;
    }

    float binary32(std::string_view column) const {
        const long double v = extended(column);
        const float f = static_cast<float>(v);
        if (static_cast<long double>(f) != v) fail(column, "is not exactly a float");
        return f;
    }

private:
    struct Cell {
        bool quoted;
        std::string value;
    };
    friend std::vector<Row> readTable(const std::string& path, const std::vector<std::string>& columns);

    const Cell& cell(std::string_view column) const {
        for (size_t i = 0; i < columns_->size(); ++i)
            if ((*columns_)[i] == column) return cells_[i];
        fail(column, "no such column");
    }
    [[noreturn]] void fail(std::string_view column, const std::string& what) const {
        throw TableError(file_ + ": row '" + name + "', column '" + std::string(column) + "' " + what);
    }

    std::string file_;
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<Cell> cells_;
};

namespace detail {

inline std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

// "..." with \\ \" \t \n \r \0 \xHH escapes; nothing else may follow the closing quote.
inline std::optional<std::string> unquote(const std::string& cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < cell.size(); ++i) {
        char c = cell[i];
        if (c == '"') return std::nullopt;
        if (c == '\\') {
            if (i + 2 >= cell.size()) return std::nullopt;
            switch (cell[++i]) {
                case '\\':
                    c = '\\';
                    break;
                case '"':
                    c = '"';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case '0':
                    c = '\0';
                    break;
                case 'x': {  // \xHH: any byte, for control characters and malformed UTF-8
                    const auto hexDigit = [](char h) {
                        return h >= '0' && h <= '9'   ? h - '0'
                               : h >= 'a' && h <= 'f' ? h - 'a' + 10
                               : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                      : -1;
                    };
                    if (i + 3 >= cell.size()) return std::nullopt;
                    const int high = hexDigit(cell[i + 1]), low = hexDigit(cell[i + 2]);
                    if (high < 0 || low < 0) return std::nullopt;
                    c = static_cast<char>(high * 16 + low);
                    i += 2;
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        out += c;
    }
    return out;
}

// ',' stands for the separator under test, '%' for the other one.
inline std::string withSeparator(const std::string& pattern, const std::string& sep,
                                 const std::string& other) {
    std::string out;
    for (char c : pattern) {
        if (c == ',')
            out += sep;
        else if (c == '%')
            out += other;
        else
            out += c;
    }
    return out;
}

}  // namespace detail

// Reads a whole table; `columns` must be the file's header exactly, "name" first.
inline std::vector<Row> readTable(const std::string& path, const std::vector<std::string>& columns) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path + ": cannot open");
    const std::string file = path.substr(path.find_last_of("/\\") + 1);
    const auto shared = std::make_shared<const std::vector<std::string>>(columns);
    std::vector<std::string> separators;
    bool header = false;
    std::vector<Row> rows;
    std::vector<std::string> names;
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a checkout with CRLF line ends
        const auto where = [&] { return file + ":" + std::to_string(lineNo) + ": "; };
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            std::istringstream words(line);
            std::string directive, sep;
            words >> directive;
            if (directive != "@separators" || header)
                throw TableError(where() + "unknown or misplaced " + line);
            while (words >> sep) separators.push_back(sep);
            if (separators.size() != 2) throw TableError(where() + "@separators takes two separators");
            continue;
        }
        std::vector<std::string> cells = detail::splitTabs(line);
        if (!header) {
            if (cells != columns) throw TableError(where() + "header is not the expected columns");
            header = true;
            continue;
        }
        if (cells.size() != columns.size())
            throw TableError(where() + std::to_string(cells.size()) + " cells, expected " +
                             std::to_string(columns.size()));
        std::vector<Row::Cell> parsed;
        for (size_t i = 1; i < cells.size(); ++i) {
            if (!cells[i].empty() && cells[i][0] == '"') {
                auto text = detail::unquote(cells[i]);
                if (!text) throw TableError(where() + "bad quoted text " + cells[i]);
                parsed.push_back({true, std::move(*text)});
            } else {
                if (cells[i].empty()) throw TableError(where() + "empty cell; write \"\" for an empty text");
                parsed.push_back({false, cells[i]});
            }
        }
        if (cells[0].empty()) throw TableError(where() + "row without a name");
        if (std::find(names.begin(), names.end(), cells[0]) != names.end())
            throw TableError(where() + "row name used twice: " + cells[0]);
        names.push_back(cells[0]);
        const auto addRow = [&](const std::string& sep, const std::string& other) {
            Row row;
            row.name = sep.empty() ? cells[0] : cells[0] + " [" + sep + "]";
            row.sep = sep;
            row.file_ = file;
            row.columns_ = shared;
            row.cells_.push_back({false, cells[0]});
            for (const Row::Cell& c : parsed)
                row.cells_.push_back(c.quoted && !sep.empty()
                                         ? Row::Cell{true, detail::withSeparator(c.value, sep, other)}
                                         : c);
            rows.push_back(std::move(row));
        };
        if (separators.empty()) {
            addRow("", "");
        } else {
            addRow(separators[0], separators[1]);
            addRow(separators[1], separators[0]);
        }
    }
    if (!header) throw TableError(file + ": no header line");
    return rows;
}

}  // namespace numeric::tables
